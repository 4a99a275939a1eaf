#include "CssSyntaxHighlighter.h"

#include <QTextBlock>
#include <QTextDocument>

namespace QMWidgets {

namespace {

// The state a block was coloured from. The framework goes on past an edit
// only while block states change, and a newly split block starts at -1, the
// normal state, so it cannot tell a block coloured from a stale state.
class ColouredFrom : public QTextBlockUserData
{
public:
    explicit ColouredFrom(int state)
        : state(state)
    {
    }
    int state;
};

int stateBefore(const QTextBlock& block)
{
    const QTextBlock previous = block.previous();
    return previous.isValid() ? previous.userState() : -1;
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isNumberChar(QChar c)
{
    if (c.unicode() < 128)
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    return c.isNumber();
}

} // namespace

CssSyntaxHighlighter::CssSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
    // Order matters: the first match wins, so longer tokens stand before
    // their prefixes.
    m_tokens = QStringList{QStringLiteral("foreach"), QStringLiteral("bool"), QStringLiteral("int"),
        QStringLiteral("void"), QStringLiteral("double"), QStringLiteral("float"), QStringLiteral("char"),
        QStringLiteral("delete"), QStringLiteral("class"), QStringLiteral("const"), QStringLiteral("virtual"),
        QStringLiteral("mutable"), QStringLiteral("this"), QStringLiteral("struct"), QStringLiteral("union"),
        QStringLiteral("throw"), QStringLiteral("for"), QStringLiteral("if"), QStringLiteral("else"),
        QStringLiteral("false"), QStringLiteral("namespace"), QStringLiteral("switch"), QStringLiteral("case"),
        QStringLiteral("public"), QStringLiteral("private"), QStringLiteral("protected"), QStringLiteral("new"),
        QStringLiteral("return"), QStringLiteral("using"), QStringLiteral("true"), QStringLiteral("->"),
        QStringLiteral(">>"), QStringLiteral("<<"), QStringLiteral(">"), QStringLiteral("<"), QStringLiteral("("),
        QStringLiteral(")"), QStringLiteral("{"), QStringLiteral("}"), QStringLiteral("["), QStringLiteral("]"),
        QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QStringLiteral("/"), QStringLiteral("="),
        QStringLiteral("!"), QStringLiteral("."), QStringLiteral(","), QStringLiteral(";"), QStringLiteral(":"),
        QStringLiteral("&"), QStringLiteral("emit"), QStringLiteral("connect"), QStringLiteral("SIGNAL"),
        QStringLiteral("|"), QStringLiteral("SLOT"), QStringLiteral("slots"), QStringLiteral("signals")};
    // Connected after the framework's own handler, so it runs once the
    // framework has coloured the edit.
    if (document) {
        m_contentsChange = connect(document, &QTextDocument::contentsChange, this,
            [this, document](int position, int, int added) {
                if (document == this->document())
                    recolourStaleBlocks(position, added);
            });
    }
}

CssSyntaxHighlighter::~CssSyntaxHighlighter()
{
    // The base destructor clears the document's formats, which would call
    // back into this object while it is half destroyed.
    disconnect(m_contentsChange);
}

void CssSyntaxHighlighter::recolourStaleBlocks(int position, int added)
{
    QTextDocument* doc = document();
    if (!doc)
        return;
    const int end = position + added;
    for (QTextBlock block = doc->findBlock(position); block.isValid(); block = block.next()) {
        const auto* from = static_cast<const ColouredFrom*>(block.userData());
        if (!from || from->state != stateBefore(block)) {
            // Also goes on through the following blocks whose state changes.
            rehighlightBlock(block);
        } else if (block.position() > end) {
            // Untouched by the edit and coloured from the right state: so is
            // all that follows.
            break;
        }
    }
}

QString CssSyntaxHighlighter::matchKeyword(int position, const QString& text) const
{
    for (const QString& token : m_tokens) {
        if (text.midRef(position, token.size()) == token)
            return token;
    }
    return QString();
}

void CssSyntaxHighlighter::highlightBlock(const QString& text)
{
    const int length = text.size();
    int state = previousBlockState();
    if (auto* from = static_cast<ColouredFrom*>(currentBlockUserData()))
        from->state = state;
    else
        setCurrentBlockUserData(new ColouredFrom(state));
    if (state != InComment && state != InString)
        state = Normal;
    int start = 0;
    int p = 0;
    while (p < length) {
        if (state == InComment) {
            if (text.midRef(p, 2) == QLatin1String("*/")) {
                setFormat(start, p + 2 - start, QColor(Qt::darkGray));
                state = Normal;
                p += 2;
            } else {
                ++p;
            }
        } else if (state == InString) {
            // A quote closes unless a backslash escapes it; at the block's
            // first character there is nothing to look back at.
            const bool escaped = p > 0 && text.at(p - 1) == QLatin1Char('\\');
            if (isQuote(text.at(p)) && !escaped) {
                setFormat(start, p + 1 - start, QColor(Qt::cyan));
                state = Normal;
            }
            ++p;
        } else if (text.midRef(p, 2) == QLatin1String("//")) {
            setFormat(p, length - p, QColor(Qt::darkGray));
            setCurrentBlockState(state);
            return;
        } else if (text.at(p) == QLatin1Char('#')) {
            setFormat(p, length - p, QColor(Qt::green));
            setCurrentBlockState(state);
            return;
        } else if (isNumberChar(text.at(p))) {
            setFormat(p, 1, QColor(Qt::cyan));
            ++p;
        } else if (text.midRef(p, 2) == QLatin1String("/*")) {
            // The star is looked at again, so "/*/" is a whole comment.
            start = p;
            state = InComment;
            ++p;
        } else if (isQuote(text.at(p))) {
            start = p;
            state = InString;
            ++p;
        } else {
            const QString token = matchKeyword(p, text);
            if (token.isEmpty()) {
                ++p;
            } else {
                setFormat(p, token.size(), QColor(Qt::white));
                p += token.size();
            }
        }
    }
    if (state == InComment)
        setFormat(start, length - start, QColor(Qt::darkGray));
    else if (state == InString)
        setFormat(start, length - start, QColor(Qt::cyan));
    setCurrentBlockState(state);
}

} // namespace QMWidgets
