/*
 * Qt Test cases for MString and its MStringWrap constructors: live-instance counting and identity
 * text, number-to-text conversion under a foreign numeric locale, byte-wise ordering, search,
 * slicing, checked indexing, appending, stream output, and file save/load including partial reads
 * and failures. MString content is treated as raw bytes throughout, so embedded NULs and bytes
 * above 0x7f appear in most data tables. The helpers bytes and fromBytes convert between
 * QByteArray and MString by length, never by NUL termination, so every comparison sees the full
 * content. Data-driven slots pair a _data function that builds rows with a body that fetches the
 * columns by name and checks one row.
 */
#include "TestMain.h"
#include "SmallDisk.h"
#include "StreamCapture.h"

#include "MTools/MString.h"
#include "MTools/MStringWrap.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <clocale>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>
#include <stdexcept>

using MTools::MStringWrap;

namespace {

// Expected class id; each identity is this text followed by a decimal index.
const QByteArray ClassId("41c69b52-961b-4eee-b5aa-36a830fc3d81");

// Copies exactly length() bytes, so embedded NULs and a missing terminator are both handled; the
// cast matches QByteArray's int size parameter.
QByteArray bytes(const MString& s)
{
    return QByteArray(s.constData(), static_cast<int>(s.length()));
}

// Uses the pointer-and-length constructor so NUL bytes inside b are kept.
MStringWrap fromBytes(const QByteArray& b)
{
    return MStringWrap(b.constData(), b.size());
}

// The text thrown by f, or an empty text when nothing was thrown.
template <typename F>
QByteArray thrownText(F f)
{
    // Only const char* exceptions are caught; anything else, such as std::out_of_range, propagates
    // and fails the test.
    try {
        f();
    } catch (const char* text) {
        return QByteArray(text);
    }
    return QByteArray();
}

} // namespace

class TestMString : public QObject
{
    Q_OBJECT

private slots:
    void liveCountAndIdentity();
    void numberTexts_data();
    void numberTexts();
    void numbersIgnoreProcessLocale();
    void comparison_data();
    void comparison();
    void caseAndOrder();
    void find_data();
    void find();
    void mid_data();
    void mid();
    void indexIsChecked();
    void assignAndAppend();
    void printWriteAndPrintLine();
    void fileRoundTrip();
    void partialRead_data();
    void partialRead();
    void fileErrors_data();
    void fileErrors();
};

void TestMString::liveCountAndIdentity()
{
    // Nothing else in this process holds a string yet.
    MString first("first");
    // The count is read through an instance but reflects all live MString objects, including the
    // MStringWrap made below.
    QCOMPARE(first.instances(), 1);
    QCOMPARE(bytes(first.identity()), ClassId + "0");
    QCOMPARE(bytes(first.classId()), ClassId);
    QCOMPARE(bytes(first.className()), QByteArray("MString"));

    auto second = std::make_unique<MString>("second");
    auto third = std::make_unique<MStringWrap>(7);
    // With first still alive, the next two objects get indices 1 and 2 in construction order.
    QCOMPARE(bytes(second->identity()), ClassId + "1");
    QCOMPARE(bytes(third->identity()), ClassId + "2");
    QCOMPARE(first.instances(), 3);

    second.reset();
    third.reset();
    // After second and third are destroyed only first remains, and the copy is expected to get
    // index 1 again rather than 3.
    MString fourth(first);
    QCOMPARE(bytes(fourth.identity()), ClassId + "1");
    QCOMPARE(fourth.instances(), 2);
}

