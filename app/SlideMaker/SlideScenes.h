#pragma once

#include "SlideCanvas.h"

#include <QPointF>
#include <QRectF>

class QWidget;

// Builds the program's real windows in the installed language, puts each
// slide's scene on them (the chooser open, a chord chosen, a menu open) and
// takes their pictures, cropped to what the slide is about.
class SlideScenes
{
public:
    static SlidePicture picture(int slide);

private:
    static SlidePicture chooser();
    static SlidePicture rootAndQuality();
    static SlidePicture diagrams();
    static SlidePicture tablatureAndPhoto();
    static SlidePicture play();
    static SlidePicture transposer();
    static SlidePicture transposeMenu(bool favorites);
};
