#include "TestMain.h"

#include "QMMultiMedia/NativeAudioPlayer.h"
#include "REDerur/Metronome/Metronome.h"
#include "REDerur/Metronome/MetronomeBeats.h"
#include "REDerur/Metronome/MetronomeControls.h"
#include "REDerur/Metronome/MetronomeMainPage.h"
#include "REDerur/Metronome/MetronomeSound.h"
#include "QMWidgets/PromoMenuBar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QVBoxLayout>

using QMMultiMedia::NativeAudioPlayer;
using REDerur::Metronome;
using REDerur::MetronomeControls;

namespace {

constexpr qint64 kMs = 1000000;
constexpr qint64 kStart = 1000 * kMs;
constexpr qint64 kInterval = 500 * kMs; // 120 bpm
// How far ahead of the clock the hand-run stream reads.
constexpr qint64 kLatency = 100 * kMs;
constexpr int kBlock = 441; // 10 ms

// Built with its timer stopped and its output stream replaced by one read by
// hand, on a clock of its own: the tests drive the ticks, the clock and the
// stream's reads themselves.
struct Fixture
{
    explicit Fixture(bool streamRunning = true)
    {
        metronome.resize(400, 300);
        metronome.detachOutput();
        metronome.setClock([this] { return clock; });
        metronome.slotTickIntervalChanged(120);
        metronome.timer()->stop();
        if (streamRunning)
            runStream(clock);
    }

    // Reads the stream until it has been read up to what is heard at untilNs.
    void runStream(qint64 untilNs)
    {
        if (heard < 0)
            heard = clock + kLatency;
        while (heard <= untilNs) {
            QVector<qint16> block(kBlock);
            metronome.schedule()->mix(block.data(), kBlock, heard);
            stream += block;
            heard += 10 * kMs;
        }
    }

    // The timer's tick of the next beat, on its grid point.
    void tick()
    {
        ++beat;
        clock = kStart + beat * kInterval;
        runStream(clock + 50 * kMs);
        metronome.slotTick();
    }

    QString faceName()
    {
        const qint64 key = metronome.currentFace().cacheKey();
        if (metronome.currentFace().isNull())
            return QStringLiteral("-");
        const QList<QPair<QString, QPixmap>> faces = {
            {"left", metronome.baseEyesLeftPixmap()},   {"right", metronome.eyesRightPixmap()},
            {"accent", metronome.beatPixmap()},         {"muteLeft", metronome.muteEyesLeftPixmap()},
            {"muteRight", metronome.muteEyesRightPixmap()}, {"muteAccent", metronome.muteBeatPixmap()},
            {"closed", metronome.eyesClosedPixmap()},   {"closedMute", metronome.eyesClosedMutePixmap()},
        };
        for (const auto& face : faces) {
            if (face.second.cacheKey() == key)
                return face.first;
        }
        return QStringLiteral("?");
    }

    QString litLamp() const
    {
        const QVector<QLabel*>& lamps = metronome.beats()->lamps();
        for (int i = 0; i < lamps.size(); ++i) {
            if (lamps[i]->isEnabled())
                return QString::number(i);
        }
        return QStringLiteral("-");
    }

    // "face lamp sound" after each call of step.
    QStringList record(int times, const std::function<void()>& step)
    {
        QStringList course;
        for (int i = 0; i < times; ++i) {
            QSignalSpy sounds(&metronome, &Metronome::soundStarted);
            step();
            QStringList heard;
            for (const QList<QVariant>& call : sounds)
                heard << call.at(0).toString().section(QLatin1Char('/'), -1).section(QLatin1Char('.'), 0, 0);
            course << faceName() + QLatin1Char(' ') + litLamp() + QLatin1Char(' ')
                    + (heard.isEmpty() ? QStringLiteral("-") : heard.join(QLatin1Char('+')));
        }
        return course;
    }

    QStringList ticks(int times)
    {
        return record(times, [this] { tick(); });
    }

    void chooseBeats(int count)
    {
        for (QAction* action : metronome.controls()->findChild<QPushButton*>(QStringLiteral("BeatCombo"))->menu()->actions()) {
            if (action->text() == QString::number(count))
                action->trigger();
        }
    }

    QPushButton* button(const char* name)
    {
        return metronome.controls()->findChild<QPushButton*>(QLatin1String(name));
    }

    Metronome metronome;
    qint64 clock = kStart;
    qint64 heard = -1; // of the stream's next read
    qint64 beat = 0;
    QVector<qint16> stream;
};

QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(QLatin1Char(','));
}

} // namespace

