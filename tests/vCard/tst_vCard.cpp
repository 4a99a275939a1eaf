/*
 * Exercises the vCard reader and writer from the outside. It covers writing empty and filled cards
 * in both versions, reading several cards among noise, CR/LF line ends, folding and
 * quoted-printable soft breaks, group prefixes, and how BEGIN and END frame cards. It also covers
 * round trips, lookup by parameters, saving when the device, a size limit or a small disk makes
 * writing fail, and a fuzz corpus with fixtures from real programs. The last test compares the
 * thread time of reading suspicious input shapes with that of an ordinary card of the same size.
 */
#include "TestMain.h"
#include "ChildProcess.h"
#include "SmallDisk.h"
#include "VCardRoundTrip.h"

#include "vCard/vCard.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <time.h>

namespace {

// Property names in card order, repeats kept, so tests can compare both order and count.
QStringList names(const vCard& card)
{
    QStringList result;
    const vCardPropertyList properties = card.properties();
    for (const vCardProperty& property : properties)
        result << property.name();
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, which then simply fails to match the
    // expected contents.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& data)
{
    QFile file(path);
    // True only when the whole array is written in one call.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace

class TestvCard : public QObject
{
    Q_OBJECT

private slots:
    void emptyCard();
    void writeBothVersions();
    void twoCards();
    void crlfReadsLikeLf();
    void folding_data();
    void folding();
    void groups_data();
    void groups();
    void framing_data();
    void framing();
    void roundTrip();
    void findProperty();
    void saveAndLoad();
    void saveToDeviceThatIsFull();
    void failedWriteKeepsOldFile();
    void fullDiskKeepsOldFile();
    void unreadableFiles();
    void corpusRoundTrip();
    void cardsFromPrograms_data();
    void cardsFromPrograms();
    void largeInputs_data();
    void largeInputs();
};

void TestvCard::emptyCard()
{
    const vCard card;
    // Version 0 writes 2.1 and version 1 writes 3.0; version 2 gives an empty array. A card
    // without properties is not valid.
    QCOMPARE(card.toByteArray(0), QByteArray("BEGIN:VCARD\nVERSION:2.1\nEND:VCARD"));
    QCOMPARE(card.toByteArray(1), QByteArray("BEGIN:VCARD\nVERSION:3.0\nEND:VCARD"));
    QCOMPARE(card.toByteArray(2), QByteArray());
    QVERIFY(!card.isValid());
    QCOMPARE(card.count(), 0);
}

void TestvCard::writeBothVersions()
{
    vCard card;
    card.addProperty(vCardProperty::nameProperty("John", "Doe"));
    card.addProperties({vCardProperty("tel", "555", vCardParamList{vCardParam("home", vCardParam::GroupType)}),
                        vCardProperty("NOTE", "a;b")});
    QVERIFY(card.isValid());
    QCOMPARE(card.count(), 3);
    // The lower-case name is written as TEL, and the type parameter is written bare in 2.1 but as
    // TYPE= in 3.0. The name property always writes five fields, empty ones included.
    QCOMPARE(card.toByteArray(0),
             QByteArray("BEGIN:VCARD\nVERSION:2.1\nN:Doe;John;;;\nTEL;HOME:555\nNOTE:a;b\nEND:VCARD"));
    QCOMPARE(card.toByteArray(1),
             QByteArray("BEGIN:VCARD\nVERSION:3.0\nN:Doe;John;;;\nTEL;TYPE=HOME:555\nNOTE:a;b\nEND:VCARD"));
    // One property with no values is enough to make the whole card invalid.
    card.addProperty(vCardProperty("FN", QStringList()));
    QVERIFY(!card.isValid());
}

void TestvCard::twoCards()
{
    // Text outside BEGIN and END is ignored, including the stray END after the second card. The
    // VERSION lines are not among the listed properties.
    const QByteArray text = "noise before\n"
                            "BEGIN:VCARD\nVERSION:2.1\nFN:One\nTEL:1\nEND:VCARD\n"
                            "between:cards\n"
                            "BEGIN:VCARD\nVERSION:3.0\nFN:Two\nEMAIL:t@w.o\nNOTE:x\nEND:VCARD\n"
                            "END:VCARD\n";
    const vCardList cards = vCard::fromByteArray(text);
    QCOMPARE(cards.size(), 2);
    QCOMPARE(names(cards.at(0)), (QStringList{"FN", "TEL"}));
    QCOMPARE(names(cards.at(1)), (QStringList{"FN", "EMAIL", "NOTE"}));
    QCOMPARE(cards.at(1).property("FN").value(), QStringLiteral("Two"));
}

void TestvCard::crlfReadsLikeLf()
{
    // The LF text holds an escaped newline in NOTE and a folded PHOTO. Read from CRLF it must
    // write back byte for byte the same and unfold PHOTO to "AABB".
    const QByteArray lf = "BEGIN:VCARD\nVERSION:3.0\nN:Doe;John;;;\nNOTE:a\\nb\nPHOTO:AA\n BB\nEND:VCARD\n";
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    const vCardList fromLf = vCard::fromByteArray(lf);
    const vCardList fromCrlf = vCard::fromByteArray(crlf);
    QCOMPARE(fromLf.size(), 1);
    QCOMPARE(fromCrlf.size(), 1);
    QCOMPARE(fromCrlf.first().toByteArray(1), fromLf.first().toByteArray(1));
    QCOMPARE(fromCrlf.first().property("PHOTO").value(), QStringLiteral("AABB"));
}

void TestvCard::folding_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("values");
    QTest::newRow("photo over two lines")
        << QByteArray("PHOTO;ENCODING=b:AAAA\n BBBB\n CCCC\n") << QStringList{"PHOTO"} << QStringList{"AAAABBBBCCCC"};
    QTest::newRow("second photo in a row")
        << QByteArray("PHOTO:AA\n BB\nPHOTO:CC\n DD\n") << QStringList{"PHOTO", "PHOTO"} << QStringList{"AABB", "CCDD"};
    QTest::newRow("tab") << QByteArray("NOTE:one\n\ttwo\n") << QStringList{"NOTE"} << QStringList{"onetwo"};
    // Only the first blank of a continuation line is the fold: "United\n  States" reads as "United
    // States".
    QTest::newRow("only the folding blank goes")
        << QByteArray("ADR:;;United\n  States\n") << QStringList{"ADR"} << QStringList{";;United States"};
    // In a Base64 value the whole indent of a continuation line goes, and the blank line ends the
    // value.
    QTest::newRow("Base64 continuation without its indent")
        << QByteArray("PHOTO;ENCODING=BASE64:\n    AAAA\n    BBBB\n\n") << QStringList{"PHOTO"} << QStringList{"AAAABBBB"};
    QTest::newRow("doubled carriage returns")
        << QByteArray("PHOTO;ENCODING=b:AAAA\r\r\n BBBB\r\r\n CC\r\r\n") << QStringList{"PHOTO"} << QStringList{"AAAABBBBCC"};
    // "=0D=0A" decodes to one newline and "=\n" joins lines with nothing between them. The line
    // after a soft break is taken whole, its leading blank included, giving "two three".
    QTest::newRow("quoted-printable soft line break")
        << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE:one=0D=0Atw=\no=\n three\nFN:x\n") << QStringList{"NOTE", "FN"}
        << QStringList{"one\ntwo three", "x"};
    // A soft break with no line after it is dropped, leaving the decoded "a=".
    QTest::newRow("soft line break before the end of the card")
        << QByteArray("NOTE;QUOTED-PRINTABLE:a=3D=\n") << QStringList{"NOTE"} << QStringList{"a="};
    // Without quoted-printable encoding a trailing equals sign is plain text and the line ends
    // there.
    QTest::newRow("equals sign ends a plain line")
        << QByteArray("NOTE:a=\nFN:x\n") << QStringList{"NOTE", "FN"} << QStringList{"a=", "x"};
    QTest::newRow("any property, blank kept before the fold")
        << QByteArray("NOTE:one \n  two\nFN:x\n") << QStringList{"NOTE", "FN"} << QStringList{"one two", "x"};
    // A fold may split the property name itself; "TE" and "L" join into TEL.
    QTest::newRow("folded inside the name")
        << QByteArray("TE\n L;HOME:1\n") << QStringList{"TEL"} << QStringList{"1"};
    QTest::newRow("folded last line") << QByteArray("FN:a\n b") << QStringList{"FN"} << QStringList{"ab"};
    QTest::newRow("empty line ends nothing")
        << QByteArray("FN:a\n\n b\n") << QStringList{"FN"} << QStringList{"a"};
}

void TestvCard::folding()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, names);
    QFETCH(QStringList, values);
    // A newline is added when the body lacks one, so END:VCARD stays on its own line and is not
    // read as part of the last property.
    const QByteArray text = "BEGIN:VCARD\nVERSION:2.1\n" + body + (body.endsWith('\n') ? "" : "\n") + "END:VCARD";
    const vCardList cards = vCard::fromByteArray(text);
    QCOMPARE(cards.size(), 1);
    // The leading :: reaches the helper, which the fetched names list hides.
    QCOMPARE(::names(cards.first()), names);
    QStringList read;
    const vCardPropertyList properties = cards.first().properties();
    for (const vCardProperty& property : properties)
        read << property.value();
    QCOMPARE(read, values);
}

