/*
 * Builds the balalaika chord page. It registers the chord photos once per process, names the
 * instrument, and fills every chord slot from BalalaikaChordTable with a fingering and its
 * samples. It then shows the first chord under the name "A". The shop is left to the page's owner,
 * which calls createShop.
 */
#include "BalalaikaChordsMainPage.h"

#include "BalalaikaShop.h"
#include "ChordView.h"
#include "REDerur/_tables/BalalaikaChordTable.h"

static void initBalalaikaChordPhotos()
{
    Q_INIT_RESOURCE(balalaikaChordPhotos);
}

namespace REDerur {

BalalaikaChordsMainPage::BalalaikaChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("balalaika"), SampleMap::notes({"E4", "E4", "A4"}), 9)
{
    // The static flag means only the first page registers the resources; later pages skip it.
    static bool photosLoaded = false;
    if (!photosLoaded) {
        initBalalaikaChordPhotos();
        photosLoaded = true;
    }

    setInstrument(QStringLiteral("balalaika"));
    // Qualified so this class's version is called directly from the constructor.
    BalalaikaChordsMainPage::fillChords();
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void BalalaikaChordsMainPage::createShop()
{
    m_shop = new BalalaikaShop(this);
    createShopMenu();
}

void BalalaikaChordsMainPage::fillChords()
{
    for (int index = 0; index < BalalaikaChordTable::chordCount; ++index) {
        const int* v = BalalaikaChordTable::values[index];
        // Each table row holds three values, in the order E4, E4, A4.
        addChord(index, v[0], v[1], v[2]);
    }
}

void BalalaikaChordsMainPage::addChord(int index, int first, int second, int third)
{
    const QVector<int> values{first, second, third};
    // The same values choose the sample files and are stored as the fingering, so sound and
    // diagram match at each index.
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
