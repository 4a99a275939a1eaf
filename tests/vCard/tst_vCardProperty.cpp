/*
 * Qt Test cases pin down how vCardParam and vCardProperty turn parameters and property lines into
 * text and back. Each slot ending in _data fills a table whose rows the slot of the same stem
 * fetches column by column, so column names and types must match the QFETCH calls. Versions are
 * passed as plain ints: 0 and 1 are the two written formats, which the row names call 2.1 and 3.0,
 * and the other numbers tried, 2 and 5, give an empty byte array. Reading goes through the static
 * fromByteArray functions and writing through toByteArray, and several tests read back what they
 * wrote to check that the two agree.
 */
#include "TestMain.h"

#include "vCard/MBool.h"
#include "vCard/vCardProperty.h"

// Registering both types lets QTest::addColumn and QFETCH hold parameter lists and properties
// inside a QVariant.
Q_DECLARE_METATYPE(vCardParamList)
Q_DECLARE_METATYPE(vCardProperty)

class TestvCardProperty : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in declaration order, calling each _data slot first to build
    // the rows its partner then runs once per row.
    void paramText_data();
    void paramText();
    void paramPart_data();
    void paramPart();
    void readParams_data();
    void readParams();
    void quotedParams_data();
    void quotedParams();
    void writeLine_data();
    void writeLine();
    void birthdayInUtc();
    void readLine_data();
    void readLine();
    void escapingRoundTrip_data();
    void escapingRoundTrip();
    void validity_data();
    void validity();
    void equalityIgnoresParams();
    void mbool();
};

void TestvCardProperty::paramText_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("text");
    // Version 0 writes a TYPE value bare and uppercased, while version 1 puts TYPE= before it;
    // CHARSET and ENCODING carry their keyword in both versions.
    QTest::newRow("type 2.1") << int(vCardParam::GroupType) << "home" << 0 << QByteArray("HOME");
    QTest::newRow("type 3.0") << int(vCardParam::GroupType) << "home" << 1 << QByteArray("TYPE=HOME");
    QTest::newRow("charset 2.1") << int(vCardParam::GroupCharset) << "utf-8" << 0 << QByteArray("CHARSET=UTF-8");
    QTest::newRow("charset 3.0") << int(vCardParam::GroupCharset) << "utf-8" << 1 << QByteArray("CHARSET=UTF-8");
    QTest::newRow("encoding 3.0") << int(vCardParam::GroupEncoding) << "b" << 1 << QByteArray("ENCODING=B");
    // GroupNone writes only the uppercased value, with no keyword.
    QTest::newRow("none 3.0") << int(vCardParam::GroupNone) << "pref" << 1 << QByteArray("PREF");
    // A group number other than the named groups is written like GroupNone.
    QTest::newRow("unknown group") << 17 << "x-odd" << 1 << QByteArray("X-ODD");
    // Even in version 0, a type value that begins with a keyword's letters keeps its TYPE= prefix.
    QTest::newRow("type that reads like a keyword, 2.1") << int(vCardParam::GroupType) << "charset-x" << 0 << QByteArray("TYPE=CHARSET-X");
    QTest::newRow("version 2") << int(vCardParam::GroupType) << "home" << 2 << QByteArray();
    // Uppercasing follows QString's Unicode rules, so ß becomes SS, and the result is UTF-8 bytes.
    QTest::newRow("not ASCII") << int(vCardParam::GroupNone) << QString::fromUtf8("straße") << 0 << QString::fromUtf8("STRASSE").toUtf8();
}

void TestvCardProperty::paramText()
{
    QFETCH(int, group);
    QFETCH(QString, value);
    QFETCH(int, version);
    QFETCH(QByteArray, text);
    QCOMPARE(vCardParam(value, group).toByteArray(version), text);
}

void TestvCardProperty::paramPart_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("text");
    // Version 0 keeps list order with each type alone; version 1 gathers every GroupType value
    // into one leading TYPE= list and moves ENCODING after the other parameters.
    QTest::newRow("2.1 in list order") << 0 << QByteArray("ENCODING=QUOTED-PRINTABLE;HOME;X-CUSTOM;CHARSET=UTF-8;WORK");
    QTest::newRow("3.0 types first") << 1 << QByteArray("TYPE=HOME,WORK;X-CUSTOM;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE");
    QTest::newRow("version 5") << 5 << QByteArray();
}