void TestMString::numberTexts_data()
{
    QTest::addColumn<QByteArray>("made");
    QTest::addColumn<QByteArray>("expected");
    // Floating values use a fixed six-decimal format, as printf's %f does.
    QTest::newRow("float") << bytes(MStringWrap(3.5f)) << QByteArray("3.500000");
    QTest::newRow("double") << bytes(MStringWrap(-0.125)) << QByteArray("-0.125000");
    // A long double is expected to pass through float, so 1.1L still prints as 1.100000 rather
    // than showing extra double digits.
    QTest::newRow("long double via float") << bytes(MStringWrap(1.1L)) << QByteArray("1.100000");
    QTest::newRow("int") << bytes(MStringWrap(-7)) << QByteArray("-7");
    QTest::newRow("long long") << bytes(MStringWrap(-9000000000LL)) << QByteArray("-9000000000");
    QTest::newRow("unsigned") << bytes(MStringWrap(4000000000u)) << QByteArray("4000000000");
    QTest::newRow("char") << bytes(MStringWrap('x')) << QByteArray("x");
    // A NUL char gives a one-byte string, not an empty one.
    QTest::newRow("NUL char") << bytes(MStringWrap('\0')) << QByteArray(1, '\0');
    QTest::newRow("buffer") << bytes(MStringWrap("a\0b", 3)) << QByteArray("a\0b", 3);
    // A size_t argument makes a string of that many NUL bytes rather than the decimal text "3".
    QTest::newRow("size") << bytes(MStringWrap(std::size_t(3))) << QByteArray(3, '\0');
    // Wider than any fixed buffer: 1, 300 zeros, a point and six decimals.
    QTest::newRow("huge double") << bytes(MStringWrap(1e300)).left(2) + QByteArray::number(MStringWrap(1e300).length())
                                 << QByteArray("10308");
}

void TestMString::numberTexts()
{
    QFETCH(QByteArray, made);
    QFETCH(QByteArray, expected);
    QCOMPARE(made, expected);
}

void TestMString::numbersIgnoreProcessLocale()
{
    // Build a German locale of our own so the test does not depend on installed ones.
    QTemporaryDir dir;
    // localedef compiles the de_DE source into the temporary directory; if it is absent or fails
    // within 60 seconds the test is skipped rather than failed.
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"),
                    {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"), QStringLiteral("UTF-8"),
                     dir.path() + QStringLiteral("/de_DE.UTF-8")});
    if (!localedef.waitForFinished(60000) || localedef.exitCode() != 0)
        QSKIP("localedef cannot build de_DE here");
    const QByteArray previousPath = qgetenv("LOCPATH");
    // LOCPATH makes setlocale look in the temporary directory first, so the freshly built locale
    // is found.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    // Copied into a std::string because the pointer setlocale returns may be overwritten by the
    // next setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const bool german = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;

    char probe[32];
    // The probe proves the locale is really in effect: printf must print a comma here before the
    // MStringWrap results mean anything.
    std::snprintf(probe, sizeof probe, "%f", 3.5);
    const QByteArray floatText = bytes(MStringWrap(3.5f));
    const QByteArray doubleText = bytes(MStringWrap(0.25));

    // Locale and LOCPATH are restored before any check, because a failing QVERIFY or QCOMPARE
    // returns at once and would otherwise leave the process in the German locale for later tests.
    std::setlocale(LC_NUMERIC, previous.c_str());
    if (previousPath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", previousPath);

    QVERIFY(german);
    QCOMPARE(QByteArray(probe), QByteArray("3,500000"));
    QCOMPARE(floatText, QByteArray("3.500000"));
    QCOMPARE(doubleText, QByteArray("0.250000"));
}

void TestMString::comparison_data()
{
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("last byte") << QByteArray("abc") << QByteArray("abd") << -1;
    QTest::newRow("prefix") << QByteArray("ab") << QByteArray("abc") << -1;
    // Bytes compare as signed char: 0x80 is negative, so it sorts before 'A'.
    QTest::newRow("signed bytes") << QByteArray("\x80") << QByteArray("A") << -1;
    QTest::newRow("first byte decides") << QByteArray("b") << QByteArray("abc") << 1;
    // Equality looks past embedded NULs, so length and all bytes count, not just the C-string
    // prefix.
    QTest::newRow("equal with NUL") << QByteArray("a\0b", 3) << QByteArray("a\0b", 3) << 0;
    QTest::newRow("NUL inside") << QByteArray("a\0b", 3) << QByteArray("a\0c", 3) << -1;
    // A default QByteArray is empty, and an empty string sorts before any non-empty one.
    QTest::newRow("empty") << QByteArray() << QByteArray("a") << -1;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << 0;
}

