/*
 * Tests MTools::Bits, a fixed-length bit array: single bits, shifts and rotations, combining with
 * a second array, integer codes, the spare bits past the length, copies and printing. Errors are
 * written to std::cerr, which StreamCapture redirects into a string so that each test can compare
 * the exact messages. The text helpers turn arrays to and from strings written lowest position
 * first.
 */
#include "TestMain.h"
#include "StreamCapture.h"

#include "MTools/Bits.h"

#include <iostream>
#include <sstream>

using MTools::Bits;

namespace {

// Bits written lowest position first, e.g. "1000" has only position 0 set.
Bits fromText(const QString& text)
{
    // The array's length is the string's length, and any character other than '1' clears its
    // position.
    Bits bits(text.size());
    for (int i = 0; i < text.size(); ++i)
        bits.setBit(static_cast<unsigned>(i), text.at(i) == QLatin1Char('1'));
    return bits;
}

// Reads positions until getBit reports the end, so a wrong count shows too.
QString toText(const Bits& bits)
{
    QString text;
    // The loop relies on getBit returning a negative value past the last position, so a wrong
    // length changes the resulting text.
    for (unsigned i = 0;; ++i) {
        const int bit = bits.getBit(i);
        if (bit < 0)
            return text;
        text += QLatin1Char(bit ? '1' : '0');
    }
}

// These are the exact texts expected on cerr, trailing newline included.
const std::string SetBitMessage = "Bits::setBit(int,int) Position is out of range\n";
const std::string GetCodeMessage = "Bits::getCode(int) Out Of Range\n";

} // namespace

class TestBits : public QObject
{
    Q_OBJECT

private slots:
    void singleBits();
    void moves_data();
    void moves();
    void combine_data();
    void combine();
    void codes_data();
    void codes();
    void getCodeOutOfRange_data();
    void getCodeOutOfRange();
    void spareBitsStayClear();
    void copies();
    void printing();
};

void TestBits::singleBits()
{
    Bits bits(12);
    QCOMPARE(bits.getBit(11), 0);
    // Both the position equal to the length and one far beyond it report -1.
    QCOMPARE(bits.getBit(12), -1);
    QCOMPARE(bits.getBit(4000000000u), -1);
    // Any non-zero value sets the bit, so 7 reads back as 1 and toInt gives 0x800.
    bits.setBit(11, 7);
    QCOMPARE(bits.getBit(11), 1);
    QCOMPARE(bits.toInt(), 0x800);
    {
        // Each out-of-range write prints one message and changes nothing. cerr is restored when
        // err leaves this block.
        StreamCapture err(std::cerr);
        bits.setBit(12, 1);
        bits.setBit(16, 1);
        QCOMPARE(err.text(), SetBitMessage + SetBitMessage);
    }
    QCOMPARE(toText(bits), QStringLiteral("000000000001"));
    QCOMPARE(bits.toInt(), 0x800);
    bits.setBit(11, 0);
    QCOMPARE(bits.toInt(), 0);

    Bits empty(0);
    QCOMPARE(empty.getBit(0), -1);
    QCOMPARE(empty.toInt(), 0);
}

void TestBits::moves_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<unsigned>("times");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("returned");

    // Strings run lowest position first, so rotating "1000" down moves position 0 to the top.
    // returned is the last bit moved out, or 0 when nothing moves.
    QTest::newRow("rotateDown once") << "1000" << "rotateDown" << 1u << "0001" << 1;
    QTest::newRow("shiftDown once") << "1000" << "shiftDown" << 1u << "0000" << 1;
    QTest::newRow("rotateUp once") << "0001" << "rotateUp" << 1u << "1000" << 1;
    QTest::newRow("shiftUp once") << "0001" << "shiftUp" << 1u << "0000" << 1;
    QTest::newRow("rotateDown zero times") << "1011" << "rotateDown" << 0u << "1011" << 0;
    QTest::newRow("shiftUp zero times") << "1011" << "shiftUp" << 0u << "1011" << 0;
    // Rotating down by 5 moves out positions 0 to 4, which hold 1, 1, 0, 0, 0, so the last out is
    // 0. A full turn of 13 ends with the top bit, 1.
    QTest::newRow("rotateDown across bytes") << "1100000001101" << "rotateDown" << 5u << "0000110111000" << 0;
    QTest::newRow("rotateUp across bytes") << "1100000001101" << "rotateUp" << 5u << "0110111000000" << 0;
    QTest::newRow("rotateDown full turn") << "1100000001101" << "rotateDown" << 13u << "1100000001101" << 1;
    QTest::newRow("shiftDown returns last out") << "0110" << "shiftDown" << 2u << "1000" << 1;
    // Once all four set bits have left, zeros follow them out, so six shifts return 0.
    QTest::newRow("shiftDown past all bits") << "1111" << "shiftDown" << 6u << "0000" << 0;
    QTest::newRow("shiftUp returns last out") << "0110" << "shiftUp" << 2u << "0001" << 1;
    QTest::newRow("shiftUp past all bits") << "1111" << "shiftUp" << 9u << "0000" << 0;
    QTest::newRow("rotate one bit") << "1" << "rotateUp" << 3u << "1" << 1;
    QTest::newRow("rotate no bits") << "" << "rotateDown" << 3u << "" << 0;
    QTest::newRow("shift no bits") << "" << "shiftUp" << 3u << "" << 0;
    // dropLow removes the lowest positions and shortens the array: eight bits less three leaves
    // five, and dropping more than all leaves it empty.
    QTest::newRow("dropLow three of eight") << "00011010" << "dropLow" << 3u << "11010" << 0;
    QTest::newRow("dropLow across bytes") << "1010101011" << "dropLow" << 2u << "10101011" << 0;
    QTest::newRow("dropLow nothing") << "101" << "dropLow" << 0u << "101" << 0;
    QTest::newRow("dropLow everything") << "101" << "dropLow" << 3u << "" << 0;
    QTest::newRow("dropLow more than all") << "101" << "dropLow" << 9u << "" << 0;
    // invert ignores times.
    QTest::newRow("invert") << "1100000001101" << "invert" << 0u << "0011111110010" << 0;
}

