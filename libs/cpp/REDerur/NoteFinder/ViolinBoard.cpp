/*
 * A BoardBase for the violin whose note list and hit test both read FrettedBoardTable::violin, so
 * that one table decides which notes exist and where they sit.
 */
#include "ViolinBoard.h"

#include "REDerur/_tables/FrettedBoardTable.h"

namespace REDerur {

ViolinBoard::ViolinBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Violin"), parent)
{
    ViolinBoard::fillNotes();
    buildImageMap();
}

void ViolinBoard::fillNotes()
{
    fillNotesFrom(FrettedBoardTable::violin);
}

QString ViolinBoard::noteAt(int x, int y)
{
    return noteInTable(FrettedBoardTable::violin, x, y);
}

} // namespace REDerur