void TestvCardProperty::paramPart()
{
    QFETCH(int, version);
    QFETCH(QByteArray, text);
    const vCardParamList params{
        vCardParam(QStringLiteral("quoted-printable"), vCardParam::GroupEncoding),
        vCardParam(QStringLiteral("home"), vCardParam::GroupType),
        vCardParam(QStringLiteral("x-custom")),
        vCardParam(QStringLiteral("utf-8"), vCardParam::GroupCharset),
        vCardParam(QStringLiteral("work"), vCardParam::GroupType),
    };
    // The static overload writes a whole list, joining the parameters with semicolons.
    QCOMPARE(vCardParam::toByteArray(params, version), text);
}

void TestvCardProperty::readParams_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<vCardParamList>("params");
    // Inside TYPE=, commas split the items and an empty item still becomes an empty GroupType
    // parameter.
    QTest::newRow("types with an empty one")
        << QByteArray("type=work,,cell")
        << vCardParamList{vCardParam("work", vCardParam::GroupType), vCardParam("", vCardParam::GroupType),
                          vCardParam("cell", vCardParam::GroupType)};
    // A word with no keyword becomes a GroupNone parameter, and the empty segment between two
    // semicolons yields nothing.
    QTest::newRow("bare types of 2.1")
        << QByteArray("HOME;;VOICE") << vCardParamList{vCardParam("HOME"), vCardParam("VOICE")};
    // Keywords match in any case, but values keep the case they were read in.
    QTest::newRow("encoding and charset keep their case")
        << QByteArray("Encoding=b;charset=utf-8")
        << vCardParamList{vCardParam("b", vCardParam::GroupEncoding), vCardParam("utf-8", vCardParam::GroupCharset)};
    // Outer white space is trimmed and inner runs shrink to one space, so "  X-A   B " reads as
    // "X-A B".
    QTest::newRow("white space simplified")
        << QByteArray("  X-A   B ; C") << vCardParamList{vCardParam("X-A B"), vCardParam("C")};
    // Items of a TYPE list are trimmed, but blank ones are kept, here giving three parameters.
    QTest::newRow("blanks around types") << QByteArray("TYPE=, home ,") << vCardParamList{
        vCardParam("", vCardParam::GroupType), vCardParam("home", vCardParam::GroupType), vCardParam("", vCardParam::GroupType)};
    // The UTF-8 byte-order mark decodes to U+FEFF and stays as the first character of the value.
    QTest::newRow("byte-order mark is text") << QByteArray("\xEF\xBB\xBFHOME") << vCardParamList{vCardParam(QChar(0xFEFF) + QStringLiteral("HOME"))};
    // The length argument keeps the NUL inside the array, and nothing after it is read.
    QTest::newRow("up to NUL") << QByteArray("HOME\0;WORK", 10) << vCardParamList{vCardParam("HOME")};
    // A keyword is recognised as a prefix even with no equals sign, the rest being its value; a
    // lone quote is kept as a letter.
    QTest::newRow("keyword without an equals sign") << QByteArray("TYPEwork;ENCODING\"b") << vCardParamList{
        vCardParam("work", vCardParam::GroupType), vCardParam("\"b", vCardParam::GroupEncoding)};
    // Empty input gives an empty list.
    QTest::newRow("empty") << QByteArray() << vCardParamList();
}

void TestvCardProperty::readParams()
{
    QFETCH(QByteArray, text);
    QFETCH(vCardParamList, params);
    QCOMPARE(vCardParam::fromByteArray(text), params);
}

