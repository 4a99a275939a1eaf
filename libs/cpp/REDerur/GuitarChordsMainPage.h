#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The six-string guitar in standard tuning: E2, A2, D3, G3, B3 and E4 from the
// lowest string, each mapping the values 0 to 8 to its samples; the chords of
// GuitarChordTable.
class GuitarChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit GuitarChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int sixth, int fifth, int fourth, int third, int second, int first);

private:
    // The chromatic run E2 to C5.
    SampleMap m_samples;
};

} // namespace REDerur
