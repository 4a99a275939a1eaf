#include "TestMain.h"

#include "QMWidgets/DirView.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QDirModel>

using QMWidgets::DirView;

class TestDirView : public QObject
{
    Q_OBJECT

private slots:
    void clicksAnnouncePaths();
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

void TestDirView::onlyTheNameColumn()
{
    DirView view;
    QCOMPARE(view.tree()->windowTitle(), QStringLiteral("Dir View"));
    QVERIFY(!view.tree()->isColumnHidden(0));
    for (int column = 1; column <= 3; ++column)
        QVERIFY(view.tree()->isColumnHidden(column));
}

void TestDirView::sizes()
{
    DirView view;
    view.resize(50, 50);
    QCOMPARE(view.size(), QSize(180, 100));
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.tree()->size(), QSize(400, 300));
    QCOMPARE(view.tree()->header()->sectionSize(0), 400);
    view.resize(520, 200);
    QTRY_COMPARE(view.tree()->header()->sectionSize(0), 520);
    QCOMPARE(view.tree()->size(), QSize(520, 200));
}

QT_WARNING_POP

ARPELIO_TEST_MAIN(TestDirView)
#include "tst_DirView.moc"
