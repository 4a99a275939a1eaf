/*
 * Builds the bass chord page for low positions. It names the instrument, fills every chord slot
 * from BassChordTable with a fingering and its samples, and shows the first chord under the name
 * "A". The shop is left to the page's owner, which calls createShop.
 */
#include "BassChordsMainPage.h"

#include "BassShop.h"
#include "ChordView.h"
#include "REDerur/_tables/BassChordTable.h"

namespace REDerur {

BassChordsMainPage::BassChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("bass"), SampleMap::notes({"E1", "A1", "D2", "G2"}), 8)
{
    setInstrument(QStringLiteral("bass"));
    // Qualified so this class's version is called directly from the constructor.
    BassChordsMainPage::fillChords();
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void BassChordsMainPage::createShop()
{
    m_shop = new BassShop(this);
    createShopMenu();
}

void BassChordsMainPage::fillChords()
{
    for (int index = 0; index < BassChordTable::chordCount; ++index) {
        const int* v = BassChordTable::values[index];
        // Each table row holds four values, in string order E, A, D, G.
        addChord(index, v[0], v[1], v[2], v[3]);
    }
}

void BassChordsMainPage::addChord(int index, int e, int a, int d, int g)
{
    const QVector<int> values{e, a, d, g};
    // The same values choose the sample files and are stored as the fingering.
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
