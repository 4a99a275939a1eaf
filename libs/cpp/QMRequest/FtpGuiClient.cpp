/*
 * Builds a hand-test form around its own FtpClient: a login row, a path row with Go and Rfr
 * buttons, a two-column file tree and a Test button. Go and a double-click on a tree entry both go
 * through slotCd, which asks the client to change directory and then rebuilds the tree through
 * slotRefresh.
 */
#include "FtpGuiClient.h"

#include "FtpClient.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace QMRequest {

namespace {

// Zero margins and spacing make the rows sit flush against each other; the caller takes ownership
// of the returned layout.
QBoxLayout* tightLayout(QBoxLayout::Direction direction)
{
    auto* layout = new QBoxLayout(direction);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

} // namespace

FtpGuiClient::FtpGuiClient(QWidget* parent)
    : QWidget(parent)
    , m_host(new QLineEdit(QStringLiteral("192.168.0.2")))
    , m_user(new QLineEdit(QStringLiteral("ftpuser")))
    , m_password(new QLineEdit)
    , m_login(new QPushButton(tr("&Login")))
    , m_path(new QLineEdit(QStringLiteral("/share/music")))
    , m_go(new QPushButton(tr("&Go")))
    , m_list(new QTreeWidget)
    , m_client(new FtpClient(this))
{
    // Masks the typed password.
    m_password->setEchoMode(QLineEdit::Password);

    QBoxLayout* login = tightLayout(QBoxLayout::LeftToRight);
    login->addWidget(new QLabel(tr("Host:")));
    login->addWidget(m_host);
    login->addWidget(new QLabel(tr("User:")));
    login->addWidget(m_user);
    login->addWidget(new QLabel(tr("Password:")));
    login->addWidget(m_password);
    login->addWidget(m_login);

    auto* refresh = new QPushButton(tr("Rfr"));
    QBoxLayout* path = tightLayout(QBoxLayout::LeftToRight);
    path->addWidget(new QLabel(tr("Path:")));
    path->addWidget(m_path);
    path->addWidget(m_go);
    path->addWidget(refresh);

    m_list->setHeaderLabels({tr("Name"), tr("LastModified")});
    auto* test = new QPushButton(tr("Test"));

    QBoxLayout* main = tightLayout(QBoxLayout::TopToBottom);
    main->addLayout(login);
    main->addLayout(path);
    main->addWidget(m_list);
    main->addWidget(test);
    // Installing the layout reparents every widget placed in these layouts to this form, which
    // then deletes them with itself.
    setLayout(main);

    connect(m_login, &QPushButton::clicked, this, &FtpGuiClient::slotLogin);
    connect(m_go, &QPushButton::clicked, this, &FtpGuiClient::slotGo);
    connect(refresh, &QPushButton::clicked, this, &FtpGuiClient::slotRefresh);
    connect(test, &QPushButton::clicked, this, &FtpGuiClient::slotTest);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, &FtpGuiClient::slotItemDoubleClicked);
}

FtpClient* FtpGuiClient::client() const
{
    return m_client;
}

void FtpGuiClient::slotLogin()
{
}

void FtpGuiClient::slotGo()
{
    slotCd(m_path->text());
}

void FtpGuiClient::slotCd(const QString& path)
{
    m_client->cd(path);
    slotRefresh();
}

void FtpGuiClient::slotRefresh()
{
    // Leaves only a ".." entry, so a double-click on it passes ".." to slotCd.
    m_list->clear();
    m_list->addTopLevelItem(new QTreeWidgetItem(QStringList(QStringLiteral(".."))));
}

void FtpGuiClient::slotItemDoubleClicked(QTreeWidgetItem* item, int column)
{
    // The path is always taken from the first column, the entry's name, whichever column was
    // clicked.
    Q_UNUSED(column)
    if (item)
        slotCd(item->text(0));
}

void FtpGuiClient::slotTest()
{
    // Uploads a fixed short text as TestFile.txt, whatever the path field holds.
    m_client->put(QByteArray("!!!TESTTEST!!!"), QStringLiteral("TestFile.txt"));
}

} // namespace QMRequest
