/*
 * Shows an invitation, with headings sized to the screen, above a column of buttons added by
 * addSocialButtons. Each button slot fills the join-page address with the application name and a
 * network word, then opens it through QDesktopServices. The join page is the only thing this
 * widget sends anywhere.
 */
#include "JoinWidget.h"

#include "App.h"
#include "MakerSite.h"
#include "TellWidget.h"

#include <QBoxLayout>
#include <QDesktopServices>
#include <QLabel>
#include <QUrl>

namespace QMWidgets {

JoinWidget::JoinWidget(QWidget* parent)
    : QFrame(parent)
    , m_urlTemplate(MakerSite::site() + QStringLiteral("/apps/appscontrol/index.php?app=%1&social=%2"))
{
    const App* app = App::instance();
    const bool small = app->isSmallScreen();
    // Small screens get H5 and H4 headings; all other screens get H1 and H2.
    const QString text = (small ? QStringLiteral("<H5>") : QStringLiteral("<H1>"))
        + tr("Join us and stay informed<br>about our")
        + (small ? QStringLiteral("</H5><H4>") : QStringLiteral("</H1><H2>"))
        + tr("   1. FREE APP Actions<br>") + tr("   2. APP Updates<br>") + tr("   3. New APPs<br>")
        + tr("   4. Important News<br>") + tr("   and more...")
        + (small ? QStringLiteral("</H4>") : QStringLiteral("</H2>"));
    auto* label = new QLabel(text);

    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    column->setContentsMargins(10, 10, 10, 10);
    addSocialButtons(column, this, QStringLiteral("JoinButton"));

    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(0);
    row->addLayout(column);
    row->addStretch(0);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addLayout(row);
}

void JoinWidget::openJoinPage(const QString& network)
{
    // Both placeholders are filled in one pass, so an application name that contains "%2" is not
    // substituted a second time.
    const QString address = m_urlTemplate.arg(QCoreApplication::applicationName(), network);
    // Tolerant parsing accepts common slips such as spaces in the application name.
    QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

void JoinWidget::slotFaceBookClicked()
{
    openJoinPage(QStringLiteral("facebook"));
}

void JoinWidget::slotTwitterClicked()
{
    openJoinPage(QStringLiteral("twitter"));
}

void JoinWidget::slotVKontakteClicked()
{
    openJoinPage(QStringLiteral("vkontakte"));
}

void JoinWidget::slotEmailClicked()
{
    openJoinPage(QStringLiteral("email"));
}

} // namespace QMWidgets
