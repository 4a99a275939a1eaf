#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The violin's note finder: its neck under a staff with the treble clef.
class ViolinNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit ViolinNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
