#include "TestMain.h"
#include "WidgetChecks.h"

#include "REDerur/NoteFinder/NotesLernStatistic.h"
#include "REDerur/NoteFinder/NotesTrainerWidget.h"
#include "REDerur/StyleSheet.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace REDerur;

using Results = QMap<QString, QPair<int, int>>;

namespace {

const QStringList keyNames{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

// The note key whose text starts with the key's name and a line feed.
QPushButton* key(const NotesTrainerWidget& trainer, const QString& name)
{
    const auto buttons = trainer.findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->text().startsWith(name + QLatin1Char('\n')))
            return button;
    }
    return nullptr;
}

QPushButton* startButton(const NotesTrainerWidget& trainer)
{
    return trainer.findChild<QPushButton*>(QStringLiteral("RoundButton"));
}

NotesLernStatistic* statistic(const NotesTrainerWidget& trainer)
{
    return trainer.findChild<NotesLernStatistic*>();
}

QString clockLabel(const NotesTrainerWidget& trainer)
{
    const auto labels = trainer.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    return labels.size() == 1 ? labels.first()->text() : QString();
}

// The mouse goes down on the key; that alone gives the answer.
void pressKey(QPushButton* button)
{
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
}

// The button as painted on a transparent ground, without the trainer behind it.
QImage paintedAlone(QWidget* w)
{
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The mouse resting over the middle of a button, or gone from it.
void hover(QWidget* w, bool over)
{
    w->setAttribute(Qt::WA_UnderMouse, over);
    QMouseEvent move(QEvent::MouseMove, QRectF(w->rect()).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

} // namespace

class TestNotesTrainerWidget : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void keysLikeAnOctave();
    void judging_data();
    void judging();
    void keysRefusedWhileStopped();
    void startAndStop();
    void answerTakenBeforeTheNextNote();
    void clock_data();
    void clock();
    void monotonicClockStartsAtStart();
    void keysAndStartLookLikeButtons_data();
    void keysAndStartLookLikeButtons();
    void textsStandOutOnTheDarkGround_data();
    void textsStandOutOnTheDarkGround();
    void focusedReportButtonHoldsItsText();
};

void TestNotesTrainerWidget::cleanup()
{
    // The application's sheet, set by the look test, stays with that test.
    qApp->setStyleSheet(QString());
}

void TestNotesTrainerWidget::keysLikeAnOctave()
{
    NotesTrainerWidget trainer;
    const QString flat(QChar(0x266D));
    const QStringList texts{"C\n(do)", "C#\nD" + flat, "D\n(re)", "D#\nE" + flat, "E\n(mi)", "F\n(fa)",
        "F#\nG" + flat, "G\n(sol)", "G#\nA" + flat, "A\n(la)", "A#\nB" + flat, "B\n(si)"};
    for (int i = 0; i < keyNames.size(); ++i) {
        QPushButton* button = key(trainer, keyNames[i]);
        QVERIFY2(button, qPrintable(keyNames[i]));
        QCOMPARE(button->text(), texts[i]);
        QCOMPARE(button->objectName(), texts[i].endsWith(flat) ? QStringLiteral("Keyd") : QStringLiteral("Key"));
        QCOMPARE(button->size(), QSize(44, 44));
        QVERIFY(!button->isEnabled());
    }
    QPushButton* start = startButton(trainer);
    QVERIFY(start);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QVERIFY(start->isCheckable());
    QCOMPARE(start->size(), QSize(64, 64));
    QCOMPARE(clockLabel(trainer), QStringLiteral("<FONT COLOR='white'><H3>00:00:00</H3></FONT>"));

    // Black keys sit above the white ones, with the gap over E and F.
    trainer.resize(trainer.sizeHint().expandedTo(QSize(400, 300)));
    trainer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&trainer));
    QVERIFY(key(trainer, "C#")->y() < key(trainer, "C")->y());
    QVERIFY(key(trainer, "F#")->x() - key(trainer, "D#")->x() >= 44 + 42);
    QCOMPARE(key(trainer, "D")->x() - key(trainer, "C")->x(), 44 + 2);
}