void TestvCard::groups_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("name");
    // A group prefix of letters and a number, in any case and repeated, is stripped from the name.
    // Without a number, or with letters in its place, the prefix stays part of the name.
    QTest::newRow("numbered group") << QByteArray("item1.TEL:123") << "TEL";
    QTest::newRow("capital group") << QByteArray("ITEM22.EMAIL:123") << "EMAIL";
    QTest::newRow("groups in a row") << QByteArray("item1.item2.TEL:123") << "TEL";
    QTest::newRow("mixed case") << QByteArray("Item3.TEL:123") << "TEL";
    QTest::newRow("no number") << QByteArray("item.TEL:123") << "item.TEL";
    QTest::newRow("letters") << QByteArray("itemA.TEL:123") << "itemA.TEL";
    // A dot after the colon is in the value and makes no group.
    QTest::newRow("dot only in value") << QByteArray("item1:a.b") << "item1";
}

void TestvCard::groups()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, name);
    // These cards have no VERSION line and are still read.
    const vCardList cards = vCard::fromByteArray("BEGIN:VCARD\n" + line + "\nEND:VCARD");
    QCOMPARE(cards.size(), 1);
    QCOMPARE(names(cards.first()), QStringList{name});
}

void TestvCard::framing_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("properties");
    // The byte-order mark is skipped, also where joined files put one before a later BEGIN; the
    // empty second card still counts as a card.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF" "BEGIN:VCARD\nFN:a\nEND:VCARD") << 1 << 1;
    QTest::newRow("files joined") << QByteArray("\xEF\xBB\xBF" "BEGIN:VCARD\nFN:a\nEND:VCARD\n\xEF\xBB\xBF" "BEGIN:VCARD\nEND:VCARD") << 2 << 1;
    QTest::newRow("small letters") << QByteArray("begin:vcard\nFN:a\nend:vcard\n") << 1 << 1;
    QTest::newRow("blanks around begin") << QByteArray("  BEGIN:VCARD \nFN:a\nEND:VCARD") << 1 << 1;
    // The indented END is read as a continuation of FN, so the card never closes and nothing is
    // returned.
    QTest::newRow("end folded into the line before") << QByteArray("BEGIN:VCARD\nFN:a\n END:VCARD") << 0 << 0;
    QTest::newRow("never closed") << QByteArray("BEGIN:VCARD\nFN:a\n") << 0 << 0;
    QTest::newRow("second begin adds nothing") << QByteArray("BEGIN:VCARD\nBEGIN:VCARD\nFN:a\nEND:VCARD") << 1 << 1;
    QTest::newRow("malformed lines skipped") << QByteArray("BEGIN:VCARD\nno colon\nVERSION:2.1\n:x\nEND:VCARD") << 1 << 1;
    // The explicit length of 28 keeps the NUL and the "b" after it inside the array.
    QTest::newRow("NUL ends a line") << QByteArray("BEGIN:VCARD\nFN:a\0b\nEND:VCARD", 28) << 1 << 1;
    QTest::newRow("empty") << QByteArray() << 0 << 0;
}

