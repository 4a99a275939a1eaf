#include "TestMain.h"

#include "REDerur/Metronome/MetronomeSound.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

using REDerur::MetronomeSound;

namespace {

constexpr int kRate = 44100;

QByteArray wav(const QVector<qint16>& samples, int rate = kRate, int channels = 1, int bits = 16)
{
    QByteArray data(reinterpret_cast<const char*>(samples.constData()), samples.size() * 2);
    QByteArray bytes("RIFF");
    auto put32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) bytes.append(char((v >> (8 * i)) & 0xff)); };
    auto put16 = [&](quint16 v) { bytes.append(char(v & 0xff)); bytes.append(char(v >> 8)); };
    put32(quint32(36 + data.size()));
    bytes.append("WAVEfmt ");
    put32(16);
    put16(1);
    put16(quint16(channels));
    put32(quint32(rate));
    put32(quint32(rate * channels * bits / 8));
    put16(quint16(channels * bits / 8));
    put16(quint16(bits));
    bytes.append("data");
    put32(quint32(data.size()));
    return bytes + data;
}

// Reads count samples from the stream as the output would.
QVector<qint16> feed(MetronomeSound& sound, int count)
{
    QVector<qint16> samples(count);
    const qint64 got = sound.read(reinterpret_cast<char*>(samples.data()), count * 2);
    samples.resize(int(got / 2));
    return samples;
}

int firstSound(const QVector<qint16>& samples)
{
    const auto it = std::find_if(samples.begin(), samples.end(), [](qint16 s) { return s != 0; });
    return it == samples.end() ? -1 : int(it - samples.begin());
}

} // namespace

class tst_MetronomeSound : public QObject
{
    Q_OBJECT

private slots:
    void decodeWav_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QVector<qint16>>("expected");

        const QVector<qint16> ramp{0, 1000, 2000, 3000};
        QTest::newRow("mono at the stream's rate") << wav(ramp) << ramp;
        QTest::newRow("stereo, averaged") << wav({100, 300, -200, -400}, kRate, 2) << QVector<qint16>{200, -300};
        QTest::newRow("half the rate, interpolated") << wav({0, 1000}, kRate / 2) << QVector<qint16>{0, 500, 1000, 1000};
        QByteArray cut = wav(ramp);
        cut.chop(3);
        QTest::newRow("data cut short: the whole samples") << cut << QVector<qint16>{0, 1000};
        QTest::newRow("8-bit") << wav(ramp, kRate, 1, 8) << QVector<qint16>();
        QTest::newRow("six channels") << wav(ramp, kRate, 6) << QVector<qint16>();
        QTest::newRow("no RIFF") << QByteArray("ID3 not a wave at all, no") << QVector<qint16>();
        QByteArray huge = wav(ramp);
        huge[16] = char(0xff);
        huge[17] = char(0xff);
        huge[18] = char(0xff);
        huge[19] = char(0x7f);
        QTest::newRow("chunk longer than the file") << huge << QVector<qint16>();
        QTest::newRow("empty") << QByteArray() << QVector<qint16>();
    }

    void decodeWav()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QVector<qint16>, expected);
        QCOMPARE(MetronomeSound::decodeWav(bytes, kRate), expected);
    }

    // A sound lands at the stream sample that the stream asks for the given
    // moment plus the scheduling delay later; one given too late sounds at
    // the next sample handed out; sounds overlap.
    void placesSoundsOnTheStreamsClock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("click.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(wav({10000, 10000, 10000, 10000}));
        file.close();

        MetronomeSound sound;
        QVERIFY(sound.load(path));
        QVERIFY(!sound.load(dir.filePath(QStringLiteral("missing.wav"))));
        QVERIFY(sound.open(QIODevice::ReadOnly | QIODevice::Unbuffered));

        // 441 samples asked for at t: sample 0 stands for t - 10 ms.
        feed(sound, 441);
        const qint64 t = MetronomeSound::now();
        sound.play(path, t);
        const QVector<qint16> next = feed(sound, 4000);
        const int at = firstSound(next) + 441;
        // 40 ms later than t, and t is 10 ms after sample 0.
        QVERIFY2(qAbs(at - 2205) <= 3, qPrintable(QString::number(at)));
        QCOMPARE(next.mid(at - 441, 4), QVector<qint16>(4, 5000));

        // Moments 100 ms apart land 4410 samples apart, whatever the feeds
        // in between told.
        const qint64 later = MetronomeSound::now() + 50000000LL;
        sound.play(path, later);
        feed(sound, 300);
        sound.play(path, later + 100000000LL);
        const QVector<qint16> pair = feed(sound, 16000);
        const int first = firstSound(pair);
        const int second = firstSound(pair.mid(first + 4)) + first + 4;
        QVERIFY(first >= 0 && second > first + 4);
        QCOMPARE(second - first, 4410);

        sound.play(path, t - 1000000000LL);
        sound.play(path, t - 1000000000LL);
        const QVector<qint16> late = feed(sound, 10);
        QCOMPARE(late.mid(0, 5), (QVector<qint16>{10000, 10000, 10000, 10000, 0}));
    }
};

ARPELIO_TEST_MAIN(tst_MetronomeSound)
#include "tst_MetronomeSound.moc"
