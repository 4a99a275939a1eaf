/*
 * Builds the bass chord page for high positions. It uses the "bass" sample folder with 13 as the
 * range, but the instrument key "bass2". It fills every chord slot from Bass2ChordTable and shows
 * the first chord under the name "A". The shop is a BassShop, made when the owner calls
 * createShop.
 */
#include "BassChordsMainPage2.h"

#include "BassShop.h"
#include "ChordView.h"
#include "REDerur/_tables/Bass2ChordTable.h"

namespace REDerur {

BassChordsMainPage2::BassChordsMainPage2(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("bass"), SampleMap::notes({"E1", "A1", "D2", "G2"}), 13)
{
    setInstrument(QStringLiteral("bass2"));
    // Qualified so this class's version is called directly from the constructor.
    BassChordsMainPage2::fillChords();
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void BassChordsMainPage2::createShop()
{
    m_shop = new BassShop(this);
    createShopMenu();
}

void BassChordsMainPage2::fillChords()
{
    for (int index = 0; index < Bass2ChordTable::chordCount; ++index) {
        const int* v = Bass2ChordTable::values[index];
        // Each table row holds four values, in string order E, A, D, G.
        addChord(index, v[0], v[1], v[2], v[3]);
    }
}

void BassChordsMainPage2::addChord(int index, int e, int a, int d, int g)
{
    const QVector<int> values{e, a, d, g};
    // The same values choose the sample files and are stored as the fingering.
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
