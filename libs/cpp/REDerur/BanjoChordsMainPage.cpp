#include "BanjoChordsMainPage.h"

#include "BanjoShop.h"
#include "ChordView.h"
#include "REDerur/_tables/BanjoChordTable.h"

static void initBanjoChordPhotos()
{
    Q_INIT_RESOURCE(banjoChordPhotos);
}

namespace REDerur {

namespace {
const char* const kNoteNames[12] = {"C", "Cd", "D", "Dd", "E", "F", "Fd", "G", "Gd", "A", "Ad", "B"};
// Notes as semitones above C0; the run starts at D3.
constexpr int kLowest = 3 * 12 + 2;
constexpr int kHighestFret = 11;
// Open notes of the strings in value order: G4, D3, G3, B3, D4.
const int kOpenNotes[5] = {4 * 12 + 7, 3 * 12 + 2, 3 * 12 + 7, 3 * 12 + 11, 4 * 12 + 2};
constexpr int kHighest = 4 * 12 + 7 + kHighestFret;
}

BanjoChordsMainPage::BanjoChordsMainPage(QWidget* parent)
    : ChordsMainPage(parent)
{
    static bool photosLoaded = false;
    if (!photosLoaded) {
        initBanjoChordPhotos();
        photosLoaded = true;
    }

    for (int note = kLowest; note <= kHighest; ++note) {
        m_samplePaths.append(dataDir + QStringLiteral("banjo_440_") + QLatin1String(kNoteNames[note % 12])
                             + QString::number(note / 12) + QStringLiteral(".mp3"));
    }
    setInstrument(QStringLiteral("banjo"));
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
        addChord(index, v[0], v[1], v[2], v[3], v[4]);
    }
}

void BanjoChordsMainPage::addChord(int index, int fifth, int fourth, int third, int second, int first)
{
    const QVector<int> values{fifth, fourth, third, second, first};
    QStringList paths;
    for (int string = 0; string < values.size(); ++string) {
        const int value = values[string];
        // Values outside 0 to 11, -1 included, leave the string silent.
        paths.append(value >= 0 && value <= kHighestFret ? m_samplePaths[kOpenNotes[string] + value - kLowest] : QString());
    }
    samples[index] = paths;
    fingerings[index] = values;
}

} // namespace REDerur