// Quotes group a parameter value and are no part of it: it reads without
// them and is written plain, or in quotes where a ";" or ":" would end it.
void TestvCardProperty::quotedParams_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<vCardParamList>("params");
    QTest::addColumn<QByteArray>("written21");
    QTest::addColumn<QByteArray>("written30");
    const int type = vCardParam::GroupType;
    // One quoted comma list splits into separate types with the quotes dropped; version 0 then
    // writes each type bare.
    QTest::newRow("types in one quoted value")
        << QByteArray("TEL;TYPE=\"voice,home\":1") << vCardParamList{vCardParam("voice", type), vCardParam("home", type)}
        << QByteArray("TEL;VOICE;HOME:1") << QByteArray("TEL;TYPE=VOICE,HOME:1");
    QTest::newRow("quoted and plain types")
        << QByteArray("TEL;type=\"work\",cell;\"pref\":1")
        << vCardParamList{vCardParam("work", type), vCardParam("cell", type), vCardParam("pref")}
        << QByteArray("TEL;WORK;CELL;PREF:1") << QByteArray("TEL;TYPE=WORK,CELL;PREF:1");
    // X-NOTE is not a known keyword, so the whole text with its name is one GroupNone parameter.
    // It is written in quotes because it holds ";" and ":", and it is uppercased inside them.
    QTest::newRow("colon and semicolon in a value")
        << QByteArray("X-A;X-NOTE=\"Office: 3rd; left\";HOME:v")
        << vCardParamList{vCardParam("X-NOTE=Office: 3rd; left"), vCardParam("HOME")}
        << QByteArray("X-A;X-NOTE=\"OFFICE: 3RD; LEFT\";HOME:v") << QByteArray("X-A;X-NOTE=\"OFFICE: 3RD; LEFT\";HOME:v");
    // Version 0 quotes only the type holding a semicolon, while version 1 quotes the whole joined
    // TYPE list.
    QTest::newRow("semicolon in a type")
        << QByteArray("X-A;TYPE=\"a;b\",c:v") << vCardParamList{vCardParam("a;b", type), vCardParam("c", type)}
        << QByteArray("X-A;\"A;B\";C:v") << QByteArray("X-A;TYPE=\"A;B,C\":v");
    // Quotes protect a colon even before a name's equals sign.
    QTest::newRow("colon before the name's equals sign")
        << QByteArray("X-A;\"a:b=c\":v") << vCardParamList{vCardParam("a:b=c")}
        << QByteArray("X-A;\"A:B=C\":v") << QByteArray("X-A;\"A:B=C\":v");
    // Quoted keyword values lose their quotes and are written plain, since they hold neither ";"
    // nor ":".
    QTest::newRow("quoted character set")
        << QByteArray("FN;CHARSET=\"UTF-8\";ENCODING=\"b\":x")
        << vCardParamList{vCardParam("UTF-8", vCardParam::GroupCharset), vCardParam("b", vCardParam::GroupEncoding)}
        << QByteArray("FN;CHARSET=UTF-8;ENCODING=B:x") << QByteArray("FN;CHARSET=UTF-8;ENCODING=B:x");
    // Quotes that do not pair up quote nothing: the line reads as if they were letters.
    QTest::newRow("quote never closed")
        << QByteArray("TEL;TYPE=\"voice,home;x:1") << vCardParamList{vCardParam("\"voice", type), vCardParam("home", type), vCardParam("x")}
        << QByteArray("TEL;\"VOICE;HOME;X:1") << QByteArray("TEL;TYPE=\"VOICE,HOME;X:1");
}

void TestvCardProperty::quotedParams()
{
    QFETCH(QByteArray, line);
    QFETCH(vCardParamList, params);
    QFETCH(QByteArray, written21);
    QFETCH(QByteArray, written30);
    // Reading returns a list, and a single property line must give exactly one entry.
    const vCardPropertyList read = vCardProperty::fromByteArray(line);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().params(), params);
    QCOMPARE(read.first().toByteArray(vCardParam::Version21), written21);
    QCOMPARE(read.first().toByteArray(vCardParam::Version30), written30);
    // Read again, each is written the same.
    for (int version : {0, 1}) {
        const QByteArray written = version == 0 ? written21 : written30;
        const vCardPropertyList again = vCardProperty::fromByteArray(written);
        QCOMPARE(again.size(), 1);
        // Only the values are compared, because reading the version 0 text turns bare types into
        // GroupNone parameters that differ from the GroupType ones first read.
        QCOMPARE(again.first().values(), read.first().values());
        // The written text must reproduce itself after another read and write.
        QCOMPARE(again.first().toByteArray(version), written);
    }
}

