#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The ukulele in re-entrant tuning: high G4, then C4, E4 and A4, each mapping
// the values 0 to 8 to its samples; the chords of UkuleleChordTable.
class UkuleleChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit UkuleleChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int g, int c, int e, int a);

private:
    // The chromatic run C4 to F5.
    SampleMap m_samples;
};

} // namespace REDerur
