#pragma once

#include <QString>

// The titles and captions of the eight introduction slides in one language:
// "en", "de" or "ru".
class SlideTexts
{
public:
    static constexpr int slideCount = 8;

    static QString title(const QString& language, int slide);
    static QString caption(const QString& language, int slide);
};
