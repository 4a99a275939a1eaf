#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The balalaika's note finder: its neck under a staff with the treble clef.
class BalalaikaNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit BalalaikaNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
