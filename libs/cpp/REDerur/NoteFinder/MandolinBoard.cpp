/*
 * Feeds the shared board base the mandolin's name and table; the note list and the click lookup
 * both read FrettedBoardTable::mandolin, so they agree.
 */
#include "MandolinBoard.h"

#include "REDerur/_tables/FrettedBoardTable.h"

namespace REDerur {

MandolinBoard::MandolinBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Mandolin"), parent)
{
    MandolinBoard::fillNotes();
    buildImageMap();
}

void MandolinBoard::fillNotes()
{
    fillNotesFrom(FrettedBoardTable::mandolin);
}

QString MandolinBoard::noteAt(int x, int y)
{
    return noteInTable(FrettedBoardTable::mandolin, x, y);
}

} // namespace REDerur
