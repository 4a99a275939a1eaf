#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The four-string bass in low positions: E1, A1, D2 and G2, each mapping the
// values 0 to 8 to its samples; the chords of BassChordTable.
class BassChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BassChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int e, int a, int d, int g);

private:
    // The chromatic run E1 to D sharp 3.
    SampleMap m_samples;
};

} // namespace REDerur
