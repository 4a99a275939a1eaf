/*
 * Sets up the piano chord page. A SampleMap gets one position per key, each its own note counted
 * from C3, with 0 as the only sounding value. Every PianoChordTable chord is then stored as sample
 * paths and key values. The constructor registers the pictures once, names the instrument, fills
 * the chords and shows chord 0 as "A".
 */
#include "PianoChordsMainPage.h"

#include "ChordView.h"
#include "PianoShop.h"
#include "REDerur/_tables/PianoChordTable.h"

static void initPianoChordPictures()
{
    Q_INIT_RESOURCE(pianoChordPictures);
}

namespace REDerur {

namespace {

// Each key is a position of its own whose only mapped value, 0, sounds it.
QVector<int> keyNotes()
{
    QVector<int> notes;
    // C3 is 3 * 12 = 36, so position k gets note 36 + k; with 24 positions that runs up to 59, B4.
    for (int key = 0; key < PianoChordTable::valuesPerChord; ++key)
        notes.append(SampleMap::note(QStringLiteral("C3")) + key);
    return notes;
}

} // namespace

PianoChordsMainPage::PianoChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
    , m_samples(dataDir, QStringLiteral("piano"), keyNotes(), 0)
{
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initPianoChordPictures();
        picturesLoaded = true;
    }

    setInstrument(QStringLiteral("piano"));
    // Called by class name, so this class's version runs.
    PianoChordsMainPage::fillChords();
    // Needs fillChords to have run first, because fingerings[0] is filled there.
    chordView->setChord(0, fingerings[0], QStringLiteral("A"));
}

void PianoChordsMainPage::createShop()
{
    m_shop = new PianoShop(this);
    createShopMenu();
}

void PianoChordsMainPage::fillChords()
{
    for (int index = 0; index < PianoChordTable::chordCount; ++index) {
        auto v = [index](int key) { return PianoChordTable::value(index, key); };
        addChord(index, v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10), v(11),
                 v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19), v(20), v(21), v(22), v(23));
    }
}

void PianoChordsMainPage::addChord(int index, int k0, int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8,
                                   int k9, int k10, int k11, int k12, int k13, int k14, int k15, int k16, int k17,
                                   int k18, int k19, int k20, int k21, int k22, int k23)
{
    const QVector<int> values{k0, k1, k2, k3, k4, k5, k6, k7, k8, k9, k10, k11,
                              k12, k13, k14, k15, k16, k17, k18, k19, k20, k21, k22, k23};
    // A key value of -1 yields an empty path, so only the keys marked 0 sound.
    samples[index] = m_samples.paths(values);
    fingerings[index] = values;
}

} // namespace REDerur
