/*
 * Builds the banjo chord page. It registers the chord photos once per process, names the
 * instrument, and fills every chord slot from BanjoChordTable with a fingering and its samples. It
 * then shows the first chord under the name "A". The shop is left to the page's owner, which calls
 * createShop.
 */
#include "BanjoChordsMainPage.h"

#include "BanjoShop.h"
#include "ChordView.h"
#include "REDerur/_tables/BanjoChordTable.h"

static void initBanjoChordPhotos()
{
    Q_INIT_RESOURCE(banjoChordPhotos);
}

namespace REDerur {

BanjoChordsMainPage::BanjoChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("banjo"), SampleMap::notes({"G4", "D3", "G3", "B3", "D4"}), 11)
{
    // The static flag means only the first page registers the resources; later pages skip it.
    static bool photosLoaded = false;
    if (!photosLoaded) {
        initBanjoChordPhotos();
        photosLoaded = true;
    }

    setInstrument(QStringLiteral("banjo"));
    // Qualified so this class's version is called directly from the constructor.
    BanjoChordsMainPage::fillChords();
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void BanjoChordsMainPage::createShop()
{
    m_shop = new BanjoShop(this);
    createShopMenu();
}

void BanjoChordsMainPage::fillChords()
{
    for (int index = 0; index < BanjoChordTable::chordCount; ++index) {
        const int* v = BanjoChordTable::values[index];
        // Each table row holds five values, starting with the short fifth string.
        addChord(index, v[0], v[1], v[2], v[3], v[4]);
    }
}

void BanjoChordsMainPage::addChord(int index, int fifth, int fourth, int third, int second, int first)
{
    const QVector<int> values{fifth, fourth, third, second, first};
    // The same values choose the sample files and are stored as the fingering, so sound and
    // diagram match at each index.
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
