/*
 * Tests the note boards (ukulele, guitar and a picture-less `BareBoard`) as widgets. The covered
 * behaviour is how a note and its sign map to a picture key, how clicks, including fractional
 * ones, are hit-tested, announced and sounded, and that training mode ignores clicks. Also covered
 * are the two mode buttons, random note draws from the training range, the training mask that
 * keeps a band around one coloured dot, painting without a picture, and height following the
 * picture's aspect ratio. `initTestCase` routes GStreamer audio to a fake sink and creates one spy
 * on the shared audio player's `started` signal. `init` empties that spy before each test, so
 * every count is per test.
 */
#include "TestMain.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/NoteFinder/BoardBase.h"
#include "REDerur/NoteFinder/GuitarBoard.h"
#include "REDerur/NoteFinder/NoteBoardHelper.h"
#include "REDerur/NoteFinder/UkuleleBoard.h"

#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>

using namespace REDerur;

namespace {

// A board whose pictures do not exist: one note at the frame's centre.
class BareBoard : public BoardBase
{
public:
    BareBoard()
        : BoardBase(QStringLiteral("Nothing"))
    {
        // The notes are filled before `buildImageMap` runs. The call is qualified, though inside a
        // constructor it reaches this class's override either way.
        BareBoard::fillNotes();
        buildImageMap();
    }

    void fillNotes() override
    {
        m_pictureKeys = QStringList{QStringLiteral("C4")};
        m_trainingNotes.append(QStringLiteral("C4"));
    }

    QString noteAt(int x, int y) override
    {
        const QPoint frame = NoteBoardHelper::framePosition(x, y, this);
        // The widget position is first converted by `framePosition`; (400, 97) is the centre of an
        // 800 × 194 frame.
        return hitTest(400, 97, frame) ? QStringLiteral("C4") : QString();
    }
};

// Sends a press at a position that need not be whole pixels.
void press(QWidget* board, const QPointF& at)
{
    // `QTest::mouseClick` takes only whole-pixel `QPoint`s, so a hand-built event carries the
    // fractional local position. The global position uses the rounded point.
    QMouseEvent event(QEvent::MouseButtonPress, at, board->mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(board, &event);
}

QPushButton* button(QWidget* board, const char* objectName)
{
    // `findChild` returns null when no button has that object name; callers check for that.
    return board->findChild<QPushButton*>(QLatin1String(objectName));
}

// A marker of the given width, transparent, with the listed columns painted
// in the colour over all rows.
QPixmap stripes(int width, const QList<QPair<int, QColor>>& columns)
{
    // Twelve rows, all transparent except the painted columns.
    QImage image(width, 12, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (const auto& column : columns) {
        for (int y = 0; y < image.height(); ++y)
            image.setPixelColor(column.first, y, column.second);
    }
    return QPixmap::fromImage(image);
}

QVector<int> opaqueColumns(const QPixmap& pixmap)
{
    // Converting first lets `qAlpha` read the alpha whatever the pixmap's own format.
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    QVector<int> columns;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                columns.append(x);
                break;
            }
        }
    }
    return columns;
}

} // namespace

class TestBoardBase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pictureKeyOfANote_data();
    void pictureKeyOfANote();
    void clickShowsAnnouncesAndSounds();
    void clickRoundsHalvesUp_data();
    void clickRoundsHalvesUp();
    void trainingIgnoresClicks();
    void modeButtons();
    void nextNoteDrawsFromTheRange();
    void maskKeepsOneBandAroundTheDot();
    void maskIgnoresColoursThatAreNoDot();
    void maskOfAnEmptyPictureIsEmpty();
    void trainingRepaintWithoutPicture();
    void heightFollowsThePicture();
    void missingPictureKeepsTheFrameProportions();

private:
    QSignalSpy* m_started = nullptr;
};

void TestBoardBase::initTestCase()
{
    // Players finish at once and play nothing audible.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    // Created once for all tests; the audio player is a shared instance, so its signal is watched
    // across boards.
    m_started = new QSignalSpy(QMMultiMedia::AudioPoolPlayer::instance(), &QMMultiMedia::AudioPoolPlayer::started);
}

void TestBoardBase::init()
{
    m_started->clear();
}

