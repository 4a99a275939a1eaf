#pragma once

#include <QStringList>
#include <QSyntaxHighlighter>

namespace QMWidgets {

// Colours style-sheet text block by block: tokens white, comments dark gray,
// the rest of a line from "#" green, numbers and strings cyan. A comment or
// string left open runs on into the next block.
class CssSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    enum BlockState { Normal = -1, InComment = 0, InString = 1 };

    explicit CssSyntaxHighlighter(QTextDocument* document);

    // The first token of the list found at the position; empty when none is.
    QString matchKeyword(int position, const QString& text) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    QStringList m_tokens;
};

} // namespace QMWidgets
