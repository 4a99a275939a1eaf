#pragma once

#include <QPixmap>

namespace QMViewer {

// A pixmap of a fixed size showing a source picture scaled to fit inside it,
// aspect ratio kept, centred on a dark grey ground.
class Thumbnail : public QPixmap
{
public:
    Thumbnail();
    Thumbnail(int width, int height);
    // The source is scaled fast, then fitted smoothly.
    Thumbnail(int width, int height, const QPixmap& source);
    // The source is scaled smoothly.
    Thumbnail(int width, int height, const QImage& source);
    ~Thumbnail() override;

    // Fills the thumbnail dark grey and draws picture fitted into it, centred.
    void drawCentered(const QPixmap& picture);
};

} // namespace QMViewer
