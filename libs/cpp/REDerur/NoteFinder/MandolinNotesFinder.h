#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The mandolin's note finder: its neck under a staff with the treble clef.
class MandolinNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit MandolinNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
