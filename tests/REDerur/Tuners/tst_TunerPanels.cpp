/*
 * Tests the common tuner panel and the modes panel, each built on its own and probed by finding
 * its buttons by text prefix. The checks cover pitch display and storage, the app menu per
 * edition, the order of the repeat toggle's signal and its stored value, and the links menu
 * opening its addresses. Pitch and Repeat live in the app's settings, so panels share them; init
 * clears those settings so no test sees another's values. cleanup restores the store edition that
 * some tests switch away from.
 */
#include "TestMain.h"

#include "MenuEntries.h"

#include "REDerur/Tuners/ModesPanel.h"

#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

using namespace REDerur;
using ArpelioTest::menuEntries;
using ArpelioTest::menuEntry;

namespace {

// Shorthand for the single application object whose settings every test reads and writes.
QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

// Returns the first child push button, in findChildren order, whose text begins with text, or
// nullptr when none does.
QPushButton* buttonStartingWith(QWidget* panel, const QString& text)
{
    for (QPushButton* button : panel->findChildren<QPushButton*>())
        if (button->text().startsWith(text))
            return button;
    return nullptr;
}

} // namespace

class TestTunerPanels : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void storedPitchIsShown_data();
    void storedPitchIsShown();
    void pitchMenuSetsThePitch();
    void appMenuByEdition_data();
    void appMenuByEdition();
    void repeatButtonEmitsThenStores();
    void repeatButtonStartsAsStored();
    void linksOpenTheirAddresses();
    void hideCommonButtonsLeavesModesAndMore();
    void storeRowsOpenTheStorePage();
};

void TestTunerPanels::init()
{
    // Empties the settings, so no pitch or repeat value carries over from an earlier test.
    app()->settings()->clear();
}

void TestTunerPanels::cleanup()
{
    // Puts the store edition back even when a test that set the independent edition failed midway.
    ArpelioTest::setIndependent(false);
}

void TestTunerPanels::storedPitchIsShown_data()
{
    // Each row gives the value put under "Pitch" before the panel is built (an invalid QVariant
    // stores nothing), the prefix the pitch button must show, and the number stored afterwards.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("after");
    QTest::newRow("nothing stored") << QVariant() << "A4:440Hz" << 440;
    QTest::newRow("442") << QVariant(442) << "A4:442Hz" << 442;
    // Only the menu's pitches have samples: anything else shows and stores 440.
    QTest::newRow("441, not in the menu") << QVariant(441) << "A4:440Hz" << 440;
    QTest::newRow("not a number") << QVariant(QStringLiteral("high")) << "A4:440Hz" << 440;
}

void TestTunerPanels::storedPitchIsShown()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, text);
    QFETCH(int, after);
    // An invalid value leaves the key absent, so the panel finds nothing stored.
    if (stored.isValid())
        app()->setValue(QStringLiteral("Pitch"), stored);
    TunersCommonPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("TunersCommonPanel"));
    QVERIFY(buttonStartingWith(&panel, text));
    // The panel writes its shown pitch back while being built, so a rejected value such as 441 or
    // "high" ends up replaced by 440.
    QCOMPARE(app()->value(QStringLiteral("Pitch")).toInt(), after);
}

