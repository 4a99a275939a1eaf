/*
 * Builds the guitar page: a sample map over the six open strings, the instrument id, both chord
 * tables filled from GuitarChordTable, and chord 0 shown as "A". Each table row lists six values,
 * sixth string first, kept as the fingering and turned into sample paths.
 */
#include "GuitarChordsMainPage.h"

#include "GuitarShop.h"
#include "ChordView.h"
#include "REDerur/_tables/GuitarChordTable.h"

namespace REDerur {

GuitarChordsMainPage::GuitarChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("guitar"), SampleMap::notes({"E2", "A2", "D3", "G3", "B3", "E4"}), 8)
{
    setInstrument(QStringLiteral("guitar"));
    GuitarChordsMainPage::fillChords();
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void GuitarChordsMainPage::createShop()
{
    m_shop = new GuitarShop(this);
    createShopMenu();
}

void GuitarChordsMainPage::fillChords()
{
    for (int index = 0; index < GuitarChordTable::chordCount; ++index) {
        const int* v = GuitarChordTable::values[index];
        addChord(index, v[0], v[1], v[2], v[3], v[4], v[5]);
    }
}

void GuitarChordsMainPage::addChord(int index, int sixth, int fifth, int fourth, int third, int second, int first)
{
    const QVector<int> values{sixth, fifth, fourth, third, second, first};
    // Assigns into an existing entry, so both tables must already hold this index.
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