void TestvCardProperty::writeLine_data()
{
    QTest::addColumn<vCardProperty>("property");
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("line");
    const vCardParamList home{vCardParam("home", vCardParam::GroupType)};
    // Property names are uppercased on writing.
    QTest::newRow("telephone 3.0") << vCardProperty("TEL", "555 1234", home) << 1 << QByteArray("TEL;TYPE=HOME:555 1234");
    QTest::newRow("telephone 2.1") << vCardProperty("tel", "555 1234", home) << 0 << QByteArray("TEL;HOME:555 1234");
    QTest::newRow("unknown version") << vCardProperty("TEL", "555 1234", home) << 2 << QByteArray();
    // nameProperty takes the given name first but writes the family name first, followed by three
    // empty components.
    QTest::newRow("name") << vCardProperty::nameProperty("John", "Doe") << 0 << QByteArray("N:Doe;John;;;");
    // The organisation comes first and each unit follows it as a further semicolon-separated
    // component.
    QTest::newRow("organisation")
        << vCardProperty::organizationProperty("Works", {"Unit A", "Unit B"}) << 1 << QByteArray("ORG:Works;Unit A;Unit B");
    // The arguments in order are street, locality, region, code, country, post-office box and
    // extended address, and the line writes box, extended, street, locality, region, code and
    // country.
    QTest::newRow("address")
        << vCardProperty::addressProperty("1 Main St", "Springfield", "Region", "12345", "Land", "PO 7", "Flat 2")
        << 0 << QByteArray("ADR:PO 7;Flat 2;1 Main St;Springfield;Region;12345;Land");
    // Coordinates are written rounded to four decimals: 48.208176 gives 48.2082 and -16.373819
    // gives -16.3738.
    QTest::newRow("position") << vCardProperty::geoProperty(48.208176, -16.373819) << 0 << QByteArray("GEO:48.2082;-16.3738");
    // A plain date is written as yyyy-MM-dd with no time part.
    QTest::newRow("birthday") << vCardProperty::birthdayProperty(QDate(2000, 1, 2)) << 0 << QByteArray("BDAY:2000-01-02");
    // A parameter string is parsed as fromByteArray parses parameters, then written the usual way.
    QTest::newRow("parameters as text")
        << vCardProperty("EMAIL", "a@b.c", QStringLiteral("type=internet,pref")) << 1
        << QByteArray("EMAIL;TYPE=INTERNET,PREF:a@b.c");
    // Line breaks in a name or parameter never start a line of their own.
    QTest::newRow("line feed in name and parameter")
        << vCardProperty("X\nEND", "v", vCardParamList{vCardParam("a\r\nEND:VCARD")}) << 0
        << QByteArray("X END;\"A  END:VCARD\":v");
}

void TestvCardProperty::writeLine()
{
    QFETCH(vCardProperty, property);
    QFETCH(int, version);
    QFETCH(QByteArray, line);
    QCOMPARE(property.toByteArray(version), line);
}

void TestvCardProperty::birthdayInUtc()
{
    // The +02:00 time converts to UTC before writing, so 03:04:05 becomes 01:04:05Z.
    const QDateTime plusTwo(QDate(2000, 1, 2), QTime(3, 4, 5), Qt::OffsetFromUTC, 2 * 3600);
    QCOMPARE(vCardProperty::birthdayProperty(plusTwo).value(), QStringLiteral("2000-01-02T01:04:05Z"));
    // A UTC time is written unchanged, with its zero seconds spelled out.
    const QDateTime utc(QDate(1999, 12, 31), QTime(23, 0), Qt::UTC);
    QCOMPARE(vCardProperty::birthdayProperty(utc).value(), QStringLiteral("1999-12-31T23:00:00Z"));
}

