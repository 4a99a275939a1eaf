#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The mandolin tuned in fifths: G3, D4, A4 and E5, each mapping the values 0
// to 8 to its samples; the chords of MandolinChordTable.
class MandolinChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit MandolinChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int g, int d, int a, int e);

private:
    // The chromatic run G3 to C6.
    SampleMap m_samples;
};

} // namespace REDerur
