#include "TestMain.h"

#include "PitchMeasure.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace SampleSynthTest;

namespace {

constexpr int kRate = 44100;
constexpr double kToleranceCents = 1.0;

const int kPitches[] = {415, 430, 435, 439, 440, 442, 443, 445, 452, 460};

// The strings the tuner pages sound, by sample prefix. Bowed strings and
// the basses sustain; the plucked ones die away as they do on a chord page.
const struct {
    const char* prefix;
    QStringList notes;
    bool sustained;
} kStrings[] = {
    {"violine", {"C3", "G3", "D4", "A4", "E5"}, true},
    {"cello", {"C2", "G2", "D3", "A3"}, true},
    {"doublebass", {"E1", "A1", "D2", "G2"}, true},
    {"guitar", {"E2", "A2", "D3", "G3", "B3", "E4"}, false},
    {"bassguitar", {"B0", "E1", "A1", "D2", "G2"}, true},
    {"ukulele", {"G4", "C4", "E4", "A4"}, false},
    {"banjo", {"G4", "D3", "G3", "B3", "D4"}, false},
    {"balalaika", {"E4", "A4"}, false},
    {"mandolin", {"G3", "D4", "A4", "E5"}, false},
    {"dombra", {"D3", "G3"}, false},
};

// Equal temperament from A4 = pitch, for a natural note name like "E1".
double targetFrequency(const QString& note, int pitch)
{
    static const QString letters = QStringLiteral("C D EF G A B");
    const int midi = (note.at(1).digitValue() + 1) * 12 + letters.indexOf(note.at(0));
    return pitch * std::pow(2.0, (midi - 69) / 12.0);
}

// Level of the partial k times the fundamental in a Hann-windowed span.
double partialLevel(const std::vector<float>& x, double from, double seconds, double frequency)
{
    const size_t start = size_t(from * kRate);
    const size_t length = std::min(size_t(seconds * kRate), x.size() - std::min(x.size(), start));
    std::vector<double> segment(length);
    for (size_t i = 0; i < length; ++i)
        segment[i] = x[start + i] * (0.5 - 0.5 * std::cos(2.0 * M_PI * i / (length - 1)));
    return magnitudeAt(segment, frequency);
}

} // namespace

class TestTunerSamples : public QObject
{
    Q_OBJECT

private slots:
    void everyStringAtEveryPitch();
    void inTune_data();
    void inTune();
    void cleanupTestCase();

private:
    double m_worstCents = 0.0;
    QString m_worstFile;
};

void TestTunerSamples::everyStringAtEveryPitch()
{
    QSet<QString> files;
    for (int pitch : kPitches)
        for (const auto& strings : kStrings)
            for (const QString& note : strings.notes)
                files.insert(QStringLiteral("%1_%2_%3.mp3").arg(QLatin1String(strings.prefix)).arg(pitch).arg(note));
    QCOMPARE(files.size(), 410);
}

void TestTunerSamples::inTune_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("frequency");
    QTest::addColumn<bool>("sustained");
    for (int pitch : kPitches)
        for (const auto& strings : kStrings)
            for (const QString& note : strings.notes) {
                const QString file = QStringLiteral("%1_%2_%3.mp3").arg(QLatin1String(strings.prefix)).arg(pitch).arg(note);
                QTest::newRow(qPrintable(file)) << file << targetFrequency(note, pitch) << strings.sustained;
            }
}

// The built file, decoded, sounds its string in tune to a cent, with a clear
// fundamental; a sustained one has it as its strongest partial and holds it
// long enough to tune by.
void TestTunerSamples::inTune()
{
    QFETCH(QString, file);
    QFETCH(double, frequency);
    QFETCH(bool, sustained);

    std::vector<float> pcm;
    int rate = 0;
    int channels = 0;
    QVERIFY2(decodeMp3(QStringLiteral(ARPELIO_LAME), QMWidgets::App::instance()->resourcesDir() + file, &pcm, &rate, &channels),
             qPrintable(file));
    QCOMPARE(rate, kRate);
    QCOMPARE(channels, 1);
    QVERIFY2(pcm.size() >= size_t((sustained ? 2.8 : 2.0) * kRate), qPrintable(QString::number(pcm.size())));

    const double deviation = cents(fundamental(pcm, 0.2, 1.5), frequency);
    if (std::fabs(deviation) > std::fabs(m_worstCents)) {
        m_worstCents = deviation;
        m_worstFile = file;
    }
    QVERIFY2(std::fabs(deviation) < kToleranceCents, qPrintable(QStringLiteral("%1 cents").arg(deviation)));

    const double first = partialLevel(pcm, 0.2, 0.5, frequency);
    const double headroom = sustained ? 1.0 : 2.0; // 0 or 6 dB
    for (int k = 2; k <= 8; ++k) {
        const double level = partialLevel(pcm, 0.2, 0.5, k * frequency);
        QVERIFY2(level < headroom * first, qPrintable(QStringLiteral("partial %1: %2 dB").arg(k).arg(20.0 * std::log10(level / first))));
    }
    if (sustained) {
        // Still sounding strongly after two seconds.
        const double later = partialLevel(pcm, 1.5, 0.5, frequency);
        QVERIFY2(later > 0.25 * first, qPrintable(QStringLiteral("%1 dB").arg(20.0 * std::log10(later / first))));
    }
}

void TestTunerSamples::cleanupTestCase()
{
    if (!m_worstFile.isEmpty())
        qInfo("worst pitch deviation: %+.3f cents (%s)", m_worstCents, qPrintable(m_worstFile));
}

ARPELIO_TEST_MAIN(TestTunerSamples)
#include "tst_TunerSamples.moc"
