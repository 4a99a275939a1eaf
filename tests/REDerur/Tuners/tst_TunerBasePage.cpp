/*
 * Tests the behaviour shared by the tuner pages, through the violin and guitar pages and a bare
 * panel: ten tune buttons, repeat mode with its one-second timer, sound only from the page on
 * show, the reference pitch read from settings, button sizes and how the instrument picture is
 * placed. Before each test the settings are cleared and the started spy emptied, so a Repeat or
 * Pitch value from one test cannot reach the next. played() drains the spy and keeps only file
 * names, so each check sees just the requests since the previous call. Ticks are run by calling
 * slotTimeOut or invoking timeout, never by waiting a second.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPlayersPool.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/Tuners/ButtonsPanel.h"
#include "REDerur/Tuners/GuitarTuner.h"
#include "REDerur/Tuners/TuneButton.h"
#include "REDerur/Tuners/ViolinTuner.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>

using namespace REDerur;

namespace {

QMWidgets::App* app()
{
    return QMWidgets::App::instance();
}

// The labels of the checked buttons.
QStringList checked(const TunerBasePage& page)
{
    // Ids 0 to 9 cover all ten buttons, so labels come out in id order, shown or not.
    QStringList labels;
    for (int id = 0; id < 10; ++id)
        if (page.button(id)->isChecked())
            labels << page.button(id)->text();
    return labels;
}

} // namespace

class TestTunerBasePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void buildsTenHiddenButtons();
    void repeatStates_data();
    void repeatStates();
    void repeatOffStopsAtOnce();
    void repeatTicksPlayTheCheckedButton();
    void onlyTheVisiblePageSounds();
    void pitchIsReadForEveryTone_data();
    void pitchIsReadForEveryTone();
    void buttonSides_data();
    void buttonSides();
    void pictureIsCentredOnBlack();

private:
    QStringList played();
    QSignalSpy* m_started = nullptr;
};

void TestTunerBasePage::initTestCase()
{
    // Players finish at once and play nothing audible.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestTunerBasePage::init()
{
    app()->settings()->clear();
    m_started->clear();
}

// What the pool was asked to play since the last call, file names only.
QStringList TestTunerBasePage::played()
{
    QStringList files;
    for (const QList<QVariant>& call : qAsConst(*m_started))
        files << call.at(0).toString().section(QLatin1Char('/'), -1);
    // Clearing makes each call report only new requests; a call whose result is thrown away resets
    // the baseline.
    m_started->clear();
    return files;
}

void TestTunerBasePage::buildsTenHiddenButtons()
{
    ButtonsPanel panel;
    for (int id = 0; id < 10; ++id) {
        TuneButton* button = panel.button(id);
        QVERIFY(button);
        QCOMPARE(button->objectName(), QStringLiteral("TuneButton"));
        QVERIFY(button->isFlat());
        QVERIFY(button->isHidden());
        // 46 is also the side expected on a 300-pixel page in buttonSides.
        QCOMPARE(button->size(), QSize(46, 46));
    }
    // Ids outside 0 to 9 give a null button rather than failing.
    QVERIFY(!panel.button(10));
    QVERIFY(!panel.button(-1));

    GuitarTuner page(nullptr);
    QCOMPARE(page.objectName(), QStringLiteral("TunerPage"));
    QCOMPARE(page.minimumWidth(), 300);
    // Once a page is built the shared pool's volume is 6.
    QCOMPARE(QMMultiMedia::AudioPoolPlayer::instance()->pool()->volume(), 6);
    QVERIFY(!page.button(10));
    QVERIFY(!page.button(-1));
}

void TestTunerBasePage::repeatStates_data()
{
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<QStringList>("clicks");      // button ids clicked in turn
    QTest::addColumn<QStringList>("sounded");     // labels played by the presses
    QTest::addColumn<QStringList>("checkedAfter");
    QTest::addColumn<QStringList>("tick");        // what the next tick plays

    // With repeat off a press still sounds, but no button becomes checked and the tick plays
    // nothing.
    QTest::newRow("off: a click plays once, checks nothing") << false << QStringList{"0"} << QStringList{"G3"} << QStringList{}
                                                             << QStringList{};
    QTest::newRow("on: a click checks its button") << true << QStringList{"0"} << QStringList{"G3"} << QStringList{"G3"}
                                                   << QStringList{"G3"};
    QTest::newRow("on: the last button clicked stays checked") << true << QStringList{"0", "1"} << QStringList{"G3", "D4"}
                                                               << QStringList{"D4"} << QStringList{"D4"};
    // Click 0 checks G3, click 1 moves the check to D4, a second click 1 unchecks it; every press
    // sounds, and with nothing checked the tick is silent.
    QTest::newRow("on: clicking the checked button unchecks it") << true << QStringList{"0", "1", "1"}
                                                                 << QStringList{"G3", "D4", "D4"} << QStringList{}
                                                                 << QStringList{};
}

// Repeat mode on the violin page (G3, D4, A4, E5); presses sound at once,
// the repeat timer's tick sounds the checked button.
void TestTunerBasePage::repeatStates()
{
    QFETCH(bool, repeat);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, sounded);
    QFETCH(QStringList, checkedAfter);
    QFETCH(QStringList, tick);

    // Stored before the page is built; right after show the timer is running only when this is
    // true.
    app()->setValue(QStringLiteral("Repeat"), repeat);
    ViolinTuner page(nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The first QTimer under the panel is taken as its repeat timer, checked here at 1000 ms.
    auto* timer = page.findChild<ButtonsPanel*>()->findChild<QTimer*>();
    QCOMPARE(timer->isActive(), repeat);
    QCOMPARE(timer->interval(), 1000);

    for (const QString& id : clicks)
        QTest::mouseClick(page.button(id.toInt()), Qt::LeftButton);
    QStringList expected;
    for (const QString& label : sounded)
        expected << QStringLiteral("violine_440_%1.mp3").arg(label);
    QCOMPARE(played(), expected);
    QCOMPARE(checked(page), checkedAfter);

    // Calling the slot directly runs one tick without waiting a second.
    page.findChild<ButtonsPanel*>()->slotTimeOut();
    expected.clear();
    for (const QString& label : tick)
        expected << QStringLiteral("violine_440_%1.mp3").arg(label);
    QCOMPARE(played(), expected);
}

void TestTunerBasePage::repeatOffStopsAtOnce()
{
    ViolinTuner page(nullptr);
    page.show();
    page.slotSetRepeatMode(true);
    QTest::mouseClick(page.button(2), Qt::LeftButton);
    QCOMPARE(checked(page), QStringList{"A4"});

    // Turning repeat off unchecks every button, makes them uncheckable and stops the timer, so
    // even a direct tick sounds nothing.
    page.slotSetRepeatMode(false);
    QCOMPARE(checked(page), QStringList{});
    QVERIFY(!page.button(2)->isCheckable());
    QVERIFY(!page.findChild<ButtonsPanel*>()->findChild<QTimer*>()->isActive());
    // Drains the press's sound so only the tick is compared.
    played();
    page.findChild<ButtonsPanel*>()->slotTimeOut();
    QCOMPARE(played(), QStringList{});
}

// The panel's own timer, armed at a second and driven here: its tick sounds the checked button.
void TestTunerBasePage::repeatTicksPlayTheCheckedButton()
{
    ViolinTuner page(nullptr);
    page.show();
    page.slotSetRepeatMode(true);
    QTest::mouseClick(page.button(3), Qt::LeftButton);
    played();
    auto* timer = page.findChild<ButtonsPanel*>()->findChild<QTimer*>();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    // Emitting timeout through the meta-object checks that the timer is connected to the tick,
    // which calling slotTimeOut would bypass.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QCOMPARE(played(), QStringList{"violine_440_E5.mp3"});
}

// Two pages of a stack in repeat mode, a button checked on each: only the
// page on show sounds.
void TestTunerBasePage::onlyTheVisiblePageSounds()
{
    // addWidget reparents both pages, so the stack deletes them when it goes out of scope.
    QStackedWidget stack;
    auto* guitar = new GuitarTuner(nullptr);
    auto* violin = new ViolinTuner(nullptr);
    stack.addWidget(guitar);
    stack.addWidget(violin);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    guitar->slotSetRepeatMode(true);
    violin->slotSetRepeatMode(true);
    stack.setCurrentWidget(violin);
    QTest::mouseClick(violin->button(0), Qt::LeftButton);
    stack.setCurrentWidget(guitar);
    QTest::mouseClick(guitar->button(5), Qt::LeftButton);
    // Each page now has one checked button, G3 on the violin and button 5, E4, on the guitar; the
    // press sounds are drained.
    played();

    // Both panels tick, but only the current page's checked button sounds.
    guitar->findChild<ButtonsPanel*>()->slotTimeOut();
    violin->findChild<ButtonsPanel*>()->slotTimeOut();
    QCOMPARE(played(), QStringList{"guitar_440_E4.mp3"});

    stack.setCurrentWidget(violin);
    guitar->findChild<ButtonsPanel*>()->slotTimeOut();
    violin->findChild<ButtonsPanel*>()->slotTimeOut();
    QCOMPARE(played(), QStringList{"violine_440_G3.mp3"});

    // With the whole stack hidden, even a direct play request sounds nothing.
    stack.hide();
    violin->slotPlay(QStringLiteral("violine_%1_G3.mp3"));
    QCOMPARE(played(), QStringList{});
}

void TestTunerBasePage::pitchIsReadForEveryTone_data()
{
    QTest::addColumn<QVariant>("pitch");
    QTest::addColumn<QString>("file");
    // Without a stored Pitch the page plays the 440 samples.
    QTest::newRow("nothing stored") << QVariant() << "guitar_440_E2.mp3";
    QTest::newRow("442") << QVariant(442) << "guitar_442_E2.mp3";
    QTest::newRow("415") << QVariant(415) << "guitar_415_E2.mp3";
    // Damaged settings fall back to the concert pitch, which has samples.
    QTest::newRow("not a number") << QVariant(QStringLiteral("high")) << "guitar_440_E2.mp3";
    // 441 and 0 are numbers too, yet not among the pitches offered, so they also end at 440.
    QTest::newRow("not offered") << QVariant(441) << "guitar_440_E2.mp3";
    QTest::newRow("zero") << QVariant(0) << "guitar_440_E2.mp3";
}

void TestTunerBasePage::pitchIsReadForEveryTone()
{
    QFETCH(QVariant, pitch);
    QFETCH(QString, file);

    GuitarTuner page(nullptr);
    page.show();
    // Pitch is stored after the page is built, so it is read when the button plays, not at
    // construction.
    if (pitch.isValid())
        app()->setValue(QStringLiteral("Pitch"), pitch);
    // emitPlay makes the button request its sample without a mouse click.
    page.button(0)->emitPlay();
    QCOMPARE(m_started->count(), 1);
    QCOMPARE(m_started->at(0).at(0).toString(), app()->resourcesDir() + file);
    m_started->clear();
}

void TestTunerBasePage::buttonSides_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("side");
    // side is the width over 6.5, truncated: 300 / 6.5 = 46.15 gives 46, 400 / 6.5 = 61.5 gives
    // 61, 650 / 6.5 = 100.
    QTest::newRow("300") << 300 << 46;
    QTest::newRow("400") << 400 << 61;
    QTest::newRow("650") << 650 << 100;
}

// A sixth and a half of the width, hidden buttons included (violin: four shown).
void TestTunerBasePage::buttonSides()
{
    QFETCH(int, width);
    QFETCH(int, side);
    ViolinTuner page(nullptr);
    // The header's "More" alone leaves the page its narrowest width.
    page.hideCommonButtons();
    page.resize(width, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The page keeps the requested width, so the sides come from exactly that width.
    QCOMPARE(page.width(), width);
    // Hidden buttons get the same side as the four shown ones.
    for (int id = 0; id < 10; ++id)
        QCOMPARE(page.button(id)->size(), QSize(side, side));
}

// A 600 x 400 picture on a 300 x 500 page: 300 x 200 at (0, 150), black around.
void TestTunerBasePage::pictureIsCentredOnBlack()
{
    ViolinTuner page(nullptr);
    page.hideCommonButtons();
    QPixmap red(600, 400);
    red.fill(Qt::red);
    // 300 / 600 = 0.5 scales the width to the page; 400 x 0.5 = 200 rows tall leaves (500 - 200) /
    // 2 = 150 black rows above and below.
    page.setInstrumentPixmap(red);
    page.resize(300, 500);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const QImage picture = page.grab().toImage();
    QCOMPARE(picture.size(), QSize(300, 500));
    // Rows 149 and 350 lie just outside the picture, 150 and 349 are its first and last rows;
    // columns 0 and 299 show it spans the full width.
    QCOMPARE(QColor(picture.pixel(150, 149)), QColor(Qt::black));
    QCOMPARE(QColor(picture.pixel(150, 150)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(0, 250)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(299, 250)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(150, 349)), QColor(Qt::red));
    QCOMPARE(QColor(picture.pixel(150, 350)), QColor(Qt::black));
}

ARPELIO_TEST_MAIN(TestTunerBasePage)
#include "tst_TunerBasePage.moc"