class tst_Metronome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Real files, no sound card: every player runs to its end at once.
        qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    }

    void course_data()
    {
        QTest::addColumn<int>("beats");
        QTest::addColumn<QByteArray>("switchedOff");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("4/4") << 4 << QByteArray()
            << words("- 0 -,left 1 tick,right 2 tick,left 3 tick,accent 0 bell,left 1 tick,right 2 tick,left 3 tick,"
                     "accent 0 bell,left 1 tick,right 2 tick,left 3 tick,accent 0 bell");
        QTest::newRow("3/4") << 3 << QByteArray()
            << words("- 0 -,left 1 tick,right 2 tick,accent 0 bell,right 1 tick,left 2 tick,accent 0 bell");
        // No accent: every tick alternates the eyes and no lamp lights.
        QTest::newRow("no accent") << 0 << QByteArray()
            << words("right - tick,left - tick,right - tick,left - tick,right - tick");
        QTest::newRow("visible tick off") << 4 << QByteArray("VisibleTickButton")
            << words("- 0 -,closed 1 tick,closed 2 tick,closed 3 tick,closed 0 bell,closed 1 tick");
        QTest::newRow("audible tick off") << 4 << QByteArray("AudiableTickButton")
            << words("- 0 -,muteLeft 1 -,muteRight 2 -,muteLeft 3 -,muteAccent 0 -,muteLeft 1 -");
        QTest::newRow("both off") << 2 << QByteArray("VisibleTickButton AudiableTickButton")
            << words("- 0 -,closedMute 1 -,closedMute 0 -,closedMute 1 -");
    }

    // The course of timer ticks from construction on.
    void course()
    {
        QFETCH(int, beats);
        QFETCH(QByteArray, switchedOff);
        QFETCH(QStringList, expected);

        Fixture f;
        f.chooseBeats(beats);
        for (const QByteArray& name : switchedOff.split(' ')) {
            if (!name.isEmpty())
                f.button(name.constData())->click();
        }
        QCOMPARE(f.ticks(expected.size()), expected);
    }

    // While the GUI thread is held past several beats the stream sounds them
    // all, each at the sample of its grid point (the 4/4 course: bell on beat
    // 5); the late ticks then report exactly the sounds that were mixed.
    void heldGuiThreadLosesNoBeat()
    {
        Fixture f;
        f.ticks(2);
        f.clock += 5 * kInterval;
        f.runStream(f.clock + 50 * kMs);

        const QString dir = QMWidgets::App::instance()->resourcesDir();
        const QVector<qint16> tick = REDerur::MetronomeSound::loadWav(dir + QStringLiteral("tick.wav"));
        const QVector<qint16> bell = REDerur::MetronomeSound::loadWav(dir + QStringLiteral("bell.wav"));
        QVERIFY(!tick.isEmpty() && !bell.isEmpty());
        // The stream's sample 0 is heard kLatency after the start.
        QVector<int> expected(f.stream.size());
        for (int beat = 2; beat <= 7; ++beat) {
            const QVector<qint16>& sound = beat == 5 ? bell : tick;
            const qint64 at = (beat * kInterval - kLatency) * 44100 / 1000000000LL;
            for (int i = 0; i < sound.size() && at + i < expected.size(); ++i)
                expected[int(at + i)] += sound[i] * 50 / 100;
        }
        int wrong = 0;
        for (int i = 0; i < expected.size(); ++i)
            wrong += f.stream[i] != qint16(qBound(-32768, expected[i], 32767));
        QCOMPARE(wrong, 0);

        QCOMPARE(f.record(5, [&] { f.metronome.slotTick(); }),
                 words("right 2 tick,left 3 tick,accent 0 bell,left 1 tick,right 2 tick"));
    }

    void faceWaitsForItsBeat_data()
    {
        QTest::addColumn<int>("earlyMs");
        QTest::newRow("tick on its grid point") << 0;
        QTest::newRow("tick 40 ms early") << 40;
    }

    // The face and the lamp change when the stream plays their beat, not
    // when the tick comes.
    void faceWaitsForItsBeat()
    {
        QFETCH(int, earlyMs);
        Fixture f;
        f.ticks(2);
        f.clock = kStart + 3 * kInterval - earlyMs * kMs;
        f.runStream(f.clock + kLatency);
        QElapsedTimer elapsed;
        elapsed.start();
        QSignalSpy sounds(&f.metronome, &Metronome::soundStarted);
        f.metronome.slotTick();
        QCOMPARE(sounds.size(), 1);
        QCOMPARE(f.metronome.schedule()->placement(3).heardAt, kStart + 3 * kInterval);
        if (earlyMs > 0) {
            QCOMPARE(f.faceName(), QStringLiteral("left"));
            QCOMPARE(f.litLamp(), QStringLiteral("1"));
        }
        QTRY_COMPARE(f.faceName(), QStringLiteral("right"));
        QCOMPARE(f.litLamp(), QStringLiteral("2"));
        QVERIFY(elapsed.elapsed() >= earlyMs - 1);
    }

    // A beat the stream passed before it could place it (the stream started
    // late) is not reported as sounding; its face shows at once.
    void beatThatCannotBePlacedIsNotReported()
    {
        Fixture f(false);
        f.chooseBeats(0);
        f.heard = kStart + kInterval + 60 * kMs;
        f.clock = kStart + kInterval;
        f.runStream(f.clock + kLatency);
        QCOMPARE(f.record(1, [&] { f.metronome.slotTick(); }), words("right - -"));
        f.beat = 1;
        QCOMPARE(f.ticks(1), words("left - tick"));
    }

    void visibleTickOffHidesTheLamps()
    {
        Fixture f;
        f.metronome.show();
        QVERIFY(f.metronome.beats()->isVisible());
        f.button("VisibleTickButton")->click();
        QVERIFY(!f.metronome.beats()->isVisible());
        f.button("VisibleTickButton")->click();
        QVERIFY(f.metronome.beats()->isVisible());
    }

    // A toggle after the last beat of a bar shows the accent without its bell
    // and starts the bar again with a silent beat.
    void toggleAfterTheLastBeatOfABar()
    {
        Fixture f;
        f.ticks(4);
        QCOMPARE(f.record(1, [&] { f.button("VisibleTickButton")->click(); }), words("closed 0 -"));
        QCOMPARE(f.ticks(2), words("closed 0 -,closed 1 tick"));
    }

    void refreshNeitherSoundsNorAdvances()
    {
        Fixture f;
        f.ticks(2);
        const QStringList toggles = f.record(4, [&] { f.button("AudiableTickButton")->click(); });
        // Each refresh lights the lamp of the coming beat and shows the face
        // of the last tick count.
        QCOMPARE(toggles, words("muteRight 2 -,right 2 -,muteRight 2 -,right 2 -"));
        QCOMPARE(f.ticks(3), words("right 2 tick,left 3 tick,accent 0 bell"));
    }

    void fewerBeatsPerBarMakeTheNextBeatAnAccent()
    {
        Fixture f;
        f.ticks(3);
        f.chooseBeats(2);
        QCOMPARE(f.ticks(2), words("accent 0 bell,right 1 tick"));
    }

    void interval_data()
    {
        QTest::addColumn<QString>("tempo");
        QTest::addColumn<int>("interval");
        QTest::newRow("38") << "38" << 1578;
        QTest::newRow("120") << "120" << 500;
        QTest::newRow("208") << "208" << 288;
        QTest::newRow("no number: 1000") << "x" << 60;
    }

    void interval()
    {
        QFETCH(QString, tempo);
        QFETCH(int, interval);
        Metronome metronome;
        QCOMPARE(metronome.timer()->interval(), 1578);
        QVERIFY(metronome.timer()->isActive());
        QCOMPARE(metronome.timer()->timerType(), Qt::PreciseTimer);

        metronome.controls()->findChild<QLabel*>(QStringLiteral("TempoLabel"))->setText(tempo);
        metronome.slotTickIntervalChanged(metronome.controls()->tempo());
        QCOMPARE(metronome.timer()->interval(), interval);
        QVERIFY(metronome.timer()->isActive());
        QVERIFY(!metronome.timer()->isSingleShot());
    }

    void tempoButtonsSetTheInterval()
    {
        Metronome metronome;
        metronome.controls()->findChild<QPushButton*>(QStringLiteral("TempoIncButton"))->click();
        QCOMPARE(metronome.timer()->interval(), 60000 / 39);
    }

    void facesExistAndScaleToTheWidget()
    {
        Fixture f;
        const QList<QPixmap> faces = {f.metronome.baseEyesLeftPixmap(), f.metronome.eyesRightPixmap(),
                                      f.metronome.beatPixmap(), f.metronome.muteEyesLeftPixmap(),
                                      f.metronome.muteEyesRightPixmap(), f.metronome.muteBeatPixmap(),
                                      f.metronome.eyesClosedPixmap(), f.metronome.eyesClosedMutePixmap()};
        const double ratio = QMWidgets::App::instance()->devicePixelRatio();
        for (const QPixmap& face : faces) {
            QVERIFY(!face.isNull());
            QCOMPARE(face.height(), qRound(300 * ratio));
        }

        // A resize keeps the current face until the next beat replaces it.
        f.metronome.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.metronome));
        f.ticks(2);
        const QSize before = f.metronome.currentFace().size();
        f.metronome.resize(700, 500);
        QCOMPARE(f.metronome.currentFace().size(), before);
        QCOMPARE(f.metronome.baseEyesLeftPixmap().height(), qRound(500 * ratio));
        f.ticks(1);
        QCOMPARE(f.metronome.currentFace().height(), qRound(500 * ratio));
    }

    // On a wide panel the face stands in the middle, not against an edge;
    // also run at a pixel ratio of 2.
    void faceIsCentred()
    {
        Fixture f;
        f.metronome.resize(600, 300);
        f.metronome.controls()->hide();
        f.metronome.beats()->hide();
        f.ticks(2);
        const QImage image = f.metronome.grab().toImage();
        const int y = image.height() / 2;
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 40) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        QVERIFY(left > 0);
        QVERIFY2(qAbs((left + right) - image.width()) <= 4, qPrintable(QStringLiteral("%1..%2 of %3").arg(left).arg(right).arg(image.width())));
        QCOMPARE(qGray(image.pixel(2, y)), 0);
    }

    // Without the output stream every sound has a player, which goes once its
    // sound has ended.
    void playersAreReleased()
    {
        QList<QPointer<NativeAudioPlayer>> players;
        {
            Fixture f;
            f.metronome.useMediaPlayers();
            connect(&f.metronome, &Metronome::soundStarted, this,
                    [&](const QString&, NativeAudioPlayer* player) { players << player; });
            f.ticks(9);
            QCOMPARE(players.size(), 8);
            for (const QPointer<NativeAudioPlayer>& player : players)
                QVERIFY(player && !player->parent());
            // Only the next tick and the next bell wait with the metronome.
            QCOMPARE(f.metronome.findChildren<NativeAudioPlayer*>().size(), 2);
            for (NativeAudioPlayer* prepared : f.metronome.findChildren<NativeAudioPlayer*>())
                players << prepared;
        }
        for (const QPointer<NativeAudioPlayer>& player : players)
            QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 10000);
    }

    // A file that is missing or unreadable is no sound for the output stream;
    // its player never reaches the end of its sound and goes when it fails.
    void playersOfBadFilesAreReleased()
    {
        QTemporaryDir dir;
        QDir(dir.path()).mkpath(QStringLiteral("Resources"));
        QFile garbage(dir.filePath(QStringLiteral("Resources/tick.wav")));
        QVERIFY(garbage.open(QIODevice::WriteOnly));
        garbage.write("not a sound");
        garbage.close();
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir.path());

        QList<QPointer<NativeAudioPlayer>> players;
        {
            Fixture f;
            connect(&f.metronome, &Metronome::soundStarted, this,
                    [&](const QString&, NativeAudioPlayer* player) { players << player; });
            for (int i = 0; i < 6; ++i) {
                f.metronome.slotTick();
                QTest::qWait(50);
            }
            QCOMPARE(players.size(), 5);
            for (const QPointer<NativeAudioPlayer>& player : players)
                QTRY_VERIFY_WITH_TIMEOUT(player.isNull(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(f.metronome.findChildren<NativeAudioPlayer*>().size(), 0, 10000);
        }
        QDir::setCurrent(previous);
    }

    void page()
    {
        REDerur::MetronomeMainPage page;
        QCOMPARE(page.objectName(), QStringLiteral("MetronomeMainPage"));
        QVERIFY(page.minimumSize().width() >= 200 && page.minimumSize().height() >= 200);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(page.width() >= 200 && page.height() >= 200);
        QVERIFY(page.menuBar());
        QVERIFY(!page.menuBar()->findChild<QPushButton*>(QStringLiteral("RateButton"))->isVisible());
        QVERIFY(page.metronome()->isVisible());
        QVERIFY(page.menuBar()->geometry().bottom() < page.metronome()->geometry().top());
        QVERIFY(page.metronome()->timer()->isActive());
    }
};

ARPELIO_TEST_MAIN(tst_Metronome)
#include "tst_Metronome.moc"
