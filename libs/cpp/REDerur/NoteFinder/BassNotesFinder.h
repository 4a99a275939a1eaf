#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The bass's note finder: its neck under a staff with the bass clef.
class BassNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit BassNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
