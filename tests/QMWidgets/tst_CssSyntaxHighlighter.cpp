/*
 * Checks CssSyntaxHighlighter's colouring by turning each block's formats into a string of
 * letters, one per character, and comparing it with tables of text and expected letters. Further
 * tables check three things: that editing a coloured document gives the same result as colouring
 * the new text from scratch; that block states carry an open comment (0) or string (1) to the next
 * line; and which keyword or operator matchKeyword finds at a position. In every table, "|" stands
 * for a line break.
 */
#include "TestMain.h"

#include "QMWidgets/_CssEditor/CssSyntaxHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using QMWidgets::CssSyntaxHighlighter;

namespace {

// One letter per character of every block, lines joined by '|': w white,
// g dark gray, G green, c cyan, . untouched.
QString documentColours(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // length() counts the block's separator, hence minus one; characters without a format stay
        // ".".
        QString line(block.length() - 1, QLatin1Char('.'));
        const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange& range : ranges) {
            const QColor c = range.format.foreground().color();
            const QChar letter = c == QColor(Qt::white) ? QLatin1Char('w')
                : c == QColor(Qt::darkGray)             ? QLatin1Char('g')
                : c == QColor(Qt::green)                ? QLatin1Char('G')
                : c == QColor(Qt::cyan)                 ? QLatin1Char('c')
                                                        : QLatin1Char('?');
            // Clipped to the line, so a range that reaches the separator does not write past the
            // end.
            for (int i = range.start; i < range.start + range.length && i < line.size(); ++i)
                line[i] = letter;
        }
        lines << line;
    }
    return lines.join(QLatin1Char('|'));
}

QString colours(const QString& text)
{
    QTextDocument document;
    // rehighlight() colours every block explicitly once the text is in place, rather than relying
    // on setting the text alone.
    CssSyntaxHighlighter highlighter(&document);
    document.setPlainText(text);
    highlighter.rehighlight();
    return documentColours(document);
}

QList<int> states(const QString& text)
{
    QTextDocument document;
    CssSyntaxHighlighter highlighter(&document);
    document.setPlainText(text);
    highlighter.rehighlight();
    QList<int> result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result << block.userState();
    return result;
}

} // namespace

class TestCssSyntaxHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void colourTable_data();
    void colourTable();
    void edits_data();
    void edits();
    void blockStates_data();
    void blockStates();
    void matchKeyword_data();
    void matchKeyword();
};

void TestCssSyntaxHighlighter::colourTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // "print" shows a token matched inside a word: only its last three letters are coloured.
    QTest::newRow("token inside a word") << "print" << "..www";
    QTest::newRow("leading token only") << "interface" << "www......";
    // Operators are matched whole: "->" and "<<" colour both of their characters.
    QTest::newRow("whole operators") << "a->b<<c" << ".ww.ww.";
    QTest::newRow("minus between letters") << "a-b" << ".w.";
    QTest::newRow("digit after a word") << "float2" << "wwwwwc";
    QTest::newRow("number then line comment") << "x = 12; // n /* m" << "..w.ccw.ggggggggg";
    QTest::newRow("style rule") << "QLabel{color: #fff;}" << "......w.....w.GGGGGG";
    QTest::newRow("hash inside a string") << "a: \"#x\";" << ".w.ccccw";
    QTest::newRow("slash star slash") << "a/*/b" << ".ggg.";
    QTest::newRow("comment closed") << "/* x */y;" << "ggggggg.w";
    QTest::newRow("mixed quotes close") << "\"ab'c\"" << "cccc.c";
    QTest::newRow("escaped quote stays open") << "'a\\'b'c" << "cccccc.";
    QTest::newRow("multi-line comment") << "a /* b|c|d */ e:" << "..gggg|g|gggg..w";
    QTest::newRow("empty lines inside a comment") << "/*||x*/;" << "gg||gggw";
    QTest::newRow("string across lines") << "'ab|cd' 1" << "ccc|ccc.c";
    QTest::newRow("quote first closes") << "'x|'y" << "cc|c.";
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("a\u0663b") << ".c.";
    // Keywords and brackets are white alike: in "if (true) return new x;" the words if, true,
    // return and new, the brackets and ";" are white, and x stays plain.
    QTest::newRow("keywords") << "if (true) return new x;" << "ww.wwwwww.wwwwww.www..w";
}