void TestMString::comparison()
{
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, order);
    const MStringWrap x = fromBytes(a);
    const MStringWrap y = fromBytes(b);
    // Each row is checked both ways round with the expected order negated, so every operator's
    // mirror is checked too.
    for (int swap = 0; swap < 2; ++swap) {
        const MString& l = swap ? y : x;
        const MString& r = swap ? x : y;
        const int o = swap ? -order : order;
        QCOMPARE(l < r, o < 0);
        QCOMPARE(l > r, o > 0);
        QCOMPARE(l == r, o == 0);
        QCOMPARE(l != r, o != 0);
        QCOMPARE(l.equals(r), o == 0);
        QCOMPARE(l <= r, o <= 0);
        QCOMPARE(l >= r, o >= 0);
    }
}

void TestMString::caseAndOrder()
{
    MString s("a1b[Z@z");
    QCOMPARE(bytes(s.toUpper()), QByteArray("A1B[Z@Z"));
    QCOMPARE(bytes(s.toLower()), QByteArray("a1b[z@z"));
    // Bytes above 0x7f are expected to pass through toUpper unchanged; only ASCII letters change
    // case.
    MStringWrap high("\xe4\xc4", 2);
    QCOMPARE(bytes(high.toUpper()), QByteArray("\xe4\xc4"));

    MString abc("abc");
    // Odd and even lengths are both checked so the middle byte and the pairwise swap are covered;
    // an empty string reverses to empty.
    QCOMPARE(bytes(abc.reverse()), QByteArray("cba"));
    MString ab("ab");
    QCOMPARE(bytes(ab.reverse()), QByteArray("ba"));
    MString empty("");
    QVERIFY(empty.reverse().isEmpty());
    QVERIFY(!abc.isEmpty());

    MString t("xy");
    QCOMPARE(std::string(t.c_str()), std::string("xy"));
    QCOMPARE(t.length(), 2u);
    // terminate places a NUL after the content without counting it, so length stays 2 afterwards.
    QCOMPARE(t.terminate().constData()[2], '\0');
    QCOMPARE(t.length(), 2u);
}

void TestMString::find_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<unsigned>("from");
    QTest::addColumn<int>("expected");
    // The first try at index 0 matches "aa" and then fails; the search must resume at index 1, not
    // skip past the partial match.
    QTest::newRow("overlapping start") << QByteArray("aaab") << QByteArray("aab") << 0u << 1;
    QTest::newRow("longer pattern") << QByteArray("ab") << QByteArray("abc") << 0u << -1;
    QTest::newRow("from at length") << QByteArray("abc") << QByteArray("c") << 3u << -1;
    // A start far past the length must give -1 without reading outside the text.
    QTest::newRow("from far beyond") << QByteArray("abc") << QByteArray("a") << 4000000000u << -1;
    QTest::newRow("second occurrence") << QByteArray("abcabc") << QByteArray("bc") << 2u << 4;
    QTest::newRow("at the very end") << QByteArray("abcabc") << QByteArray("abc") << 1u << 3;
    QTest::newRow("whole text") << QByteArray("abc") << QByteArray("abc") << 0u << 0;
    // NULs are ordinary bytes in both text and pattern; "\0c" sits at index 3 of "a\0b\0c".
    QTest::newRow("with NUL") << QByteArray("a\0b\0c", 5) << QByteArray("\0c", 2) << 0u << 3;
    // An empty pattern is reported as not found, not as a match at the start.
    QTest::newRow("empty pattern") << QByteArray("abc") << QByteArray() << 0u << -1;
    QTest::newRow("missing") << QByteArray("abc") << QByteArray("x") << 0u << -1;
}

void TestMString::find()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, pattern);
    QFETCH(unsigned, from);
    QFETCH(int, expected);
    QCOMPARE(fromBytes(text).find(fromBytes(pattern), from), expected);
}

