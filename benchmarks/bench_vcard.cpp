// The contact-card reader on large texts of the shapes that once made it
// quadratic or greedy, each beside ordinary cards of the same size:
//   - time: median milliseconds per read;
//   - memory: the peak resident memory a read adds, in megabytes and as a
//     multiple of the input.
// Run through ./scripts/bench.sh bench_vcard [megabytes] (default 16).

#include "vCard/vCard.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <vector>

namespace {

constexpr int kRuns = 5;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

QByteArray card(const QByteArray& body)
{
    return "BEGIN:VCARD\nVERSION:2.1\n" + body + "END:VCARD\n";
}

// Ordinary cards, repeated up to the size.
QByteArray ordinaryCards(int size)
{
    const QByteArray one = card("N:Doe;John;;;\nFN:John Doe\nTEL;HOME;VOICE:555 1234\nEMAIL;INTERNET:john@example.org\n"
                                "ADR;HOME:;;1 Main St;Springfield;;12345;Land\n"
                                "NOTE;ENCODING=QUOTED-PRINTABLE:first=0D=0Asecond\n");
    return one.repeated(size / one.size() + 1);
}

double readMilliseconds(const QByteArray& text, int* cards)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        const vCardList read = vCard::fromByteArray(text);
        times.push_back(timer.nsecsElapsed() / 1e6);
        *cards = read.size();
    }
    return median(times);
}

// A field of /proc/self/status in kilobytes, such as "VmRSS:" or "VmHWM:".
long statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Peak resident kilobytes that one read adds, the cards it read still held.
long peakKilobytes(const QByteArray& text)
{
    malloc_trim(0);
    // Writing 5 starts the peak anew at the present size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const long before = statusKilobytes("VmRSS:");
    const vCardList read = vCard::fromByteArray(text);
    return read.isEmpty() ? -1 : statusKilobytes("VmHWM:") - before;
}

} // namespace

int main(int argc, char** argv)
{
    const int megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 16;
    const int size = megabytes * 1024 * 1024;
    struct Case
    {
        const char* name;
        QByteArray text;
    };
    const std::vector<Case> cases{
        {"baseline: ordinary cards", ordinaryCards(size)},
        {"one line of byte-order marks and blanks", card(QByteArray("\xEF\xBB\xBF ").repeated(size / 4) + "FN:a\n")},
        {"one line of \"item1.\" groups", card(QByteArray("item1.").repeated(size / 6) + "TEL:1\n")},
        {"\"TEL:1\" lines", card(QByteArray("TEL:1\n").repeated(size / 6))},
        {"continuation lines", card("NOTE:x\n" + QByteArray(" y\n").repeated(size / 3))},
        {"quoted-printable soft line breaks", card("NOTE;QUOTED-PRINTABLE:" + QByteArray("=41=\n").repeated(size / 5) + "\n")},
    };
    std::printf("%d MB of each; median of %d reads; peak memory a read adds\n", megabytes, kRuns);
    std::printf("%-44s %10s %8s %10s %8s\n", "input", "median ms", "cards", "peak MB", "x input");
    for (const Case& c : cases) {
        int cards = 0;
        const double ms = readMilliseconds(c.text, &cards);
        const long peak = peakKilobytes(c.text);
        std::printf("%-44s %10.1f %8d %10.1f %8.1f\n", c.name, ms, cards, peak / 1024.0,
                    peak * 1024.0 / c.text.size());
    }
    return 0;
}
