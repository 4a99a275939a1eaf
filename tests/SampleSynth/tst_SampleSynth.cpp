/*
 * Tests the note synthesiser and the MP3 samples built from it. It checks note naming and file
 * naming, that the expected files exist in the resources directory and look like MP3, that each
 * rendered note has the right length, level and pitch, that chords summed from rendered notes stay
 * below full scale, and that each built file decodes with the lame program back to the same note.
 * The notesInTune rows record the worst pitch deviation in the fixture's members, and
 * cleanupTestCase reports it once all rows have run.
 */
#include "TestMain.h"

#include "PitchMeasure.h"

#include "REDerur/_generators/SampleSynth/Mp3Encoder.h"
#include "REDerur/_generators/SampleSynth/SampleTable.h"
#include "REDerur/_generators/SampleSynth/Synth.h"

#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace SampleSynth;
using namespace SampleSynthTest;

Q_DECLARE_METATYPE(SampleSynth::Timbre)

namespace {

// One cent, the pitch tolerance for both the rendered and the decoded notes.
constexpr double kToleranceCents = 1.0;

float peakOf(const std::vector<float>& x)
{
    float peak = 0.0f;
    for (float s : x)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

const SampleJob* findJob(const QString& fileName)
{
    // Built once on first call and kept for the program's life, so the returned pointers stay
    // valid. The search is linear, the first match wins, and an unknown name gives nullptr.
    static const std::vector<SampleJob> jobs = sampleJobs();
    for (const SampleJob& job : jobs)
        if (fileName == QString::fromStdString(job.fileName))
            return &job;
    return nullptr;
}

QString resourcesDir()
{
    return QMWidgets::App::instance()->resourcesDir();
}

} // namespace

class TestSampleSynth : public QObject
{
    Q_OBJECT

private slots:
    void noteNames_data();
    void noteNames();
    void pageSamplesExist_data();
    void pageSamplesExist();
    void tableSamplesExist();
    void notesInTune_data();
    void notesInTune();
    void chordsDoNotClip_data();
    void chordsDoNotClip();
    void mp3DecodesToTheNote_data();
    void mp3DecodesToTheNote();
    void encodingIsReproducible();
    void cleanupTestCase();

private:
    // Signed deviation of largest magnitude seen by notesInTune, with m_worstNote naming its file;
    // mp3DecodesToTheNote does not update them.
    double m_worstCents = 0.0;
    QString m_worstNote;
};

void TestSampleSynth::noteNames_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("referencePitch");
    QTest::addColumn<QString>("note");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fileName");

    // A "d" after the letter marks a sharp, and numbering puts A4 at 69 and C4 at 60, so Fd3 is F
    // sharp 3 = 54.
    QTest::newRow("sharp") << "banjo" << 440 << "Fd3" << 54 << "banjo_440_Fd3.mp3";
    QTest::newRow("middle C sharp") << "banjo" << 440 << "Cd4" << 61 << "banjo_440_Cd4.mp3";
    QTest::newRow("low E") << "guitar" << 440 << "E2" << 40 << "guitar_440_E2.mp3";
    QTest::newRow("B below middle C") << "piano" << 440 << "B3" << 59 << "piano_440_B3.mp3";
    QTest::newRow("middle C") << "piano" << 440 << "C4" << 60 << "piano_440_C4.mp3";
    QTest::newRow("A4") << "piano" << 440 << "A4" << 69 << "piano_440_A4.mp3";
    QTest::newRow("lowest bass") << "bass" << 440 << "E1" << 28 << "bass_440_E1.mp3";
    QTest::newRow("other pitch") << "guitar" << 415 << "E2" << 40 << "guitar_415_E2.mp3";
}

void TestSampleSynth::noteNames()
{
    QFETCH(QString, prefix);
    QFETCH(int, referencePitch);
    QFETCH(QString, note);
    QFETCH(int, number);
    QFETCH(QString, fileName);

    // Name to number and back must round-trip, and the file name joins prefix, reference pitch and
    // note name.
    QCOMPARE(noteNumber(note.toStdString()), number);
    QCOMPARE(QString::fromStdString(noteName(number)), note);
    QCOMPARE(QString::fromStdString(sampleFileName(prefix.toUtf8().constData(), referencePitch, number)), fileName);
    QCOMPARE(noteFrequency(69, referencePitch), double(referencePitch));
    // Each semitone away from A4 must be exactly 100 cents from 440 Hz, to within 1e-9.
    QVERIFY(std::fabs(cents(noteFrequency(number, 440.0), 440.0) - (number - 69) * 100.0) < 1e-9);
    // Rejected: a letter outside C to B, flats, '#', lower case, a missing octave, a doubled sharp
    // and a two-digit octave.
    for (const char* bad : {"H4", "Db4", "C#4", "c4", "C", "Cd", "Cdd4", "C10"})
        QCOMPARE(noteNumber(bad), -1);
}

