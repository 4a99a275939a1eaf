/*
 * A BoardBase for the ukulele whose note list and hit test both read FrettedBoardTable::ukulele,
 * so that one table decides which notes exist and where they sit.
 */
#include "UkuleleBoard.h"

#include "REDerur/_tables/FrettedBoardTable.h"

namespace REDerur {

UkuleleBoard::UkuleleBoard(QWidget* parent)
    : BoardBase(QStringLiteral("Ukulele"), parent)
{
    UkuleleBoard::fillNotes();
    buildImageMap();
}

void UkuleleBoard::fillNotes()
{
    fillNotesFrom(FrettedBoardTable::ukulele);
}

QString UkuleleBoard::noteAt(int x, int y)
{
    return noteInTable(FrettedBoardTable::ukulele, x, y);
}

} // namespace REDerur
