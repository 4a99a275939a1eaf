/*
 * Tests the piano keyboard widget: which note a point falls on across its two horizontal bands,
 * what a click shows, announces and plays, how a note name and sign turn into a key number, the
 * per-key pictures and samples, and how the height follows the picture. One spy on the shared pool
 * player's started signal is created in initTestCase and serves every test, so tests clear it
 * before acting and count only their own playback requests. Most tests fix the board at 800 x 194,
 * half of the 1600 x 388 picture, so click points are given in that frame.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/NoteFinder/NoteBoardHelper.h"
#include "REDerur/NoteFinder/PianoBoard.h"

#include <QPixmap>

using namespace REDerur;

class TestPianoBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandsAndGaps_data();
    void bandsAndGaps();
    void sweepReachesEveryKeyOnce();
    void clickShowsAnnouncesAndSounds_data();
    void clickShowsAnnouncesAndSounds();
    void keyOfANote_data();
    void keyOfANote();
    void everyKeyHasItsPictureAndSample();
    void noMarkerAboveTheTopKey();
    void heightFollowsThePicture();

private:
    // Each recorded call's first argument is the full path of the sample the pool was asked to
    // start.
    QSignalSpy* m_started = nullptr;
};

void TestPianoBoard::initTestCase()
{
    // Sends the playbin audio to a fake sink, so the clicks below start samples without any
    // audible output.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestPianoBoard::bandsAndGaps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("note");

    // Half the 1600 x 388 picture; the two rows at 1600 x 388 check that points scale with the
    // widget.
    const QSize frame(800, 194);
    // From these rows, at 800 x 194 the upper band covers at least y 80 to 111 and the lower band
    // starts at y 112; at x 35 the upper band is already A0# while the lower band is still A0.
    QTest::newRow("A0 lower band") << frame << QPoint(30, 120) << "A0";
    QTest::newRow("A0 upper band") << frame << QPoint(30, 80) << "A0";
    QTest::newRow("A0# upper band") << frame << QPoint(35, 80) << "A0#";
    QTest::newRow("A0 below its black neighbour") << frame << QPoint(35, 120) << "A0";
    QTest::newRow("left of the upper band") << frame << QPoint(21, 80) << "";
    // x 21 misses the upper band but hits A0 in the lower one, so the white key reaches further
    // left below the black keys.
    QTest::newRow("lower band starts further left") << frame << QPoint(21, 120) << "A0";
    QTest::newRow("above the keys") << frame << QPoint(30, 68) << "";
    QTest::newRow("below the keys") << frame << QPoint(30, 135) << "";
    QTest::newRow("top of the lower band") << frame << QPoint(30, 112) << "A0";
    QTest::newRow("bottom of the upper band") << frame << QPoint(35, 111) << "A0#";
    QTest::newRow("C8 lower band") << frame << QPoint(785, 120) << "C8";
    QTest::newRow("right of the upper band") << frame << QPoint(785, 80) << "";
    QTest::newRow("right of the lower band") << frame << QPoint(790, 120) << "";
    // x 85 at width 1600 is x 42.5 in the 800 frame, a gap in the upper band; y 240 is y 120
    // halved into the lower band, which lands on B0.
    QTest::newRow("gap at 42.5, scaled") << QSize(1600, 388) << QPoint(85, 160) << "";
    QTest::newRow("B0 at 42.5, scaled") << QSize(1600, 388) << QPoint(85, 240) << "B0";
    QTest::newRow("middle C") << frame << QPoint(365, 120) << "C4";
    QTest::newRow("F4#") << frame << QPoint(418, 90) << "F4#";
}

void TestPianoBoard::bandsAndGaps()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, click);
    QFETCH(QString, note);
    PianoBoard board;
    board.setFixedSize(size);
    // A point on no key gives an empty string, which is what the rows with "" expect.
    QCOMPARE(board.noteAt(click.x(), click.y()), note);
}

// Every key in the upper band, every white key in the lower band and
// nothing beyond A0 to C8: a typo in the tables loses or adds a key.
void TestPianoBoard::sweepReachesEveryKeyOnce()
{
    PianoBoard board;
    board.setFixedSize(800, 194);
    QSet<QString> upper;
    QSet<QString> lower;
    // Every column is read at y 90 and y 120; sets drop duplicates, so only which notes appear
    // counts, not how wide each key is.
    for (int x = 0; x < 800; ++x) {
        upper.insert(board.noteAt(x, 90));
        lower.insert(board.noteAt(x, 120));
    }
    // Misses add the empty string, removed so the sets hold key names only.
    upper.remove(QString());
    lower.remove(QString());
    QSet<QString> all;
    QSet<QString> whites;
    // Note numbers 21 to 108 give the 88 key names; names ending in '#' are the black keys, so the
    // rest are the whites the lower band must reach.
    for (int note = 21; note <= 108; ++note) {
        all.insert(NoteBoardHelper::boardNote(note));
        if (!NoteBoardHelper::boardNote(note).endsWith(QLatin1Char('#')))
            whites.insert(NoteBoardHelper::boardNote(note));
    }
    QCOMPARE(upper, all);
    QCOMPARE(lower, whites);
    // Down column x 400 a key is found exactly on rows 69 to 134 and nowhere else.
    for (int y = 0; y < 194; ++y) {
        const QString note = board.noteAt(400, y);
        QCOMPARE(!note.isEmpty(), y >= 69 && y < 135);
    }
}

void TestPianoBoard::clickShowsAnnouncesAndSounds_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("sample");

    // key is the 1-based key number as a string and name drops the '#', with sign 1 for a sharp;
    // sample names write a sharp as 'd' after the letter, so F4# sounds piano_440_Fd4.mp3.
    QTest::newRow("C4") << QPoint(365, 120) << "40" << "C4" << 0 << "piano_440_C4.mp3";
    QTest::newRow("F4#") << QPoint(418, 90) << "46" << "F4" << 1 << "piano_440_Fd4.mp3";
    QTest::newRow("A0#") << QPoint(35, 80) << "2" << "A0" << 1 << "piano_440_Ad0.mp3";
    QTest::newRow("C8") << QPoint(785, 120) << "88" << "C8" << 0 << "piano_440_C8.mp3";
}

void TestPianoBoard::clickShowsAnnouncesAndSounds()
{
    QFETCH(QPoint, click);
    QFETCH(QString, key);
    QFETCH(QString, name);
    QFETCH(int, sign);
    QFETCH(QString, sample);

    PianoBoard board;
    board.setFixedSize(800, 194);
    QSignalSpy changed(&board, &PianoBoard::noteChanged);
    m_started->clear();
    // A hit sets currentKey, emits noteChanged once and starts one sample from the resources
    // directory.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, click);
    QCOMPARE(board.currentKey(), key);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), name);
    QCOMPARE(changed.at(0).at(1).toInt(), sign);
    QCOMPARE(m_started->count(), 1);
    QCOMPARE(m_started->at(0).at(0).toString(), QMWidgets::App::instance()->resourcesDir() + sample);

    // A miss changes nothing.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(400, 20));
    // y 20 is above the keys, so the previous key stays and no signal or sample follows.
    QCOMPARE(board.currentKey(), key);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_started->count(), 1);
}

void TestPianoBoard::keyOfANote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("key");

    // A flat moves one key down and a sharp one up: E4 is key 44, so E4 sharp is 45, the key of
    // F4; A0 flat stays at 1 while C8 sharp goes past 88 to 89.
    QTest::newRow("A0 flat stays on key 1") << "A0" << -1 << "1";
    QTest::newRow("A0") << "A0" << 0 << "1";
    QTest::newRow("middle C") << "C4" << 0 << "40";
    QTest::newRow("B3 sharp is middle C") << "B3" << 1 << "40";
    QTest::newRow("C4 flat is B3") << "C4" << -1 << "39";
    QTest::newRow("E4 sharp is F4") << "E4" << 1 << "45";
    QTest::newRow("C8") << "C8" << 0 << "88";
    QTest::newRow("C8 sharp beyond the keyboard") << "C8" << 1 << "89";
    QTest::newRow("unknown letter ignores the sign") << "H4" << 1 << "36";
    QTest::newRow("empty note") << "" << 0 << "1";
}

void TestPianoBoard::keyOfANote()
{
    QFETCH(QString, note);
    QFETCH(int, sign);
    QFETCH(QString, key);
    PianoBoard board;
    QSignalSpy changed(&board, &PianoBoard::noteChanged);
    m_started->clear();
    // Setting a note from outside neither emits noteChanged nor plays, unlike a click.
    board.slotSetNote(note, sign);
    QCOMPARE(board.currentKey(), key);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_started->count(), 0);
}

void TestPianoBoard::everyKeyHasItsPictureAndSample()
{
    PianoBoard board;
    // The 2x base picture fixes the 1600 x 388 size every key picture must share.
    QCOMPARE(QPixmap(QStringLiteral(":/Piano_0@2x.jpg")).size(), QSize(1600, 388));
    // One entry per key, each resource name mapped to itself.
    QCOMPARE(board.pictureMap().size(), 88);
    QStringList missing;
    for (int key = 1; key <= 88; ++key) {
        const QString name = QStringLiteral(":/Piano_%1.png").arg(key);
        QCOMPARE(board.pictureMap().value(name), name);
        if (QPixmap(name).size() != QSize(1600, 388))
            missing.append(name);
        // Key k sounds note number k + 20, so key 1 is A0 and key 88 is C8, matching the sweep's
        // range.
        const QString sample = NoteBoardHelper::samplePath(QStringLiteral("piano"), NoteBoardHelper::boardNote(key + 20));
        if (!QFile::exists(sample))
            missing.append(sample);
    }
    // Gaps are gathered first so one failure lists every missing picture and sample.
    QCOMPARE(missing, QStringList());
}

void TestPianoBoard::noMarkerAboveTheTopKey()
{
    PianoBoard board;
    board.setFixedSize(800, 194);
    // Rendered images are compared: C8 draws a marker, while C8 sharp, key 89, draws nothing and
    // has no picture entry.
    const QImage bare = board.grab().toImage();
    board.slotSetNote(QStringLiteral("C8"), 0);
    QVERIFY(board.grab().toImage() != bare);
    board.slotSetNote(QStringLiteral("C8"), 1);
    QCOMPARE(board.grab().toImage(), bare);
    QCOMPARE(board.pictureMap().value(QStringLiteral(":/Piano_89.png")), QString());
}

void TestPianoBoard::heightFollowsThePicture()
{
    PianoBoard board;
    // No minimum size, so the later resize to 1000 wide is not clamped.
    QCOMPARE(board.minimumSize(), QSize(0, 0));
    board.show();
    board.resize(1000, 300);
    QTest::qWait(0);
    // Height is width divided by the picture's ratio, truncated: 1000 / (1600 / 388) is 242.5, so
    // 242.
    QCOMPARE(board.height(), int(1000 / (1600.0f / 388.0f)));
}

ARPELIO_TEST_MAIN(TestPianoBoard)
#include "tst_PianoBoard.moc"
