#include "CssSyntaxHighlighter.h"

namespace QMWidgets {

namespace {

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
