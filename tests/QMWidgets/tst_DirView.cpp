/*
 * Tests a directory tree over QDirModel that turns clicks into paths. A click in the name column
 * emits showContent for a folder and showItem for a regular file, each carrying the clicked
 * entry's own path. Clicks on other columns or invalid indexes, and clicks on pipes, sockets or
 * links to them, emit nothing. The tree shows only the name column, the view stays at least
 * 180x100, and the name column follows the tree's width.
 */
#include "TestMain.h"

#include "QMWidgets/DirView.h"

#include <QHeaderView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// QDirModel is deprecated, so its warning stays off until the matching pop near the end of the
// file.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

using QMWidgets::DirView;

class TestDirView : public QObject
{
    Q_OBJECT

private slots:
    void clicksAnnouncePaths();
    void linksAndOtherEntries_data();
    void linksAndOtherEntries();
    void onlyTheNameColumn();
    void sizes();
};

void TestDirView::clicksAnnouncePaths()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("songs")));
    QFile file(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    DirView view;
    QSignalSpy contents(&view, &DirView::showContent);
    QSignalSpy items(&view, &DirView::showItem);
    const QModelIndex folder = view.dirModel()->index(dir.filePath(QStringLiteral("songs")));
    const QModelIndex notes = view.dirModel()->index(file.fileName());
    QVERIFY(folder.isValid() && notes.isValid());

    // Emitting the tree's clicked signal drives the view's slot without any mouse input; the third
    // click, on the temporary directory itself, is a folder and so gives the second showContent.
    emit view.tree()->clicked(folder);
    emit view.tree()->clicked(notes);
    emit view.tree()->clicked(view.dirModel()->index(dir.path()));
    QCOMPARE(contents.count(), 2);
    QCOMPARE(contents.at(0).at(0).toString(), dir.filePath(QStringLiteral("songs")));
    QCOMPARE(contents.at(1).at(0).toString(), dir.path());
    QCOMPARE(items.count(), 1);
    QCOMPARE(items.at(0).at(0).toString(), file.fileName());

    // Other columns and invalid indexes are not announced.
    view.slotTreeViewClicked(notes.sibling(notes.row(), 1));
    view.slotTreeViewClicked(QModelIndex());
    QCOMPARE(contents.count() + items.count(), 3);
}

void TestDirView::linksAndOtherEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("announced");
    QTest::newRow("link to a file") << "to-notes" << "item";
    QTest::newRow("link to a folder") << "to-songs" << "content";
    // Stands in for a link to a device: "zero" must not read as its target.
    QTest::newRow("link to a pipe") << "zero" << "nothing";
    QTest::newRow("pipe") << "pipe" << "nothing";
    QTest::newRow("socket") << "socket" << "nothing";
    // The model lists no dangling link: its target goes once it is listed.
    QTest::newRow("dangling link") << "gone" << "nothing";
}

// A click announces the entry under its own name, and only a regular file or
// a folder, whatever a link points to.
void TestDirView::linksAndOtherEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, announced);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("songs")));
    QFile notes(dir.filePath(QStringLiteral("notes.txt")));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();
    // Each link has a relative target, so it resolves inside the temporary directory.
    QVERIFY(QFile::link(QStringLiteral("notes.txt"), dir.filePath(QStringLiteral("to-notes"))));
    QVERIFY(QFile::link(QStringLiteral("songs"), dir.filePath(QStringLiteral("to-songs"))));
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe"))).constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("pipe"), dir.filePath(QStringLiteral("zero"))));
    QFile later(dir.filePath(QStringLiteral("later")));
    QVERIFY(later.open(QIODevice::WriteOnly));
    later.close();
    QVERIFY(QFile::link(QStringLiteral("later"), dir.filePath(QStringLiteral("gone"))));
    // Binding an AF_UNIX socket to a path leaves a socket entry in the directory; the guard closes
    // the descriptor however the test ends.
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(listening >= 0);
    auto closeSocket = qScopeGuard([listening]() { ::close(listening); });
    struct sockaddr_un address {};
    address.sun_family = AF_UNIX;
    ::strncpy(address.sun_path, QFile::encodeName(dir.filePath(QStringLiteral("socket"))).constData(),
        sizeof address.sun_path - 1);
    QCOMPARE(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);

    DirView view;
    // Listed at all only with the system entries.
    view.dirModel()->setFilter(view.dirModel()->filter() | QDir::System);
    QSignalSpy contents(&view, &DirView::showContent);
    QSignalSpy items(&view, &DirView::showItem);
    const QString path = dir.filePath(entry);
    const QModelIndex index = view.dirModel()->index(path);
    QVERIFY(index.isValid());
    QCOMPARE(index.data().toString(), entry);
    // The target goes only after the index exists, so the click meets a link that now dangles.
    QVERIFY(later.remove());
    emit view.tree()->clicked(index);

    QCOMPARE(items.count(), announced == QLatin1String("item") ? 1 : 0);
    QCOMPARE(contents.count(), announced == QLatin1String("content") ? 1 : 0);
    if (announced != QLatin1String("nothing"))
        QCOMPARE((items.isEmpty() ? contents : items).at(0).at(0).toString(), path);
}

void TestDirView::onlyTheNameColumn()
{
    DirView view;
    // Column 0 holds the names; every later column checked here must be hidden.
    QCOMPARE(view.tree()->windowTitle(), QStringLiteral("Dir View"));
    QVERIFY(!view.tree()->isColumnHidden(0));
    for (int column = 1; column <= 3; ++column)
        QVERIFY(view.tree()->isColumnHidden(column));
}

void TestDirView::sizes()
{
    DirView view;
    // A 50x50 request is raised to the 180x100 minimum.
    view.resize(50, 50);
    QCOMPARE(view.size(), QSize(180, 100));
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.tree()->size(), QSize(400, 300));
    QCOMPARE(view.tree()->header()->sectionSize(0), 400);
    view.resize(520, 200);
    // The header follows the new width only after the resize has been processed, hence the
    // retrying compare.
    QTRY_COMPARE(view.tree()->header()->sectionSize(0), 520);
    QCOMPARE(view.tree()->size(), QSize(520, 200));
}

QT_WARNING_POP

ARPELIO_TEST_MAIN(TestDirView)
#include "tst_DirView.moc"