void TestBits::moves()
{
    QFETCH(QString, start);
    QFETCH(QString, operation);
    QFETCH(unsigned, times);
    QFETCH(QString, expected);
    QFETCH(int, returned);

    Bits bits = fromText(start);
    int result = 0;
    // No operation may write to cerr, which the last comparison checks.
    StreamCapture err(std::cerr);
    if (operation == QLatin1String("rotateDown"))
        result = bits.rotateDown(times);
    else if (operation == QLatin1String("shiftDown"))
        result = bits.shiftDown(times);
    else if (operation == QLatin1String("rotateUp"))
        result = bits.rotateUp(times);
    else if (operation == QLatin1String("shiftUp"))
        result = bits.shiftUp(times);
    else if (operation == QLatin1String("dropLow"))
        QCOMPARE(&bits.dropLow(times), &bits);
    else
        bits.invert();
    QCOMPARE(toText(bits), expected);
    QCOMPARE(result, returned);
    QCOMPARE(err.text(), std::string());
}

void TestBits::combine_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("expected");

    // append adds the other array's bits above this array's, so the length is the sum of the two
    // lengths.
    QTest::newRow("append 3 to 5") << "10110" << "011" << "append" << "10110011";
    QTest::newRow("append across bytes") << "1111111" << "0000001001" << "append" << "11111110000001001";
    QTest::newRow("append empty") << "101" << "" << "append" << "101";
    // Positions beyond a shorter other array count as 0, so and clears them while or and xor keep
    // them. A longer other array is cut to this array's length, which stays 3.
    QTest::newRow("and shorter") << "111111" << "101" << "and" << "101000";
    QTest::newRow("or shorter") << "100100" << "011" << "or" << "111100";
    QTest::newRow("xor shorter") << "110110" << "011" << "xor" << "101110";
    QTest::newRow("and longer") << "111" << "10100000011" << "and" << "101";
    QTest::newRow("or longer") << "000" << "11111111" << "or" << "111";
    QTest::newRow("xor equal") << "1100" << "1010" << "xor" << "0110";
}

void TestBits::combine()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, operation);
    QFETCH(QString, expected);

    Bits bits = fromText(a);
    const Bits other = fromText(b);
    if (operation == QLatin1String("append"))
        QCOMPARE(&bits.append(other), &bits);
    else if (operation == QLatin1String("and"))
        bits.andWith(other);
    else if (operation == QLatin1String("or"))
        bits.orWith(other);
    else
        bits.xorWith(other);
    QCOMPARE(toText(bits), expected);
    // The other array is left as it was.
    QCOMPARE(toText(other), b);
}

void TestBits::codes_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("setBitMessages");

    QTest::newRow("all 32 bits of -1") << 40 << -1 << 32 << -1 << 0;
    QTest::newRow("low byte of -1") << 40 << -1 << 8 << 255 << 0;
    QTest::newRow("upper bits stay clear") << 40 << -1 << 36 << -1 << 0;
    QTest::newRow("low bits of a pattern") << 32 << 0x12345678 << 12 << 0x678 << 0;
    QTest::newRow("negative pattern") << 32 << int(0x80000001) << 32 << int(0x80000001) << 0;
    // An 8-bit array takes setCode's 32 bits. Each of the 24 bits past its length prints the
    // setBit message, and the low byte reads back 255.
    QTest::newRow("short array reports the rest") << 8 << 0x1ff << 8 << 255 << 24;
}

