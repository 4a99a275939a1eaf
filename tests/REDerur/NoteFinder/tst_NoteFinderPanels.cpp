/*
 * Drives each instrument's note-finder panel through its two modes and checks that staff, board,
 * trainer, statistic and audio player stay in step. Panels come from a table of factories;
 * showPanel builds one, shows it and returns the panel together with its inner staff widget. In
 * finding mode a press on the staff must move the board to the same note and start the matching
 * sample. In training mode the board picks notes, which reach staff and trainer through its
 * noteChanged signal, and the right trainer key is derived by keyFor. Other slots cover the piano
 * panel, sample files, the mode buttons' look and the double-density side pictures.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMWidgets/Label.h"
#include "REDerur/NoteFinder/BalalaikaNotesFinder.h"
#include "REDerur/NoteFinder/BanjoNotesFinder.h"
#include "REDerur/NoteFinder/BassNotesFinder.h"
#include "REDerur/NoteFinder/BoardBase.h"
#include "REDerur/NoteFinder/DecoratedNotesWidget.h"
#include "REDerur/NoteFinder/GuitarBoard.h"
#include "REDerur/NoteFinder/GuitarNotesFinder.h"
#include "REDerur/NoteFinder/MandolinNotesFinder.h"
#include "REDerur/NoteFinder/NotesLernStatistic.h"
#include "REDerur/NoteFinder/NotesTrainerWidget.h"
#include "REDerur/NoteFinder/NotesWidget.h"
#include "REDerur/NoteFinder/PianoBoard.h"
#include "REDerur/NoteFinder/PianoNotesFinder.h"
#include "REDerur/NoteFinder/UkuleleNotesFinder.h"
#include "REDerur/NoteFinder/ViolinNotesFinder.h"
#include "REDerur/StyleSheet.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <memory>

using namespace REDerur;

namespace {

using Factory = std::function<NotesFinderPanel*()>;

// The instrument name labels the row and, lower-cased, starts the sample file name.
struct Panel
{
    const char* instrument;
    Factory make;
    const char* staffName;
    const char* leftLabel;
    const char* note;  // a note of the staff's table
};

// Each row's note must have a place on that staff, since the test requires a y above 0, so the
// bass row uses G2.
const Panel trainingPanels[] = {
    {"Ukulele", [] { return new UkuleleNotesFinder; }, "DecoratedNotesWidgetUkulele", "UkuleleLeftLabel", "G4"},
    {"guitar", [] { return new GuitarNotesFinder; }, "DecoratedNotesWidgetGuitar", "GuitarLeftLabel", "G4"},
    {"Violin", [] { return new ViolinNotesFinder; }, "DecoratedNotesWidgetViolin", "ViolinLeftLabel", "G4"},
    {"Bass", [] { return new BassNotesFinder; }, "DecoratedNotesWidgetBass", "BassLeftLabel", "G2"},
    {"Balalaika", [] { return new BalalaikaNotesFinder; }, "DecoratedNotesWidgetBalalaika", "BalalaikaLeftLabel", "G4"},
    {"Banjo", [] { return new BanjoNotesFinder; }, "DecoratedNotesWidgetBanjo", "BanjoLeftLabel", "G4"},
    {"Mandolin", [] { return new MandolinNotesFinder; }, "DecoratedNotesWidgetMandolin", "MandolinLeftLabel", "G4"},
};

// Shared by the per-instrument data slots, so all of them run over the same rows, named by
// instrument.
void addTrainingPanelRows()
{
    QTest::addColumn<int>("panel");
    for (int i = 0; i < int(sizeof trainingPanels / sizeof trainingPanels[0]); ++i)
        QTest::newRow(trainingPanels[i].instrument) << i;
}

QPushButton* button(QWidget* parent, const char* objectName)
{
    return parent->findChild<QPushButton*>(QLatin1String(objectName));
}

// A GuitarBoard answers through its own isInTraining; any other board must be a BoardBase, since
// that cast is used unchecked.
bool boardInTraining(QWidget* board)
{
    if (auto* guitar = qobject_cast<GuitarBoard*>(board))
        return guitar->isInTraining();
    return qobject_cast<BoardBase*>(board)->isInTraining();
}

// The trainer's key that names a note with its sign, found by its text.
QPushButton* keyFor(NotesTrainerWidget* trainer, const QString& note, int sign)
{
    // Key texts by semitone from C; each black key shows its sharp and flat name in one text.
    static const QString texts[12] = {
        QStringLiteral("C\n(do)"), QStringLiteral("C#\nD\u266D"), QStringLiteral("D\n(re)"), QStringLiteral("D#\nE\u266D"),
        QStringLiteral("E\n(mi)"), QStringLiteral("F\n(fa)"), QStringLiteral("F#\nG\u266D"), QStringLiteral("G\n(sol)"),
        QStringLiteral("G#\nA\u266D"), QStringLiteral("A\n(la)"), QStringLiteral("A#\nB\u266D"), QStringLiteral("B\n(si)")};
    // The letter's index in this spaced string is its semitone from C, because the gaps stand for
    // the black keys: G lands at 7, B at 11.
    const int natural = QStringLiteral("C D EF G A B").indexOf(note.at(0));
    // Adding 12 before the modulo keeps the index in 0..11; C with a sign of -1 gives (0 - 1 + 12)
    // % 12 = 11, the B key.
    const QString text = texts[(natural + sign + 12) % 12];
    // The first button whose text matches exactly wins; null means no key carries that text.
    for (QPushButton* key : trainer->findChildren<QPushButton*>()) {
        if (key->text() == text)
            return key;
    }
    return nullptr;
}

// The panel is owned by the unique_ptr; staff points into it and is valid only while panel lives.
struct Shown
{
    std::unique_ptr<NotesFinderPanel> panel;
    NotesWidget* staff;
};

Shown showPanel(const Factory& make, const QSize& size = QSize(900, 620))
{
    Shown shown{std::unique_ptr<NotesFinderPanel>(make()), nullptr};
    shown.panel->resize(size);
    shown.panel->show();
    // An unexposed panel only warns, so the test goes on and its own checks decide.
    if (!QTest::qWaitForWindowExposed(shown.panel.get()))
        qWarning("panel not exposed");
    // The staff is painted at once so that it has been painted before tests read note positions
    // from it.
    shown.staff = shown.panel->staff()->staff();
    shown.staff->repaint();
    return shown;
}

} // namespace

class TestNoteFinderPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void newPanelFindsNotes_data();
    void newPanelFindsNotes();
    void boardNoteReachesStaffAndTrainer_data();
    void boardNoteReachesStaffAndTrainer();
    void leavingARunningTrainingIsRefused_data();
    void leavingARunningTrainingIsRefused();
    void pianoPanelShowsNotesBothWays();
    void everyStaffPressNamesASample();
    void modeButtonsReadOnTheNeck_data();
    void modeButtonsReadOnTheNeck();
    void sidePicturesForDoubleDensity_data();
    void sidePicturesForDoubleDensity();
    void cleanup();

private:
    // The spy is created once in initTestCase and emptied in init, so each test counts only its
    // own samples; each recorded call's first argument is the sample path.
    QSignalSpy* m_started = nullptr;
};

void TestNoteFinderPanels::initTestCase()
{
    // Set before the player instance is reached below, so its audio goes to a GStreamer sink that
    // discards it.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestNoteFinderPanels::init()
{
    m_started->clear();
}

void TestNoteFinderPanels::newPanelFindsNotes_data()
{
    addTrainingPanelRows();
}

// Built: staff shown, trainer hidden, "Find Note" checked, named and dressed
// as the instrument's panel; a note named on the staff shows on the board.
void TestNoteFinderPanels::newPanelFindsNotes()
{
    QFETCH(int, panel);
    const Panel& p = trainingPanels[panel];
    Shown shown = showPanel(p.make);
    DecoratedNotesWidget* decorated = shown.panel->staff();
    QCOMPARE(decorated->objectName(), QLatin1String(p.staffName));
    QVERIFY(shown.staff->isVisible());
    QVERIFY(!decorated->trainer()->isVisible());
    // Find Note is the left dual button and starts checked; Training is the right one.
    QVERIFY(button(shown.panel->board(), "DualButtonLeft")->isChecked());
    QVERIFY(!button(shown.panel->board(), "DualButtonRight")->isChecked());
    auto* left = shown.panel->findChild<QMWidgets::Label*>(QLatin1String(p.leftLabel));
    QVERIFY(left);
    // The side label grows with the panel and sits left of the staff.
    QCOMPARE(left->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(left->x() < decorated->x());

    // Grab the board's note through its signal: a note moved to on the staff.
    QSignalSpy boardChanged(shown.panel->board(), SIGNAL(noteChanged(QString, int)));
    const QString note = QLatin1String(p.note);
    // Only the y of the note's position is used; the press goes in at x 60.
    const QPoint at = shown.staff->notePosition(note);
    QVERIFY(at.y() > 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, at.y()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown.staff, &press);
    QCOMPARE(shown.staff->currentNote(), note);
    // GuitarBoard is asked directly, every other board through BoardBase, as in boardInTraining.
    const QString key = qobject_cast<GuitarBoard*>(shown.panel->board())
        ? qobject_cast<GuitarBoard*>(shown.panel->board())->currentPictureKey()
        : qobject_cast<BoardBase*>(shown.panel->board())->currentPictureKey();
    QCOMPARE(key, note);
    // A note chosen on the staff reaches the board without the board emitting noteChanged; the
    // board emits it when it picks notes in training.
    QCOMPARE(boardChanged.count(), 0);
    QCOMPARE(m_started->count(), 1);
    // The expected path is the resources directory, the lower-cased instrument, _440_ and the
    // note, for example ukulele_440_G4.mp3 for the Ukulele row.
    QCOMPARE(m_started->at(0).at(0).toString(),
        QMWidgets::App::instance()->resourcesDir() + QString::fromLatin1(p.instrument).toLower() + QStringLiteral("_440_") + note
            + QStringLiteral(".mp3"));
}

void TestNoteFinderPanels::boardNoteReachesStaffAndTrainer_data()
{
    addTrainingPanelRows();
}

// Training: Start asks the board for a note, the board's note reaches the
// staff and the trainer, the right key counts right and the next note comes
// back through the same road; while the run goes on the board takes no clicks.
void TestNoteFinderPanels::boardNoteReachesStaffAndTrainer()
{
    QFETCH(int, panel);
    Shown shown = showPanel(trainingPanels[panel].make);
    QWidget* board = shown.panel->board();
    DecoratedNotesWidget* decorated = shown.panel->staff();
    NotesTrainerWidget* trainer = decorated->trainer();
    auto* statistic = trainer->findChild<NotesLernStatistic*>();
    QVERIFY(statistic);
    QSignalSpy boardChanged(board, SIGNAL(noteChanged(QString, int)));

    // The trainer replaces the staff at once, but the board enters training only when Start is
    // pressed.
    button(board, "DualButtonRight")->click();
    QVERIFY(trainer->isVisible());
    QVERIFY(!shown.staff->isVisible());
    // Training again changes nothing.
    button(board, "DualButtonRight")->click();
    QVERIFY(trainer->isVisible());
    QVERIFY(!boardInTraining(board));

    // The trainer's RoundButton toggles start and stop; starting makes the board emit exactly one
    // note.
    button(trainer, "RoundButton")->click();
    QVERIFY(decorated->isTraining());
    QVERIFY(boardInTraining(board));
    QCOMPARE(boardChanged.count(), 1);

    // Each round answers the board's latest note; after round 0 the board has sent 2 notes, after
    // round 5 seven, and six right answers are counted.
    for (int answer = 0; answer < 6; ++answer) {
        const QString note = boardChanged.last().at(0).toString();
        const int sign = boardChanged.last().at(1).toInt();
        // The hidden staff took the note too: its buttons follow the sign.
        QCOMPARE(shown.staff->isSharp(), sign > 0);
        QPushButton* right = keyFor(trainer, note, sign);
        QVERIFY2(right, qPrintable(note));
        right->click();
        QCOMPARE(statistic->rightCount(), answer + 1);
        QCOMPARE(boardChanged.count(), answer + 2);
    }
    QCOMPARE(statistic->wrongCount(), 0);

    // A click on the board while the run goes on does nothing.
    const int before = boardChanged.count();
    // Clicks go along the board's middle row every 7 pixels from x 20 up to its width.
    for (int x = 20; x < board->width(); x += 7) {
        QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(x, board->height() / 2));
    }
    QCOMPARE(boardChanged.count(), before);
    // The spy was cleared in init, so neither the board's training notes nor these clicks may have
    // started a sample.
    QCOMPARE(m_started->count(), 0);

    // After Stop the board answers clicks again and Find Note brings the staff back.
    button(trainer, "RoundButton")->click();
    QVERIFY(!decorated->isTraining());
    QVERIFY(!boardInTraining(board));
    button(board, "DualButtonLeft")->click();
    QVERIFY(shown.staff->isVisible());
    QVERIFY(!trainer->isVisible());
    // Stopping and switching back keep the six right answers.
    QCOMPARE(statistic->rightCount(), 6);
}

void TestNoteFinderPanels::leavingARunningTrainingIsRefused_data()
{
    addTrainingPanelRows();
}

void TestNoteFinderPanels::leavingARunningTrainingIsRefused()
{
    QFETCH(int, panel);
    Shown shown = showPanel(trainingPanels[panel].make);
    QWidget* board = shown.panel->board();
    NotesTrainerWidget* trainer = shown.panel->staff()->trainer();

    button(board, "DualButtonRight")->click();
    button(trainer, "RoundButton")->click();
    {
        // The refusal comes as a modal box; the answerer is expected to press its Ok button so the
        // click below returns.
        ArpelioTest::ModalAnswerer answerer(QStringLiteral("Ok"));
        button(board, "DualButtonLeft")->click();
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(answerer.seenTitle(), QStringLiteral("Info"));
        QVERIFY(answerer.seenText().contains(QStringLiteral("Please, stop the training to be able to do other actions.")));
        QCOMPARE(answerer.seenButtons().size(), 1);
    }
    // After the refusal, mode buttons, trainer and board stay as they were in the running
    // training.
    QVERIFY(button(board, "DualButtonRight")->isChecked());
    QVERIFY(!button(board, "DualButtonLeft")->isChecked());
    QVERIFY(trainer->isVisible());
    QVERIFY(trainer->isStarted());
    QVERIFY(boardInTraining(board));

    // Stopped, Find Note is taken without a message.
    button(trainer, "RoundButton")->click();
    button(board, "DualButtonLeft")->click();
    QVERIFY(shown.staff->isVisible());
    QVERIFY(!trainer->isVisible());
}

void TestNoteFinderPanels::pianoPanelShowsNotesBothWays()
{
    Shown shown = showPanel([] { return new PianoNotesFinder; });
    auto* board = qobject_cast<PianoBoard*>(shown.panel->board());
    QVERIFY(board);
    QCOMPARE(shown.panel->staff()->objectName(), QStringLiteral("DecoratedNotesWidget"));
    QVERIFY(shown.panel->findChild<QMWidgets::Label*>(QStringLiteral("PianoRightLabel")));
    // indexOfSlot gives -1 for a slot the meta-object lacks, so the piano panel has neither mode
    // slot.
    QCOMPARE(shown.panel->metaObject()->indexOfSlot("slotSetFindNoteMode()"), -1);
    QCOMPARE(shown.panel->metaObject()->indexOfSlot("slotSetTraningMode()"), -1);

    // A click on F4 sharp: the board marks key 46, the staff shows F4 with a sharp.
    const QPointF frame(419, 90);
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier,
        QPoint(int(frame.x() * board->width() / 800), int(frame.y() * board->height() / 194)));
    QCOMPARE(board->currentKey(), QStringLiteral("46"));
    shown.staff->repaint();
    QCOMPARE(shown.staff->currentNote(), QStringLiteral("F4"));
    QVERIFY(shown.staff->isSharp());

    // A press on the staff's C5 with the sharp still checked marks C5 sharp.
    const QPoint c5 = shown.staff->notePosition(QStringLiteral("C5"));
    // The sharp set by the board click stays checked, so this press plays the sample whose name
    // writes C5 sharp as Cd5.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(60, c5.y()), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(shown.staff, &press);
    QCOMPARE(shown.staff->currentNote(), QStringLiteral("C5"));
    QCOMPARE(board->currentKey(), QStringLiteral("53"));
    QVERIFY(m_started->last().at(0).toString().endsWith(QStringLiteral("piano_440_Cd5.mp3")));
}

// Wherever the staff of any panel is pressed, with any accidental, at any
// of a few sizes, the sample it names exists.
void TestNoteFinderPanels::everyStaffPressNamesASample()
{
    // The piano row has empty names because only the instrument and the factory are used here.
    QVector<Panel> panels(std::begin(trainingPanels), std::end(trainingPanels));
    panels.append({"piano", [] { return new PianoNotesFinder; }, "", "", ""});
    for (const Panel& p : panels) {
        for (const QSize& size : {QSize(860, 560), QSize(1200, 900)}) {
            Shown shown = showPanel(p.make, size);
            NotesWidget* staff = shown.staff;
            QSet<QString> named;
            // The mouse moves down the staff one pixel at a time at x 60; a note is checked only
            // the first time it shows up.
            for (int y = 1; y < staff->height(); ++y) {
                QMouseEvent move(QEvent::MouseMove, QPointF(60, y), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(staff, &move);
                staff->repaint();
                const QString note = staff->currentNote();
                if (note.isEmpty() || named.contains(note))
                    continue;
                named.insert(note);
                // Only the sign changes what a press here plays.
                for (auto set : {&NotesWidget::slotSetFlat, &NotesWidget::slotSetSharp, &NotesWidget::slotSetNatural}) {
                    (staff->*set)();
                    const QString path = staff->samplePath();
                    QVERIFY2(QFile::exists(path), qPrintable(QLatin1String(p.instrument) + QStringLiteral(": ") + path));
                }
            }
            // More than ten distinct notes must be found, so a staff that names almost nothing
            // fails.
            QVERIFY(named.size() > 10);
        }
    }
}

void TestNoteFinderPanels::modeButtonsReadOnTheNeck_data()
{
    addTrainingPanelRows();
}

// With the application's style sheet "Find Note" and "Training" are light
// text on a dark face over the neck, and the checked one stands apart.
void TestNoteFinderPanels::modeButtonsReadOnTheNeck()
{
    QFETCH(int, panel);
    // The style sheet stays on qApp until cleanup clears it after this slot.
    applyStyleSheet();
    Shown shown = showPanel(trainingPanels[panel].make);
    QWidget* board = shown.panel->board();
    double faces[2] = {0, 0};
    int i = 0;
    for (const char* name : {"DualButtonLeft", "DualButtonRight"}) {
        QPushButton* mode = button(board, name);
        QVERIFY(mode->isVisible());
        // The board is rendered within the button's geometry, so the grab shows the button as
        // drawn over the neck.
        const QImage image = board->grab(mode->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        QVector<int> grays;
        int bright = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int gray = qGray(image.pixel(x, y));
                grays.append(gray);
                if (gray > 180)
                    ++bright;
            }
        }
        std::sort(grays.begin(), grays.end());
        // The median grey stands for the face because text pixels are few; it must be below 100, a
        // dark face.
        const int face = grays.at(grays.size() / 2);
        QVERIFY2(face < 100, qPrintable(QStringLiteral("%1: face grey %2").arg(QLatin1String(name)).arg(face)));
        // More than 30 pixels brighter than grey 180 count as light text.
        QVERIFY2(bright > 30, qPrintable(QStringLiteral("%1: %2 light text pixels").arg(QLatin1String(name)).arg(bright)));
        double sum = 0;
        for (int gray : qAsConst(grays))
            sum += gray;
        // The mean also takes in the text; faces[0] is Find Note, faces[1] Training.
        faces[i++] = sum / grays.size();
    }
    QVERIFY(button(board, "DualButtonLeft")->isChecked());
    // The checked button must average more than 5 grey levels above the unchecked one.
    QVERIFY2(faces[0] > faces[1] + 5, qPrintable(QStringLiteral("checked %1, unchecked %2").arg(faces[0]).arg(faces[1])));
}

void TestNoteFinderPanels::sidePicturesForDoubleDensity_data()
{
    QTest::addColumn<QString>("path");
    // The ukulele pictures are named uku, and the piano's are png while the rest are jpg, giving
    // for example :/ukuleft.jpg and :/pianoright.png.
    for (const char* side : {"uku", "guitar", "violin", "bass", "balalaika", "banjo", "mandolin", "piano"}) {
        const QString format = qstrcmp(side, "piano") == 0 ? QStringLiteral(".png") : QStringLiteral(".jpg");
        for (const char* hand : {"left", "right"}) {
            const QString path = QStringLiteral(":/") + QLatin1String(side) + QLatin1String(hand) + format;
            QTest::newRow(qPrintable(path)) << path;
        }
    }
}

// Every side picture has an @2x variant with twice the pixels of the same
// picture, which a screen of device pixel ratio 2 gets; a missing picture
// stays empty.
void TestNoteFinderPanels::sidePicturesForDoubleDensity()
{
    QFETCH(QString, path);
    // A panel registers the pictures' bundle.
    delete new UkuleleNotesFinder;
    const QPixmap plain = NotesFinderPanel::sidePicture(path, 1.0);
    const QPixmap doubled = NotesFinderPanel::sidePicture(path, 2.0);
    QVERIFY(!plain.isNull());
    // At ratio 2 the pixmap has twice the width and height of the plain one.
    QCOMPARE(doubled.size(), plain.size() * 2);
    QCOMPARE(doubled.devicePixelRatio(), 2.0);
    // The doubled picture is scaled back down smoothly and compared with the plain one every 7th
    // pixel in both directions; a mean grey difference under 8 means it is the same picture.
    const QImage small = doubled.toImage()
                             .scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage original = plain.toImage().convertToFormat(QImage::Format_RGB32);
    double difference = 0;
    int samples = 0;
    for (int y = 0; y < original.height(); y += 7) {
        for (int x = 0; x < original.width(); x += 7, ++samples)
            difference += qAbs(qGray(small.pixel(x, y)) - qGray(original.pixel(x, y)));
    }
    QVERIFY2(difference / samples < 8, qPrintable(QString::number(difference / samples)));

    // A path with no picture behind it gives a null pixmap.
    QVERIFY(NotesFinderPanel::sidePicture(QStringLiteral(":/nosuchpicture.jpg"), 2.0).isNull());
}

void TestNoteFinderPanels::cleanup()
{
    // Clears the style sheet set by the look tests so it does not carry into the next test.
    qApp->setStyleSheet(QString());
}

ARPELIO_TEST_MAIN(TestNoteFinderPanels)
#include "tst_NoteFinderPanels.moc"
