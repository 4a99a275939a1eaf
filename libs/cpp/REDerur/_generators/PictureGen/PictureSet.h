#pragma once

#include <QString>
#include <QStringList>

// A named set of pictures the generator can draw. A set writes its files into
// the output folder and returns their names relative to it, in a stable order.
struct PictureSet
{
    using Generator = QStringList (*)(const QString& outputDir);

    PictureSet(const char* name, Generator generator);

    const char* name;
    Generator generate;
    PictureSet* next;

    static PictureSet* first();
};

// Registers a set at static initialisation: PICTURE_SET(slides, generateSlides);
#define PICTURE_SET(name, function) static PictureSet pictureSet_##name(#name, function)
