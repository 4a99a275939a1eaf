/*
 * The balalaika's board: its range and click lookup come from the balalaika table through
 * BoardBase's table helpers.
 */
#include "BalalaikaBoard.h"

#include "REDerur/_tables/FrettedBoardTable.h"

namespace REDerur {

BalalaikaBoard::BalalaikaBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Balalaika"), parent)
{
    // Notes come before the map because buildImageMap reads the picture keys that fillNotes
    // writes.
    BalalaikaBoard::fillNotes();
    buildImageMap();
}

void BalalaikaBoard::fillNotes()
{
    fillNotesFrom(FrettedBoardTable::balalaika);
}

QString BalalaikaBoard::noteAt(int x, int y)
{
    return noteInTable(FrettedBoardTable::balalaika, x, y);
}

} // namespace REDerur