void TestvCard::framing()
{
    QFETCH(QByteArray, text);
    QFETCH(int, cards);
    QFETCH(int, properties);
    const vCardList read = vCard::fromByteArray(text);
    QCOMPARE(read.size(), cards);
    // The property count is checked only when a card is expected.
    if (cards)
        QCOMPARE(read.first().count(), properties);
}

void TestvCard::roundTrip()
{
    vCard card;
    // The values hold the characters that need escaping in a value (semicolon, comma, backslash,
    // newline) and the text "END:VCARD", which must not end the card when read back.
    card.addProperty(vCardProperty::nameProperty(QString::fromUtf8("Jürgen"), "O'Neil", "", "Dr.", ""));
    card.addProperty(vCardProperty("tel", "+1  555", vCardParamList{vCardParam("home", vCardParam::GroupType),
                                                                      vCardParam("voice", vCardParam::GroupType)}));
    card.addProperty(vCardProperty("note", QStringList{"a;b,c\\d\ne", "END:VCARD"},
                                   vCardParamList{vCardParam("utf-8", vCardParam::GroupCharset)}));
    card.addProperty(vCardProperty::birthdayProperty(QDate(1970, 1, 1)));

    // The same checks run on the 2.1 and the 3.0 output.
    for (int version : {0, 1}) {
        const vCardList back = vCard::fromByteArray(card.toByteArray(version));
        QCOMPARE(back.size(), 1);
        const vCardPropertyList read = back.first().properties();
        QCOMPARE(names(back.first()), (QStringList{"N", "TEL", "NOTE", "BDAY"}));
        QCOMPARE(read.at(0).values(), card.properties().at(0).values());
        QCOMPARE(read.at(1).value(), QStringLiteral("+1 555")); // white space runs become one blank
        QCOMPARE(read.at(2).values(), card.properties().at(2).values());
        const vCardParamList types = read.at(1).params();
        // A bare HOME written in 2.1 reads back with no group, while TYPE=HOME in 3.0 reads back
        // as a type; the charset parameter comes back in capitals either way.
        const int group = version == 0 ? vCardParam::GroupNone : vCardParam::GroupType;
        QCOMPARE(types, (vCardParamList{vCardParam("HOME", group), vCardParam("VOICE", group)}));
        QCOMPARE(read.at(2).params(), vCardParamList{vCardParam("UTF-8", vCardParam::GroupCharset)});
    }
}

