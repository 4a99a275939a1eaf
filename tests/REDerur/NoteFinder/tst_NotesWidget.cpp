/*
 * Tests the staff widget NotesWidget: the mapping between step numbers and note names, the naming
 * of steps by pointer moves and presses, the samples a press plays, notes arriving through
 * slotShowNote, and the three accidental buttons. Helpers give a staff one instrument's drawing
 * parameters, show it at a chosen height, send mouse events at a fixed x, and find the full-width
 * staff lines in a rendered image. One spy on the audio player's started signal is created in
 * initTestCase and cleared in init, so every test counts only its own playbacks.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/NoteFinder/NotesWidget.h"
#include "REDerur/NoteFinder/StaffPositions.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace REDerur;

namespace {

// The drawing parameters each instrument's panel gives its staff; the
// piano keeps the staff's own.
struct StaffParameters
{
    // Matched case-insensitively by parametersOf and handed to setInstrument by configure.
    const char* instrument;
    // These four values go unchanged to setScale, setFirstLine, setLineCount and setLineOffset in
    // configure; the piano row's values are never applied.
    float scale;
    int firstLine;
    int lineCount;
    int lineOffset;
};

// Eight instruments; incomingNoteKeepsItsStep_data crosses each with five heights, giving forty
// rows.
const StaffParameters instruments[] = {
    {"piano", 1.0f, 0, 27, 0},
    {"Ukulele", 1.6f, 8, 16, 6},
    {"guitar", 1.3f, 8, 22, 5},
    {"Violin", 1.55f, 8, 17, 6},
    {"Bass", 1.94f, 15, 25, 12},
    {"Balalaika", 1.53f, 7, 15, 6},
    {"Banjo", 1.42f, 8, 19, 5},
    {"Mandolin", 1.42f, 6, 17, 5},
};

// For example, "Guitar" finds the "guitar" row; a name not in the table falls back to the piano
// row instead of failing.
const StaffParameters& parametersOf(const QString& instrument)
{
    for (const StaffParameters& p : instruments) {
        if (instrument.compare(QLatin1String(p.instrument), Qt::CaseInsensitive) == 0)
            return p;
    }
    return instruments[0];
}

void configure(NotesWidget& staff, const StaffParameters& p)
{
    staff.setInstrument(QLatin1String(p.instrument));
    // The piano returns before any setter runs, so its staff keeps the widget's own scale and
    // lines.
    if (QLatin1String(p.instrument) == QLatin1String("piano"))
        return;
    staff.setScale(p.scale);
    staff.setFirstLine(p.firstLine);
    staff.setLineCount(p.lineCount);
    staff.setLineOffset(p.lineOffset);
}

// A staff on screen at the height, so that paint passes run when asked for.
void showAt(NotesWidget& staff, int height)
{
    // Only the height varies between tests; at this width staffLines scans columns 252 to 314.
    staff.resize(420, height);
    staff.show();
    QVERIFY(QTest::qWaitForWindowExposed(&staff));
    // repaint paints at once, and the tests show that a moved pointer or an incoming note is
    // announced only after a paint pass, so each placement ends with one.
    staff.repaint();
}

void mouse(NotesWidget& staff, QEvent::Type type, int y)
{
    // Only y matters to these tests; the global position is mapped from the widget so the event is
    // consistent.
    const QPoint at(60, y);
    // A move carries no held button; press and release both report the left button in the buttons
    // state.
    QMouseEvent event(type, at, staff.mapToGlobal(at), Qt::LeftButton,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&staff, &event);
}

// A pointer move, painted at once as the event loop would.
void moveTo(NotesWidget& staff, int y)
{
    mouse(staff, QEvent::MouseMove, y);
    staff.repaint();
}

QString labelText(NotesWidget& staff)
{
    // The result is used directly, so the staff must have a child label with this object name.
    return staff.findChild<QLabel*>(QStringLiteral("NoteLabel"))->text();
}

QString label(const QString& prefix, const QString& note, const QString& solfege)
{
    // The prefix goes before both the note and the solfege: label("#", "C4", "do4") builds "#C4"
    // in the large font and "(#do4)" below it.
    return QStringLiteral("<CENTER><FONT SIZE=\"10\">") + prefix + note + QStringLiteral("</FONT><br><FONT SIZE=\"5\">(")
        + prefix + solfege + QStringLiteral(")</FONT></CENTER>");
}

// The flat sign in bold, the prefix the widget puts on flattened labels.
const QString flatPrefix = QStringLiteral("<b>\u266D</b>");

// The rows of the full-width staff lines in a rendered staff, top first; a
// line drawn over two rows counts once, at its upper row.
QVector<int> staffLines(const QImage& image)
{
    QVector<int> rows;
    // A band from 60% to 75% of the width, 252 to 315 at width 420, so 63 columns are tested per
    // row.
    const int from = image.width() * 6 / 10;
    const int to = image.width() * 3 / 4;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = from; x < to; ++x)
            dark += qGray(image.pixel(x, y)) < 110;
        // A row counts when at least nine tenths of the band is darker than gray 110: with 63
        // columns, dark * 10 >= 567 means 57 or more dark pixels.
        if (dark * 10 >= (to - from) * 9 && (rows.isEmpty() || rows.last() != y - 1))
            rows.append(y);
    }
    return rows;
}

} // namespace

class TestNotesWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void noteOfStep_data();
    void noteOfStep();
    void stepsAndNamesRoundTrip();
    void pointerNamesItsStep_data();
    void pointerNamesItsStep();
    void crossingAStepAnnouncesOnce();
    void pressSoundsTheSpelledNote_data();
    void pressSoundsTheSpelledNote();
    void pressNamesTheNearestLineOrSpace_data();
    void pressNamesTheNearestLineOrSpace();
    void pressNamingNothingIsSilent();
    void incomingNoteKeepsItsStep_data();
    void incomingNoteKeepsItsStep();
    void incomingNoteLabelsButtonsAndHead();
    void incomingNoteWithoutPlace();
    void accidentalButtonsAreExclusive();

private:
    // Shared by every test; it spies on the player's singleton, which outlives each staff.
    QSignalSpy* m_started = nullptr;
};

void TestNotesWidget::initTestCase()
{
    // Players finish at once and play nothing audible.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestNotesWidget::init()
{
    // Without this, playbacks from earlier tests would add to each count.
    m_started->clear();
}

void TestNotesWidget::noteOfStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("note");

    // Valid steps run from -4 to 58, sixty-three steps or nine octaves of seven letters; one past
    // either end names nothing.
    QTest::newRow("above the highest") << -5 << "";
    QTest::newRow("highest") << -4 << "B8";
    QTest::newRow("E8") << 0 << "E8";
    QTest::newRow("C8") << 2 << "C8";
    QTest::newRow("D4 above middle C") << 29 << "D4";
    QTest::newRow("middle C") << 30 << "C4";
    QTest::newRow("B3 under middle C") << 31 << "B3";
    QTest::newRow("C1") << 51 << "C1";
    QTest::newRow("B0") << 52 << "B0";
    QTest::newRow("lowest") << 58 << "C0";
    QTest::newRow("below the lowest") << 59 << "";
}

void TestNotesWidget::noteOfStep()
{
    QFETCH(int, step);
    QFETCH(QString, note);
    QCOMPARE(NotesWidget::noteOfStep(step), note);
}

void TestNotesWidget::stepsAndNamesRoundTrip()
{
    // C0 sits at step 58 and each next letter is one step higher, so the loop ends with B8 at -4.
    int expected = 58;
    for (int octave = 0; octave <= 8; ++octave) {
        for (char letter : {'C', 'D', 'E', 'F', 'G', 'A', 'B'}) {
            const QString note = QLatin1Char(letter) + QString::number(octave);
            // Checks both directions: name to step and step back to the same name.
            QCOMPARE(NotesWidget::stepOfNote(note), expected);
            QCOMPARE(NotesWidget::noteOfStep(expected), note);
            --expected;
        }
    }
    // Only checked so far: whatever step a malformed name maps to, that step names nothing.
    for (const char* bad : {"", "C", "H4", "C#", "c4", "C44", "4C"}) {
        const int step = NotesWidget::stepOfNote(QLatin1String(bad));
        QVERIFY2(NotesWidget::noteOfStep(step).isEmpty(), bad);
    }
}

void TestNotesWidget::pointerNamesItsStep_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("note");

    // The grand staff at 324 pixels: u 12, a step every 6 pixels, step k's
    // line or space centred at y = 6k and named from 6k - 3 to 6k + 2.
    QTest::newRow("middle C's line") << "piano" << 324 << 180 << "C4";
    QTest::newRow("just above middle C's line") << "piano" << 324 << 179 << "C4";
    QTest::newRow("top of middle C's step") << "piano" << 324 << 177 << "C4";
    QTest::newRow("bottom of middle C's step") << "piano" << 324 << 182 << "C4";
    QTest::newRow("next step down") << "piano" << 324 << 183 << "B3";
    QTest::newRow("next step up") << "piano" << 324 << 176 << "D4";
    // With step k named from 6k - 3 to 6k + 2, y 2 lies in step 0's band, E8; y 323 lies in 321 to
    // 326, step 54, G0; y 320 in 315 to 320, step 53, A0.
    QTest::newRow("top edge") << "piano" << 324 << 2 << "E8";
    QTest::newRow("bottom edge, nearer the step below the widget") << "piano" << 324 << 323 << "G0";
    QTest::newRow("lowest row of A0") << "piano" << 324 << 320 << "A0";
    // The guitar's staff starts at line 8: a head more than 1.2 spacings
    // above it is not drawn and names nothing.
    QTest::newRow("guitar, highest step with a head") << "guitar" << 324 << 50 << "D6";
    QTest::newRow("guitar, one step higher") << "guitar" << 324 << 40 << "";
    QTest::newRow("guitar, far above") << "guitar" << 324 << 5 << "";
    // The bass names D1 at its bottom edge both at 324 and at twice that height.
    QTest::newRow("bass, bottom edge") << "Bass" << 324 << 323 << "D1";
    QTest::newRow("bass, below the staff at double height") << "Bass" << 648 << 646 << "D1";
    QTest::newRow("bass, E1 near the bottom") << "Bass" << 324 << 315 << "E1";
}

void TestNotesWidget::pointerNamesItsStep()
{
    QFETCH(QString, instrument);
    QFETCH(int, height);
    QFETCH(int, y);
    QFETCH(QString, note);

    NotesWidget staff;
    configure(staff, parametersOf(instrument));
    showAt(staff, height);
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);
    moveTo(staff, y);
    QCOMPARE(staff.currentNote(), note);
    // A step that names nothing is not announced at all.
    QCOMPARE(changed.count(), note.isEmpty() ? 0 : 1);
    // A pointer move names a step but never plays a sample.
    QCOMPARE(m_started->count(), 0);
}

void TestNotesWidget::crossingAStepAnnouncesOnce()
{
    NotesWidget staff;
    showAt(staff, 324);
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);

    // 178, 180 and 182 all lie in middle C's band 177 to 182, so only the first move is announced.
    moveTo(staff, 178);
    moveTo(staff, 180);
    moveTo(staff, 182);
    QCOMPARE(changed.count(), 1);
    // 183 and 188 both lie in B3's band 183 to 188: one more announcement.
    moveTo(staff, 183);
    moveTo(staff, 188);
    QCOMPARE(changed.count(), 2);
    // Back in middle C's band, C4 is announced again.
    moveTo(staff, 182);
    QCOMPARE(changed.count(), 3);

    const QStringList names{changed.at(0).at(0).toString(), changed.at(1).at(0).toString(), changed.at(2).at(0).toString()};
    QCOMPARE(names, (QStringList{QStringLiteral("C4"), QStringLiteral("B3"), QStringLiteral("C4")}));
    // No accidental button was clicked, so the sign is 0.
    QCOMPARE(changed.at(1).at(1).toInt(), 0);
    // After the paint the label's solfege carries the octave, do4.
    QCOMPARE(labelText(staff), label(QString(), QStringLiteral("C4"), QStringLiteral("do4")));

    // Leaving the staff keeps the head and the label.
    QEvent leave(QEvent::Leave);
    // The Leave event goes straight to the widget; the following paint must not clear the named
    // note.
    QApplication::sendEvent(&staff, &leave);
    staff.repaint();
    QCOMPARE(staff.currentNote(), QStringLiteral("C4"));
    QCOMPARE(changed.count(), 3);
}

void TestNotesWidget::pressSoundsTheSpelledNote_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("label");

    // Grand staff at 324 pixels: E4's line at y 168, C4's at 180, the
    // spaces of F4 and B3 at 162 and 186.
    QTest::newRow("flat E") << "FlatSignButton" << 170 << "E4" << -1 << "Dd4" << label(flatPrefix, "E4", "mi4");
    // The sample is the pitch the spelled note sounds: flat E plays Dd4, sharp B plays C4, flat C
    // plays B3, so the file can differ from the note named.
    QTest::newRow("sharp B") << "SharpSignButton" << 188 << "B3" << 1 << "C4" << label("#", "B3", "si3");
    QTest::newRow("sharp E") << "SharpSignButton" << 170 << "E4" << 1 << "F4" << label("#", "E4", "mi4");
    QTest::newRow("flat C") << "FlatSignButton" << 182 << "C4" << -1 << "B3" << label(flatPrefix, "C4", "do4");
    QTest::newRow("flat F") << "FlatSignButton" << 164 << "F4" << -1 << "E4" << label(flatPrefix, "F4", "fa4");
    QTest::newRow("sharp C") << "SharpSignButton" << 182 << "C4" << 1 << "Cd4" << label("#", "C4", "do4");
    QTest::newRow("natural C") << "NaturalSignButton" << 182 << "C4" << 0 << "C4" << label("", "C4", "do4");
}

void TestNotesWidget::pressSoundsTheSpelledNote()
{
    QFETCH(QString, button);
    QFETCH(int, y);
    QFETCH(QString, note);
    QFETCH(int, sign);
    QFETCH(QString, sample);
    QFETCH(QString, label);

    NotesWidget staff;
    // Only the instrument changes, not the guitar's staff parameters, so the grand-staff positions
    // in the data hold.
    staff.setInstrument(QStringLiteral("Guitar"));
    showAt(staff, 324);
    // The accidental is chosen before the spy exists, so only the presses are counted.
    QTest::mouseClick(staff.findChild<QPushButton*>(button), Qt::LeftButton);
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);

    // The same note pressed twice is named and sounded twice.
    const QString path = QMWidgets::App::instance()->resourcesDir() + QStringLiteral("guitar_440_") + sample + QStringLiteral(".mp3");
    // Unlike a pointer move, a press of the note already named is announced and played again.
    for (int press = 1; press <= 2; ++press) {
        mouse(staff, QEvent::MouseButtonPress, y);
        mouse(staff, QEvent::MouseButtonRelease, y);
        QCOMPARE(changed.count(), press);
        QCOMPARE(changed.last().at(0).toString(), note);
        QCOMPARE(changed.last().at(1).toInt(), sign);
        QCOMPARE(m_started->count(), press);
        QCOMPARE(m_started->last().at(0).toString(), path);
        QCOMPARE(labelText(staff), label);
    }
}

void TestNotesWidget::pressNamesTheNearestLineOrSpace_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("height");
    QTest::newRow("piano at 324") << "piano" << 324;
    QTest::newRow("piano at 517") << "piano" << 517;
    QTest::newRow("guitar at 300") << "guitar" << 300;
    QTest::newRow("guitar at 413") << "guitar" << 413;
}

// A press on the upper or the lower half of a drawn line, or of the space
// between two lines, names that line's or space's note and plays it.
void TestNotesWidget::pressNamesTheNearestLineOrSpace()
{
    QFETCH(QString, instrument);
    QFETCH(int, height);

    NotesWidget staff;
    configure(staff, parametersOf(instrument));
    showAt(staff, height);
    const QVector<int> lines = staffLines(staff.grab().toImage());
    // Ten lines: the treble staff's five, then the bass staff's five.
    QCOMPARE(lines.size(), 10);

    // Treble then bass staff, each line followed by the space below it.
    const QStringList trebleNotes{"F5", "E5", "D5", "C5", "B4", "A4", "G4", "F4", "E4"};
    const QStringList bassNotes{"A3", "G3", "F3", "E3", "D3", "C3", "B2", "A2", "G2"};
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);
    for (int staffIndex = 0; staffIndex < 2; ++staffIndex) {
        const QStringList& notes = staffIndex == 0 ? trebleNotes : bassNotes;
        for (int i = 0; i < notes.size(); ++i) {
            const int upper = lines[staffIndex * 5 + i / 2];
            const int lower = lines[staffIndex * 5 + (i + 1) / 2];
            // The spacing is measured on each staff's first two lines.
            const int gap = lines[staffIndex * 5 + 1] - lines[staffIndex * 5];
            // A line's own row or a space's middle, then a little less than
            // half a step above and below it.
            const double middle = (upper + lower) / 2.0;
            // A fifth of the spacing, at least one pixel: with a spacing of 12 the probes sit 2
            // pixels from the middle.
            const int reach = qMax(1, int(gap * 0.2));
            // For a half-pixel middle, say rows 30 and 43 giving 36.5, ceil and floor start from
            // 37 and 36, so the probes land at 35 and 38.
            for (int y : {int(std::ceil(middle)) - reach, int(std::floor(middle)) + reach}) {
                changed.clear();
                m_started->clear();
                mouse(staff, QEvent::MouseButtonPress, y);
                mouse(staff, QEvent::MouseButtonRelease, y);
                const QString where = QStringLiteral("%1 at y %2").arg(notes[i]).arg(y);
                QVERIFY2(staff.currentNote() == notes[i], qPrintable(where + QStringLiteral(" names ") + staff.currentNote()));
                QCOMPARE(changed.count(), 1);
                QCOMPARE(m_started->count(), 1);
                // These notes are all natural, so the sample file names the note itself.
                QVERIFY2(m_started->last().at(0).toString().endsWith(QStringLiteral("_440_") + notes[i] + QStringLiteral(".mp3")),
                    qPrintable(where));
            }
        }
    }
}

void TestNotesWidget::pressNamingNothingIsSilent()
{
    NotesWidget staff;
    configure(staff, parametersOf(QStringLiteral("guitar")));
    showAt(staff, 324);
    // With flat chosen, a note named by the press would be a flattened one.
    staff.slotSetFlat();
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);

    // At y 50 the guitar staff names D6, its highest step with a head, and announces it once.
    moveTo(staff, 50);
    QCOMPARE(staff.currentNote(), QStringLiteral("D6"));
    // Above the drawn lines the press names nothing; the note named before is gone.
    mouse(staff, QEvent::MouseButtonPress, 8);
    QCOMPARE(staff.currentNote(), QString());
    QCOMPARE(staff.samplePath(), QString());
    // Still 1: clearing the named note is not announced.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_started->count(), 0);
}

void TestNotesWidget::incomingNoteKeepsItsStep_data()
{
    QTest::addColumn<QString>("instrument");
    QTest::addColumn<int>("height");
    for (const StaffParameters& p : instruments) {
        for (int height : {250, 300, 324, 400, 517}) {
            QTest::addRow("%s at %d", p.instrument, height) << QString::fromLatin1(p.instrument) << height;
        }
    }
}

// At every height a note from the board is named as itself, never as the
// neighbour its table position lands next to.
void TestNotesWidget::incomingNoteKeepsItsStep()
{
    QFETCH(QString, instrument);
    QFETCH(int, height);

    NotesWidget staff;
    configure(staff, parametersOf(instrument));
    showAt(staff, height);
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);

    int count = 0;
    // count is filled in by the table lookup; an instrument with no table would fail here.
    const StaffPositions::Entry* entries = StaffPositions::table(instrument, &count);
    QVERIFY(count > 0);
    for (int i = 0; i < count; ++i) {
        const QString note = QLatin1String(entries[i].note);
        // Entries alternate between natural and sharp, so both spellings reach the paint.
        const int sign = i % 2 ? 1 : 0;
        changed.clear();
        staff.slotShowNote(note, sign);
        // slotShowNote itself announces nothing; the paint that follows does.
        QCOMPARE(changed.count(), 0);
        staff.repaint();
        QVERIFY2(staff.currentNote() == note, qPrintable(note + QStringLiteral(" named ") + staff.currentNote()));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(1).toInt(), sign);
        // At the reference height the table's own value is kept where it
        // lies nearest to its note's line or space.
        if (height == StaffPositions::referenceHeight && staff.stepAt(entries[i].y) == NotesWidget::stepOfNote(note))
            QCOMPARE(staff.notePosition(note), QPoint(10, entries[i].y));
    }
}

void TestNotesWidget::incomingNoteLabelsButtonsAndHead()
{
    NotesWidget staff;
    staff.setInstrument(QStringLiteral("piano"));
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);

    // Before the first resize there is no table: label and buttons only.
    staff.slotShowNote(QStringLiteral("C4"), -1);
    // Before any resize the note has no place and sits at y 0.
    QCOMPARE(staff.notePosition(QStringLiteral("C4")), QPoint(10, 0));
    QVERIFY(staff.isFlat());
    // Before a paint the solfege has no octave: do, not do4.
    QCOMPARE(labelText(staff), label(flatPrefix, "C4", "do"));

    showAt(staff, 324);
    // Showing the staff does not name the note given before it had a table.
    QCOMPARE(staff.currentNote(), QString());
    QCOMPARE(changed.count(), 0);

    // The table's 184 for C4 lies nearer B3's space: C4 goes onto its line.
    staff.slotShowNote(QStringLiteral("C4"), 1);
    // 180 is C4's line at height 324, six pixels for each of its 30 steps.
    QCOMPARE(staff.notePosition(QStringLiteral("C4")), QPoint(10, 180));
    QVERIFY(staff.isSharp() && !staff.isFlat() && !staff.isNatural());
    QCOMPARE(labelText(staff), label("#", "C4", "do"));
    QCOMPARE(changed.count(), 0);
    staff.repaint();
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("C4"));
    QCOMPARE(changed.at(0).at(1).toInt(), 1);
    QCOMPARE(labelText(staff), label("#", "C4", "do4"));
    // The same note again moves nothing and announces nothing.
    staff.slotShowNote(QStringLiteral("C4"), 0);
    staff.repaint();
    QCOMPARE(changed.count(), 1);
    QVERIFY(staff.isNatural());
}

void TestNotesWidget::incomingNoteWithoutPlace()
{
    NotesWidget staff;
    configure(staff, parametersOf(QStringLiteral("Ukulele")));
    showAt(staff, 324);
    staff.slotShowNote(QStringLiteral("E4"), 0);
    staff.repaint();
    QCOMPARE(staff.currentNote(), QStringLiteral("E4"));

    // Outside the ukulele's table, not a note at all, or empty: the label
    // and the buttons follow, the head stays.
    struct Case
    {
        const char* note;
        int sign;
        const char* solfege;
    };
    // Each case changes the label and accidental, yet the head stays on E4.
    for (const Case& c : {Case{"G3", 1, "sol"}, Case{"H4", -1, "si"}, Case{"", 0, "si"}}) {
        staff.slotShowNote(QLatin1String(c.note), c.sign);
        staff.repaint();
        QCOMPARE(staff.currentNote(), QStringLiteral("E4"));
        QCOMPARE(labelText(staff), label(c.sign > 0 ? "#" : c.sign < 0 ? flatPrefix : "", c.note, c.solfege));
    }

    // An instrument without a table places nothing.
    NotesWidget harp;
    // No table exists for this instrument name, so no note is ever placed or named.
    harp.setInstrument(QStringLiteral("Harp"));
    showAt(harp, 324);
    harp.slotShowNote(QStringLiteral("C4"), 0);
    harp.repaint();
    QCOMPARE(harp.currentNote(), QString());
    QCOMPARE(harp.notePosition(QStringLiteral("C4")), QPoint(10, 0));
}

void TestNotesWidget::accidentalButtonsAreExclusive()
{
    NotesWidget staff;
    showAt(staff, 324);
    QSignalSpy changed(&staff, &NotesWidget::noteChanged);
    QPushButton* flat = staff.findChild<QPushButton*>(QStringLiteral("FlatSignButton"));
    QPushButton* sharp = staff.findChild<QPushButton*>(QStringLiteral("SharpSignButton"));
    QPushButton* natural = staff.findChild<QPushButton*>(QStringLiteral("NaturalSignButton"));
    // Natural is chosen from the start.
    QVERIFY(natural->isChecked());
    QCOMPARE(flat->size(), QSize(37, 37));
    QVERIFY(flat->text().isEmpty());

    QTest::mouseClick(flat, Qt::LeftButton);
    // A second click on flat leaves it chosen; these buttons do not toggle off.
    QTest::mouseClick(flat, Qt::LeftButton);
    QVERIFY(staff.isFlat() && !staff.isSharp() && !staff.isNatural());
    QTest::mouseClick(sharp, Qt::LeftButton);
    QVERIFY(!staff.isFlat() && staff.isSharp() && !staff.isNatural());
    QTest::mouseClick(natural, Qt::LeftButton);
    QVERIFY(!staff.isFlat() && !staff.isSharp() && staff.isNatural());
    // Choosing an accidental neither names a note nor plays a sample.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_started->count(), 0);
}

ARPELIO_TEST_MAIN(TestNotesWidget)
#include "tst_NotesWidget.moc"
