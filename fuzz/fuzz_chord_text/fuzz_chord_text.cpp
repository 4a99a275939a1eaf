// Chord texts as they come from stored favourites and transposer tabs: names
// to chord indices, roots shifted by any number of steps, favourites taken
// apart and put together again.
#include "FuzzInput.h"

#include "REDerur/ChordNames.h"
#include "REDerur/FavoritesStore.h"
#include "REDerur/Transposition.h"

#include <QStringList>

using ArpelioFuzz::FuzzInput;
using REDerur::ChordNames;
using REDerur::FavoritesStore;
using REDerur::Transposition;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const int steps = input.take<int>();
    const bool up = input.take<uint8_t>() & 1;
    const QString text = input.takeText();
    const QString rest = QString::fromUtf8(input.rest());

    const int index = ChordNames::chordIndex(text);
    FUZZ_CHECK(index >= 0 && index < ChordNames::ChordCount);
    ChordNames::selectRoot(text);
    ChordNames::selectQuality(text);
    ChordNames::rootBlock(text);
    ChordNames::qualityOffset(text);

    Transposition::steps(text, up);
    Transposition::shiftRoot(text, steps, up);
    const QString shifted = Transposition::shiftChord(text, steps, up);
    // The quality after the line feed stays as it was.
    if (shifted != text && text.contains(QLatin1Char('\n')))
        FUZZ_CHECK(shifted.section(QLatin1Char('\n'), -1) == text.section(QLatin1Char('\n'), -1));

    const QString name = FavoritesStore::nameOf(rest);
    const QStringList chords = FavoritesStore::chordsOf(rest);
    FUZZ_CHECK(!name.contains(QLatin1Char(':')));
    for (const QString& chord : chords)
        FUZZ_CHECK(!chord.isEmpty() && !chord.contains(QLatin1Char(',')) && !chord.contains(QLatin1Char(':')));
    // What was read is written back and read again unchanged.
    const QString stored = FavoritesStore::text(name, chords);
    FUZZ_CHECK(FavoritesStore::nameOf(stored) == name);
    FUZZ_CHECK(FavoritesStore::chordsOf(stored) == chords);
    return 0;
}
