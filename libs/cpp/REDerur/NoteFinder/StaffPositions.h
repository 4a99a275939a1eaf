#pragma once

#include <QString>

namespace REDerur {

// Where an incoming note goes on the staff of each instrument: the y of every
// natural note of the instrument's range on a staff 324 pixels high drawn
// with that instrument's parameters, lowest note first.
class StaffPositions
{
public:
    struct Entry
    {
        const char* note;  // "C4"
        int y;
    };

    // The height the constants are measured at.
    static constexpr int referenceHeight = 324;

    // The table of an instrument ("piano", "ukulele", "guitar", "bass",
    // "violin", "mandolin", "banjo", "balalaika", compared in lower case);
    // nullptr and a count of 0 for any other name.
    static const Entry* table(const QString& instrument, int* count);
};

} // namespace REDerur
