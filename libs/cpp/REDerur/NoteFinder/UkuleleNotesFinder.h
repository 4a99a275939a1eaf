#pragma once

#include "TrainingNotesFinder.h"

namespace REDerur {

// The ukulele's note finder: its neck under a staff with the treble clef.
class UkuleleNotesFinder : public TrainingNotesFinder
{
    Q_OBJECT

public:
    explicit UkuleleNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