// Each entry shows its pitch on that panel only and stores it for every page.
void TestTunerPanels::pitchMenuSetsThePitch()
{
    TunersCommonPanel panel;
    // other is built before any entry is triggered, so it opens at the default 440.
    TunersCommonPanel other;
    QPushButton* pitch = buttonStartingWith(&panel, QStringLiteral("A4:"));
    const QStringList entries = menuEntries(pitch->menu());
    QCOMPARE(entries,
             (QStringList{"A4:415Hz (Baroque Pitch)", "A4:430Hz (Scintific Pitch)", "A4:435Hz (France1859 Pitch)",
                          "A4:439Hz (New Philarmonic Pitch)", "A4:440Hz (Concert Pitch)",
                          "A4:442Hz (Boston Symphony Orchestra Pitch)", "A4:443Hz (New Berliner Philharmonic Pitch)",
                          "A4:445Hz (Old Berliner Philharmonic Pitch)", "A4:452Hz (Old Philarmonic Pitch)",
                          "A4:460Hz (Renaissance Pitch)"}));
    for (const QString& entry : entries) {
        // Each entry begins "A4:", so the next three characters are the frequency: "A4:415Hz
        // (Baroque Pitch)" gives 415, and every listed pitch has three digits.
        const int hz = entry.mid(3, 3).toInt();
        QAction* action = menuEntry(pitch->menu(), entry);
        // Entries are plain actions, with no check mark and no shortcut.
        QVERIFY(!action->isCheckable());
        QVERIFY(action->shortcut().isEmpty());
        action->trigger();
        QCOMPARE(pitch->text(), QStringLiteral("A4:%1Hz").arg(hz));
        QCOMPARE(app()->value(QStringLiteral("Pitch")).toInt(), hz);
    }
    // The store now holds 460 from the last entry, yet other still shows 440, because triggering
    // an entry changes only its own panel's text.
    QVERIFY(buttonStartingWith(&other, QStringLiteral("A4:440Hz")));
}

void TestTunerPanels::appMenuByEdition_data()
{
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QStringList>("entries");
    // The menu shared by both editions; the "-" entry sits between About and Quit.
    const QStringList rest{"Share", "Join", "More Apps", "Contacts Us", "Support Page", "About", "-", "Quit"};
    // Only the store edition adds "Rate this App" at the top.
    QTest::newRow("store") << false << QStringList{"Rate this App"} + rest;
    QTest::newRow("independent") << true << rest;
}

void TestTunerPanels::appMenuByEdition()
{
    QFETCH(bool, independent);
    QFETCH(QStringList, entries);
    // Set before the panel is built, so its menu is made for that edition.
    ArpelioTest::setIndependent(independent);
    TunersCommonPanel panel;
    QCOMPARE(menuEntries(buttonStartingWith(&panel, QStringLiteral("App"))->menu()), entries);
}

void TestTunerPanels::repeatButtonEmitsThenStores()
{
    TunersCommonPanel panel;
    // The lambda reads the stored value at the moment of each emission, which shows whether
    // storing happens before or after the signal.
    QList<QPair<bool, QVariant>> seen; // the signal's value and what was stored then
    connect(&panel, &TunersCommonPanel::repeatModeChangedTo, this,
            [&seen](bool on) { seen.append({on, app()->value(QStringLiteral("Repeat"))}); });
    QPushButton* repeat = buttonStartingWith(&panel, QStringLiteral("Repeat"));
    QVERIFY(repeat->isCheckable());
    repeat->click();
    QCOMPARE(app()->value(QStringLiteral("Repeat")).toBool(), true);
    repeat->click();
    QCOMPARE(app()->value(QStringLiteral("Repeat")).toBool(), false);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen[0].first, true);
    // The first emission finds nothing stored, and the second finds the old true, so each signal
    // goes out before the new value is written.
    QVERIFY(!seen[0].second.isValid());
    QCOMPARE(seen[1].first, false);
    QCOMPARE(seen[1].second.toBool(), true);
}

void TestTunerPanels::repeatButtonStartsAsStored()
{
    app()->setValue(QStringLiteral("Repeat"), true);
    TunersCommonPanel panel;
    // The spy is attached after construction, so a count of zero shows that nothing is emitted
    // once the constructor has returned, while the button already shows the stored true.
    QSignalSpy emitted(&panel, &TunersCommonPanel::repeatModeChangedTo);
    QVERIFY(buttonStartingWith(&panel, QStringLiteral("Repeat"))->isChecked());
    QCOMPARE(emitted.count(), 0);
}

