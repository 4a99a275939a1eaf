/*
 * Checks the text codecs with data-driven Qt tests: each _data method fills a table, and the
 * matching test fetches one row at a time and compares. UTF-16 big-endian conversion is checked in
 * both directions, along with decoding of odd byte counts. bytesToString is checked against its
 * length argument. Both base64 wrappers are checked by round trip, and against fixed encodings
 * where the expected output is given.
 */
#include "TestMain.h"

#include "MTools/TextCodecs.h"

class TestTextCodecs : public QObject
{
    Q_OBJECT

private slots:
    void utf16BigEndian_data();
    void utf16BigEndian();
    void oddByteCount_data();
    void oddByteCount();
    void bytesToString_data();
    void bytesToString();
    void base64Utf16_data();
    void base64Utf16();
    void base64String_data();
    void base64String();
};

void TestTextCodecs::utf16BigEndian_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QString() << QByteArray();
    // Each character becomes a high byte then a low byte, so 'a' (0x61) is 00 61; the explicit
    // length 6 keeps the zero bytes that a plain C string would stop at.
    QTest::newRow("abc") << "abc" << QByteArray("\x00\x61\x00\x62\x00\x63", 6);
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) << QByteArray("\x20\xAC", 2);
    QTest::newRow("latin-1 above 127") << QString(QChar(0x00E9)) << QByteArray("\x00\xE9", 2);
    // The zero character must survive both ways, so the expected string is built from parts rather
    // than from a literal that would end at the zero.
    QTest::newRow("embedded zero") << QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                                   << QByteArray("\x00\x61\x00\x00\x00\x62", 6);
    // A surrogate pair travels as its two code units.
    QTest::newRow("surrogate pair") << QString::fromUcs4(U"\U0001F3B8") << QByteArray("\xD8\x3C\xDF\xB8", 4);
}

void TestTextCodecs::utf16BigEndian()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(MTools::toUtf16BigEndian(text), bytes);
    // Both directions run on the same row, so every row is also a round-trip check.
    QCOMPARE(MTools::fromUtf16BigEndian(bytes), text);
}

void TestTextCodecs::oddByteCount_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // A trailing lone byte is expected to become the high half of a last unit whose low half is
    // zero: 41 alone gives 0x4100, and 00 41 42 gives 'A' then 0x4200.
    QTest::newRow("one byte") << QByteArray("\x41", 1) << QString(QChar(0x4100));
    QTest::newRow("three bytes") << QByteArray("\x00\x41\x42", 3) << QString(QStringLiteral("A") + QChar(0x4200));
}

void TestTextCodecs::oddByteCount()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(MTools::fromUtf16BigEndian(bytes), text);
}

void TestTextCodecs::bytesToString_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    // A zero byte in the middle must not cut the result short: three bytes give three characters.
    QTest::newRow("zero in the middle") << QByteArray("\x41\x00\x42", 3) << 3
                                        << QString(QStringLiteral("A") + QChar(0) + QStringLiteral("B"));
    // Bytes above 127 map to the character of the same value, so 0xFF gives U+00FF.
    QTest::newRow("high bytes") << QByteArray("\xFF\x80", 2) << 2 << QString(QChar(0xFF)) + QChar(0x80);
    // Only the first length bytes are read: 2 of "abc" gives "ab", and both zero and negative
    // lengths give an empty string.
    QTest::newRow("length limits") << QByteArray("abc", 3) << 2 << "ab";
    QTest::newRow("zero length") << QByteArray("abc", 3) << 0 << QString();
    QTest::newRow("negative length") << QByteArray("abc", 3) << -1 << QString();
}

void TestTextCodecs::bytesToString()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, length);
    QFETCH(QString, text);
    // The cast hands the raw bytes over as unsigned char; the length comes from the row, not from
    // the array.
    const QString result = MTools::bytesToString(reinterpret_cast<const unsigned char*>(bytes.constData()), length);
    QCOMPARE(result, text);
    QCOMPARE(result.size(), text.size());
}

void TestTextCodecs::base64Utf16_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("base64");
    QTest::newRow("empty") << QString() << QString();
    // "abc" is six UTF-16 bytes, an exact multiple of three, so the encoding has no padding.
    QTest::newRow("abc") << "abc" << "AGEAYgBj";
    // "a" is two bytes, one short of a full group of three, which leaves one '=' of padding.
    QTest::newRow("padding") << "a" << "AGE=";
    QTest::newRow("euro sign") << QString(QChar(0x20AC)) << "IKw=";
    // The expected value comes from QByteArray::toBase64 over bytes given in hex, so this longer
    // input is checked against Qt's own encoder.
    QTest::newRow("counter path") << "/apps/appscontrol/appcounter.php?appname="
                                  << QString::fromLatin1(QByteArray::fromHex(
                                         "002f0061007000700073002f0061007000700073006300"
                                         "6f006e00740072006f006c002f006100700070006300"
                                         "6f0075006e007400650072002e007000680070003f00"
                                         "6100700070006e0061006d0065003d").toBase64());
}

void TestTextCodecs::base64Utf16()
{
    QFETCH(QString, text);
    QFETCH(QString, base64);
    QCOMPARE(MTools::toBase64Utf16(text), base64);
    QCOMPARE(MTools::fromBase64Utf16(base64), text);
}

void TestTextCodecs::base64String_data()
{
    QByteArray everyByte;
    // Every value from 0 to 255 once, so zero and every byte above 127 pass through the encoder.
    for (int i = 0; i < 256; ++i)
        everyByte.append(char(i));

    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("knownText");
    QTest::addColumn<QString>("base64");
    QTest::newRow("empty") << QByteArray() << true << QString();
    QTest::newRow("text") << QByteArray("Man") << true << "TWFu";
    QTest::newRow("zero bytes") << QByteArray("\x00\x00\x01\x00", 4) << true << "AAABAA==";
    // No fixed encoding is given; knownText false skips the exact comparison and keeps the newline
    // and round-trip checks.
    QTest::newRow("every byte value") << everyByte << false << QString();
}

void TestTextCodecs::base64String()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, knownText);
    QFETCH(QString, base64);
    const QString encoded = MTools::toBase64String(bytes);
    if (knownText)
        QCOMPARE(encoded, base64);
    // The encoding must stay on one line, even for the 256-byte row, whose base64 is 86 groups of
    // four, 344 characters.
    QVERIFY(!encoded.contains(QLatin1Char('\n')));
    QCOMPARE(MTools::fromBase64String(encoded), bytes);
}

ARPELIO_TEST_MAIN(TestTextCodecs)
#include "tst_TextCodecs.moc"
