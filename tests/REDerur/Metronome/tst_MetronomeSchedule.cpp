#include "TestMain.h"

#include "REDerur/Metronome/MetronomeSchedule.h"

#include <cmath>

using REDerur::MetronomeSchedule;

namespace {

constexpr int kRate = MetronomeSchedule::kRate;
constexpr qint64 kMs = 1000000;
constexpr int kBlock = 441; // 10 ms, as the output reads

// Distinct short sounds, told apart in the stream by their first sample.
const QVector<qint16> kTickSound(40, 2000);
const QVector<qint16> kBellSound(60, 4000);

// An output stream read by hand: block after block, each heard `latency`
// after the moment it is read, the read itself `lateness` late.
struct Stream
{
    explicit Stream(MetronomeSchedule& schedule, qint64 startNs)
        : schedule(schedule)
        , heard(startNs)
    {
    }

    // Reads until the stream has been heard up to untilNs.
    void runTo(qint64 untilNs, const std::function<qint64(int)>& lateness = {})
    {
        while (heard < untilNs) {
            QVector<qint16> block(kBlock);
            const qint64 told = heard + (lateness ? lateness(reads) : 0);
            schedule.mix(block.data(), kBlock, told);
            samples += block;
            heard += 10 * kMs;
            ++reads;
        }
    }

    // Onsets of sounds: (sample, level of the first sample), where a sound
    // starts after silence.
    QVector<QPair<qint64, int>> onsets() const
    {
        QVector<QPair<qint64, int>> found;
        for (int i = 0; i < samples.size(); ++i) {
            if (samples[i] != 0 && (i == 0 || samples[i - 1] == 0))
                found.append({i, samples[i]});
        }
        return found;
    }

    MetronomeSchedule& schedule;
    qint64 heard;
    int reads = 0;
    QVector<qint16> samples;
};

} // namespace

class tst_MetronomeSchedule : public QObject
{
    Q_OBJECT

private slots:
    void soundOf_data()
    {
        QTest::addColumn<int>("barPosition");
        QTest::addColumn<int>("beatsPerBar");
        QTest::addColumn<QString>("expected");
        // t: tick, B: bell, -: silence; beat offsets 0, 1, 2, ...
        QTest::newRow("start of 4/4") << 0 << 4 << "-tttBtttBt";
        QTest::newRow("mid 3/4") << 2 << 3 << "tBttBttB";
        QTest::newRow("beyond a shortened bar") << 4 << 2 << "BtBtB";
        QTest::newRow("no accent") << 0 << 0 << "tttt";
    }

    // The coming beats sound as the metronome's own beats would.
    void soundOf()
    {
        QFETCH(int, barPosition);
        QFETCH(int, beatsPerBar);
        QFETCH(QString, expected);
        QString course;
        for (int offset = 0; offset < expected.size(); ++offset) {
            const MetronomeSchedule::Sound sound = MetronomeSchedule::soundOf(barPosition, offset, beatsPerBar);
            course += sound == MetronomeSchedule::Bell ? 'B' : sound == MetronomeSchedule::Tick ? 't' : '-';
        }
        QCOMPARE(course, expected);
    }

    void exactGrid_data()
    {
        QTest::addColumn<int>("bpm");
        QTest::addColumn<int>("latenessMs");
        QTest::newRow("208, reads on time") << 208 << 0;
        QTest::newRow("208, reads up to 15 ms late") << 208 << 15;
        QTest::newRow("40, reads up to 6 ms late") << 40 << 6;
        QTest::newRow("38") << 38 << 3;
    }

    // Every beat lands at the sample heard at its grid point of the exact
    // interval (60 / bpm s), to a sample, for minutes, whatever the reads'
    // scatter; the pattern's accents fall where they belong.
    void exactGrid()
    {
        QFETCH(int, bpm);
        QFETCH(int, latenessMs);
        MetronomeSchedule schedule;
        schedule.setSamples(MetronomeSchedule::Tick, kTickSound);
        schedule.setSamples(MetronomeSchedule::Bell, kBellSound);
        const qint64 start = 1000 * kMs;
        const qint64 interval = 60000 * kMs / bpm;
        Stream stream(schedule, start + 37 * kMs);
        schedule.setGrid(start, interval);
        schedule.setPattern(1, 0, 4, true);
        // Late reads come in a pseudo-random scatter, now and then one on time.
        stream.runTo(start + 180 * 1000 * kMs,
                     [&](int read) { return read % 7 == 0 ? 0 : (read * 7919 % 1000) * latenessMs * kMs / 1000; });

        const QVector<QPair<qint64, int>> onsets = stream.onsets();
        const qint64 beats = 180 * bpm / 60;
        // Beat 1 starts the bar silently; 5, 9, ... are accents.
        QCOMPARE(onsets.size(), int(beats - 1));
        for (int i = 0; i < onsets.size(); ++i) {
            const qint64 beat = i + 2;
            const double exact = double(beat * interval - 37 * kMs) * kRate / 1e9;
            QVERIFY2(std::fabs(onsets[i].first - exact) <= 0.5,
                     qPrintable(QStringLiteral("beat %1 at %2, grid %3").arg(beat).arg(onsets[i].first).arg(exact)));
            QCOMPARE(onsets[i].second, (beat - 1) % 4 == 0 ? 2000 : 1000);
        }
        const MetronomeSchedule::Placement last = schedule.placement(beats);
        QVERIFY(qAbs(last.heardAt - (start + beats * interval)) <= 1000000000LL / kRate / 2 + 1);
        QCOMPARE(last.sound, (beats - 1) % 4 == 0 ? MetronomeSchedule::Bell : MetronomeSchedule::Tick);
    }