void TestMString::mid_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QByteArray>("expected");
    // mid takes a half-open range [from, to): 1 to 3 of "abcde" gives "bc".
    QTest::newRow("inside") << 1 << 3 << QByteArray("bc");
    QTest::newRow("whole") << 0 << 5 << QByteArray("abcde");
    // A negative start is clamped to 0 and an end past the length is clamped to 5; a reversed,
    // empty or out-of-range interval gives an empty string.
    QTest::newRow("negative start") << -2 << 2 << QByteArray("ab");
    QTest::newRow("end beyond") << 3 << 99 << QByteArray("de");
    QTest::newRow("reversed") << 4 << 2 << QByteArray();
    QTest::newRow("beyond") << 7 << 9 << QByteArray();
    QTest::newRow("empty range") << 2 << 2 << QByteArray();
}

void TestMString::mid()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QByteArray, expected);
    const MString s("abcde");
    QCOMPARE(bytes(s.mid(from, to)), expected);
}

void TestMString::indexIsChecked()
{
    MString s("abcde");
    // Both operator[] and at return writable references into the string.
    s[0] = 'A';
    s.at(4) = 'E';
    QCOMPARE(bytes(s), QByteArray("AbcdE"));
    // Index 5 equals the length and -1 is negative; both throw std::out_of_range, and so does
    // index 0 of an empty string.
    QVERIFY_EXCEPTION_THROWN(s[5], std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(s.at(-1), std::out_of_range);
    MString empty("");
    QVERIFY_EXCEPTION_THROWN(empty[0], std::out_of_range);
}

void TestMString::assignAndAppend()
{
    MString s("abc");
    const MString& same = s;
    // Self-assignment must keep the content, and self-append must read the source before it grows:
    // "abc" becomes "abcabc".
    s = same;
    QCOMPARE(bytes(s), QByteArray("abc"));
    s += s;
    QCOMPARE(bytes(s), QByteArray("abcabc"));
    s = "x";
    QCOMPARE(bytes(s), QByteArray("x"));

    MString a("ab");
    const MString b("cd");
    // operator+ returns a new string and leaves a as "ab".
    const MString joined = a + b;
    QCOMPARE(bytes(joined), QByteArray("abcd"));
    QCOMPARE(bytes(a), QByteArray("ab"));
    // concat changes a in place: after it, appending an empty string still yields "abcd".
    QCOMPARE(bytes(a.concat(b)), QByteArray("abcd"));
    QCOMPARE(bytes(a.append(MString(""))), QByteArray("abcd"));

    MString copy(a);
    // A copy owns its own bytes; changing it leaves a as it was.
    copy[0] = 'z';
    QCOMPARE(bytes(a), QByteArray("abcd"));
}

void TestMString::printWriteAndPrintLine()
{
    MStringWrap s("a\0b", 3);
    std::ostringstream printed;
    // print writes NUL bytes as spaces and keeps the bytes after them.
    s.print(printed);
    QCOMPARE(printed.str(), std::string("a b"));
    std::ostringstream written;
    // write stops at the first NUL, so only "a" reaches the stream.
    s.write(written);
    QCOMPARE(written.str(), std::string("a"));

    // No NUL inside and none after: write stops at the end of the content.
    MStringWrap plain("xyz", 3);
    std::ostringstream plainWritten;
    plain.write(plainWritten);
    QCOMPARE(plainWritten.str(), std::string("xyz"));

    // The capture object redirects std::cout for its lifetime so printLine's output, with its
    // trailing newline, can be compared.
    StreamCapture out(std::cout);
    MStringWrap("line").printLine();
    QCOMPARE(out.text(), std::string("line\n"));
}

void TestMString::fileRoundTrip()
{
    QTemporaryDir dir;
    // 200000 bytes from a fixed-seed generator cover every byte value, NUL included, and make the
    // run repeatable.
    QByteArray content(200000, '\0');
    std::mt19937 random(7);
    for (char& c : content)
        c = static_cast<char>(random());
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("data.bin")));

    fromBytes(content).saveToFile(path.constData());
    MString loaded("old");
    // Loading replaces the earlier "old" content entirely with the file's bytes.
    loaded.loadFromFile(path.constData());
    QCOMPARE(bytes(loaded), content);

    MString part("");
    // The three-argument form reads count bytes starting at the given byte offset: here bytes 1000
    // to 1015.
    part.loadFromFile(path.constData(), 1000, 16);
    QCOMPARE(bytes(part), content.mid(1000, 16));

    // The path as a byte string; an empty string writes an empty file.
    MString pathString(path.constData());
    // saveToFile and loadFromFile also accept the path as an MString.
    MString("").saveToFile(pathString);
    QCOMPARE(QFileInfo(QFile::decodeName(path)).size(), 0);
    loaded.loadFromFile(pathString);
    QVERIFY(loaded.isEmpty());
}

