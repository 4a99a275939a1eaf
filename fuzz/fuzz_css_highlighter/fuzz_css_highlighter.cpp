// The style-sheet highlighter as the editor drives it: a text, then edits
// (insertions, removals, replacements, undo and redo) at any position. After
// every edit the colours the highlighter has left in the document, found
// incrementally, must be those of a model of its rules coloured from scratch;
// at the end a full re-colouring must give the same.
#include "FuzzInput.h"

#include "QMWidgets/_CssEditor/CssSyntaxHighlighter.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

using ArpelioFuzz::FuzzInput;
using QMWidgets::CssSyntaxHighlighter;

namespace {

// The document reports its changes only once it has a layout; this one
// lays nothing out, so no time goes into shaping text.
class NullLayout : public QAbstractTextDocumentLayout
{
public:
    explicit NullLayout(QTextDocument* document)
        : QAbstractTextDocumentLayout(document)
    {
    }
    // Each override returns a neutral value: nothing is drawn, no hit is found (-1), there is one
    // page and every size or rectangle is empty.
    void draw(QPainter*, const PaintContext&) override {}
    int hitTest(const QPointF&, Qt::HitTestAccuracy) const override { return -1; }
    int pageCount() const override { return 1; }
    QSizeF documentSize() const override { return QSizeF(); }
    QRectF frameBoundingRect(QTextFrame*) const override { return QRectF(); }
    QRectF blockBoundingRect(const QTextBlock&) const override { return QRectF(); }

protected:
    // Ignores the change, since this layout keeps no positions or sizes that would need updating.
    void documentChanged(int, int, int) override {}
};

// The model: one letter per character, w white (token), g dark gray
// (comment), G green (from a hash), c cyan (number, string), . uncoloured.
const char* const kTokens[] = {"foreach", "bool", "int", "void", "double", "float", "char", "delete", "class",
    "const", "virtual", "mutable", "this", "struct", "union", "throw", "for", "if", "else", "false", "namespace",
    "switch", "case", "public", "private", "protected", "new", "return", "using", "true", "->", ">>", "<<", ">",
    "<", "(", ")", "{", "}", "[", "]", "+", "-", "*", "/", "=", "!", ".", ",", ";", ":", "&", "emit", "connect",
    "SIGNAL", "|", "SLOT", "slots", "signals"};

// modelColours starts a document in Normal, and the state a line ends in is handed to the next
// line, as a block state carries from one block to the next.
enum ModelState { Normal = -1, Comment = 0, String = 1 };

// Compares one character at a time with the ASCII pattern and fails once the text runs out: "in"
// at 0 against "int" fails at i = 2.
bool startsWithAt(const QString& text, int p, const char* what)
{
    for (int i = 0; what[i]; ++i) {
        if (p + i >= text.size() || text.at(p + i).unicode() != ushort(uchar(what[i])))
            return false;
    }
    return true;
}

bool quote(QChar c)
{
    return c.unicode() == '"' || c.unicode() == '\'';
}

bool numberChar(QChar c)
{
    // ASCII counts only 0 to 9; past ASCII any QChar::isNumber character counts, such as U+0663
    // from kAlphabet.
    return c.unicode() < 128 ? (c.unicode() >= '0' && c.unicode() <= '9') : c.isNumber();
}

void paint(QString& colours, int from, int to, char letter)
{
    // Clipped to the size of colours, so painting to the end of a line never writes past it.
    for (int i = from; i < to && i < colours.size(); ++i)
        colours[i] = QLatin1Char(letter);
}

// Colours one line that begins in the given state; returns the state it ends in.
int modelLine(const QString& text, int state, QString& colours)
{
    colours = QString(text.size(), QLatin1Char('.'));
    // Where this line's comment or string opened; it stays 0 when the line begins inside one, so
    // the carried-over part is coloured from the line's start.
    int open = 0;
    int p = 0;
    const int n = text.size();
    while (p < n) {
        if (state == Comment) {
            if (startsWithAt(text, p, "*/")) {
                paint(colours, open, p + 2, 'g');
                state = Normal;
                p += 2;
            } else {
                ++p;
            }
            continue;
        }
        if (state == String) {
            // Either quote closes a string, but not one right after a backslash: in "a\"b" the
            // quote at 3 is skipped and the one at 5 closes, painting 0 to 6.
            if (quote(text.at(p)) && !(p > 0 && text.at(p - 1).unicode() == '\\')) {
                paint(colours, open, p + 1, 'c');
                state = Normal;
            }
            ++p;
            continue;
        }
        // "//" and "#" colour the rest of the line and return Normal, so neither reaches the next
        // line.
        if (startsWithAt(text, p, "//")) {
            paint(colours, p, n, 'g');
            return Normal;
        }
        if (text.at(p).unicode() == '#') {
            paint(colours, p, n, 'G');
            return Normal;
        }
        if (numberChar(text.at(p))) {
            paint(colours, p, p + 1, 'c');
            ++p;
        } else if (startsWithAt(text, p, "/*")) {
            open = p;
            state = Comment;
            ++p;
        } else if (quote(text.at(p))) {
            open = p;
            state = String;
            ++p;
        } else {
            int length = 0;
            // The first match in kTokens order wins, which puts "foreach" before "for"; tokens
            // also match inside words, so in "print" the scan reaches "int" at 2 and paints it.
            for (const char* token : kTokens) {
                if (startsWithAt(text, p, token)) {
                    length = int(std::strlen(token));
                    break;
                }
            }
            paint(colours, p, p + length, 'w');
            p += length ? length : 1;
        }
    }
    // A comment or string still open at the end is coloured to the end, and the state goes on to
    // the next line.
    if (state == Comment)
        paint(colours, open, n, 'g');
    else if (state == String)
        paint(colours, open, n, 'c');
    return state;
}

QStringList modelColours(const QStringList& lines)
{
    QStringList result;
    int state = Normal;
    for (const QString& line : lines) {
        QString colours;
        state = modelLine(line, state, colours);
        result << colours;
    }
    return result;
}

// Any other colour becomes '?', which the model never produces, so checkColours fails on it.
char letterOf(const QColor& colour)
{
    if (colour == QColor(Qt::white))
        return 'w';
    if (colour == QColor(Qt::darkGray))
        return 'g';
    if (colour == QColor(Qt::green))
        return 'G';
    if (colour == QColor(Qt::cyan))
        return 'c';
    return '?';
}

QStringList lines(const QTextDocument& document)
{
    QStringList result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}

// Reads the formats the highlighter left on each block's layout; later ranges overwrite earlier
// ones and uncovered characters stay '.'.
QStringList documentColours(const QTextDocument& document)
{
    QStringList result;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QString line(block.text().size(), QLatin1Char('.'));
        const auto ranges = block.layout()->formats();
        for (const QTextLayout::FormatRange& range : ranges) {
            FUZZ_CHECK(range.start >= 0 && range.length >= 0 && range.start + range.length <= line.size());
            paint(line, range.start, range.start + range.length, letterOf(range.format.foreground().color()));
        }
        result << line;
    }
    return result;
}