    // The GUI side may come to its beats late or not at all: the stream
    // sounds them from the pattern, and a change of the pattern holds from
    // the beat it names on.
    void beatsSoundWithoutTheGuiThread()
    {
        MetronomeSchedule schedule;
        schedule.setSamples(MetronomeSchedule::Tick, kTickSound);
        schedule.setSamples(MetronomeSchedule::Bell, kBellSound);
        const qint64 start = 0;
        Stream stream(schedule, start);
        schedule.setGrid(start, 100 * kMs);
        schedule.setPattern(1, 0, 3, true);
        stream.runTo(650 * kMs);
        // Beat 4 is the bell; the "GUI" then mutes from beat 7 on.
        QCOMPARE(schedule.placement(4).sound, MetronomeSchedule::Bell);
        QCOMPARE(schedule.placement(4).heardAt, 400 * kMs);
        schedule.setPattern(7, 0, 3, false);
        stream.runTo(1050 * kMs);
        QString course;
        for (int beat = 1; beat <= 10; ++beat) {
            const MetronomeSchedule::Sound sound = schedule.placement(beat).sound;
            course += sound == MetronomeSchedule::Bell ? 'B' : sound == MetronomeSchedule::Tick ? 't' : '-';
        }
        QCOMPARE(course, QStringLiteral("-ttBtt----"));
        QCOMPARE(stream.onsets().size(), 5);
    }

    // A beat the stream has passed before it could place it (the stream read
    // for the first time after it) is silent and says so; one passed by a
    // little sounds at once and tells when.
    void beatsThatCannotBePlaced()
    {
        MetronomeSchedule schedule;
        schedule.setSamples(MetronomeSchedule::Tick, kTickSound);
        schedule.setGrid(0, 100 * kMs);
        schedule.setPattern(1, 0, 0, true);
        QCOMPARE(schedule.placement(1).heardAt, -1);
        QCOMPARE(schedule.placement(1).sound, MetronomeSchedule::Silence);

        Stream stream(schedule, 220 * kMs);
        stream.runTo(400 * kMs);
        QCOMPARE(schedule.placement(1).sound, MetronomeSchedule::Silence);
        QCOMPARE(schedule.placement(2).sound, MetronomeSchedule::Tick);
        QCOMPARE(schedule.placement(2).heardAt, 220 * kMs);
        QCOMPARE(schedule.placement(3).heardAt, 300 * kMs);
        // Not mixed yet: where it will be.
        QCOMPARE(schedule.placement(5).sound, MetronomeSchedule::Tick);
        QCOMPARE(schedule.placement(5).heardAt, 500 * kMs);
        QCOMPARE(stream.onsets().first().first, 0);

        // No bell loaded: a bell beat is silent.
        schedule.setPattern(5, 0, 2, true);
        stream.runTo(800 * kMs);
        QCOMPARE(schedule.placement(6).sound, MetronomeSchedule::Tick);
        QCOMPARE(schedule.placement(7).sound, MetronomeSchedule::Silence);
    }

    void followsAStreamThatBroke_data()
    {
        QTest::addColumn<int>("shiftMs");
        QTest::addColumn<bool>("broke");
        QTest::addColumn<int>("heardMs"); // beat 3 (at 1500 ms) in the stream's own count
        QTest::newRow("estimates wander, the place is kept") << 20 << false << 1500;
        QTest::newRow("the stream ran dry") << 20 << true << 1480;
        QTest::newRow("estimates part far and stay") << 50 << false << 1450;
    }

    // The beats keep their place in the stream while the estimates wander;
    // they follow the stream once it broke or truly moved.
    void followsAStreamThatBroke()
    {
        QFETCH(int, shiftMs);
        QFETCH(bool, broke);
        QFETCH(int, heardMs);
        MetronomeSchedule schedule;
        schedule.setSamples(MetronomeSchedule::Tick, kTickSound);
        schedule.setGrid(0, 500 * kMs);
        schedule.setPattern(1, 0, 0, true);
        Stream stream(schedule, 0);
        stream.runTo(1200 * kMs);
        if (broke)
            schedule.resync();
        // From here on each sample is told to be heard later than before.
        stream.heard += shiftMs * kMs;
        stream.runTo(3000 * kMs);
        const QVector<QPair<qint64, int>> onsets = stream.onsets();
        QVERIFY(onsets.size() >= 5);
        QCOMPARE(onsets[0].first, qint64(500) * kRate / 1000);
        QCOMPARE(onsets[1].first, qint64(1000) * kRate / 1000);
        QCOMPARE(onsets[2].first, qint64(heardMs) * kRate / 1000);
        QCOMPARE(onsets[3].first - onsets[2].first, qint64(500) * kRate / 1000);
    }

    // Sounds overlap, each at its own level, clipped at full scale.
    void overlappingSoundsAreMixed()
    {
        MetronomeSchedule schedule;
        schedule.setSamples(MetronomeSchedule::Tick, QVector<qint16>(kRate, 32767));
        schedule.setGrid(0, 300 * kMs);
        schedule.setPattern(1, 0, 0, true);
        Stream stream(schedule, 0);
        stream.runTo(1000 * kMs);
        QCOMPARE(stream.samples.value(13229), qint16(0));
        QCOMPARE(stream.samples.value(13230), qint16(16383));
        QCOMPARE(stream.samples.value(26460), qint16(32766));
        QCOMPARE(stream.samples.value(39690), qint16(32767));
    }
};

ARPELIO_TEST_MAIN(tst_MetronomeSchedule)
#include "tst_MetronomeSchedule.moc"
