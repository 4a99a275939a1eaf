#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The guitar's note finder: its neck under a staff with the treble and bass clefs.
class GuitarNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit GuitarNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
