/*
 * Builds the wait window: window flags that make it top-level even with a parent, half opacity, a
 * fixed height of 300, and the loading animation in a layout padded by 20-pixel margins.
 */
#include "WaitLabel.h"

#include <QBoxLayout>
#include <QFile>
#include <QMovie>

namespace QMWidgets {

WaitLabel::WaitLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.5);
    setText(text);
    setFixedSize(width(), 300);

    auto* picture = new QLabel;
    const QString loading = QStringLiteral(":/pix/loading.gif");
    QSize frame(0, 0);
    // Without the picture in the resources the label just stays empty.
    if (QFile::exists(loading)) {
        auto* movie = new QMovie(loading, QByteArray(), picture);
        picture->setMovie(movie);
        movie->start();
        frame = movie->currentPixmap().size();
    }
    // Five pixels beyond the first frame; with no picture the label is 5 by 5.
    picture->setFixedSize(frame.width() + 5, frame.height() + 5);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(10);
    layout->addWidget(picture);
}

} // namespace QMWidgets
