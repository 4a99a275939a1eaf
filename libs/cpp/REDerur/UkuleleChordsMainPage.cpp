/*
 * Builds the ukulele chord page from UkuleleChordTable, one value per string for each chord. Each
 * row becomes both the chord's fingering and, through the sample map, its sample paths. The
 * constructor fills every chord and then shows the first one as "A".
 */
#include "UkuleleChordsMainPage.h"

#include "UkuleleShop.h"
#include "ChordView.h"
#include "REDerur/_tables/UkuleleChordTable.h"

namespace REDerur {

UkuleleChordsMainPage::UkuleleChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("ukulele"), SampleMap::notes({"G4", "C4", "E4", "A4"}), 8)
{
    setInstrument(QStringLiteral("ukulele"));
    UkuleleChordsMainPage::fillChords();
    // Needs fillChords to have run first, because it reads fingerings[0].
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void UkuleleChordsMainPage::createShop()
{
    m_shop = new UkuleleShop(this);
    createShopMenu();
}

void UkuleleChordsMainPage::fillChords()
{
    for (int index = 0; index < UkuleleChordTable::chordCount; ++index) {
        const int* v = UkuleleChordTable::values[index];
        addChord(index, v[0], v[1], v[2], v[3]);
    }
}

void UkuleleChordsMainPage::addChord(int index, int g, int c, int e, int a)
{
    // The same vector feeds the sample lookup and the fingering, so the sound and the diagram
    // always match.
    const QVector<int> values{g, c, e, a};
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
