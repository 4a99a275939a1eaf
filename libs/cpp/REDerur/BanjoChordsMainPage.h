#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The five-string banjo: short fifth string G4, then D3, G3, B3 and D4, each
// mapping the values 0 to 11 to its samples; the chords of BanjoChordTable.
class BanjoChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BanjoChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int fifth, int fourth, int third, int second, int first);

private:
    // The chromatic run D3 to F sharp 5.
    SampleMap m_samples;
};

} // namespace REDerur