void TestSampleSynth::pageSamplesExist_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("lowest");
    QTest::addColumn<QString>("highest");
    QTest::addColumn<int>("count");

    QTest::newRow("banjo") << "banjo" << "D3" << "Fd5" << 29;
    QTest::newRow("balalaika") << "balalaika" << "E4" << "Fd5" << 15;
    QTest::newRow("guitar") << "guitar" << "E2" << "C5" << 33;
    QTest::newRow("ukulele") << "ukulele" << "C4" << "F5" << 18;
    QTest::newRow("mandolin") << "mandolin" << "G3" << "C6" << 30;
    QTest::newRow("piano") << "piano" << "C3" << "B4" << 24;
    QTest::newRow("bass") << "bass" << "E1" << "Dd3" << 24;
    QTest::newRow("bass in high positions") << "bass" << "E1" << "Gd3" << 29;
}

void TestSampleSynth::pageSamplesExist()
{
    QFETCH(QString, prefix);
    QFETCH(QString, lowest);
    QFETCH(QString, highest);
    QFETCH(int, count);

    const int low = noteNumber(lowest.toStdString());
    const int high = noteNumber(highest.toStdString());
    // Guards the table itself: D3 is 50 and Fd5 is 78, so 78 - 50 + 1 = 29 for the banjo.
    QCOMPARE(high - low + 1, count);
    for (int note = low; note <= high; ++note) {
        // Only the A = 440 files are checked here.
        const QString name = QString::fromStdString(sampleFileName(prefix.toUtf8().constData(), 440, note));
        QFile file(resourcesDir() + name);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
        const QByteArray head = file.read(3);
        // A frame header or the ID3 tag that may precede it.
        const bool mp3 = head.startsWith("ID3") || (head.size() == 3 && uchar(head[0]) == 0xff && (uchar(head[1]) & 0xe0) == 0xe0);
        QVERIFY2(mp3, qPrintable(name));
        // More than 10000 bytes, so a truncated or near-empty file fails.
        QVERIFY2(file.size() > 10000, qPrintable(name));
    }
}

void TestSampleSynth::tableSamplesExist()
{
    const std::vector<SampleJob> jobs = sampleJobs();
    QVERIFY(!jobs.empty());
    for (const SampleJob& job : jobs) {
        const QString name = QString::fromStdString(job.fileName);
        QVERIFY2(QFile::exists(resourcesDir() + name), qPrintable(name));
    }
}

void TestSampleSynth::notesInTune_data()
{
    QTest::addColumn<int>("job");
    const std::vector<SampleJob> jobs = sampleJobs();
    for (size_t i = 0; i < jobs.size(); ++i)
        QTest::newRow(jobs[i].fileName.c_str()) << int(i);
}