void TestvCard::findProperty()
{
    const vCardParamList home{vCardParam("HOME", vCardParam::GroupType)};
    const vCardParamList homeVoice{vCardParam("HOME", vCardParam::GroupType), vCardParam("VOICE", vCardParam::GroupType)};
    const vCardParamList voiceHome{homeVoice.at(1), homeVoice.at(0)};
    const vCard card(vCardPropertyList{vCardProperty("TEL", "1", home), vCardProperty("TEL", "2", homeVoice)});

    // Without parameters the first TEL is found.
    QCOMPARE(card.property("TEL").value(), QStringLiteral("1"));
    QCOMPARE(card.property("TEL", home, true).value(), QStringLiteral("1"));
    QCOMPARE(card.property("TEL", homeVoice, true).value(), QStringLiteral("2"));
    QVERIFY(!card.contains("TEL", voiceHome, true)); // strict: same order
    // Non-strict lookup ignores the order of the parameters, and a subset of them matches the
    // first TEL carrying it.
    QCOMPARE(card.property("TEL", voiceHome, false).value(), QStringLiteral("2"));
    QCOMPARE(card.property("TEL", home, false).value(), QStringLiteral("1"));
    QVERIFY(!card.contains("TEL", {vCardParam("WORK", vCardParam::GroupType)}, false));
    // Names are matched with their case as given.
    QVERIFY(!card.contains("tel"));
    // A missing property comes back as one with an empty name.
    QCOMPARE(card.property("FN").name(), QString());
    // A property given without parameters is found by name and value: "2" is there, "3" is not.
    QVERIFY(card.contains(vCardProperty("TEL", "2")));
    QVERIFY(!card.contains(vCardProperty("TEL", "3")));
}

