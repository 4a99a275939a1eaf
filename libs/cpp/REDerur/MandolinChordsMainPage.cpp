/*
 * Builds the mandolin page: a sample map over the open strings G3, D4, A4 and E5, the instrument
 * id, both chord tables filled from MandolinChordTable, and chord 0 shown as "A". Each row gives
 * four values, G string first, kept as the fingering and turned into sample paths.
 */
#include "MandolinChordsMainPage.h"

#include "MandolinShop.h"
#include "ChordView.h"
#include "REDerur/_tables/MandolinChordTable.h"

namespace REDerur {

MandolinChordsMainPage::MandolinChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("mandolin"), SampleMap::notes({"G3", "D4", "A4", "E5"}), 8)
{
    setInstrument(QStringLiteral("mandolin"));
    MandolinChordsMainPage::fillChords();
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void MandolinChordsMainPage::createShop()
{
    m_shop = new MandolinShop(this);
    createShopMenu();
}

void MandolinChordsMainPage::fillChords()
{
    for (int index = 0; index < MandolinChordTable::chordCount; ++index) {
        const int* v = MandolinChordTable::values[index];
        addChord(index, v[0], v[1], v[2], v[3]);
    }
}

void MandolinChordsMainPage::addChord(int index, int g, int d, int a, int e)
{
    const QVector<int> values{g, d, a, e};
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
