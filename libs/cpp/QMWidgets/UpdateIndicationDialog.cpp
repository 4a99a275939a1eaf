/*
 * A frameless, always-on-top, 80 percent opaque dialog showing an animation beside a text, which
 * accepts itself when its ten-second timer fires. Each showing starts the movie and restarts the
 * timer, and each hiding stops both, so the countdown begins again with every show.
 */
#include "UpdateIndicationDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QTimer>

namespace QMWidgets {

UpdateIndicationDialog::UpdateIndicationDialog(QWidget* parent)
    : QDialog(parent)
{
    // Children of the dialog, so they go with it; the timer is named so that it can be found and driven.
    timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("UpdateIndicationTimer"));
    timer->setInterval(10000);
    setMinimumHeight(70);
    connect(timer, &QTimer::timeout, this, &UpdateIndicationDialog::slotTimeOut);

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setWindowOpacity(0.8);

    movieLabel = new QLabel;
    textLabel = new QLabel;
    movie = new QMovie(QStringLiteral(":/pix/loading.gif"), QByteArray(), this);
    // 300 runs the animation at three times its normal speed.
    movie->setSpeed(300);
    movieLabel->setMovie(movie);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(3);
    layout->addWidget(movieLabel);
    layout->addWidget(textLabel);
}

void UpdateIndicationDialog::setText(const QString& text)
{
    textLabel->setText(text);
}

void UpdateIndicationDialog::slotTimeOut()
{
    accept();
}

void UpdateIndicationDialog::showEvent(QShowEvent* event)
{
    movie->start();
    // The movie is started first so that currentPixmap holds a frame to size the label by.
    movieLabel->setFixedSize(movie->currentPixmap().size());
    QDialog::showEvent(event);
    timer->start();
}

void UpdateIndicationDialog::hideEvent(QHideEvent* event)
{
    movie->stop();
    timer->stop();
    QDialog::hideEvent(event);
}

} // namespace QMWidgets