void TestSampleSynth::notesInTune()
{
    QFETCH(int, job);
    // The row's index must select the same job as in notesInTune_data.
    const SampleJob note = sampleJobs()[size_t(job)];
    const std::vector<float> pcm = renderNote(note.timbre, note.frequency);

    // 2 to 3 seconds, from silence to silence, at the common level.
    QVERIFY(pcm.size() >= size_t(2 * kSampleRate) && pcm.size() <= size_t(3 * kSampleRate));
    QCOMPARE(pcm.front(), 0.0f);
    QCOMPARE(pcm.back(), 0.0f);
    QVERIFY(std::all_of(pcm.begin(), pcm.end(), [](float s) { return std::isfinite(s); }));
    const float peak = peakOf(pcm);
    // At most kSamplePeak, with 0.01% slack for rounding, and above 90% of it.
    QVERIFY2(peak <= kSamplePeak * 1.0001f && peak > 0.9f * kSamplePeak, qPrintable(QString::number(peak)));
    // The tail has died away before the fade-out starts.
    const std::vector<float> tail(pcm.end() - kSampleRate / 2, pcm.end() - kSampleRate / 4);
    QVERIFY2(peakOf(tail) < 0.5f * kSamplePeak, qPrintable(QString::number(peakOf(tail))));

    // Checked from 0.1 s to within 50 cents, so a wrong octave or semitone fails here, before the
    // fine measurement.
    const double rough = roughPitch(pcm, size_t(0.1 * kSampleRate));
    QVERIFY2(std::fabs(cents(rough, note.frequency)) < 50.0, qPrintable(QStringLiteral("rough pitch %1 Hz").arg(rough)));
    const double measured = fundamental(pcm);
    const double deviation = cents(measured, note.frequency);
    // Recorded before the tolerance check, so a failing row also shows up in the final report.
    if (std::fabs(deviation) > std::fabs(m_worstCents)) {
        m_worstCents = deviation;
        m_worstNote = QString::fromStdString(note.fileName);
    }
    QVERIFY2(std::fabs(deviation) < kToleranceCents,
             qPrintable(QStringLiteral("%1 Hz for %2 Hz: %3 cents").arg(measured).arg(note.frequency).arg(deviation)));
}

void TestSampleSynth::chordsDoNotClip_data()
{
    QTest::addColumn<QStringList>("files");

    QTest::newRow("guitar E") << QStringList{"guitar_440_E2.mp3", "guitar_440_B2.mp3", "guitar_440_E3.mp3",
                                             "guitar_440_Gd3.mp3", "guitar_440_B3.mp3", "guitar_440_E4.mp3"};
    QTest::newRow("guitar G") << QStringList{"guitar_440_G2.mp3", "guitar_440_B2.mp3", "guitar_440_D3.mp3",
                                             "guitar_440_G3.mp3", "guitar_440_B3.mp3", "guitar_440_G4.mp3"};
    QTest::newRow("banjo G") << QStringList{"banjo_440_G4.mp3", "banjo_440_D3.mp3", "banjo_440_G3.mp3",
                                            "banjo_440_B3.mp3", "banjo_440_D4.mp3"};
    QTest::newRow("balalaika, one note twice") << QStringList{"balalaika_440_E4.mp3", "balalaika_440_E4.mp3", "balalaika_440_A4.mp3"};
    QTest::newRow("piano A 9") << QStringList{"piano_440_A3.mp3", "piano_440_Cd4.mp3", "piano_440_E4.mp3",
                                              "piano_440_G4.mp3", "piano_440_B4.mp3"};
    QTest::newRow("bass G sus4, one note twice") << QStringList{"bass_440_B1.mp3", "bass_440_G2.mp3", "bass_440_G2.mp3"};
    QTest::newRow("bass A") << QStringList{"bass_440_E1.mp3", "bass_440_Cd2.mp3", "bass_440_E2.mp3", "bass_440_A2.mp3"};
    QTest::newRow("ukulele C") << QStringList{"ukulele_440_G4.mp3", "ukulele_440_C4.mp3", "ukulele_440_E4.mp3", "ukulele_440_C5.mp3"};
    QTest::newRow("mandolin G") << QStringList{"mandolin_440_G3.mp3", "mandolin_440_D4.mp3", "mandolin_440_B4.mp3", "mandolin_440_G5.mp3"};
    // Six unisons: the worst case the common level allows for.
    const QString lowE = QStringLiteral("guitar_440_E2.mp3");
    // Six copies add in phase, so the sum's peak is six times one note's, which requires that
    // note's peak to stay under 1/6.
    QTest::newRow("six unisons") << QStringList{lowE, lowE, lowE, lowE, lowE, lowE};
}

void TestSampleSynth::chordsDoNotClip()
{
    QFETCH(QStringList, files);
    std::vector<float> sum;
    for (const QString& name : files) {
        const SampleJob* job = findJob(name);
        QVERIFY2(job, qPrintable(name));
        const std::vector<float> pcm = renderNote(job->timbre, job->frequency);
        // Grows the sum to the longest note, padding with zeros, so notes of different lengths add
        // up.
        sum.resize(std::max(sum.size(), pcm.size()), 0.0f);
        for (size_t i = 0; i < pcm.size(); ++i)
            sum[i] += pcm[i];
    }
    // Below 1.0, full scale.
    QVERIFY2(peakOf(sum) < 1.0f, qPrintable(QString::number(peakOf(sum))));
}

