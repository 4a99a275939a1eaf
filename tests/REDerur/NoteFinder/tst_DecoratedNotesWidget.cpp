/*
 * Drives a DecoratedNotesWidget through its mode slots and through the trainer's own buttons,
 * which are found by object name or by key text. It then checks which child is shown, which
 * signals the widget relays and what it passes on to its staff. Each test builds its own widget.
 * Tests that depend on painting show the widget and wait for it to be exposed first, and the tests
 * that count noteChanged repaint the staff before counting.
 */
#include "TestMain.h"

#include "REDerur/NoteFinder/DecoratedNotesWidget.h"
#include "REDerur/NoteFinder/NotesLernStatistic.h"
#include "REDerur/NoteFinder/NotesTrainerWidget.h"
#include "REDerur/NoteFinder/NotesWidget.h"

#include <QLabel>
#include <QPushButton>

using namespace REDerur;

namespace {

// The trainer's start/stop control is found by its object name, so renaming it inside the trainer
// breaks every test that clicks it.
QPushButton* startButton(DecoratedNotesWidget& decorated)
{
    return decorated.trainer()->findChild<QPushButton*>(QStringLiteral("RoundButton"));
}

// Matches the whole label text as the trainer shows it, accidental line included. Returns nullptr
// when no child button of the trainer carries that text.
QPushButton* keyWithText(DecoratedNotesWidget& decorated, const QString& text)
{
    for (QPushButton* key : decorated.trainer()->findChildren<QPushButton*>()) {
        if (key->text() == text)
            return key;
    }
    return nullptr;
}

} // namespace

class TestDecoratedNotesWidget : public QObject
{
    Q_OBJECT

private slots:
    void switchesBetweenStaffAndTrainer();
    void relaysTheTrainersSignalsInOrder();
    void incomingNoteInTrainingReachesBoth();
    void relaysTheStaffsNote();
    void passesTheDrawingParameters();
};

// The mode slots decide which of the two children is visible, whether or not the widget is on
// screen yet.
void TestDecoratedNotesWidget::switchesBetweenStaffAndTrainer()
{
    DecoratedNotesWidget decorated;
    QCOMPARE(decorated.objectName(), QStringLiteral("DecoratedNotesWidget"));
    QCOMPARE(decorated.minimumSize(), QSize(400, 300));
    QVERIFY(decorated.staff()->parent() == &decorated);
    QVERIFY(decorated.trainer()->parent() == &decorated);

    // Not on screen yet: each call swaps the children all the same.
    decorated.slotSetTraningMode();
    QVERIFY(decorated.trainer()->isVisibleTo(&decorated));
    QVERIFY(!decorated.staff()->isVisibleTo(&decorated));

    // Calling a mode slot twice must leave the same child shown rather than toggle back.
    decorated.show();
    QVERIFY(QTest::qWaitForWindowExposed(&decorated));
    decorated.slotSetTraningMode();
    decorated.slotSetTraningMode();
    QVERIFY(decorated.trainer()->isVisible());
    QVERIFY(!decorated.staff()->isVisible());

    // The start button toggles training: the first click starts it and the second stops it.
    QVERIFY(!decorated.isTraining());
    startButton(decorated)->click();
    QVERIFY(decorated.isTraining());
    startButton(decorated)->click();
    QVERIFY(!decorated.isTraining());

    decorated.slotSetFindNoteMode();
    decorated.slotSetFindNoteMode();
    QVERIFY(decorated.staff()->isVisible());
    QVERIFY(!decorated.trainer()->isVisible());
}

// Connected after the switch to training, so the list only holds what the start button causes.
void TestDecoratedNotesWidget::relaysTheTrainersSignalsInOrder()
{
    DecoratedNotesWidget decorated;
    decorated.slotSetTraningMode();
    QStringList heard;
    connect(&decorated, &DecoratedNotesWidget::needNextNote, [&] { heard << QStringLiteral("next"); });
    connect(&decorated, &DecoratedNotesWidget::trainingStarted,
        [&](bool started) { heard << (started ? QStringLiteral("started") : QStringLiteral("stopped")); });

    startButton(decorated)->click();
    // One click to start emits needNextNote before trainingStarted(true), and the list keeps that
    // order.
    QCOMPARE(heard, (QStringList{QStringLiteral("next"), QStringLiteral("started")}));
    startButton(decorated)->click();
    QCOMPARE(heard.last(), QStringLiteral("stopped"));
}