void TestNotesTrainerWidget::judging_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("rightKey");

    QTest::newRow("C") << "C4" << 0 << "C";
    QTest::newRow("C sharp") << "C4" << 1 << "C#";
    QTest::newRow("D flat") << "D4" << -1 << "C#";
    QTest::newRow("D") << "D4" << 0 << "D";
    QTest::newRow("D sharp") << "D4" << 1 << "D#";
    QTest::newRow("E flat") << "E4" << -1 << "D#";
    QTest::newRow("E") << "E4" << 0 << "E";
    QTest::newRow("F flat") << "F4" << -1 << "E";
    QTest::newRow("E sharp") << "E4" << 1 << "F";
    QTest::newRow("F") << "F3" << 0 << "F";
    QTest::newRow("F sharp") << "F3" << 1 << "F#";
    QTest::newRow("G flat") << "G3" << -1 << "F#";
    QTest::newRow("G") << "G5" << 0 << "G";
    QTest::newRow("G sharp") << "G5" << 1 << "G#";
    QTest::newRow("A flat") << "A2" << -1 << "G#";
    QTest::newRow("A") << "A2" << 0 << "A";
    QTest::newRow("A sharp") << "A2" << 1 << "A#";
    QTest::newRow("B flat") << "B4" << -1 << "A#";
    QTest::newRow("B") << "B4" << 0 << "B";
    QTest::newRow("B sharp") << "B4" << 1 << "C";
    QTest::newRow("C flat") << "C4" << -1 << "B";
    // Only the first character counts, and only in capitals.
    QTest::newRow("letter without octave") << "A" << 0 << "A";
    QTest::newRow("small letter") << "c4" << 0 << "";
    QTest::newRow("no note given") << "" << 0 << "";
    QTest::newRow("sign out of range") << "C4" << 2 << "";
    QTest::newRow("no such letter") << "H4" << 0 << "";
}

void TestNotesTrainerWidget::judging()
{
    QFETCH(QString, note);
    QFETCH(int, sign);
    QFETCH(QString, rightKey);

    NotesTrainerWidget trainer;
    // Every request for the next note is answered with the same note.
    connect(&trainer, &NotesTrainerWidget::needNextNote, &trainer, [&] { trainer.setNote(note, sign); });
    QTest::mouseClick(startButton(trainer), Qt::LeftButton);
    QVERIFY(trainer.isStarted());

    Results expected;
    for (const QString& name : keyNames) {
        pressKey(key(trainer, name));
        expected.insert(name, name == rightKey ? qMakePair(1, 0) : qMakePair(0, 1));
    }
    NotesLernStatistic* panel = statistic(trainer);
    QCOMPARE(panel->results(), expected);
    QCOMPARE(panel->rightCount(), rightKey.isEmpty() ? 0 : 1);
    QCOMPARE(panel->wrongCount(), rightKey.isEmpty() ? 12 : 11);
}

void TestNotesTrainerWidget::keysRefusedWhileStopped()
{
    NotesTrainerWidget trainer;
    trainer.setNote(QStringLiteral("C4"), 0);
    QSignalSpy next(&trainer, &NotesTrainerWidget::needNextNote);

    // A disabled key takes no press; the slot itself refuses too.
    pressKey(key(trainer, "C"));
    trainer.slotCClicked();
    trainer.slotBClicked();
    QCOMPARE(next.count(), 0);
    QCOMPARE(statistic(trainer)->rightCount() + statistic(trainer)->wrongCount(), 0);
    QVERIFY(statistic(trainer)->results().isEmpty());

    // After a run the keys are closed again.
    QTest::mouseClick(startButton(trainer), Qt::LeftButton);
    QTest::mouseClick(startButton(trainer), Qt::LeftButton);
    next.clear();
    QVERIFY(!key(trainer, "C")->isEnabled());
    trainer.slotCClicked();
    QCOMPARE(next.count(), 0);
    QCOMPARE(statistic(trainer)->rightCount(), 0);

    // A button checked in code runs no Start, but the keys then judge.
    startButton(trainer)->setChecked(true);
    QVERIFY(trainer.isStarted());
    QCOMPARE(next.count(), 0);
    QVERIFY(!key(trainer, "C")->isEnabled());
    trainer.slotCClicked();
    QCOMPARE(next.count(), 1);
    QCOMPARE(statistic(trainer)->rightCount(), 1);
}

