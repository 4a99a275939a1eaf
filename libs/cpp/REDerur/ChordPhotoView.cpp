/*
 * Paints the chord photograph. It fills with dark grey, or with the tiled panel picture on small
 * screens, then fits the photo for the current instrument and fingering over that. The photo's
 * resource name is rebuilt from the stored state on each paint.
 */
#include "ChordPhotoView.h"

#include "QMWidgets/App.h"

#include <QPainter>
#include <QPixmap>

namespace REDerur {

ChordPhotoView::ChordPhotoView(QWidget* parent)
    : ChordBaseView(parent)
{
}

QString ChordPhotoView::photoFileName(const QString& id, const QVector<int>& fingering)
{
    QString values;
    if (id == QLatin1String("piano")) {
        values = pianoKeyString(fingering);
    } else {
        // Values are joined with no separator: banjo with [0, 2, 0, 1, 2] gives "banjo_02012.jpg".
        for (int value : fingering)
            values += value < 0 ? QStringLiteral("X") : QString::number(value);
    }
    return id + QLatin1Char('_') + values + QStringLiteral(".jpg");
}

void ChordPhotoView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QBrush background(QColor(71, 71, 71));
    if (QMWidgets::App::instance()->isSmallScreen()) {
        const QPixmap tile(QStringLiteral(":/panelbackground.png"));
        // Without the panel picture the plain grey stands in.
        if (!tile.isNull())
            background = QBrush(tile);
    }
    painter.fillRect(rect(), background);
    drawFittedPicture(&painter, chordPicturePath(photoFileName(instrument(), fingering())));
}

} // namespace REDerur