void TestDecoratedNotesWidget::incomingNoteInTrainingReachesBoth()
{
    DecoratedNotesWidget decorated;
    decorated.setInstrument(QStringLiteral("piano"));
    decorated.resize(500, 400);
    decorated.show();
    QVERIFY(QTest::qWaitForWindowExposed(&decorated));
    decorated.slotSetTraningMode();
    // The spy starts after the mode switch, so it counts only notes named from here on.
    QSignalSpy changed(&decorated, &DecoratedNotesWidget::noteChanged);
    startButton(decorated)->click();

    // E flat: the staff takes label, buttons and place; the trainer judges by it.
    decorated.slotShowNote(QStringLiteral("E4"), -1);
    QVERIFY(decorated.staff()->isFlat());
    QVERIFY(decorated.staff()->findChild<QLabel*>(QStringLiteral("NoteLabel"))->text().contains(QStringLiteral("E4")));
    // The flat E shares its key with D#, so this click is the right answer and is counted once.
    keyWithText(decorated, QStringLiteral("D#\nE\u266D"))->click();
    auto* statistic = decorated.trainer()->findChild<NotesLernStatistic*>();
    QCOMPARE(statistic->rightCount(), 1);
    QCOMPARE(statistic->wrongCount(), 0);
    // The hidden staff names nothing.
    QCOMPARE(changed.count(), 0);

    // Shown again, the staff paints the last note's head and names it.
    startButton(decorated)->click();
    // Training is stopped first, then the staff is brought back and painted so it can emit its
    // note.
    decorated.slotSetFindNoteMode();
    decorated.staff()->repaint();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("E4"));
    // The relayed sign is the one passed in, -1 for this flat.
    QCOMPARE(changed.at(0).at(1).toInt(), -1);
}

void TestDecoratedNotesWidget::relaysTheStaffsNote()
{
    DecoratedNotesWidget decorated;
    decorated.setInstrument(QStringLiteral("piano"));
    decorated.resize(500, 400);
    decorated.show();
    QVERIFY(QTest::qWaitForWindowExposed(&decorated));
    QSignalSpy changed(&decorated, &DecoratedNotesWidget::noteChanged);
    NotesWidget* staff = decorated.staff();
    // Sharp mode makes the note under the pointer carry sign 1.
    staff->slotSetSharp();
    const int y = staff->notePosition(QStringLiteral("A4")).y();
    QVERIFY(y > 0);
    // A move without buttons, at the height the staff itself reports for A4, stands in for
    // hovering over that line.
    QMouseEvent move(QEvent::MouseMove, QPointF(60, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(staff, &move);
    staff->repaint();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("A4"));
    QCOMPARE(changed.at(0).at(1).toInt(), 1);
}

void TestDecoratedNotesWidget::passesTheDrawingParameters()
{
    DecoratedNotesWidget decorated;
    decorated.setScale(2.0f);
    decorated.setLineCount(20);
    decorated.setFirstLine(8);
    decorated.setLineOffset(5);
    decorated.setHideBassStaff(true);
    decorated.setInstrument(QStringLiteral("Ukulele"));
    decorated.resize(500, 400);
    decorated.show();
    QVERIFY(QTest::qWaitForWindowExposed(&decorated));
    NotesWidget* staff = decorated.staff();
    QCOMPARE(staff->lineCount(), 20);
    // The spacing follows height times scale over line count; for a staff 200 high that is 200 * 2
    // / 20 = 20.
    QCOMPARE(staff->lineSpacing(), float(staff->height()) * 2.0f / 20.0f);
    // The ukulele's table is in use.
    QVERIFY(staff->notePosition(QStringLiteral("C6")).y() > 0);
    // C3 lies below the ukulele's lowest note, and notePosition answers y 0 for it.
    QCOMPARE(staff->notePosition(QStringLiteral("C3")).y(), 0);
}

ARPELIO_TEST_MAIN(TestDecoratedNotesWidget)
#include "tst_DecoratedNotesWidget.moc"