// Every file of the pages' and boards' rows (the tuners' have a test of
// their own).
void TestSampleSynth::mp3DecodesToTheNote_data()
{
    QTest::addColumn<QString>("file");
    // Rows sharing a file name are added once.
    QSet<QString> done;
    for (const SampleRow& row : sampleTable()) {
        // Inclusive of both ends of each row's range.
        for (int note = noteNumber(row.lowNote); note <= noteNumber(row.highNote); ++note) {
            const QString name = QString::fromStdString(sampleFileName(row.prefix, row.referencePitch, note));
            if (!done.contains(name))
                QTest::newRow(qPrintable(name)) << name;
            done.insert(name);
        }
    }
}

// The built file, decoded, is the synthesised note: same rate, channels,
// length, pitch and level.
void TestSampleSynth::mp3DecodesToTheNote()
{
    QFETCH(QString, file);
    const SampleJob* job = findJob(file);
    QVERIFY(job);
    const std::vector<float> pcm = renderNote(job->timbre, job->frequency);

    // The directory and the decoded WAV are removed when it goes out of scope.
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("decoded.wav"));
    QProcess lame;
    lame.start(QStringLiteral(ARPELIO_LAME), {QStringLiteral("--decode"), QStringLiteral("--silent"), resourcesDir() + file, wav});
    // Fails if lame runs longer than 30 seconds.
    QVERIFY(lame.waitForFinished(30000));
    QCOMPARE(lame.exitStatus(), QProcess::NormalExit);
    QCOMPARE(lame.exitCode(), 0);

    std::vector<float> decoded;
    int rate = 0;
    int channels = 0;
    QVERIFY(readWav(wav, &decoded, &rate, &channels));
    QCOMPARE(rate, kSampleRate);
    QCOMPARE(channels, 1);
    // Length may differ by up to 1152 samples, one MPEG-1 Layer III frame.
    QVERIFY2(std::abs(int(decoded.size()) - int(pcm.size())) <= 1152,
             qPrintable(QStringLiteral("%1 samples for %2").arg(decoded.size()).arg(pcm.size())));
    // Allows 20% of overshoot above the synthesis level from the lossy encoding.
    QVERIFY(peakOf(decoded) < 1.2f * kSamplePeak);
    const double deviation = cents(fundamental(decoded), job->frequency);
    QVERIFY2(std::fabs(deviation) < kToleranceCents, qPrintable(QString::number(deviation)));
}

// Rendering and encoding again gives the very bytes the build wrote.
void TestSampleSynth::encodingIsReproducible()
{
    const SampleJob* job = findJob(QStringLiteral("mandolin_440_A4.mp3"));
    QVERIFY(job);
    QTemporaryDir dir;
    std::string error;
    const std::string path = dir.filePath(QStringLiteral("again.mp3")).toStdString();
    // Renders again and encodes to a fresh path.
    QVERIFY2(encodeMp3(ARPELIO_LAME, renderNote(job->timbre, job->frequency), path, &error), error.c_str());
    // Neither intermediate file may remain next to the output once encodeMp3 returns.
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("again.mp3.tmp"))));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("again.mp3.wav.tmp"))));

    QFile again(QString::fromStdString(path));
    QFile built(resourcesDir() + QString::fromStdString(job->fileName));
    QVERIFY(again.open(QIODevice::ReadOnly));
    QVERIFY(built.open(QIODevice::ReadOnly));
    // Byte-for-byte equal to the built file.
    QVERIFY(again.readAll() == built.readAll());

    // A lame path that cannot exist must make encodeMp3 fail and fill in the error text.
    QVERIFY(!encodeMp3("/nonexistent/lame", {0.0f}, path, &error));
    QVERIFY(!error.empty());
}

void TestSampleSynth::cleanupTestCase()
{
    // Empty when no notesInTune row ran, so nothing is printed; %+ shows the sign of the
    // deviation.
    if (!m_worstNote.isEmpty())
        qInfo("worst pitch deviation: %+.2f cents (%s)", m_worstCents, qPrintable(m_worstNote));
}

ARPELIO_TEST_MAIN(TestSampleSynth)
#include "tst_SampleSynth.moc"