void TestBits::codes()
{
    QFETCH(int, bitCount);
    QFETCH(int, code);
    QFETCH(int, n);
    QFETCH(int, expected);
    QFETCH(int, setBitMessages);

    Bits bits(bitCount);
    StreamCapture err(std::cerr);
    bits.setCode(code);
    QCOMPARE(bits.getCode(n), expected);
    std::string messages;
    for (int i = 0; i < setBitMessages; ++i)
        messages += SetBitMessage;
    QCOMPARE(err.text(), messages);
    // Positions 32 and up stay clear, so toInt equals the code only when the array has at least 32
    // bits.
    for (int i = 32; i < bitCount; ++i)
        QCOMPARE(bits.getBit(static_cast<unsigned>(i)), 0);
    if (bitCount >= 32)
        QCOMPARE(bits.toInt(), code);
}

void TestBits::getCodeOutOfRange_data()
{
    QTest::addColumn<int>("bitCount");
    QTest::addColumn<int>("n");
    // Each row expects 0 plus one message. n of 36 passes on 40 bits in codes, yet 40 fails here,
    // as do 0, a negative n and one past the 8-bit length.
    QTest::newRow("zero") << 8 << 0;
    QTest::newRow("negative") << 8 << -3;
    QTest::newRow("forty") << 48 << 40;
    QTest::newRow("beyond the array") << 8 << 9;
}

void TestBits::getCodeOutOfRange()
{
    QFETCH(int, bitCount);
    QFETCH(int, n);
    Bits bits(bitCount);
    bits.setCode(-1);
    StreamCapture err(std::cerr);
    QCOMPARE(bits.getCode(n), 0);
    QCOMPARE(err.text(), GetCodeMessage);
}

void TestBits::spareBitsStayClear()
{
    // Twelve bits take two bytes, so four spare bits sit above them. invert must leave those
    // clear, which gives toInt 0x0fff and not 0xffff.
    Bits bits(12);
    bits.invert();
    QCOMPARE(bits.toInt(), 0x0fff);
    QCOMPARE(toText(bits), QStringLiteral("111111111111"));
    bits.invert();
    QCOMPARE(bits.toInt(), 0);

    // A shift or rotation never brings a spare bit into view.
    bits.invert();
    // Shifting 0xfff up drops the top bit, giving 0xffe. Rotating that up moves its set bit 11
    // round to position 0, giving 0xffd.
    bits.shiftUp(1);
    QCOMPARE(bits.toInt(), 0x0ffe);
    bits.rotateUp(1);
    QCOMPARE(bits.toInt(), 0x0ffd);

    Bits fromBytes(12);
    // Two 0xff bytes are cut to twelve bits. Dropping four low positions leaves eight ones, 0xff.
    fromBytes.setBytes("\xff\xff");
    QCOMPARE(fromBytes.toInt(), 0x0fff);
    fromBytes.dropLow(4);
    QCOMPARE(fromBytes.toInt(), 0xff);
}

void TestBits::copies()
{
    Bits a = fromText(QStringLiteral("1011"));
    // A copy owns its own bits, so changing it leaves a untouched.
    Bits b(a);
    b.setBit(0, 0);
    QCOMPARE(toText(a), QStringLiteral("1011"));

    Bits c(20);
    // Assignment replaces the 20-bit length with a's four bits.
    c = a;
    QCOMPARE(toText(c), QStringLiteral("1011"));
    c.invert();
    QCOMPARE(toText(a), QStringLiteral("1011"));

    const Bits& same = a;
    a = same;
    QCOMPARE(toText(a), QStringLiteral("1011"));
    // Appending an array to itself doubles it.
    a.append(a);
    QCOMPARE(toText(a), QStringLiteral("10111011"));
}

void TestBits::printing()
{
    Bits bits(8);
    bits.setBit(0, 1);
    bits.setBit(7, 1);
    QCOMPARE(bits.getCode(8), 129);
    std::ostringstream printed;
    // print writes the highest position first, so "110" prints as "011".
    bits.print(printed);
    QCOMPARE(printed.str(), std::string("10000001"));

    const Bits low = fromText(QStringLiteral("110"));
    std::ostringstream lowPrinted;
    low.print(lowPrinted);
    QCOMPARE(lowPrinted.str(), std::string("011"));
    StreamCapture out(std::cout);
    // printLine writes to std::cout lowest position first, the opposite order to print, and ends
    // with a newline.
    low.printLine();
    bits.printLine();
    QCOMPARE(out.text(), std::string("110\n10000001\n"));
}

ARPELIO_TEST_MAIN(TestBits)
#include "tst_Bits.moc"