void TestvCard::saveAndLoad()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("card.vcf");
    vCard card(vCardPropertyList{vCardProperty("FN", QString::fromUtf8("Zoë")), vCardProperty("NOTE", "x\ny")});
    QVERIFY(card.saveToFile(path));
    // The file gets the 2.1 text, and a non-ASCII name and a newline in a value survive the trip
    // through it.
    QCOMPARE(readAll(path), card.toByteArray(0)); // always 2.1
    const vCardList back = vCard::fromFile(path);
    QCOMPARE(back.size(), 1);
    QCOMPARE(back.first().property("NOTE").value(), QStringLiteral("x\ny"));
    QCOMPARE(back.first().property("FN").value(), QString::fromUtf8("Zoë"));
    // Saving again replaces the contents.
    QVERIFY(vCard().saveToFile(path));
    QCOMPARE(readAll(path), vCard().toByteArray(0));
}

void TestvCard::saveToDeviceThatIsFull()
{
    ArpelioTest::SmallDisk disk(64 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    // The small disk is used only when the machine allows it; otherwise the test is skipped with
    // the helper's reason.
    const QString device = disk.makeDevice("full", ArpelioTest::SmallDisk::Device::Full);
    QVERIFY(!device.isEmpty());
    vCard card(vCardPropertyList{vCardProperty("FN", "a")});
    QVERIFY(!card.saveToFile(device));
    // After the failed save, the device still exists and has not been replaced by a regular file.
    QVERIFY(QFileInfo(device).exists() && !QFileInfo(device).isFile());
}

void TestvCard::failedWriteKeepsOldFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("card.vcf");
    const QByteArray old = "BEGIN:VCARD\nFN:old\nEND:VCARD";
    QVERIFY(writeAll(path, old));
    // A file size limit makes the write fail part way, as a full disk does.
    const ChildOutcome outcome = runInChild(
        [&] {
            // With SIGXFSZ ignored, writing past the limit returns an error instead of ending the
            // child.
            std::signal(SIGXFSZ, SIG_IGN);
            // A soft limit of 4096 bytes, which the 20000-character note cannot fit under.
            rlimit limit{4096, RLIM_INFINITY};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                std::_Exit(3);
            vCard big(vCardPropertyList{vCardProperty("NOTE", QString(20000, QLatin1Char('x')))});
            // The exit code tells the parent what happened: 3 when the limit could not be set, 1
            // when the save wrongly succeeded, 0 when it failed as expected.
            std::_Exit(big.saveToFile(path) ? 1 : 0);
        },
        20);
    QVERIFY(outcome.exited);
    QCOMPARE(outcome.exitCode, 0);
    // The old bytes must still be there after the child's failed save.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"card.vcf"}); // no partial file left
}

