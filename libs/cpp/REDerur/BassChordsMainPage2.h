#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The four-string bass in high positions, drawn on the frets 5 to 12: E1, A1,
// D2 and G2, each mapping the values 0 to 13 to the bass page's samples; the
// chords of Bass2ChordTable.
class BassChordsMainPage2 : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BassChordsMainPage2(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int e, int a, int d, int g);

private:
    // The chromatic run E1 to G sharp 3, the bass page's files.
    SampleMap m_samples;
};

} // namespace REDerur