void TestBoardBase::pictureKeyOfANote_data()
{
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QString>("key");

    QTest::newRow("B sharp is C above") << "B4" << 1 << "C5";
    QTest::newRow("C flat is B below") << "C4" << -1 << "B3";
    QTest::newRow("E sharp is F") << "E4" << 1 << "F4";
    QTest::newRow("F flat is E") << "F4" << -1 << "E4";
    // Other flats are spelled as the sharp of the letter below, with "d" for sharp.
    QTest::newRow("A flat is G sharp") << "A4" << -1 << "Gd4";
    QTest::newRow("natural") << "A4" << 0 << "A4";
    QTest::newRow("sign 5 counts as sharp") << "C4" << 5 << "Cd4";
    QTest::newRow("sign -3 counts as flat") << "D4" << -3 << "Cd4";
    // The octave below 0 is written as -1.
    QTest::newRow("C flat in octave 0") << "C0" << -1 << "B-1";
    // A letter outside A to G passes through unchanged.
    QTest::newRow("other letter") << "H4" << 1 << "H4";
    QTest::newRow("empty") << "" << 1 << "";
}

void TestBoardBase::pictureKeyOfANote()
{
    QFETCH(QString, note);
    QFETCH(int, sign);
    QFETCH(QString, key);

    UkuleleBoard board;
    GuitarBoard guitar;
    QSignalSpy changed(&board, &BoardBase::noteChanged);
    board.slotSetNote(note, sign);
    guitar.slotSetNote(note, sign);
    QCOMPARE(board.currentPictureKey(), key);
    QCOMPARE(guitar.currentPictureKey(), key);
    // Setting a note through the slot neither announces it nor plays a sound.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_started->count(), 0);
}

void TestBoardBase::clickShowsAnnouncesAndSounds()
{
    UkuleleBoard board;
    // The click coordinates used below are given for this size.
    board.setFixedSize(800, 194);
    QSignalSpy changed(&board, &BoardBase::noteChanged);

    // C4 sharp: fret 1 of the C string.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(148, 119));
    QCOMPARE(board.currentPictureKey(), QStringLiteral("Cd4"));
    QCOMPARE(changed.count(), 1);
    // The announcement carries the natural letter and the sign, C4 and 1, while the key shown is
    // the sharp spelling Cd4.
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("C4"));
    QCOMPARE(changed.at(0).at(1).toInt(), 1);
    QCOMPARE(m_started->count(), 1);
    QCOMPARE(m_started->at(0).at(0).toString(), QMWidgets::App::instance()->resourcesDir() + QStringLiteral("ukulele_440_Cd4.mp3"));

    // Nothing under the click: the marker stays, nothing is announced.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(400, 10));
    QCOMPARE(board.currentPictureKey(), QStringLiteral("Cd4"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(m_started->count(), 1);
}

void TestBoardBase::clickRoundsHalvesUp_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QString>("key");

    // The box of G4 at (92, 142) reaches from x 76 to 107 and from y 137 to 146.
    QTest::newRow("half up into the box") << QPointF(75.5, 142.0) << "G4";
    // 75.49 rounds to 75, just left of the box. 107.5 rounds to 108, just right of it. 136.5
    // rounds up to 137, its top row.
    QTest::newRow("just below half stays out") << QPointF(75.49, 142.0) << "";
    QTest::newRow("half up out of the box") << QPointF(107.5, 142.0) << "";
    QTest::newRow("vertical half up") << QPointF(92.0, 136.5) << "G4";
}

void TestBoardBase::clickRoundsHalvesUp()
{
    QFETCH(QPointF, at);
    QFETCH(QString, key);
    UkuleleBoard board;
    board.setFixedSize(800, 194);
    press(&board, at);
    QCOMPARE(board.currentPictureKey(), key);
}

void TestBoardBase::trainingIgnoresClicks()
{
    UkuleleBoard board;
    GuitarBoard guitar;
    board.setFixedSize(800, 194);
    guitar.setFixedSize(800, 194);
    board.slotSetInTraining(true);
    guitar.slotSetInTraining(true);
    QVERIFY(board.isInTraining());
    QVERIFY(guitar.isInTraining());
    QSignalSpy changed(&board, &BoardBase::noteChanged);
    QSignalSpy guitarChanged(&guitar, &GuitarBoard::noteChanged);

    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(148, 119));
    QTest::mouseClick(&guitar, Qt::LeftButton, Qt::NoModifier, QPoint(104, 132));
    // In training a click shows nothing, announces nothing and plays nothing.
    QCOMPARE(board.currentPictureKey(), QString());
    QCOMPARE(guitar.currentPictureKey(), QString());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(guitarChanged.count(), 0);
    QCOMPARE(m_started->count(), 0);

    // Leaving training makes the same click count again.
    board.slotSetInTraining(false);
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(148, 119));
    QCOMPARE(changed.count(), 1);
}