void TestvCardProperty::readLine_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("paramCount");
    QTest::newRow("date and time") << QByteArray("BDAY:2000-01-02T03:04:05Z") << "BDAY" << QStringList{"2000-01-02T03:04:05Z"} << 0;
    // Trailing empty components are kept, giving five values.
    QTest::newRow("empty values kept") << QByteArray("N:Doe;John;;;") << "N" << QStringList{"Doe", "John", "", "", ""} << 0;
    // Reading keeps the name's case, unlike writing, and the bare "home" counts as one parameter.
    QTest::newRow("name keeps its case") << QByteArray("tel;home:1") << "tel" << QStringList{"1"} << 1;
    // Only the first colon outside quotes ends the name and parameters; later colons belong to the
    // value.
    QTest::newRow("colon in value") << QByteArray("URL:http://x.y:80/") << "URL" << QStringList{"http://x.y:80/"} << 0;
    // A trailing carriage return is stripped from the value.
    QTest::newRow("carriage return") << QByteArray("FN:A B\r") << "FN" << QStringList{"A B"} << 0;
    // VERSION, BEGIN and END lines, and lines with no colon, give no property in any case of
    // letters; a null name marks these rows.
    QTest::newRow("version") << QByteArray("VERSION:3.0") << QString() << QStringList() << 0;
    QTest::newRow("version in small letters") << QByteArray("version:3.0") << QString() << QStringList() << 0;
    QTest::newRow("no colon") << QByteArray("just text") << QString() << QStringList() << 0;
    QTest::newRow("framing") << QByteArray("BEGIN:VCARD") << QString() << QStringList() << 0;
    // END is recognised even when parameters follow it.
    QTest::newRow("end with parameters") << QByteArray("END;;:VCARD") << QString() << QStringList() << 0;
    // A colon inside quotes does not end the parameters.
    QTest::newRow("colon in a quoted parameter") << QByteArray("X-A;LABEL=\"a:b\":c") << "X-A" << QStringList{"c"} << 1;
    QTest::newRow("semicolon in a quoted parameter") << QByteArray("X-A;X-B=\"c: d;TYPE=e\";HOME:v") << "X-A"
                                                     << QStringList{"v"} << 2;
    // An unclosed quote is a letter, so the first colon after it ends the parameters: the
    // parameter is "\"a" and the value is "b".
    QTest::newRow("unclosed quote") << QByteArray("X-A;\"a:b") << "X-A" << QStringList{"b"} << 1;
    // Decoded values are plain text: the parameters that said how they were written go.
    QTest::newRow("quoted-printable") << QByteArray("NOTE;ENCODING=QUOTED-PRINTABLE;X-A:a=3Db=3B=C3=A4==") << "NOTE"
                                      << QStringList{QString::fromUtf8("a=b"), QString::fromUtf8("ä=")} << 1;
    // The bare quoted-printable word is consumed too, leaving no parameters. The expected value
    // shows =0D=0A as one line feed, the two tabs as one space and the trailing =20 dropped.
    QTest::newRow("quoted-printable bare") << QByteArray("NOTE;quoted-printable:a=0D=0Ab=09=09c=20") << "NOTE"
                                           << QStringList{"a\nb c"} << 0;
    // A charset other than UTF-8 is removed once used for decoding, leaving no parameters.
    QTest::newRow("Latin-1") << QByteArray("FN;CHARSET=ISO-8859-1:J\xfcrgen") << "FN"
                             << QStringList{QString::fromUtf8("Jürgen")} << 0;
    // The =80 escape is decoded first, and Windows-1252 maps that byte to the euro sign.
    QTest::newRow("Windows-1252 and quoted-printable")
        << QByteArray("FN;CHARSET=windows-1252;ENCODING=QUOTED-PRINTABLE:=80 5") << "FN" << QStringList{QString::fromUtf8("€ 5")} << 0;
    // The second byte of each character is 0x5C, the ASCII backslash; the two expected values show
    // it does not escape the following semicolon.
    QTest::newRow("Shift_JIS backslash byte") << QByteArray("N;CHARSET=SHIFT_JIS:\x83\x5C;\x95\x5C") << "N"
                                              << QStringList{QString::fromUtf8("ソ"), QString::fromUtf8("表")} << 0;
    // A UTF-8 charset parameter is kept, unlike the converted charsets above.
    QTest::newRow("UTF-8 named") << QByteArray("FN;CHARSET=UTF-8:J\xc3\xbcrgen") << "FN"
                                 << QStringList{QString::fromUtf8("Jürgen")} << 1;
    // An unknown charset is kept, and the bytes are read as UTF-8.
    QTest::newRow("unknown character set reads as UTF-8") << QByteArray("FN;CHARSET=X-NONE:J\xc3\xbcrgen") << "FN"
                                                          << QStringList{QString::fromUtf8("Jürgen")} << 1;
}

void TestvCardProperty::readLine()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QFETCH(int, paramCount);
    const vCardPropertyList properties = vCardProperty::fromByteArray(text);
    // A null name column marks rows where no property may be produced at all.
    if (name.isNull()) {
        QVERIFY(properties.isEmpty());
        return;
    }
    QCOMPARE(properties.size(), 1);
    QCOMPARE(properties.first().name(), name);
    QCOMPARE(properties.first().values(), values);
    QCOMPARE(properties.first().params().size(), paramCount);
}