void TestNotesTrainerWidget::startAndStop()
{
    NotesTrainerWidget trainer;
    qint64 elapsed = 0;
    trainer.setElapsedSource([&] { return elapsed; });
    NotesLernStatistic* panel = statistic(trainer);
    QTimer* clock = trainer.findChild<QTimer*>();
    QVERIFY(clock);
    QCOMPARE(clock->interval(), 500);

    // What each signal sees of the statistics when it goes out.
    QStringList events;
    connect(&trainer, &NotesTrainerWidget::needNextNote, &trainer, [&] {
        events << QStringLiteral("next %1/%2").arg(panel->rightCount()).arg(panel->wrongCount());
        trainer.setNote(QStringLiteral("G4"), 0);
    });
    connect(&trainer, &NotesTrainerWidget::trainingStarted, &trainer, [&](bool started) {
        events << QStringLiteral("started %1 keys %2 clock %3")
                      .arg(started)
                      .arg(key(trainer, "G")->isEnabled())
                      .arg(clock->isActive());
    });

    QPushButton* start = startButton(trainer);
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(start->text(), QStringLiteral("Stop"));
    pressKey(key(trainer, "G"));
    pressKey(key(trainer, "A"));
    elapsed = 65000;
    trainer.slotTimeOut();
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(start->text(), QStringLiteral("Start"));
    QCOMPARE(events, (QStringList{"next 0/0", "started 1 keys 1 clock 1", "next 1/0", "next 1/1",
                         "started 0 keys 0 clock 0"}));

    // Stopped: the clock and the counts stay.
    QCOMPARE(clockLabel(trainer), QStringLiteral("<FONT COLOR='white'><H3>00:01:05</H3></FONT>"));
    QCOMPARE(panel->rightCount(), 1);
    QCOMPARE(panel->wrongCount(), 1);
    QCOMPARE(panel->results(), (Results{{"A", {0, 1}}, {"G", {1, 0}}}));

    // The next Start asks for a note before the counts are cleared and
    // clears them before the first answer; the clock waits for its tick.
    events.clear();
    elapsed = 0;
    QTest::mouseClick(start, Qt::LeftButton);
    QCOMPARE(events, (QStringList{"next 1/1", "started 1 keys 1 clock 1"}));
    QCOMPARE(panel->rightCount(), 0);
    QCOMPARE(panel->wrongCount(), 0);
    QVERIFY(panel->results().isEmpty());
    QCOMPARE(clockLabel(trainer), QStringLiteral("<FONT COLOR='white'><H3>00:01:05</H3></FONT>"));
    trainer.slotTimeOut();
    QCOMPARE(clockLabel(trainer), QStringLiteral("<FONT COLOR='white'><H3>00:00:00</H3></FONT>"));
}

void TestNotesTrainerWidget::answerTakenBeforeTheNextNote()
{
    NotesTrainerWidget trainer;
    // The board's answer to a request arrives within the emission.
    QStringList asked{"C4", "D4", "C4"};
    connect(&trainer, &NotesTrainerWidget::needNextNote, &trainer, [&] {
        trainer.setNote(asked.isEmpty() ? QString() : asked.takeFirst(), 0);
    });
    QTest::mouseClick(startButton(trainer), Qt::LeftButton);

    // C on C4 is right, C on D4 wrong but still moves on, D on C4 wrong.
    QSignalSpy next(&trainer, &NotesTrainerWidget::needNextNote);
    pressKey(key(trainer, "C"));
    pressKey(key(trainer, "C"));
    pressKey(key(trainer, "D"));
    QCOMPARE(next.count(), 3);
    QCOMPARE(statistic(trainer)->results(), (Results{{"C", {1, 1}}, {"D", {0, 1}}}));
    QCOMPARE(statistic(trainer)->rightCount(), 1);
    QCOMPARE(statistic(trainer)->wrongCount(), 2);
}

void TestNotesTrainerWidget::clock_data()
{
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("start") << qint64(0) << "00:00:00";
    QTest::newRow("milliseconds dropped") << qint64(999) << "00:00:00";
    QTest::newRow("1 h 2 min 3.9 s") << qint64(3723900) << "01:02:03";
    QTest::newRow("last second of a day") << qint64(86399999) << "23:59:59";
    QTest::newRow("a whole day") << qint64(86400000) << "24:00:00";
    QTest::newRow("25 h 1 min 1 s") << qint64(90061000) << "25:01:01";
    QTest::newRow("hundred hours") << qint64(360000000) << "100:00:00";
}

void TestNotesTrainerWidget::clock()
{
    QFETCH(qint64, elapsed);
    QFETCH(QString, shown);

    NotesTrainerWidget trainer;
    trainer.setElapsedSource([=] { return elapsed; });
    QTest::mouseClick(startButton(trainer), Qt::LeftButton);
    trainer.slotTimeOut();
    QCOMPARE(clockLabel(trainer), "<FONT COLOR='white'><H3>" + shown + "</H3></FONT>");
}

void TestNotesTrainerWidget::monotonicClockStartsAtStart()
{
    // Without the seam the run is timed from Start, whatever the time of day.
    NotesTrainerWidget trainer;
    QTest::mouseClick(startButton(trainer), Qt::LeftButton);
    QVERIFY(trainer.findChild<QTimer*>()->isActive());
    trainer.slotTimeOut();
    QCOMPARE(clockLabel(trainer), QStringLiteral("<FONT COLOR='white'><H3>00:00:00</H3></FONT>"));
}

void TestNotesTrainerWidget::keysAndStartLookLikeButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("objectName");
    QTest::newRow("natural key") << "E" << "Key";
    QTest::newRow("black key") << "F#" << "Keyd";
    QTest::newRow("Start and Stop") << QString() << "RoundButton";
}

