#pragma once

#include "QMWidgets/App.h"

namespace ArpelioTest {

// Pretends a small (480x479) or a normal (1024x768) desktop while in scope.
class ScreenSize
{
public:
    explicit ScreenSize(bool small)
    {
        QMWidgets::App::instance()->setDesktopSizeOverride(small ? QSize(480, 479) : QSize(1024, 768));
    }
    ~ScreenSize() { QMWidgets::App::instance()->setDesktopSizeOverride(QSize()); }
    ScreenSize(const ScreenSize&) = delete;
    ScreenSize& operator=(const ScreenSize&) = delete;
};

} // namespace ArpelioTest
