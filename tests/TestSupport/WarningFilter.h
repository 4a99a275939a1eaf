#pragma once

#include <QStringList>

namespace ArpelioTest {

// Fails the running test on a "QObject::connect" warning: menus and buttons
// connect to slots by name, so a misspelt slot must not pass silently.
class WarningFilter
{
public:
    static void install();
    // Warnings seen so far (all kinds), for tests that check for their absence.
    static QStringList warnings();
    static void clear();
};

} // namespace ArpelioTest