void TestvCardProperty::escapingRoundTrip_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QByteArray>("written");
    // A semicolon inside a value is escaped, and a bare one separates values.
    QTest::newRow("semicolon") << QStringList{"a;b", "c"} << QByteArray("NOTE:a\\;b;c");
    QTest::newRow("comma") << QStringList{"a,b"} << QByteArray("NOTE:a\\,b");
    // Each backslash is doubled, while the colon in "C:" stays plain.
    QTest::newRow("backslash") << QStringList{"C:\\dir\\", "n"} << QByteArray("NOTE:C:\\\\dir\\\\;n");
    // A line feed is written as \n, so text like the next row's END:VCARD cannot start a line of
    // its own.
    QTest::newRow("line feed") << QStringList{"one\ntwo"} << QByteArray("NOTE:one\\ntwo");
    QTest::newRow("injected end") << QStringList{"x\nEND:VCARD\nBEGIN:VCARD"} << QByteArray("NOTE:x\\nEND:VCARD\\nBEGIN:VCARD");
    // A literal backslash before n is doubled, so reading it back gives the two characters rather
    // than a line feed.
    QTest::newRow("backslash before n") << QStringList{"\\n"} << QByteArray("NOTE:\\\\n");
    // The colon needs no escape, and the final empty value leaves a trailing semicolon.
    QTest::newRow("all together") << QStringList{"\\;,\n:", ""} << QByteArray("NOTE:\\\\\\;\\,\\n:;");
}

void TestvCardProperty::escapingRoundTrip()
{
    QFETCH(QStringList, values);
    QFETCH(QByteArray, written);
    // Both versions escape values the same way.
    for (int version : {0, 1}) {
        const QByteArray line = vCardProperty("NOTE", values).toByteArray(version);
        QCOMPARE(line, written);
        const vCardPropertyList back = vCardProperty::fromByteArray(line);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back.first().values(), values);
    }
    // Backslashes that escape nothing stay in the value.
    QCOMPARE(vCardProperty::fromByteArray("X:a\\tb\\").first().values(), QStringList{"a\\tb\\"});
    // An uppercase \N is also read as a line feed.
    QCOMPARE(vCardProperty::fromByteArray("X:a\\Nb").first().values(), QStringList{"a\nb"});
}

void TestvCardProperty::validity_data()
{
    QTest::addColumn<vCardProperty>("property");
    QTest::addColumn<bool>("valid");
    QTest::newRow("name and value") << vCardProperty("FN", "A") << true;
    // A null string still counts as one value, so the property is valid.
    QTest::newRow("empty value") << vCardProperty("FN", QString()) << true;
    QTest::newRow("empty name") << vCardProperty("", "A") << false;
    // A property with an empty value list is invalid, even with a name.
    QTest::newRow("no values") << vCardProperty("FN", QStringList()) << false;
    // Any empty parameter makes the property invalid.
    QTest::newRow("empty parameter") << vCardProperty("FN", "A", vCardParamList{vCardParam("")}) << false;
    QTest::newRow("default") << vCardProperty() << false;
}

void TestvCardProperty::validity()
{
    QFETCH(vCardProperty, property);
    QFETCH(bool, valid);
    QCOMPARE(property.isValid(), valid);
}

void TestvCardProperty::equalityIgnoresParams()
{
    const vCardProperty home("TEL", "1", vCardParamList{vCardParam("home", vCardParam::GroupType)});
    const vCardProperty work("TEL", "1", vCardParamList{vCardParam("work", vCardParam::GroupType)});
    // Equality compares the name and values only, so different TYPE parameters still match.
    QVERIFY(home == work);
    QVERIFY(home != vCardProperty("TEL", "2"));
    // Name comparison is case-sensitive.
    QVERIFY(home != vCardProperty("tel", "1"));
    // Parameters compare both value, case included, and group.
    QVERIFY(vCardParam("a", vCardParam::GroupType) != vCardParam("A", vCardParam::GroupType));
    QVERIFY(vCardParam("a", vCardParam::GroupType) != vCardParam("a", vCardParam::GroupNone));
}

void TestvCardProperty::mbool()
{
    bool ok = true;
    // 1000 converts to false and sets ok to false.
    QCOMPARE(MBool(1000).toBool(&ok), false);
    QCOMPARE(ok, false);
    QCOMPARE(MBool(0).toBool(&ok), false);
    QCOMPARE(ok, false); // left as it was
    ok = true;
    QCOMPARE(MBool(true).toBool(&ok), true);
    QCOMPARE(ok, true);
    // 7 also converts to false.
    QCOMPARE(MBool(7).toBool(&ok), false);
    MBool value;
    // A default-constructed value equals MBool(1000).
    QVERIFY(value == MBool(1000));
    // Assigning true gives a value equal to MBool(1).
    value = true;
    QVERIFY(value == MBool(1));
    QVERIFY(value != MBool(false));
    MBool copy(value);
    QVERIFY(copy == value);
}

ARPELIO_TEST_MAIN(TestvCardProperty)

#include "tst_vCardProperty.moc"
