#pragma once

#include <QString>

namespace REDerur {

// Makes the metronome's pictures and style sheet available in the resource system.
void initMetronomeResources();

// The look of the metronome's controls and lamps, keyed on their object names;
// set on the controls and on the lamp row themselves, so that it holds under
// any application style sheet.
QString metronomeStyleSheet();

} // namespace REDerur
