/*
 * Checks three small helpers against fixed expectations. Delay's wait and its static pause must
 * keep the calling thread's events running; compress must give nothing for empty input and
 * otherwise a bare zlib stream, which qUncompress reads once a length is put in front; the e-mail
 * pattern must accept and refuse the listed addresses. The unsupported-platform text is also
 * compared word for word. Each data-driven case runs once for every row of its _data function.
 */
#include "TestMain.h"

#include "MTools/Delay.h"
#include "MTools/Utilities.h"

#include <QTimer>
#include <QtEndian>

using MTools::Delay;

class TestSmallUtilities : public QObject
{
    Q_OBJECT

private slots:
    void delayKeepsEventsGoing();
    void pauseKeepsEventsGoing();
    void compress_data();
    void compress();
    void emailPattern_data();
    void emailPattern();
    void unsupportedPlatform();
};

void TestSmallUtilities::delayKeepsEventsGoing()
{
    QObject owner;
    Delay delay(&owner);
    // The owner passed in does not become the QObject parent, and a zero wait returns 0 at once.
    QCOMPARE(delay.parent(), nullptr);
    QCOMPARE(delay.wait(0), 0);

    // Timers of the caller's thread go on inside the wait, nested loops included.
    int fired = 0;
    bool nestedReturned = false;
    // Both zero-time timers must fire inside the one-millisecond wait, and the first one's nested
    // pause must return before that wait ends, so fired reaches 2.
    QTimer::singleShot(0, &owner, [&] {
        ++fired;
        Delay::pause(0);
        nestedReturned = true;
    });
    QTimer::singleShot(0, &owner, [&] { ++fired; });
    QCOMPARE(delay.wait(1), 0);
    QCOMPARE(fired, 2);
    QVERIFY(nestedReturned);
}

void TestSmallUtilities::pauseKeepsEventsGoing()
{
    bool fired = false;
    // No timer owner is given, so only the event processing inside pause(0) can set fired.
    QTimer::singleShot(0, [&] { fired = true; });
    Delay::pause(0);
    QVERIFY(fired);
}

void TestSmallUtilities::compress_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one byte") << QByteArray("x");
    QTest::newRow("text") << QByteArray("a chord reference for stringed instruments, ").repeated(40);
    QByteArray binary(5000, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 251);
    QTest::newRow("binary") << binary;
}

void TestSmallUtilities::compress()
{
    QFETCH(QByteArray, data);
    const QByteArray stream = MTools::compress(data);
    if (data.isEmpty()) {
        QVERIFY(stream.isEmpty());
        return;
    }
    // A zlib header at the best compression level, no length in front.
    QVERIFY(stream.size() > 6);
    QCOMPARE(static_cast<quint8>(stream[0]), quint8(0x78));
    QCOMPARE(static_cast<quint8>(stream[1]), quint8(0xda));

    char length[4];
    // qUncompress expects the uncompressed size as four big-endian bytes in front; for the text
    // row that is 40 repeats of 44 characters, 1760.
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), length);
    QCOMPARE(qUncompress(QByteArray(length, 4) + stream), data);
}

void TestSmallUtilities::emailPattern_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    // The rows fix the top-level rule: two to four letters pass while one or five fail, one digit
    // passes while four fail.
    QTest::newRow("dot in local part, one-letter domain") << "first.last@a.de" << true;
    QTest::newRow("plain") << "someone@example.com" << true;
    QTest::newRow("four-letter top level") << "x_y-z@mail.info" << true;
    QTest::newRow("sub-domain") << "a@b.c.org" << true;
    QTest::newRow("numeric top level") << "a@192.168.0.1" << true;
    QTest::newRow("one digit top level") << "a@b.1" << true;
    QTest::newRow("no at") << "someone.example.com" << false;
    QTest::newRow("one-letter top level") << "a@b.c" << false;
    QTest::newRow("five-letter top level") << "a@b.abcde" << false;
    QTest::newRow("four digits") << "a@b.1234" << false;
    QTest::newRow("empty local part") << "@b.de" << false;
    QTest::newRow("blank inside") << "a b@c.de" << false;
    QTest::newRow("two ats") << "a@b@c.de" << false;
    QTest::newRow("plus sign") << "a+b@c.de" << false;
    QTest::newRow("empty") << "" << false;
}

void TestSmallUtilities::emailPattern()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QRegExp pattern = MTools::emailRegExp();
    // Pinning the length and the syntax makes any edit to the expression show up here, even if
    // every row still matches.
    QCOMPARE(pattern.pattern().size(), 65);
    QCOMPARE(pattern.caseSensitivity(), Qt::CaseSensitive);
    QCOMPARE(pattern.patternSyntax(), QRegExp::RegExp);
    QCOMPARE(pattern.exactMatch(text), accepted);
}

void TestSmallUtilities::unsupportedPlatform()
{
    QCOMPARE(MTools::unsupportedPlatformText(), QStringLiteral("Not implemented for Windows"));
}

ARPELIO_TEST_MAIN(TestSmallUtilities)
#include "tst_SmallUtilities.moc"