void TestBoardBase::modeButtons()
{
    UkuleleBoard board;
    GuitarBoard guitar;
    for (QWidget* b : {static_cast<QWidget*>(&board), static_cast<QWidget*>(&guitar)}) {
        QPushButton* find = button(b, "DualButtonLeft");
        QPushButton* training = button(b, "DualButtonRight");
        QVERIFY(find && training);
        QCOMPARE(find->text(), QStringLiteral("Find Note"));
        QCOMPARE(training->text(), QStringLiteral("Training"));
        QVERIFY(find->isChecked() && !training->isChecked());
        QVERIFY(find->isFlat() && find->isCheckable() && training->isCheckable());
        QCOMPARE(training->minimumHeight(), 32);
        QCOMPARE(training->minimumWidth(), 96);
    }

    QSignalSpy training(&board, &BoardBase::traningSelected);
    QSignalSpy find(&board, &BoardBase::findNoteSelected);
    // Clicks are reported also when the button is checked already.
    button(&board, "DualButtonRight")->click();
    button(&board, "DualButtonRight")->click();
    QCOMPARE(training.count(), 2);
    button(&board, "DualButtonLeft")->click();
    QCOMPARE(find.count(), 1);
    QVERIFY(!board.isInTraining()); // the board only reports the choice

    // Checking the button from code changes which button is checked but emits neither selection
    // signal, as the unchanged counts show.
    board.checkTrainingButton();
    QVERIFY(button(&board, "DualButtonRight")->isChecked());
    QVERIFY(!button(&board, "DualButtonLeft")->isChecked());
    QCOMPARE(training.count(), 2);
    QCOMPARE(find.count(), 1);

    QSignalSpy guitarTraining(&guitar, &GuitarBoard::traningSelected);
    button(&guitar, "DualButtonRight")->click();
    QCOMPARE(guitarTraining.count(), 1);
    guitar.checkTrainingButton();
    QVERIFY(!button(&guitar, "DualButtonLeft")->isChecked());
    QCOMPARE(guitarTraining.count(), 1);
}

// The draws name notes of the range only, in signal spelling, and sooner or
// later every one of them; nothing sounds.
void TestBoardBase::nextNoteDrawsFromTheRange()
{
    UkuleleBoard board;
    GuitarBoard guitar;
    QSignalSpy changed(&board, &BoardBase::noteChanged);
    QSignalSpy guitarChanged(&guitar, &GuitarBoard::noteChanged);
    QSet<QString> drawn;
    QSet<QString> guitarDrawn;
    // 3000 draws per board, so that each note of the range is very likely drawn at least once.
    for (int i = 0; i < 3000; ++i) {
        board.slotNextNote();
        guitar.slotNextNote();
    }
    auto collect = [](const QSignalSpy& spy, QSet<QString>* notes) {
        for (const QList<QVariant>& call : spy) {
            const int sign = call.at(1).toInt();
            // Draws only ever use sign 0 or 1; a "#" is appended so they compare with the range's
            // spelling.
            QVERIFY(sign == 0 || sign == 1);
            notes->insert(call.at(0).toString() + (sign ? QStringLiteral("#") : QString()));
        }
    };
    collect(changed, &drawn);
    collect(guitarChanged, &guitarDrawn);
    const QVector<QString> range = board.trainingNotes();
    QCOMPARE(drawn, QSet<QString>(range.begin(), range.end()));
    const QVector<QString> guitarRange = guitar.trainingNotes();
    QCOMPARE(guitarDrawn, QSet<QString>(guitarRange.begin(), guitarRange.end()));
    QCOMPARE(m_started->count(), 0);

    // The last draw is the note shown.
    const QList<QVariant> last = changed.last();
    // The shown key is the last announced note run through the same mapping as
    // `pictureKeyOfANote`.
    QCOMPARE(board.currentPictureKey(), NoteBoardHelper::pictureKey(last.at(0).toString(), last.at(1).toInt()));
}

// Whatever the random start column, the one dot is kept with a band around
// it and everything beyond the band is cleared.
void TestBoardBase::maskKeepsOneBandAroundTheDot()
{
    // A fixed seed makes the random start columns the same on every run.
    QRandomGenerator random(7);
    const QColor orange(242, 169, 59);
    // Columns 100 to 102 form the orange dot. The half-transparent black edge columns 0 and 199
    // must be cleared.
    const QPixmap marker = stripes(200, {{100, orange}, {101, orange}, {102, orange}, {0, QColor(0, 0, 0, 120)}, {199, QColor(0, 0, 0, 120)}});
    for (int i = 0; i < 60; ++i) {
        const QVector<int> kept = opaqueColumns(NoteBoardHelper::maskForTraining(marker, random));
        QCOMPARE(kept, (QVector<int>{100, 101, 102}));
    }

    // Two dots far apart: the band holds one of them, never both.
    const QPixmap two = stripes(300, {{40, orange}, {260, QColor(40, 40, 200)}});
    QSet<QVector<int>> outcomes;
    for (int i = 0; i < 60; ++i) {
        const QVector<int> kept = opaqueColumns(NoteBoardHelper::maskForTraining(two, random));
        QVERIFY(kept == QVector<int>{40} || kept == QVector<int>{260});
        outcomes.insert(kept);
    }
    // Both outcomes occur, so which dot is kept depends on the random start.
    QCOMPARE(outcomes.size(), 2);

    // The board's own mask is the same rule.
    UkuleleBoard board;
    QCOMPARE(opaqueColumns(board.maskForTraining(marker)), (QVector<int>{100, 101, 102}));
}

