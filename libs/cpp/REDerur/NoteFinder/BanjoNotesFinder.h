#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The banjo's note finder: its neck under a staff with the treble clef.
class BanjoNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit BanjoNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
