#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// A keyboard of two octaves, C3 to B4: one value per key, 0 pressed (its
// sample sounds) or -1 not; the chords of PianoChordTable. The views show the
// piano pictures named by the chord's key string.
class PianoChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit PianoChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    // The 24 key values from C3 (k0) up to B4 (k23).
    void addChord(int index, int k0, int k1, int k2, int k3, int k4, int k5, int k6, int k7, int k8, int k9, int k10,
                  int k11, int k12, int k13, int k14, int k15, int k16, int k17, int k18, int k19, int k20, int k21,
                  int k22, int k23);

private:
    // One sample per key, C3 to B4.
    SampleMap m_samples;
};

} // namespace REDerur