void TestvCard::fullDiskKeepsOldFile()
{
    ArpelioTest::SmallDisk disk(128 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.path() + QStringLiteral("/card.vcf");
    const QByteArray old = "BEGIN:VCARD\nFN:old\nEND:VCARD";
    // Smaller than the file buffer: all of it is written only when the file closes.
    const vCard card(vCardPropertyList{vCardProperty("NOTE", QString(10000, QLatin1Char('x')))});
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    // Five rounds with 0 to 4 pages free; the old file is written again and the disk released in
    // each round.
    for (qint64 free = 0; free <= 4 * page; free += page) {
        QVERIFY(writeAll(path, old));
        QVERIFY(disk.setFree(free));
        const bool saved = card.saveToFile(path);
        // The save succeeds only with three or more pages free. When it fails, the file must hold
        // exactly the old bytes.
        QCOMPARE(saved, free >= 3 * page);
        QCOMPARE(readAll(path), saved ? card.toByteArray(0) : old);
        disk.release();
    }
}

void TestvCard::unreadableFiles()
{
    QTemporaryDir dir;
    // A missing file and a folder both read as no cards, and saving into a missing folder or onto
    // a folder fails.
    QVERIFY(vCard::fromFile(dir.filePath("missing.vcf")).isEmpty());
    QVERIFY(vCard::fromFile(dir.path()).isEmpty());
    QVERIFY(!vCard().saveToFile(dir.filePath("no/such/folder/card.vcf")));
    QVERIFY(!vCard().saveToFile(dir.path()));
}

// The hand-written cards the fuzzer starts from, and every input it ever
// found a fault with, must survive the writer.
void TestvCard::corpusRoundTrip()
{
    const QDir corpus(QStringLiteral(VCARD_CORPUS_DIR));
    const QStringList files = corpus.entryList(QDir::Files);
    QVERIFY(!files.isEmpty());
    for (const QString& name : files) {
        const QByteArray data = readAll(corpus.filePath(name));
        // An empty string from the round-trip check means the input survived the writer.
        const QString fault = vCardRoundTripFault(data);
        QVERIFY2(fault.isEmpty(), qPrintable(name + ": " + fault));
    }
    // This corpus file must also yield exactly two cards.
    QCOMPARE(vCard::fromFile(corpus.filePath("two_cards_folded.vcf")).size(), 2);
}

// Cards in the style real programs write them (the format's own examples,
// phones' version-2.1 exports); each row is one property of one fixture.
void TestvCard::cardsFromPrograms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    const QString v30 = QStringLiteral("real-v30-folded.vcf");
    const QString phone = QStringLiteral("real-v21-phone.vcf");
    const QString japanese = QStringLiteral("real-v21-shift-jis.vcf");
    QTest::newRow("fold keeps the blank of the text") << v30 << "ADR"
        << QStringList{"", "", "6544 Battleford Drive", "Raleigh", "NC", "27613-3502", "United States of America"};
    QTest::newRow("fold with a tab") << v30 << "LABEL"
        << QStringList{"6544 Battleford Drive\nRaleigh, NC 27613-3502\nU.S.A."};
    QTest::newRow("colon in a quoted parameter") << v30 << "X-ABLABEL" << QStringList{"front desk"};
    QTest::newRow("quoted-printable UTF-8") << phone << "N"
        << QStringList{QString::fromUtf8("Ñúñez"), QString::fromUtf8("José"), "", "", ""};
    QTest::newRow("soft line breaks") << phone << "NOTE"
        << QStringList{"Meeting notes: first line\nsecond line is longand goes on here\nthird line"};
    QTest::newRow("quoted-printable Latin-1") << phone << "ADR"
        << QStringList{"", "", QString::fromUtf8("Straße 5"), QString::fromUtf8("Köln"), "", "50667", "Deutschland"};
    QTest::newRow("Latin-1") << phone << "TITLE" << QStringList{QString::fromUtf8("Geschäftsführer")};
    QTest::newRow("indented photo, doubled carriage returns") << phone << "PHOTO"
        << QStringList{"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xN"
                       "Tk9QUVJTVFVWV1hZWltcXV5fYGFiY2RlZmdoaWprbG1ub3BxcnN0dXZ3"};
    QTest::newRow("line after the photo") << phone << "TEL" << QStringList{"+49 170 1234567"};
    QTest::newRow("Shift_JIS, backslash byte inside a character") << japanese << "N"
        << QStringList{QString::fromUtf8("山田"), QString::fromUtf8("ソウ表")};
    QTest::newRow("Shift_JIS name") << japanese << "FN" << QStringList{QString::fromUtf8("山田 ソウ表")};
    QTest::newRow("quoted-printable Shift_JIS") << japanese << "SOUND"
        << QStringList{QString::fromUtf8("ﾔﾏﾀﾞ"), QString::fromUtf8("ｿｳﾋｮｳ")};
}