void TestTunerPanels::linksOpenTheirAddresses()
{
    // urls lists, in order, the addresses the panel opens while the recorder exists.
    ArpelioTest::UrlRecorder urls;
    ModesPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("ModesPanel"));
    panel.buildLinksMenu();
    // Set after the menu is built: each entry reads its address when chosen.
    panel.setMustHaveUrl(QStringLiteral("https://store.example/1"));
    panel.setNiceToHaveUrl(QStringLiteral("https://store.example/2"));
    panel.setHearUrl(QStringLiteral("https://store.example/4"));
    panel.setSeeUrl(QStringLiteral("https://store.example/5"));
    // The non-ASCII path comes out percent-encoded as UTF-8, as the last check shows.
    panel.setWikipediaUrl(QString::fromUtf8("https://fr.wikipedia.org/wiki/Ukulélé"));
    QMenu* more = buttonStartingWith(&panel, QStringLiteral("More"))->menu();
    QCOMPARE(menuEntries(more), (QStringList{"Must Have", "Nice to Have", "Read", "Hear", "See", "-", "Wikipedia"}));

    // All six address entries are triggered in menu order, and Read records nothing, which gives
    // five addresses with Hear at index 2, after Must Have and Nice to Have.
    for (const QString& entry : menuEntries(more))
        if (entry != QLatin1String("-"))
            menuEntry(more, entry)->trigger();
    // "Read" was never given an address and opens nothing.
    QCOMPARE(urls.urls().size(), 5);
    QCOMPARE(urls.urls().at(0), QUrl(QStringLiteral("https://store.example/1")));
    QCOMPARE(urls.urls().at(2), QUrl(QStringLiteral("https://store.example/4")));
    QCOMPARE(urls.last().toEncoded(), QByteArray("https://fr.wikipedia.org/wiki/Ukul%C3%A9l%C3%A9"));
}

void TestTunerPanels::hideCommonButtonsLeavesModesAndMore()
{
    ModesPanel panel;
    panel.show();
    // modesButton starts hidden even on a shown panel, so it is shown by hand to prove that
    // hideCommonButtons leaves it visible.
    QVERIFY(!panel.modesButton()->isVisible());
    panel.modesButton()->show();
    panel.hideCommonButtons();
    QStringList shown;
    for (QPushButton* button : panel.findChildren<QPushButton*>())
        if (button->isVisible())
            shown << button->text();
    QCOMPARE(shown, (QStringList{"Modes", "More"}));
    // Every button, hidden or not, has the object name "PanelButton" and is flat.
    for (QPushButton* button : panel.findChildren<QPushButton*>()) {
        QCOMPARE(button->objectName(), QStringLiteral("PanelButton"));
        QVERIFY(button->isFlat());
    }
}

void TestTunerPanels::storeRowsOpenTheStorePage()
{
    ArpelioTest::UrlRecorder urls;
    ModesPanel panel;
    // The arguments are a picture, the menu text, an app name and an id; the recorded address ends
    // with the lowercased name, the id and a fixed query.
    panel.addStoreRow(QPixmap(), QStringLiteral("Chords"), QStringLiteral("ArpelioLite"), QStringLiteral("id123"));
    panel.addLinkRow(QPixmap(), QStringLiteral("Site"), QStringLiteral("https://site.example/page"));
    QMenu* more = buttonStartingWith(&panel, QStringLiteral("More"))->menu();
    menuEntry(more, QStringLiteral("Chords"))->trigger();
    menuEntry(more, QStringLiteral("Site"))->trigger();
    QCOMPARE(urls.urls().size(), 2);
    QVERIFY(urls.urls().at(0).toString().endsWith(QLatin1String("/app/arpeliolite/id123?ls=1&mt=12")));
    QCOMPARE(urls.urls().at(1), QUrl(QStringLiteral("https://site.example/page")));
}

ARPELIO_TEST_MAIN(TestTunerPanels)
#include "tst_TunerPanels.moc"