// Green and dark pixels are no dot: a band is never placed around them.
void TestBoardBase::maskIgnoresColoursThatAreNoDot()
{
    QRandomGenerator random(11);
    // Columns 5 and 6 are green and column 150 is dark red. On every draw only column 150 is
    // expected to remain.
    const QPixmap marker = stripes(200, {{5, QColor(0, 255, 0)}, {6, QColor(50, 255, 50)}, {150, QColor(60, 0, 0)}});
    for (int i = 0; i < 60; ++i)
        QCOMPARE(opaqueColumns(NoteBoardHelper::maskForTraining(marker, random)), (QVector<int>{150}));
}

void TestBoardBase::maskOfAnEmptyPictureIsEmpty()
{
    QRandomGenerator random(3);
    // A null picture gives a null mask, both from the helper and from each board.
    QVERIFY(NoteBoardHelper::maskForTraining(QPixmap(), random).isNull());
    UkuleleBoard board;
    QVERIFY(board.maskForTraining(QPixmap()).isNull());
    GuitarBoard guitar;
    QVERIFY(guitar.maskForTraining(QPixmap()).isNull());
}

// A note out of range in training has no picture: the board paints only
// its neck, and the lookup leaves an empty entry behind.
void TestBoardBase::trainingRepaintWithoutPicture()
{
    UkuleleBoard board;
    board.setFixedSize(800, 194);
    board.slotSetInTraining(true);
    // C8 lies outside the ukulele's pictures. The grab makes the board look up ":/Ukulele_C8.png",
    // which leaves an entry with an empty value.
    board.slotSetNote(QStringLiteral("C8"), 0);
    const QImage picture = board.grab().toImage();
    QVERIFY(!picture.isNull());
    QVERIFY(board.pictureMap().contains(QStringLiteral(":/Ukulele_C8.png")));
    QCOMPARE(board.pictureMap().value(QStringLiteral(":/Ukulele_C8.png")), QString());

    // In range, the masked marker is drawn: the picture differs from the bare neck.
    board.slotSetNote(QString(), 0);
    const QImage bare = board.grab().toImage();
    board.slotSetNote(QStringLiteral("C4"), 0);
    QVERIFY(board.grab().toImage() != bare);
}

void TestBoardBase::heightFollowsThePicture()
{
    UkuleleBoard board;
    // The ukulele board has a minimum size of 800 × 250; the guitar board has none.
    QCOMPARE(board.minimumSize(), QSize(800, 250));
    board.show();
    board.resize(1000, 300);
    // Lets pending events run before the height is read.
    QTest::qWait(0);
    // The requested height of 300 is not kept. 1000 / (1600 / 388) = 242.5, truncated to 242; the
    // guitar gets 600 / 4.124 = 145.
    QCOMPARE(board.height(), int(1000 / (1600.0f / 388.0f)));

    GuitarBoard guitar;
    QCOMPARE(guitar.minimumSize(), QSize(0, 0));
    guitar.show();
    guitar.resize(600, 300);
    QTest::qWait(0);
    QCOMPARE(guitar.height(), int(600 / (1600.0f / 388.0f)));
}

void TestBoardBase::missingPictureKeepsTheFrameProportions()
{
    BareBoard board;
    board.show();
    board.resize(1000, 100);
    QTest::qWait(0);
    // With no picture the board keeps 800 × 194 proportions: 1000 / 4.124 gives 242.
    QCOMPARE(board.height(), int(1000 / (800.0f / 194.0f)));

    // Clicks still name the board's note; there is no marker to draw.
    QSignalSpy changed(&board, &BoardBase::noteChanged);
    // Mapped to the frame, x 500 of 1000 is 400 of 800 and y 121 of 242 is 97 of 194, the note's
    // centre.
    QTest::mouseClick(&board, Qt::LeftButton, Qt::NoModifier, QPoint(500, board.height() / 2));
    QCOMPARE(changed.count(), 1);
    // The sound file name uses the board's name in lower case, "nothing", then the note.
    QCOMPARE(m_started->at(0).at(0).toString(), QMWidgets::App::instance()->resourcesDir() + QStringLiteral("nothing_440_C4.mp3"));
    // The board still paints even though there is no marker to draw.
    QVERIFY(!board.grab().toImage().isNull());
}

ARPELIO_TEST_MAIN(TestBoardBase)
#include "tst_BoardBase.moc"
