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

#include <functional>
#include <memory>

using namespace REDerur;

namespace {

// One board of either family behind the same few calls.
struct AnyBoard
{
    std::unique_ptr<QWidget> widget;
    std::function<QString(int, int)> noteAt;
    std::function<QVector<QString>()> trainingNotes;
    std::function<QString()> pictureKey;
    std::function<QMap<QString, QString>()> pictureMap;
};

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
    int lowest; // MIDI
    int highest;
};

const Range kRanges[] = {
    {"Ukulele", 60, 84}, {"Violin", 55, 83}, {"Bass", 28, 63}, {"Balalaika", 64, 88},
    {"Banjo", 50, 85}, {"Mandolin", 55, 93}, {"Guitar", 40, 86},
};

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
    board.widget->setFixedSize(800, 194);
    QMap<QString, QPoint> found;
    for (int y = 0; y < 194; ++y) {
        for (int x = 0; x < 800; ++x) {
            const QString note = board.noteAt(x, y);
            if (!note.isEmpty() && !found.contains(note))
                found.insert(note, QPoint(x, y));
        }
    }
    return found;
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
    void guitarSharpAndNatural();
    void guitarKeysOutsideTheRange();

private:
    QSignalSpy* m_started = nullptr;
};

void TestFrettedBoards::initTestCase()
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestFrettedBoards::clicks_data()
{
    QTest::addColumn<QString>("board");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("note");

    const QSize frame(800, 194);
    const QSize twice(1600, 388);
    QTest::newRow("ukulele B4 before overlapping C5") << "Ukulele" << frame << QPoint(570, 119) << "B4";
    QTest::newRow("ukulele D5 before the lower C5#") << "Ukulele" << frame << QPoint(625, 119) << "D5";
    QTest::newRow("ukulele G string body point") << "Ukulele" << frame << QPoint(750, 149) << "G4";
    QTest::newRow("ukulele left edge of a box") << "Ukulele" << frame << QPoint(76, 142) << "G4";
    QTest::newRow("ukulele left of the box") << "Ukulele" << frame << QPoint(75, 142) << "";
    QTest::newRow("ukulele top edge of a box") << "Ukulele" << frame << QPoint(92, 137) << "G4";
    QTest::newRow("ukulele above the box") << "Ukulele" << frame << QPoint(92, 136) << "";
    QTest::newRow("ukulele scaled twice") << "Ukulele" << twice << QPoint(1140, 238) << "B4";
    QTest::newRow("mandolin A6 tested last") << "Mandolin" << frame << QPoint(690, 63) << "G6#";
    QTest::newRow("mandolin A6") << "Mandolin" << frame << QPoint(700, 63) << "A6";
    QTest::newRow("banjo A5 before A5#") << "Banjo" << frame << QPoint(700, 65) << "A5";
    QTest::newRow("banjo G5#") << "Banjo" << frame << QPoint(689, 65) << "G5#";
    QTest::newRow("banjo A5# below") << "Banjo" << frame << QPoint(689, 68) << "A5#";
    QTest::newRow("banjo short string") << "Banjo" << frame << QPoint(760, 113) << "G4";
    QTest::newRow("bass body point before C3") << "Bass" << frame << QPoint(770, 112) << "E1";
    QTest::newRow("violin between strings") << "Violin" << frame << QPoint(200, 66) << "";
    QTest::newRow("violin G string") << "Violin" << frame << QPoint(185, 114) << "G3";
    QTest::newRow("balalaika lower E string") << "Balalaika" << frame << QPoint(127, 126) << "E4";
    QTest::newRow("guitar low E") << "Guitar" << frame << QPoint(104, 132) << "E2";
    QTest::newRow("guitar right of the box") << "Guitar" << frame << QPoint(120, 132) << "";
    QTest::newRow("guitar left of the box") << "Guitar" << frame << QPoint(87, 132) << "";
    QTest::newRow("guitar F3 natural first") << "Guitar" << frame << QPoint(571, 143) << "F3";
    QTest::newRow("guitar F3#") << "Guitar" << frame << QPoint(574, 143) << "F3#";
    QTest::newRow("guitar lower natural B3") << "Guitar" << frame << QPoint(106, 82) << "B3";
    QTest::newRow("guitar right end of string 1") << "Guitar" << frame << QPoint(790, 74) << "E4";
    QTest::newRow("guitar scaled twice") << "Guitar" << twice << QPoint(208, 264) << "E2";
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
    QCOMPARE(any.pictureKey(), note.isEmpty() ? QString() : NoteBoardHelper::pictureSpelling(note));
    QCOMPARE(m_started->count(), note.isEmpty() ? 0 : 1);
}

void TestFrettedBoards::sweepReachesTheRangeOnly_data()
{
    QTest::addColumn<int>("board");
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
        QTest::mouseClick(any.widget.get(), Qt::LeftButton, Qt::NoModifier, it.value());
        QCOMPARE(m_started->count(), 1);
        const QString path = m_started->at(0).at(0).toString();
        QVERIFY(path.startsWith(QMWidgets::App::instance()->resourcesDir() + QString::fromLatin1(range.name).toLower() + QStringLiteral("_440_")));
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
    QCOMPARE(QPixmap(QStringLiteral(":/") + name + QStringLiteral("_0@2x.jpg")).size(), QSize(1600, 388));
    const QMap<QString, QString> map = any.pictureMap();
    QCOMPARE(map.size(), range.highest - range.lowest + 1);
    for (int note = range.lowest; note <= range.highest; ++note) {
        const QString key = NoteBoardHelper::pictureSpelling(NoteBoardHelper::boardNote(note));
        const QString path = map.value(QStringLiteral(":/") + name + QLatin1Char('_') + key + QStringLiteral(".png"));
        QCOMPARE(path, QStringLiteral(":/") + name + QLatin1Char('_') + key + QStringLiteral("@2x.png"));
        QCOMPARE(QPixmap(path).size(), QSize(1600, 388));
    }
}

void TestFrettedBoards::guitarSharpAndNatural()
{
    GuitarBoard board;
    board.setFixedSize(800, 194);
    QSignalSpy changed(&board, &GuitarBoard::noteChanged);
    m_started->clear();
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(141, 133)); // F2
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(182, 136)); // F2#
    QCOMPARE(board.currentPictureKey(), QStringLiteral("Fd2"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), QStringLiteral("F2"));
    QCOMPARE(changed.at(1).at(1).toInt(), 1);
    QCOMPARE(changed.at(0).at(1).toInt(), 0);
    const QString resources = QMWidgets::App::instance()->resourcesDir();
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
    QCOMPARE(board.currentPictureKey(), QStringLiteral("C6"));
    board.slotSetNote(QStringLiteral("D6"), 1);
    QCOMPARE(board.currentPictureKey(), QStringLiteral("Dd6"));
    QVERIFY(!board.pictureMap().contains(QStringLiteral(":/Guitar_Dd6.png")));
    // No marker for it: the board paints its bare neck.
    const QImage marked = board.grab().toImage();
    board.slotSetNote(QString(), 0);
    QCOMPARE(board.grab().toImage(), marked);
}

ARPELIO_TEST_MAIN(TestFrettedBoards)
#include "tst_FrettedBoards.moc"