// Under the application's style sheet every key and Start/Stop has a face of
// its own (not bare text on the trainer), and looks different when hovered,
// pressed and disabled; the keys are disabled while stopped.
void TestNotesTrainerWidget::keysAndStartLookLikeButtons()
{
    QFETCH(QString, name);
    QFETCH(QString, objectName);
    applyStyleSheet();
    NotesTrainerWidget trainer;
    trainer.resize(420, 360);
    trainer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&trainer));
    QPushButton* start = startButton(trainer);
    QPushButton* button = name.isEmpty() ? start : key(trainer, name);
    QVERIFY(button);
    QCOMPARE(button->objectName(), objectName);

    if (name.isEmpty())
        button->setEnabled(false);
    QVERIFY(!button->isEnabled());
    const QImage disabled = paintedAlone(button);
    if (name.isEmpty())
        button->setEnabled(true);
    else
        start->click();
    QVERIFY(button->isEnabled());

    const QImage normal = paintedAlone(button);
    // Beside the text, inside the rounded border: the button's face.
    QVERIFY2(qAlpha(normal.pixel(6, normal.height() / 2)) > 200, "no face: the button shows as bare text");
    hover(button, true);
    const QImage hovered = paintedAlone(button);
    hover(button, false);
    button->setDown(true);
    const QImage pressed = paintedAlone(button);
    button->setDown(false);
    QVERIFY(hovered != normal);
    QVERIFY(pressed != normal);
    QVERIFY(disabled != normal);
    QVERIFY(pressed != hovered);

    if (name.isEmpty()) {
        // A running trainer's Stop stands apart from Start.
        button->click();
        QVERIFY(paintedAlone(button) != normal);
        button->click();
    } else {
        start->click();
        QVERIFY(!button->isEnabled());
    }
}

void TestNotesTrainerWidget::textsStandOutOnTheDarkGround_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("light");
    for (const bool light : {false, true}) {
        const char* ground = light ? "light" : "dark";
        QTest::addRow("right count, %s", ground) << "Right:" << light;
        QTest::addRow("wrong count, %s", ground) << "Wrong:" << light;
        QTest::addRow("clock, %s", ground) << "00:" << light;
    }
}

// Under the application's style sheet the counters and the clock read with a
// contrast of at least 4.5:1 against their labels' own ground: on the
// stand-alone trainer's dark page, and on a light one as in the note finder.
void TestNotesTrainerWidget::textsStandOutOnTheDarkGround()
{
    QFETCH(QString, start);
    QFETCH(bool, light);
    applyStyleSheet();
    QFrame page;
    page.setObjectName(QStringLiteral("MainPage"));
    if (light)
        page.setStyleSheet(QStringLiteral("#MainPage { background: rgb(240,240,240); }"));
    auto* trainer = new NotesTrainerWidget(&page);
    (new QVBoxLayout(&page))->addWidget(trainer);
    page.resize(420, 360);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QLabel* label = nullptr;
    for (QLabel* candidate : trainer->findChildren<QLabel*>()) {
        const QStringList texts = ArpelioTest::drawnTexts(*candidate);
        if (!texts.isEmpty() && texts.first().startsWith(start))
            label = candidate;
    }
    QVERIFY2(label, qPrintable(start));
    QImage picture(page.size(), QImage::Format_RGB32);
    page.render(&picture);
    const QRect area(label->mapTo(&page, QPoint()), label->size());
    const double contrast = ArpelioTest::textContrast(picture.copy(area));
    QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 reads at %2:1").arg(start).arg(contrast, 0, 'f', 1)));
}

// The style sheet may draw a focused button's text in another font than the
// one its size was measured at; the report button, which takes the focus in a
// trainer of its own, still holds its whole text inside its border and side
// padding (1 and 8 pixels).
void TestNotesTrainerWidget::focusedReportButtonHoldsItsText()
{
    applyStyleSheet();
    NotesTrainerWidget trainer;
    trainer.setObjectName(QStringLiteral("MainPage"));
    trainer.resize(420, 360);
    trainer.show();
    QVERIFY(QTest::qWaitForWindowActive(&trainer));
    auto* report = statistic(trainer)->findChild<QPushButton*>(QStringLiteral("PushButton"));
    QVERIFY(report);
    report->setFocus();
    QVERIFY(report->hasFocus());
    const qreal text = ArpelioTest::widestDrawnText(*report);
    QVERIFY(text > 0);
    QVERIFY2(text <= report->width() - 2 * (1 + 8) + 1,
        qPrintable(QStringLiteral("a text %1 px wide in a %2 px button").arg(text).arg(report->width())));
}

ARPELIO_TEST_MAIN(TestNotesTrainerWidget)
#include "tst_NotesTrainerWidget.moc"
