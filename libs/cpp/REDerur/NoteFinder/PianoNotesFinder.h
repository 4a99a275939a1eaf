#pragma once

#include "NotesFinderPanel.h"

namespace REDerur {

// The piano's note finder: the keyboard under the grand staff, without
// training.
class PianoNotesFinder : public NotesFinderPanel
{
    Q_OBJECT

public:
    explicit PianoNotesFinder(QWidget* parent = nullptr);
};

} // namespace REDerur