void TestvCard::cardsFromPrograms()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    const vCardList cards = vCard::fromFile(QDir(QStringLiteral(VCARD_CORPUS_DIR)).filePath(file));
    // Each fixture holds exactly one card.
    QCOMPARE(cards.size(), 1);
    const vCardProperty property = cards.first().property(name);
    QCOMPARE(property.values(), values);
    // Decoded once: written again, the value is plain text that reads back the same.
    const vCardList again = vCard::fromByteArray(cards.first().toByteArray(vCardParam::Version21));
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.first().property(name).values(), values);
}

// Inputs that made the reader quadratic, each read at doubling sizes beside
// an ordinary card of the same size. A linear reader keeps the ratio of the
// two times; a quadratic one doubles it with every step once it shows, and
// fails at the first size where it has grown too far, after about as long as
// the reading there takes, long before its time runs away. Each time is the
// fastest of a few reads, taken in turns with the ordinary card.
void TestvCard::largeInputs_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("unit");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<bool>("linePerUnit");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QChar>("valuePerUnit");
    // Each row builds a card from head, unit repeated, and tail. With linePerUnit each unit is one
    // property; a non-null valuePerUnit is appended to the value once per unit.
    QTest::newRow("byte-order marks and blanks")
        << QByteArray() << QByteArray("\xEF\xBB\xBF ") << QByteArray("FN:a\n") << false << "FN" << "a" << QChar();
    QTest::newRow("groups") << QByteArray() << QByteArray("item1.") << QByteArray("TEL:1\n") << false << "TEL" << "1"
                            << QChar();
    QTest::newRow("many lines") << QByteArray() << QByteArray("TEL:1\n") << QByteArray() << true << "TEL" << "1" << QChar();
    QTest::newRow("continuation lines")
        << QByteArray("NOTE:x\n") << QByteArray(" y\n") << QByteArray() << false << "NOTE" << "x" << QChar('y');
    // Each unit decodes to one "A" and joins the next through a soft break, so the value is an "A"
    // for every unit.
    QTest::newRow("soft line breaks")
        << QByteArray("NOTE;QUOTED-PRINTABLE:") << QByteArray("=41=\n") << QByteArray("\n") << false << "NOTE" << ""
        << QChar('A');
    // The parameter text of NOTE grows over many folded lines before the colon finally comes.
    QTest::newRow("continued parameters")
        << QByteArray("NOTE;X=") << QByteArray(" a\n") << QByteArray(" :v\n") << false << "NOTE" << "v" << QChar();
}