void checkColours(const QTextDocument& document)
{
    const QStringList actual = documentColours(document);
    const QStringList expected = modelColours(lines(document));
    // Prints the text, the model and the document, lines joined by '|', before the check aborts.
    if (actual != expected) {
        std::fprintf(stderr, "text:     %s\nexpected: %s\nactual:   %s\n",
            qPrintable(lines(document).join(QLatin1Char('|'))), qPrintable(expected.join(QLatin1Char('|'))),
            qPrintable(actual.join(QLatin1Char('|'))));
    }
    FUZZ_CHECK(actual == expected);
}

// The characters that matter to the rules, so that short inputs meet them often.
const char16_t kAlphabet[] = {u'"', u'\'', u'\\', u'/', u'*', u'#', u'\n', u'\n', u'1', u'a', u'i', u'n', u't',
    u'-', u'>', u'<', u' ', u';', u'f', u'o', u'r', u'e', u'\u0663', u'\u2029'};

// With the alphabet, each byte chooses a character by its value modulo the 24 entries: byte 25
// gives index 1, a single quote. The line feed appears twice, so it comes up more often.
QString takeText(FuzzInput& input, bool alphabet)
{
    const QByteArray bytes = input.takeBytes();
    if (!alphabet)
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    for (char byte : bytes)
        text += QChar(kAlphabet[uchar(byte) % (sizeof(kAlphabet) / sizeof(kAlphabet[0]))]);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The offscreen platform is set before the application is made, so no display is needed; the
    // application is kept for the whole fuzzing run.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    // The low bit of the first byte chooses between alphabet text and raw UTF-8.
    const bool alphabet = input.take<uint8_t>() & 1;
    QTextDocument document;
    document.setDocumentLayout(new NullLayout(&document));
    new CssSyntaxHighlighter(&document);
    document.setPlainText(takeText(input, alphabet));
    checkColours(document);

    // At most 64 edits per input, and fewer when the input ends first.
    for (int step = 0; step < 64 && !input.atEnd(); ++step) {
        const uint8_t operation = input.take<uint8_t>();
        const int position = input.take<uint16_t>();
        const int removed = input.take<uint8_t>() % 32;
        const QString inserted = takeText(input, alphabet);
        // Of the eight values, 6 undoes, 7 redoes and the other six edit.
        if (operation % 8 == 6) {
            document.undo();
        } else if (operation % 8 == 7) {
            document.redo();
        } else {
            // The last position is after the closing paragraph separator.
            const int last = document.characterCount() - 1;
            // If characterCount is 5, last is 4 and a position of 7 gives from = 7 % 5 = 2; a
            // removed count of 31 puts the anchor at min(33, 4) = 4.
            const int from = position % (last + 1);
            QTextCursor cursor(&document);
            cursor.setPosition(from);
            cursor.setPosition(qMin(from + removed, last), QTextCursor::KeepAnchor);
            // An empty text only removes the selection; otherwise the text replaces it, or is
            // inserted at from when the selection is empty.
            if (inserted.isEmpty())
                cursor.removeSelectedText();
            else
                cursor.insertText(inserted);
        }
        checkColours(document);
    }

    // A full colouring agrees with the model too.
    const auto highlighters = document.findChildren<CssSyntaxHighlighter*>();
    // The highlighter was made as the document's only child of this type.
    FUZZ_CHECK(highlighters.size() == 1);
    // Recolours every block from scratch rather than only the blocks touched by edits.
    highlighters.first()->rehighlight();
    checkColours(document);
    return 0;
}
