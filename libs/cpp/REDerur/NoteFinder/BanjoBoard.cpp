/*
 * The banjo's board: its range and click lookup come from the banjo table through BoardBase's
 * helpers.
 */
#include "BanjoBoard.h"

#include "REDerur/_tables/FrettedBoardTable.h"

namespace REDerur {

BanjoBoard::BanjoBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Banjo"), parent)
{
    // Notes come first because buildImageMap reads the keys fillNotes writes.
    BanjoBoard::fillNotes();
    buildImageMap();
}

void BanjoBoard::fillNotes()
{
    fillNotesFrom(FrettedBoardTable::banjo);
}

QString BanjoBoard::noteAt(int x, int y)
{
    return noteInTable(FrettedBoardTable::banjo, x, y);
}

} // namespace REDerur