namespace {

QByteArray ordinaryCard(int size)
{
    const QByteArray lines = "N:Doe;John;Q.;Dr.;Jr.\nFN:Dr. John Q. Doe\nTEL;TYPE=HOME,VOICE:+1 555 0101\n"
                             "EMAIL;TYPE=INTERNET:john.doe@example.org\nADR;TYPE=WORK:;;1 Main St;Springfield;;12345;Land\n"
                             "NOTE:An ordinary note of an ordinary card\\, written in one line.\n";
    // Repeats the six-line block about size divided by its length times, but at least once. The
    // result is close to the requested size, never over it except for the frame and a size below
    // one block.
    return "BEGIN:VCARD\n" + lines.repeated(qMax(1, size / lines.size())) + "END:VCARD\n";
}

qint64 threadTime()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    // The thread's processor clock, turned into nanoseconds.
    return qint64(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// The processor time of this thread: what other work on the machine takes
// is not counted, only what the reading costs.
qint64 readingTime(const QByteArray& text, vCardList* cards)
{
    const qint64 start = threadTime();
    *cards = vCard::fromByteArray(text);
    // At least one nanosecond, so the ratio of the two times never divides by zero.
    return qMax<qint64>(1, threadTime() - start);
}

} // namespace

void TestvCard::largeInputs()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, unit);
    QFETCH(QByteArray, tail);
    QFETCH(bool, linePerUnit);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QChar, valuePerUnit);
    // The input grows from 16 KiB, doubling each step to 512 KiB.
    constexpr int kFirstSize = 16 * 1024;
    constexpr int kSteps = 6; // to half a megabyte
    constexpr int kReads = 3;
    // How far the ratio may grow over the first one: a linear reader keeps
    // it within about one and a half times, on a busy machine too.
    constexpr double kGrowth = 3;
    double firstRatio = 0;
    for (int step = 0; step < kSteps; ++step) {
        // For "TEL:1\n", six bytes, the first step uses 16384 / 6 = 2730 units.
        const int units = (kFirstSize << step) / unit.size();
        const QByteArray text = "BEGIN:VCARD\n" + head + unit.repeated(units) + tail + "END:VCARD\n";
        const QByteArray ordinary = ordinaryCard(text.size());
        qint64 shapeNs = std::numeric_limits<qint64>::max();
        qint64 ordinaryNs = std::numeric_limits<qint64>::max();
        vCardList cards;
        // The two inputs are read in turns and the fastest of three reads of each is kept, so a
        // passing load on the machine does not inflate one side only.
        for (int read = 0; read < kReads; ++read) {
            shapeNs = qMin(shapeNs, readingTime(text, &cards));
            vCardList ordinaryCards;
            ordinaryNs = qMin(ordinaryNs, readingTime(ordinary, &ordinaryCards));
            QCOMPARE(ordinaryCards.size(), 1);
        }
        QCOMPARE(cards.size(), 1);
        // The content is checked at every size, so a fast but wrong reader also fails.
        QCOMPARE(cards.first().count(), linePerUnit ? units : 1);
        const vCardProperty last = cards.first().properties().last();
        QCOMPARE(last.name(), name);
        // For the continuation-line row at the first step, a unit of three bytes gives 5461 units,
        // so the value is "x" followed by 5461 "y".
        QCOMPARE(last.value(), valuePerUnit.isNull() ? value : value + QString(units, valuePerUnit));

        // The first step fixes the reference. If its ratio is 2.0, every later step must stay
        // under 6.0; a quadratic reader doubling it to 4.0 and then 8.0 fails at the third step.
        const double ratio = double(shapeNs) / double(ordinaryNs);
        if (step == 0)
            firstRatio = ratio;
        QVERIFY2(ratio < kGrowth * firstRatio,
                 qPrintable(QStringLiteral("%1 bytes read in %2 ms, an ordinary card in %3 ms: %4 times the ratio at %5 bytes")
                                .arg(text.size())
                                .arg(shapeNs / 1e6, 0, 'f', 1)
                                .arg(ordinaryNs / 1e6, 0, 'f', 1)
                                .arg(ratio / firstRatio, 0, 'f', 1)
                                .arg(kFirstSize)));
    }
}

ARPELIO_TEST_MAIN(TestvCard)

#include "tst_vCard.moc"
