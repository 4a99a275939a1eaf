#pragma once

#include "ChordsMainPage.h"
#include "SampleMap.h"

namespace REDerur {

// The three-string balalaika: E4, E4 (in unison) and A4, each mapping the
// values 0 to 9 to its samples; the chords of BalalaikaChordTable and their
// photographs.
class BalalaikaChordsMainPage : public ChordsMainPage
{
    Q_OBJECT

public:
    explicit BalalaikaChordsMainPage(QWidget* parent = nullptr);

    void createShop() override;
    void fillChords() override;

    void addChord(int index, int first, int second, int third);

private:
    // The chromatic run E4 to F sharp 5.
    SampleMap m_samples;
};

} // namespace REDerur