void TestMString::partialRead_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("count");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("within") << 2 << 3 << QByteArray("234");
    // A count past the end is cut at the file's end: offset 6 of ten bytes leaves "6789", and
    // 0x7fffffff reads the whole file.
    QTest::newRow("past the end") << 6 << 100 << QByteArray("6789");
    QTest::newRow("huge count") << 0 << 0x7fffffff << QByteArray("0123456789");
    // An offset at or past the end, a negative offset, or a zero count leaves an empty string that
    // replaces "previous".
    QTest::newRow("offset at end") << 10 << 5 << QByteArray();
    QTest::newRow("offset beyond") << 50 << 5 << QByteArray();
    QTest::newRow("negative offset") << -1 << 5 << QByteArray();
    QTest::newRow("zero count") << 0 << 0 << QByteArray();
}

void TestMString::partialRead()
{
    QFETCH(int, offset);
    QFETCH(int, count);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("ten")));
    MString("0123456789").saveToFile(path.constData());
    MString s("previous");
    s.loadFromFile(path.constData(), offset, count);
    // Checks length separately so leftover bytes of "previous" cannot hide behind a matching
    // prefix.
    QCOMPARE(s.length(), static_cast<unsigned>(expected.size()));
    QCOMPARE(bytes(s), expected);
}

void TestMString::fileErrors_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<QString>("path"); // empty: a full device of the test's own
    QTest::addColumn<int>("size");
    QTest::addColumn<QByteArray>("thrown");
    QTest::newRow("save into missing folder") << true << QStringLiteral("missing/folder/file") << 4 << QByteArray("can not create the file");
    // A full device: small data fails when the close flushes, large data already while writing.
    QTest::newRow("full device, close") << true << QString() << 4 << QByteArray("can not create the file");
    QTest::newRow("full device, write") << true << QString() << (1 << 20) << QByteArray("can not create the file");
    // Loading a missing file uses a different text from saving.
    QTest::newRow("load missing") << false << QStringLiteral("missing") << 0 << QByteArray("can not open the file");
}

void TestMString::fileErrors()
{
    QFETCH(bool, save);
    QFETCH(QString, path);
    QFETCH(int, size);
    QFETCH(QByteArray, thrown);
    QTemporaryDir dir;
    std::unique_ptr<ArpelioTest::SmallDisk> disk;
    if (path.isEmpty()) {
        // A 64 KiB device; when it cannot be set up here the test is skipped with the reason it
        // gives.
        disk.reset(new ArpelioTest::SmallDisk(64 * 1024));
        if (!disk->isActive())
            QSKIP(qPrintable(disk->reason()));
        // The device path is absolute, so the line below uses it directly instead of joining it to
        // the temporary directory.
        path = disk->makeDevice(QStringLiteral("full"), ArpelioTest::SmallDisk::Device::Full);
        QVERIFY(!path.isEmpty());
    }
    const QByteArray file = QFile::encodeName(path.startsWith(QLatin1Char('/')) ? path : dir.filePath(path));
    // size bytes of 'x': 4 bytes fail only when the close flushes, 1 MiB already fails while
    // writing.
    MStringWrap content(QByteArray(size, 'x').constData(), size);
    MString target("kept");
    if (save) {
        QCOMPARE(thrownText([&] { content.saveToFile(file.constData()); }), thrown);
    } else {
        // Both load forms must throw the same text, and neither may touch target, which stays
        // "kept".
        QCOMPARE(thrownText([&] { target.loadFromFile(file.constData()); }), thrown);
        QCOMPARE(thrownText([&] { target.loadFromFile(file.constData(), 0, 4); }), thrown);
        QCOMPARE(bytes(target), QByteArray("kept"));
    }
}

ARPELIO_TEST_MAIN(TestMString)
#include "tst_MString.moc"
