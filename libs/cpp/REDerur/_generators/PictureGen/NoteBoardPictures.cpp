// The note finder's necks and their markers, drawn from the boards' own click
// maps: "<Instrument>_0@2x.jpg" and, for every note of the board's range,
// "<Instrument>_<note>@2x.png" ("Cd4" for C sharp 4) with a dot on each place
// the note is found.

#include "NeckPicture.h"
#include "PictureSet.h"

#include "REDerur/_tables/FrettedBoardTable.h"

#include <QDir>

using REDerur::FrettedBoardTable;

namespace {

// Each note gets exactly one name: its letter, then "d" only when FrettedBoardTable reports it
// sharp, then its octave number, so every pitch of a range maps to a single file.
QString pictureNote(int note)
{
    return QString::fromLatin1(FrettedBoardTable::letter(note)) + (FrettedBoardTable::isSharp(note) ? QStringLiteral("d") : QString())
        + QString::number(FrettedBoardTable::octave(note));
}

// The table is held by reference and NeckPicture keeps a reference to it too, so the table has to
// outlive every picture drawn from it.
struct Board
{
    const FrettedBoardTable& table;
    NeckLook look;
};

QStringList generateNoteBoardPictures(const QString& outputDir)
{
    using Body = NeckLook::Body;
    const QColor rosewood(96, 56, 34);
    const QColor ebony(40, 32, 28);
    const QColor bronze(198, 160, 112);
    const QColor nickel(186, 188, 192);
    const QVector<int> guitarDots{3, 5, 7, 9, 15, 17, 19, 21};
    // Each look lists, in NeckLook's field order, board, headstock and top colours, body kind,
    // single and double inlay frets, nylon flag, winding colour and margin in frame units; the
    // violin gets no inlays at all.
    const Board boards[] = {
        {FrettedBoardTable::ukulele, {rosewood, QColor(70, 40, 22), QColor(214, 142, 58), Body::SoundHole,
            {5, 7, 10, 15}, {12}, true, QColor(238, 234, 224), 6.0}},
        {FrettedBoardTable::violin, {ebony.darker(130), QColor(120, 56, 22), QColor(168, 78, 26), Body::Bowed,
            {}, {}, false, QColor(196, 198, 204), 6.0}},
        {FrettedBoardTable::bass, {rosewood, QColor(30, 26, 24), QColor(160, 36, 30), Body::Solid,
            guitarDots, {12}, false, nickel, 7.0}},
        {FrettedBoardTable::balalaika, {QColor(110, 66, 38), QColor(80, 46, 26), QColor(226, 186, 120), Body::Plain,
            {5, 7, 10, 15, 17}, {12}, true, QColor(238, 234, 224), 9.0}},
        {FrettedBoardTable::banjo, {rosewood, QColor(60, 34, 20), QColor(236, 228, 206), Body::Drumhead,
            {5, 7, 10, 15, 17, 19, 22}, {12}, false, nickel, 5.5}},
        {FrettedBoardTable::mandolin, {rosewood, QColor(28, 24, 22), QColor(188, 112, 40), Body::SoundHole,
            {5, 7, 10, 15}, {12}, false, bronze, 6.0}},
        {FrettedBoardTable::guitar, {rosewood, QColor(34, 28, 24), QColor(236, 198, 128), Body::SoundHole,
            guitarDots, {12}, false, bronze, 7.0}},
    };

    QStringList files;
    for (const Board& board : boards) {
        // One NeckPicture per board serves both the neck and all its markers, so the string lines
        // and wire positions are worked out once per instrument.
        const NeckPicture neck(board.table, board.look);
        const QString instrument = QString::fromLatin1(board.table.instrument);
        const QString neckName = instrument + QStringLiteral("_0@2x.jpg");
        neck.neck().save(QDir(outputDir).filePath(neckName), "JPG", 90); // a failed write is reported by the caller
        files.append(neckName);
        // The range is inclusive at both ends, so a board from note 40 to 42 writes three marker
        // files; a board whose lowest note is above its highest writes only the neck.
        for (int note = board.table.lowestNote; note <= board.table.highestNote; ++note) {
            const QString name = instrument + QLatin1Char('_') + pictureNote(note) + QStringLiteral("@2x.png");
            neck.marker(note).save(QDir(outputDir).filePath(name), "PNG");
            files.append(name);
        }
    }
    // The list holds bare file names, not full paths under outputDir.
    return files;
}

} // namespace

PICTURE_SET(noteBoardPictures, generateNoteBoardPictures);
