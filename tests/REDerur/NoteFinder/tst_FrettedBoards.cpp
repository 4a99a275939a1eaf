/*
 * Checks each fretted board's mapping from points to notes, its training notes, its sample paths
 * and its pictures, partly against fixed tables of MIDI ranges and open strings. AnyBoard hides
 * the different board classes behind four callables, so the data-driven tests can pick a board by
 * name. NeckReading and markerDots read the rendered image alone: first the board's edges, then
 * the fret wires between them, then a straight line fitted through each string. The tests then
 * compare what the picture shows with what noteAt names. Every playback is observed through one
 * spy on the shared audio player. That spy is created in initTestCase and cleared before each
 * click, so its first entry is the path that click played.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/NoteFinder/BalalaikaBoard.h"
#include "REDerur/NoteFinder/BanjoBoard.h"
#include "REDerur/NoteFinder/BassBoard.h"
#include "REDerur/NoteFinder/GuitarBoard.h"
#include "REDerur/NoteFinder/MandolinBoard.h"
#include "REDerur/NoteFinder/NoteBoardHelper.h"
#include "REDerur/NoteFinder/UkuleleBoard.h"
#include "REDerur/NoteFinder/ViolinBoard.h"

#include <QPixmap>
#include <QtMath>

#include <functional>
#include <memory>

using namespace REDerur;

namespace {

// One board of either family behind the same few calls.
struct AnyBoard
{
    // Owns the board. The lambdas below capture the raw pointer it holds, so they stay usable only
    // as long as this does.
    std::unique_ptr<QWidget> widget;
    std::function<QString(int, int)> noteAt;
    std::function<QVector<QString>()> trainingNotes;
    std::function<QString()> pictureKey;
    std::function<QMap<QString, QString>()> pictureMap;
};

// Takes ownership of board. This works for any type that has these four members, whether or not
// the types share a base class.
template <typename Board>
AnyBoard wrap(Board* board)
{
    AnyBoard any;
    any.widget.reset(board);
    any.noteAt = [board](int x, int y) { return board->noteAt(x, y); };
    any.trainingNotes = [board] { return board->trainingNotes(); };
    any.pictureKey = [board] { return board->currentPictureKey(); };
    any.pictureMap = [board] { return board->pictureMap(); };
    return any;
}

// Any name not listed, Guitar included, yields a GuitarBoard.
AnyBoard makeBoard(const QString& name)
{
    if (name == QLatin1String("Ukulele"))
        return wrap(new UkuleleBoard);
    if (name == QLatin1String("Violin"))
        return wrap(new ViolinBoard);
    if (name == QLatin1String("Bass"))
        return wrap(new BassBoard);
    if (name == QLatin1String("Balalaika"))
        return wrap(new BalalaikaBoard);
    if (name == QLatin1String("Banjo"))
        return wrap(new BanjoBoard);
    if (name == QLatin1String("Mandolin"))
        return wrap(new MandolinBoard);
    return wrap(new GuitarBoard);
}

struct Range
{
    const char* name;
    // Both ends are inclusive MIDI numbers, so Ukulele 60..84 covers 25 notes.
    int lowest; // MIDI
    int highest;
};

const Range kRanges[] = {
    {"Ukulele", 60, 84}, {"Violin", 55, 83}, {"Bass", 28, 63}, {"Balalaika", 64, 88},
    {"Banjo", 50, 85}, {"Mandolin", 55, 93}, {"Guitar", 40, 86},
};

// Spells each MIDI number of the range the way the board names notes, so results compare as sets
// of strings.
QSet<QString> rangeNotes(const Range& range)
{
    QSet<QString> notes;
    for (int note = range.lowest; note <= range.highest; ++note)
        notes.insert(NoteBoardHelper::boardNote(note));
    return notes;
}

// Every frame position of an 800 x 194 board, and the first place each note
// is found.
QMap<QString, QPoint> sweep(AnyBoard& board)
{
    // A fixed frame size makes the coordinates of every board comparable. The scan runs row by
    // row, so the first hit for a note is its topmost, then leftmost, point.
    board.widget->setFixedSize(800, 194);
    QMap<QString, QPoint> found;
    for (int y = 0; y < 194; ++y) {
        for (int x = 0; x < 800; ++x) {
            const QString note = board.noteAt(x, y);
            // An empty name means the point belongs to no note.
            if (!note.isEmpty() && !found.contains(note))
                found.insert(note, QPoint(x, y));
        }
    }
    return found;
}

// The open notes of a fretted neck's strings, from the top of the picture
// to the bottom (the banjo's short string last).
struct Neck
{
    const char* name;
    // MIDI numbers of each string played open, in picture order from top to bottom.
    QVector<int> openNotes;
    // The mandolin's 2 makes the reader merge each pair of close lines into one course.
    int course; // strings sounding together as one, side by side
};

const Neck kNecks[] = {
    {"Ukulele", {69, 64, 60, 67}, 1},
    {"Bass", {43, 38, 33, 28}, 1},
    {"Balalaika", {69, 64, 64}, 1},
    {"Banjo", {62, 59, 55, 50, 67}, 1},
    {"Mandolin", {76, 69, 62, 55}, 2},
    {"Guitar", {64, 59, 55, 50, 45, 40}, 1},
};

// What the user sees of a neck: its fret wires and strings, read from the
// rendered board alone.
class NeckReading
{
public:
    // A fret wire, or the nut, seen as a run of grey columns.
    struct Wire
    {
        // Left and right are both inclusive columns.
        int left;   // the wire's light columns
        int right;
    };
    // One string, or one course, as the straight line fitted through its sampled middles.
    struct String
    {
        double offset; // the string's middle: offset + slope * x
        double slope;
        // Half the tallest run seen for this string, rounded down; a run 5 rows tall gives 2.
        int halfThickness;
        double yAt(double x) const { return offset + slope * x; }
    };

    // The order matters: the wire search uses the edges, and the string search samples beside the
    // wires.
    NeckReading(const QImage& image, int stringCount, int course)
        : m_image(image)
    {
        readBoardEdges();
        readWires();
        readStrings(stringCount, course);
    }

    const QVector<Wire>& wires() const { return m_wires; }
    const QVector<String>& strings() const { return m_strings; }

    // Whether a string shows between two columns (a short string starts
    // late; a thin one shows in part of them).
    bool stringAcross(const String& string, int from, int to) const
    {
        // Counts the columns in which some light pixel lies within one row beyond the string's
        // thickness.
        int drawn = 0;
        for (int x = from; x <= to; ++x) {
            const int middle = qRound(string.yAt(x));
            for (int y = middle - string.halfThickness - 1; y <= middle + string.halfThickness + 1; ++y) {
                if (m_image.valid(x, y) && isLight(m_image.pixel(x, y))) {
                    ++drawn;
                    break;
                }
            }
        }
        // Passes when at least a quarter of the columns show the string; across 40 columns, 10 are
        // enough.
        return drawn * 4 >= to - from + 1;
    }

private:
    // Strings, the board's binding, wires and pearl are light; wood is not.
    static bool isLight(QRgb pixel) { return qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel))) > 150; }
    // Fret wires and the nut are light and grey.
    static bool isWireGrey(QRgb pixel)
    {
        // Grey means bright with little spread between channels: (200, 190, 170) qualifies, while
        // (220, 150, 80) has a spread of 140 and does not.
        const int high = qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
        const int low = qMin(qRed(pixel), qMin(qGreen(pixel), qBlue(pixel)));
        return high > 150 && high - low < 50;
    }

    // The outermost light lines in the middle column are the board's edges.
    void readBoardEdges()
    {
        // Only the middle column is read, on the assumption that nothing but wood lies between the
        // edges there. If no light pixel is found, m_top ends at the height.
        const int x = m_image.width() / 2;
        while (m_top < m_image.height() && !isLight(m_image.pixel(x, m_top)))
            ++m_top;
        m_bottom = m_image.height() - 1;
        while (m_bottom > 0 && !isLight(m_image.pixel(x, m_bottom)))
            --m_bottom;
    }

    // A wire crosses most of the middle half of the board; the nut is the
    // first; anything wider (a drumhead) is none.
    void readWires()
    {
        // Uses the middle half of the rows between the edges; with edges at 20 and 180 that is
        // rows 60 to 140.
        const int from = m_top + (m_bottom - m_top) / 4;
        const int to = m_bottom - (m_bottom - m_top) / 4;
        // With fewer than 8 rows there is no room to judge, and no wires are read.
        if (to - from < 8)
            return;
        // A wire may be at most 1 percent of the width: 8 columns at 800 wide, 13 at 1240.
        const int widest = qCeil(m_image.width() / 100.0);
        int start = -1;
        // x reaches the width itself, with no rows read there, so a run touching the right edge is
        // still closed.
        for (int x = 0; x <= m_image.width(); ++x) {
            int grey = 0;
            for (int y = from; x < m_image.width() && y <= to; ++y)
                grey += isWireGrey(m_image.pixel(x, y));
            // A column counts as wire when at least 55 percent of its rows are grey; for 81 rows
            // that means 45 or more.
            const bool wire = grey * 100 >= (to - from + 1) * 55;
            if (wire && start < 0)
                start = x;
            if (!wire && start >= 0) {
                // Runs wider than the limit, such as a drumhead, are dropped.
                if (x - start <= widest)
                    m_wires.append({start, x - 1});
                start = -1;
            }
        }
    }

    // The light runs (middle, height) across a column, apart where at least
    // gap rows are dark.
    QVector<QPair<double, int>> runsAt(int x, int gap) const
    {
        // Reads a tenth of the height beyond each edge so the binding's runs are included, clamped
        // to the image.
        const int from = qMax(0, m_top - m_image.height() / 10);
        const int to = qMin(m_image.height(), m_bottom + m_image.height() / 10);
        QVector<QPair<double, int>> runs;
        int start = -1, lastLight = -1;
        for (int y = from; y < to; ++y) {
            // A row counts as light if either this column or the one to its left is light, so x
            // must be at least 1.
            if (!isLight(m_image.pixel(x, y)) && !isLight(m_image.pixel(x - 1, y)))
                continue;
            // A new run begins after gap or more dark rows. With gap 2, lights at 10, 11 and 13
            // form one run, and a light at 16 after 14 and 15 starts another.
            if (start < 0 || y - lastLight - 1 >= gap) {
                if (start >= 0)
                    runs.append({(start + lastLight) / 2.0, lastLight - start + 1});
                start = y;
            }
            lastLight = y;
        }
        if (start >= 0)
            runs.append({(start + lastLight) / 2.0, lastLight - start + 1});
        return runs;
    }

    // Just left of each wire (no pearl there) the light runs are the
    // binding, the strings and the binding again; where the binding fades
    // into the wood or two lines run into one the column is left out. Each
    // string (or course) is the straight line through its middles.
    void readStrings(int stringCount, int course)
    {
        // The strings of a course lie about three frame units apart (the
        // board's binding further from them), and each shows alone.
        const int gap = course > 1 ? 2 : qCeil(m_image.width() / 400.0);
        // The spacing within a course scales with width: 3.2 at 800, about 4.96 at 1240.
        const double courseSpan = 3.2 * m_image.width() / 800.0;
        QVector<QVector<QPointF>> middles(stringCount);
        QVector<int> thickness(stringCount, 1);
        // Samples beside wires 2 through the second to last, 3 columns left of each.
        for (int i = 2; i + 1 < m_wires.size(); ++i) {
            const int x = m_wires[i].left - 3;
            QVector<QPair<double, double>> lines; // top and bottom row
            for (const auto& run : runsAt(x, gap)) {
                // Turns middle and height back into top and bottom rows.
                const double top = run.first - (run.second - 1) / 2.0;
                const double bottom = run.first + (run.second - 1) / 2.0;
                // For courses, a run whose middle lies within courseSpan of the previous line's
                // middle extends that line, so the two strings become one.
                if (course > 1 && !lines.isEmpty() && run.first - (lines.last().first + lines.last().second) / 2 <= courseSpan)
                    lines.last().second = bottom;
                else
                    lines.append({top, bottom});
            }
            // Only columns showing both binding lines plus exactly one line per string are used.
            if (lines.size() != stringCount + 2)
                continue;
            for (int s = 0; s < stringCount; ++s) {
                // A course counts where both its strings show.
                const QPair<double, double>& line = lines[s + 1];
                // A merged course shorter than 70 percent of courseSpan shows one string only; at
                // 800 wide that means 2 rows or fewer.
                if (course > 1 && line.second - line.first + 1 < courseSpan * 0.7)
                    continue;
                // The point sits half a column left, because each run combines columns x - 1 and
                // x.
                middles[s].append(QPointF(x - 0.5, (line.first + line.second) / 2));
                thickness[s] = qMax(thickness[s], int(line.second - line.first) + 1);
            }
        }
        for (int s = 0; s < stringCount; ++s) {
            const QVector<QPointF>& points = middles[s];
            // With fewer than two points no line can be fitted. The method stops, so strings()
            // holds fewer lines and the count check in cellsNameTheirNotes fails.
            if (points.size() < 2)
                return;
            double n = points.size(), sx = 0, sy = 0, sxx = 0, sxy = 0;
            for (const QPointF& p : points) {
                sx += p.x();
                sy += p.y();
                sxx += p.x() * p.x();
                sxy += p.x() * p.y();
            }
            // Least-squares slope of y over x through the sampled middles.
            const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
            // The offset is the mean y minus slope times the mean x.
            m_strings.append({(sy - slope * sx) / n, slope, thickness[s] / 2});
        }
    }

    QImage m_image;
    int m_top = 0;
    int m_bottom = 0;
    QVector<Wire> m_wires;
    QVector<String> m_strings;
};

// The light orange dots a marker adds to the bare neck, each as its middle.
QVector<QPointF> markerDots(const QImage& bare, const QImage& marked)
{
    // Both images come from the same widget at the same size.
    const int width = marked.width();
    const int height = marked.height();
    QVector<bool> dot(width * height, false);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const QRgb now = marked.pixel(x, y);
            const QRgb before = bare.pixel(x, y);
            // A pixel changed if its channel differences sum to more than 60.
            const bool changed = qAbs(qRed(now) - qRed(before)) + qAbs(qGreen(now) - qGreen(before))
                + qAbs(qBlue(now) - qBlue(before)) > 60;
            // Only changed pixels that are strongly red and clearly less blue, as orange is, count
            // as dot pixels.
            dot[y * width + x] = changed && qRed(now) > 180 && qRed(now) - qBlue(now) > 60;
        }
    }
    QVector<QPointF> dots;
    // Each unvisited dot pixel seeds a four-neighbour flood fill. Flags are cleared as pixels are
    // taken, so each pixel joins exactly one dot.
    for (int i = 0; i < dot.size(); ++i) {
        if (!dot[i])
            continue;
        // One dot: the pixels joined to this one.
        double sumX = 0, sumY = 0;
        int count = 0;
        QVector<int> todo{i};
        dot[i] = false;
        while (!todo.isEmpty()) {
            const int at = todo.takeLast();
            const int x = at % width, y = at / width;
            sumX += x;
            sumY += y;
            ++count;
            for (const QPoint& step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                const int nx = x + step.x(), ny = y + step.y();
                if (nx >= 0 && nx < width && ny >= 0 && ny < height && dot[ny * width + nx]) {
                    dot[ny * width + nx] = false;
                    todo.append(ny * width + nx);
                }
            }
        }
        // Groups of fewer than 6 pixels are dropped as specks; the others give their centroid.
        if (count >= 6)
            dots.append(QPointF(sumX / count, sumY / count));
    }
    return dots;
}

} // namespace

class TestFrettedBoards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clicks_data();
    void clicks();
    void sweepReachesTheRangeOnly_data();
    void sweepReachesTheRangeOnly();
    void trainingNotesAreTheRange_data();
    void trainingNotesAreTheRange();
    void everyClickSoundsAProvidedSample_data();
    void everyClickSoundsAProvidedSample();
    void everyNoteHasItsPictures_data();
    void everyNoteHasItsPictures();
    void cellsNameTheirNotes_data();
    void cellsNameTheirNotes();
    void markersLieOnTheirNotes_data();
    void markersLieOnTheirNotes();
    void guitarSharpAndNatural();
    void guitarKeysOutsideTheRange();

private:
    // Spy on the shared player's started signal, whose first argument is the sample path; each
    // test clears it before clicking.
    QSignalSpy* m_started = nullptr;
};

void TestFrettedBoards::initTestCase()
{
    // Set before the player is first fetched, so GStreamer sends playback during the tests to a
    // sink that outputs nothing.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestFrettedBoards::clicks_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("note");

    // Every board is tried at the frame size, and some at twice that, where points halve back onto
    // the frame.
    const QSize frame(800, 194);
    const QSize twice(1600, 388);
    // Where boxes overlap the nearest point names the note.
    QTest::newRow("ukulele B4 nearer than the overlapping C5") << "Ukulele" << frame << QPoint(570, 119) << "B4";
    QTest::newRow("ukulele C5# nearer than the overlapping D5") << "Ukulele" << frame << QPoint(625, 119) << "C5#";
    QTest::newRow("ukulele D5 nearer than the overlapping C5#") << "Ukulele" << frame << QPoint(627, 119) << "D5";
    QTest::newRow("ukulele G string body point") << "Ukulele" << frame << QPoint(750, 149) << "G4";
    // Box edges are inclusive: column 76 still names G4, while 75 names nothing.
    QTest::newRow("ukulele left edge of a box") << "Ukulele" << frame << QPoint(76, 142) << "G4";
    QTest::newRow("ukulele left of the box") << "Ukulele" << frame << QPoint(75, 142) << "";
    QTest::newRow("ukulele top edge of a box") << "Ukulele" << frame << QPoint(92, 137) << "G4";
    QTest::newRow("ukulele above the box") << "Ukulele" << frame << QPoint(92, 136) << "";
    // The point (1140, 238) is twice (570, 119) and names the same B4.
    QTest::newRow("ukulele scaled twice") << "Ukulele" << twice << QPoint(1140, 238) << "B4";
    QTest::newRow("mandolin G6# nearer than A6") << "Mandolin" << frame << QPoint(688, 63) << "G6#";
    QTest::newRow("mandolin A6 nearer than G6#") << "Mandolin" << frame << QPoint(690, 63) << "A6";
    QTest::newRow("mandolin A6") << "Mandolin" << frame << QPoint(700, 63) << "A6";
    QTest::newRow("banjo A5") << "Banjo" << frame << QPoint(700, 65) << "A5";
    QTest::newRow("banjo G5#") << "Banjo" << frame << QPoint(689, 65) << "G5#";
    QTest::newRow("banjo A5# at a fret of its own") << "Banjo" << frame << QPoint(723, 65) << "A5#";
    QTest::newRow("banjo between frets 18 and 19, below") << "Banjo" << frame << QPoint(689, 68) << "";
    QTest::newRow("banjo B3 string, fret 22") << "Banjo" << frame << QPoint(754, 77) << "A5";
    QTest::newRow("banjo B3 string, fret 23") << "Banjo" << frame << QPoint(768, 78) << "A5#";
    QTest::newRow("banjo short string at its peg") << "Banjo" << frame << QPoint(316, 111) << "G4";
    QTest::newRow("banjo short string, fret 6") << "Banjo" << frame << QPoint(349, 110) << "G4#";
    QTest::newRow("banjo short string, fret 22") << "Banjo" << frame << QPoint(760, 113) << "C6";
    QTest::newRow("banjo short string, body point") << "Banjo" << frame << QPoint(785, 113) << "G4";
    QTest::newRow("bass C3 nearer than the body point") << "Bass" << frame << QPoint(770, 112) << "C3";
    QTest::newRow("bass body point") << "Bass" << frame << QPoint(776, 112) << "E1";
    QTest::newRow("violin between strings") << "Violin" << frame << QPoint(200, 66) << "";
    QTest::newRow("violin G string") << "Violin" << frame << QPoint(185, 114) << "G3";
    QTest::newRow("balalaika lower E string") << "Balalaika" << frame << QPoint(127, 126) << "E4";
    QTest::newRow("guitar low E") << "Guitar" << frame << QPoint(104, 132) << "E2";
    QTest::newRow("guitar right of the box") << "Guitar" << frame << QPoint(120, 132) << "";
    QTest::newRow("guitar left of the box") << "Guitar" << frame << QPoint(87, 132) << "";
    QTest::newRow("guitar F3 nearer than F3#") << "Guitar" << frame << QPoint(571, 143) << "F3";
    QTest::newRow("guitar F3# nearer than F3") << "Guitar" << frame << QPoint(572, 143) << "F3#";
    QTest::newRow("guitar F3#") << "Guitar" << frame << QPoint(574, 143) << "F3#";
    // At equal distance, the note checked first wins.
    QTest::newRow("guitar equally near B3 and E4: the order") << "Guitar" << frame << QPoint(106, 82) << "B3";
    QTest::newRow("guitar E4 nearer than B3") << "Guitar" << frame << QPoint(106, 81) << "E4";
    QTest::newRow("guitar right end of string 1") << "Guitar" << frame << QPoint(790, 74) << "E4";
    QTest::newRow("guitar scaled twice") << "Guitar" << twice << QPoint(208, 264) << "E2";
    // 176 / 2 = 88 lies inside the box, but 175 / 2 = 87.5 is cut to 87, which lies left of it, as
    // the row below shows.
    QTest::newRow("guitar scaled, box edge") << "Guitar" << twice << QPoint(176, 264) << "E2";
    QTest::newRow("guitar scaled, cut toward zero") << "Guitar" << twice << QPoint(175, 264) << "";
}

void TestFrettedBoards::clicks()
{
    QFETCH(QString, board);
    QFETCH(QSize, size);
    QFETCH(QPoint, click);
    QFETCH(QString, note);

    AnyBoard any = makeBoard(board);
    // Exactly this size: the boards of the base class are at least 250 high.
    any.widget->setFixedSize(size);
    QCOMPARE(any.noteAt(click.x(), click.y()), note);

    // The real click agrees, and shows the note's key.
    m_started->clear();
    QTest::mouseClick(any.widget.get(), Qt::LeftButton, Qt::NoModifier, click);
    // With no note, the picture key is empty; otherwise it is the note's picture spelling.
    QCOMPARE(any.pictureKey(), note.isEmpty() ? QString() : NoteBoardHelper::pictureSpelling(note));
    // Exactly one playback per click that names a note, and none for an empty spot.
    QCOMPARE(m_started->count(), note.isEmpty() ? 0 : 1);
}

void TestFrettedBoards::sweepReachesTheRangeOnly_data()
{
    QTest::addColumn<int>("board");
    // One row per board, keyed by its index into kRanges, which the next three tests share.
    for (int i = 0; i < int(sizeof kRanges / sizeof kRanges[0]); ++i)
        QTest::newRow(kRanges[i].name) << i;
}

// A typo in a click map names a note outside the range or loses one.
void TestFrettedBoards::sweepReachesTheRangeOnly()
{
    QFETCH(int, board);
    const Range& range = kRanges[board];
    AnyBoard any = makeBoard(QString::fromLatin1(range.name));
    const QMap<QString, QPoint> found = sweep(any);
    const QStringList notes = found.keys();
    // The set comparison catches both a note outside the range and a note that no point reaches.
    QCOMPARE(QSet<QString>(notes.begin(), notes.end()), rangeNotes(range));
}

void TestFrettedBoards::trainingNotesAreTheRange_data()
{
    sweepReachesTheRangeOnly_data();
}

void TestFrettedBoards::trainingNotesAreTheRange()
{
    QFETCH(int, board);
    const Range& range = kRanges[board];
    AnyBoard any = makeBoard(QString::fromLatin1(range.name));
    const QVector<QString> notes = any.trainingNotes();
    // The size check rules out duplicates; Guitar 40..86 must give exactly 47 notes.
    QCOMPARE(notes.size(), range.highest - range.lowest + 1);
    QCOMPARE(QSet<QString>(notes.begin(), notes.end()), rangeNotes(range));
}

void TestFrettedBoards::everyClickSoundsAProvidedSample_data()
{
    sweepReachesTheRangeOnly_data();
}

// The path each note's click plays names a sample the build provides.
void TestFrettedBoards::everyClickSoundsAProvidedSample()
{
    QFETCH(int, board);
    const Range& range = kRanges[board];
    AnyBoard any = makeBoard(QString::fromLatin1(range.name));
    const QMap<QString, QPoint> found = sweep(any);
    QStringList missing;
    for (auto it = found.begin(); it != found.end(); ++it) {
        m_started->clear();
        // Clicks the first point sweep found for each note.
        QTest::mouseClick(any.widget.get(), Qt::LeftButton, Qt::NoModifier, it.value());
        QCOMPARE(m_started->count(), 1);
        const QString path = m_started->at(0).at(0).toString();
        // Every sample lives in the resources directory under the lowercased board name plus
        // _440_, for example guitar_440_.
        QVERIFY(path.startsWith(QMWidgets::App::instance()->resourcesDir() + QString::fromLatin1(range.name).toLower() + QStringLiteral("_440_")));
        // Missing files are collected rather than failing at once, so one run lists them all.
        if (!QFile::exists(path))
            missing.append(path);
    }
    QCOMPARE(missing, QStringList());
}

void TestFrettedBoards::everyNoteHasItsPictures_data()
{
    sweepReachesTheRangeOnly_data();
}

// The neck at twice the frame, and a marker for every key of the map.
void TestFrettedBoards::everyNoteHasItsPictures()
{
    QFETCH(int, board);
    const Range& range = kRanges[board];
    const QString name = QString::fromLatin1(range.name);
    AnyBoard any = makeBoard(name);
    // The bare neck picture is twice the frame, 1600 by 388.
    QCOMPARE(QPixmap(QStringLiteral(":/") + name + QStringLiteral("_0@2x.jpg")).size(), QSize(1600, 388));
    const QMap<QString, QString> map = any.pictureMap();
    QCOMPARE(map.size(), range.highest - range.lowest + 1);
    for (int note = range.lowest; note <= range.highest; ++note) {
        const QString key = NoteBoardHelper::pictureSpelling(NoteBoardHelper::boardNote(note));
        // Keys name the plain png, values the @2x file that is actually loaded.
        const QString path = map.value(QStringLiteral(":/") + name + QLatin1Char('_') + key + QStringLiteral(".png"));
        QCOMPARE(path, QStringLiteral(":/") + name + QLatin1Char('_') + key + QStringLiteral("@2x.png"));
        QCOMPARE(QPixmap(path).size(), QSize(1600, 388));
    }
}

void TestFrettedBoards::cellsNameTheirNotes_data()
{
    QTest::addColumn<int>("neck");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < int(sizeof kNecks / sizeof kNecks[0]); ++i) {
        // Each neck is read at the frame size and at 1240 by 300, where wire widths and gaps
        // scale.
        for (const QSize& size : {QSize(800, 194), QSize(1240, 300)})
            QTest::addRow("%s %dx%d", kNecks[i].name, size.width(), size.height()) << i << size;
    }
}

// Every fret space the neck picture draws on a string names the open note
// plus the fret, on every pixel of the string that names anything, and a
// click in its middle plays that note.
void TestFrettedBoards::cellsNameTheirNotes()
{
    QFETCH(int, neck);
    QFETCH(QSize, size);
    const Neck& fixture = kNecks[neck];
    const QString name = QString::fromLatin1(fixture.name);
    AnyBoard any = makeBoard(name);
    any.widget->setFixedSize(size);
    // The neck is read from the rendered widget alone, independent of the board's own click map.
    const NeckReading reading(any.widget->grab().toImage(), fixture.openNotes.size(), fixture.course);
    const QVector<NeckReading::Wire>& wires = reading.wires();
    // More than 15 wires must be found, else the reading failed; the count is shown on failure.
    QVERIFY2(wires.size() > 15, qPrintable(QString::number(wires.size())));
    QCOMPARE(reading.strings().size(), fixture.openNotes.size());

    QStringList wrong;
    for (int s = 0; s < fixture.openNotes.size(); ++s) {
        const NeckReading::String& string = reading.strings().at(s);
        // The first fret space the string crosses: 1 from the nut, later
        // for a string that starts at its own peg on the neck.
        int first = 1;
        // Checks fret spaces from the nut on, leaving 2 columns of margin at each wire, until the
        // string shows.
        while (first < wires.size() && !reading.stringAcross(string, wires[first - 1].right + 2, wires[first].left - 2))
            ++first;
        // A string that starts only beyond the middle of the neck counts as not found.
        QVERIFY2(first < wires.size() / 2, qPrintable(QStringLiteral("string %1 not found").arg(s)));
        for (int fret = first; fret < wires.size(); ++fret) {
            // A short string's open note sounds at its peg, a semitone below
            // its first fret space.
            const int note = fixture.openNotes[s] + fret - first + 1;
            const QString expected = NoteBoardHelper::boardNote(note);
            QMap<QString, int> named;
            // The columns between two wires, less the wires' dark edges.
            for (int x = wires[fret - 1].right + 2; x < wires[fret].left - 1; ++x) {
                const int middle = qRound(string.yAt(x));
                for (int y = middle - string.halfThickness; y <= middle + string.halfThickness; ++y)
                    ++named[any.noteAt(x, y)];
            }
            // Pixels that name nothing are allowed; only wrong names fail.
            named.remove(QString());
            const QPoint centre((wires[fret - 1].right + wires[fret].left) / 2,
                qRound(string.yAt((wires[fret - 1].right + wires[fret].left) / 2.0)));
            // The space must name exactly the expected note, and so must its centre, before that
            // centre is clicked.
            if (named.keys() != QStringList{expected} || any.noteAt(centre.x(), centre.y()) != expected) {
                QStringList found;
                for (auto it = named.begin(); it != named.end(); ++it)
                    found.append(QStringLiteral("%1 x%2").arg(it.key()).arg(it.value()));
                wrong.append(QStringLiteral("string %1 fret %2 (%3): %4").arg(s).arg(fret).arg(expected, found.join(QStringLiteral(", "))));
                // On a mismatch the click is skipped, so every wrong space is reported together at
                // the end.
                continue;
            }
            m_started->clear();
            QTest::mouseClick(any.widget.get(), Qt::LeftButton, Qt::NoModifier, centre);
            QCOMPARE(any.pictureKey(), NoteBoardHelper::pictureSpelling(expected));
            QCOMPARE(m_started->count(), 1);
            const QString sample = m_started->at(0).at(0).toString();
            // The played path must equal samplePath for this board and note, and the file must
            // exist.
            QCOMPARE(sample, NoteBoardHelper::samplePath(name, expected));
            QVERIFY2(QFile::exists(sample), qPrintable(sample));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestFrettedBoards::markersLieOnTheirNotes_data()
{
    QTest::addColumn<int>("board");
    QTest::addColumn<QSize>("size");
    for (int i = 0; i < int(sizeof kRanges / sizeof kRanges[0]); ++i) {
        for (const QSize& size : {QSize(800, 194), QSize(1240, 300)})
            QTest::addRow("%s %dx%d", kRanges[i].name, size.width(), size.height()) << i << size;
    }
}

// Every dot of a note's marker lies where a click names that note.
void TestFrettedBoards::markersLieOnTheirNotes()
{
    QFETCH(int, board);
    QFETCH(QSize, size);
    const Range& range = kRanges[board];
    AnyBoard any = makeBoard(QString::fromLatin1(range.name));
    any.widget->setFixedSize(size);
    // The bare neck, grabbed before any note is set, is what each marker is compared against.
    const QImage bare = any.widget->grab().toImage();
    QStringList wrong;
    for (int note = range.lowest; note <= range.highest; ++note) {
        const QString expected = NoteBoardHelper::boardNote(note);
        int sign = 0;
        // Converts the board spelling into the note and sign that slotSetNote takes.
        const QString signalNote = NoteBoardHelper::signalNote(expected, &sign);
        // Any board that this qobject_cast rejects is treated as a GuitarBoard.
        if (auto* fretted = qobject_cast<BoardBase*>(any.widget.get()))
            fretted->slotSetNote(signalNote, sign);
        else
            static_cast<GuitarBoard*>(any.widget.get())->slotSetNote(signalNote, sign);
        const QVector<QPointF> dots = markerDots(bare, any.widget->grab().toImage());
        // A note whose marker adds no dot is reported as well.
        if (dots.isEmpty())
            wrong.append(expected + QStringLiteral(": no dot"));
        for (const QPointF& dot : dots) {
            // Each dot's rounded centroid must name the marked note.
            const QString named = any.noteAt(qRound(dot.x()), qRound(dot.y()));
            if (named != expected)
                wrong.append(QStringLiteral("%1 at (%2, %3): %4").arg(expected).arg(dot.x(), 0, 'f', 1).arg(dot.y(), 0, 'f', 1).arg(named));
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void TestFrettedBoards::guitarSharpAndNatural()
{
    GuitarBoard board;
    board.setFixedSize(800, 194);
    QSignalSpy changed(&board, &GuitarBoard::noteChanged);
    m_started->clear();
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(141, 133)); // F2
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(182, 136)); // F2#
    // After both clicks, the key shows the second note, F2 sharp spelled Fd2.
    QCOMPARE(board.currentPictureKey(), QStringLiteral("Fd2"));
    QCOMPARE(changed.count(), 2);
    // The relayed note is F2 with sign 1 for the sharp, while the first click carried sign 0.
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("F2"));
    QCOMPARE(changed.at(1).at(1).toInt(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), 0);
    const QString resources = QMWidgets::App::instance()->resourcesDir();
    // Sample names use the same d spelling as picture keys.
    QCOMPARE(m_started->at(0).at(0).toString(), resources + QStringLiteral("guitar_440_F2.mp3"));
    QCOMPARE(m_started->at(1).at(0).toString(), resources + QStringLiteral("guitar_440_Fd2.mp3"));
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(104, 132));
    QCOMPARE(m_started->at(2).at(0).toString(), resources + QStringLiteral("guitar_440_E2.mp3"));
}

void TestFrettedBoards::guitarKeysOutsideTheRange()
{
    GuitarBoard board;
    board.setFixedSize(800, 194);
    board.slotSetNote(QStringLiteral("B5"), 1);
    // B5 raised by one is spelled as the key C6.
    QCOMPARE(board.currentPictureKey(), QStringLiteral("C6"));
    board.slotSetNote(QStringLiteral("D6"), 1);
    QCOMPARE(board.currentPictureKey(), QStringLiteral("Dd6"));
    // D6 sharp lies above the guitar's highest entry, 86, so the map holds no picture for its key.
    QVERIFY(!board.pictureMap().contains(QStringLiteral(":/Guitar_Dd6.png")));
    // No marker for it: the board paints its bare neck.
    const QImage marked = board.grab().toImage();
    board.slotSetNote(QString(), 0);
    // Clearing the note paints the bare neck; equality shows the D6 sharp state painted no marker.
    QCOMPARE(board.grab().toImage(), marked);
}

ARPELIO_TEST_MAIN(TestFrettedBoards)
#include "tst_FrettedBoards.moc"
