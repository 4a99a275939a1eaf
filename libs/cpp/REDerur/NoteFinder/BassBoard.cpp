/*
 * The bass's board: its range and click lookup come from the bass table through BoardBase's
 * helpers.
 */
#include "BassBoard.h"

#include "REDerur/_tables/FrettedBoardTable.h"

namespace REDerur {

BassBoard::BassBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Bass"), parent)
{
    // Notes come first because buildImageMap reads the keys fillNotes writes.
    BassBoard::fillNotes();
    buildImageMap();
}

void BassBoard::fillNotes()
{
    fillNotesFrom(FrettedBoardTable::bass);
}

QString BassBoard::noteAt(int x, int y)
{
    return noteInTable(FrettedBoardTable::bass, x, y);
}

} // namespace REDerur
