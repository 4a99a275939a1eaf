/*
 * Checks, for each instrument's note-finder main page, that the page gets the expected object name
 * and lays out its own menu bar above a panel of the instrument's class. It then checks that the
 * page shows without a shop and with an empty More menu. After createShop, the page must own a
 * shop of the instrument's class whose Wikipedia entry asks for that shop's link. The pages table
 * drives the test: the _data slot adds one row per index, and the test slot fetches it and builds
 * a fresh page through the row's factory.
 */
#include "MenuEntries.h"
#include "TestMain.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/MusicShopBase.h"
#include "REDerur/NoteFinder/BalalaikaNotesFinderMainPage.h"
#include "REDerur/NoteFinder/BanjoNotesFinderMainPage.h"
#include "REDerur/NoteFinder/BassNotesFinderMainPage.h"
#include "REDerur/NoteFinder/GuitarNotesFinderMainPage.h"
#include "REDerur/NoteFinder/MandolinNotesFinderMainPage.h"
#include "REDerur/NoteFinder/NotesFinderPanel.h"
#include "REDerur/NoteFinder/PianoNotesFinderMainPage.h"
#include "REDerur/NoteFinder/UkuleleNotesFinderMainPage.h"
#include "REDerur/NoteFinder/ViolinNotesFinderMainPage.h"

#include <QLayout>

#include <functional>
#include <memory>

using namespace REDerur;

namespace {

// The class names are matched with QObject::inherits, so they carry the namespace.
struct Page
{
    const char* objectName;
    std::function<BaseMainPage*()> make;
    const char* panelClass;
    const char* shopClass;
};

const Page pages[] = {
    {"PianoNotesFinderMainPage", [] { return new PianoNotesFinderMainPage; }, "REDerur::PianoNotesFinder", "REDerur::PianoShop"},
    {"UkuleleNotesFinderMainPage", [] { return new UkuleleNotesFinderMainPage; }, "REDerur::UkuleleNotesFinder", "REDerur::UkuleleShop"},
    {"GuitarNotesFinderMainPage", [] { return new GuitarNotesFinderMainPage; }, "REDerur::GuitarNotesFinder", "REDerur::GuitarShop"},
    {"ViolinNotesFinderMainPage", [] { return new ViolinNotesFinderMainPage; }, "REDerur::ViolinNotesFinder", "REDerur::ViolinShop"},
    {"BassNotesFinderMainPage", [] { return new BassNotesFinderMainPage; }, "REDerur::BassNotesFinder", "REDerur::BassShop"},
    {"BalalaikaNotesFinderMainPage", [] { return new BalalaikaNotesFinderMainPage; }, "REDerur::BalalaikaNotesFinder", "REDerur::BalalaikaShop"},
    {"BanjoNotesFinderMainPage", [] { return new BanjoNotesFinderMainPage; }, "REDerur::BanjoNotesFinder", "REDerur::BanjoShop"},
    {"MandolinNotesFinderMainPage", [] { return new MandolinNotesFinderMainPage; }, "REDerur::MandolinNotesFinder", "REDerur::MandolinShop"},
};

} // namespace

class TestNoteFinderPages : public QObject
{
    Q_OBJECT

private slots:
    void pageHoldsBarPanelAndShop_data();
    void pageHoldsBarPanelAndShop();
};

void TestNoteFinderPages::pageHoldsBarPanelAndShop_data()
{
    QTest::addColumn<int>("page");
    // The row count comes from sizeof, so a row added to pages is tested with no other change.
    for (int i = 0; i < int(sizeof pages / sizeof pages[0]); ++i)
        QTest::newRow(pages[i].objectName) << i;
}

void TestNoteFinderPages::pageHoldsBarPanelAndShop()
{
    QFETCH(int, page);
    const Page& p = pages[page];
    // The page and all its children are deleted when the row ends.
    std::unique_ptr<BaseMainPage> built(p.make());
    QCOMPARE(built->objectName(), QLatin1String(p.objectName));

    // The menu bar above the panel, both the page's.
    QLayout* layout = built->layout();
    QVERIFY(layout);
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget(), static_cast<QWidget*>(built->menuBar()));
    QWidget* panel = layout->itemAt(1)->widget();
    QVERIFY(panel && panel->inherits(p.panelClass));
    QCOMPARE(panel->parent(), built.get());

    // Shown without a shop: the note finder works, the More menu has no shop entries.
    built->resize(900, 680);
    built->show();
    QVERIFY(QTest::qWaitForWindowExposed(built.get()));
    QVERIFY(!built->shop());
    QVERIFY(built->menuBar()->moreMenu()->actions().isEmpty());
    // The cast assumes panelClass names a NotesFinderPanel subclass.
    QVERIFY(qobject_cast<NotesFinderPanel*>(panel)->board()->isVisible());

    // From here on a shop exists, so this call must follow the shop-less checks above.
    built->createShop();
    QVERIFY(built->shop());
    QVERIFY(built->shop()->inherits(p.shopClass));
    QCOMPARE(built->shop()->parent(), built.get());
    QAction* encyclopedia = ArpelioTest::menuEntry(built->menuBar()->moreMenu(), QStringLiteral("Wikipedia"));
    QVERIFY(encyclopedia);
    ArpelioTest::UrlRecorder recorder;
    encyclopedia->trigger();
    const QString link = built->shop()->wikipediaUrl();
    // An empty link must open nothing; otherwise exactly one URL, parsed in tolerant mode like the
    // link, must have been asked for.
    QCOMPARE(recorder.urls(), link.isEmpty() ? QList<QUrl>{} : QList<QUrl>{QUrl(link, QUrl::TolerantMode)});
}

ARPELIO_TEST_MAIN(TestNoteFinderPages)
#include "tst_NoteFinderPages.moc"
