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
    ~CssSyntaxHighlighter() override;

    // The first token of the list found at the position; empty when none is.
    QString matchKeyword(int position, const QString& text) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    // Recolours the blocks from the edit on that were coloured from a state
    // their previous block no longer has.
    void recolourStaleBlocks(int position, int added);

    QStringList m_tokens;
    QMetaObject::Connection m_contentsChange;
};

} // namespace QMWidgets
