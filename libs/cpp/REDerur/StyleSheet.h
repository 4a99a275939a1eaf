#pragma once

#include <QString>

// The application style sheet: one template of rules whose sizes are
// placeholders, built once at start-up and set on the application.
namespace REDerur {

// Builds the sheet from the template (compact sizes on a small screen) and
// sets it on the application.
void applyStyleSheet();

// The template text with its placeholders.
QString styleSheetTemplate();

// The smaller side of the desktop divided by divisor (not 0), truncated.
int screenFraction(int divisor);

} // namespace REDerur