void TestCssSyntaxHighlighter::colourTable()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // "|" in the text becomes a real line break before colouring, while the expected string keeps
    // "|", the separator documentColours joins lines with.
    QCOMPARE(colours(text.replace(QLatin1Char('|'), QLatin1Char('\n'))), expected);
}

void TestCssSyntaxHighlighter::edits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("expected");
    // '|' stands for a line break in the texts.
    QTest::newRow("quote and line before an open string") << "\"||x" << 0 << 0 << "\"|" << "c|c||.";
    // "'ab", empty line, "x;" with "'" and a break inserted at 2 becomes "'a'", "b", empty line,
    // "x;": the string closes on the first line, so later lines lose their string colour.
    QTest::newRow("line split inside a string") << "'ab||x;" << 2 << 0 << "'|" << "ccc|.||.w";
    QTest::newRow("comment opened above") << "a|b;|*/c;" << 0 << 0 << "/*|" << "gg|g|gg|gg.w";
    // Removing the first quote and its line break leaves one quote that opens a string running
    // through the empty line, so "x;" turns cyan.
    QTest::newRow("quote removed with its line") << "'|'||x;" << 0 << 2 << "" << "c||cc";
    QTest::newRow("comment closed above") << "/*||x;" << 2 << 0 << "*/|" << "gggg|||.w";
    QTest::newRow("lines joined") << "'a|b|'|x" << 2 << 1 << "" << "ccc|c|.";
}

void TestCssSyntaxHighlighter::edits()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(QString, expected);
    const QChar bar(QLatin1Char('|'));
    const QChar newline(QLatin1Char('\n'));
    QTextDocument document;
    // As in an editor: without a layout the document reports no changes.
    document.documentLayout();
    CssSyntaxHighlighter highlighter(&document);
    document.setPlainText(text.replace(bar, newline));
    highlighter.rehighlight();
    QTextCursor cursor(&document);
    cursor.setPosition(position);
    cursor.setPosition(position + removed, QTextCursor::KeepAnchor);
    // insertText replaces the selection from position to position+removed, so one row can delete,
    // insert, or both.
    cursor.insertText(inserted.replace(bar, newline));
    // The same colours as a full colouring of the text as it now stands.
    QCOMPARE(documentColours(document), colours(document.toPlainText()));
    QCOMPARE(documentColours(document), expected);
}

void TestCssSyntaxHighlighter::blockStates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("plain") << "a;\nb;" << QList<int>({-1, -1});
    // State 0 stays on every line inside an open comment, the empty line included, and is -1 once
    // the comment closes.
    QTest::newRow("open comment") << "a /* b\n\nc */ d" << QList<int>({0, 0, -1});
    // State 1 marks a line that ends inside a string.
    QTest::newRow("open string") << "'a\nb'" << QList<int>({1, -1});
    QTest::newRow("line comment ends nothing") << "// /*\nx" << QList<int>({-1, -1});
}

void TestCssSyntaxHighlighter::blockStates()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    QCOMPARE(states(text), expected);
}

void TestCssSyntaxHighlighter::matchKeyword_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("token");
    // Longer tokens win over their prefixes: "foreach" over "for", "->" over "-", "<<" over "<".
    QTest::newRow("foreach before for") << "foreach" << 0 << "foreach";
    QTest::newRow("for") << "forx" << 0 << "for";
    QTest::newRow("arrow before minus") << "->" << 0 << "->";
    QTest::newRow("shift before less") << "<<" << 0 << "<<";
    // Matching starts at the given position, even inside a word: at 3 in "sprint" it finds "int".
    QTest::newRow("in a word") << "sprint" << 3 << "int";
    QTest::newRow("nothing") << "abc" << 1 << "";
    // A position at the end of the text gives an empty string.
    QTest::newRow("past the end") << "int" << 3 << "";
}

void TestCssSyntaxHighlighter::matchKeyword()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, token);
    QTextDocument document;
    CssSyntaxHighlighter highlighter(&document);
    // matchKeyword is given its text directly; the document the highlighter is built on stays
    // empty.
    QCOMPARE(highlighter.matchKeyword(position, text), token);
}

ARPELIO_TEST_MAIN(TestCssSyntaxHighlighter)
#include "tst_CssSyntaxHighlighter.moc"
