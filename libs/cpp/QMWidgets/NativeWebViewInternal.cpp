/*
 * Implements the inner view as a label showing a fixed notice. load accepts an address and does
 * nothing with it. Each slot re-emits its arguments as the matching signal, which NativeWebView
 * forwards in turn.
 */
#include "NativeWebViewInternal.h"

namespace QMWidgets {

NativeWebViewInternal::NativeWebViewInternal(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
    setText(QStringLiteral("<CENTER><H1>TODO: IMPLEMENT!!!!</H1><CENTER>"));
}

void NativeWebViewInternal::load(const QString& address)
{
    Q_UNUSED(address)
}

void NativeWebViewInternal::slotLoadStart(const QString& address, const QString& title)
{
    emit loadStart(address, title);
}

void NativeWebViewInternal::slotLoadFinish(const QString& address, const QString& title)
{
    emit loadFinish(address, title);
}

void NativeWebViewInternal::slotLoadError()
{
    emit loadError();
}

void NativeWebViewInternal::slotUrlChanged(const QString& address)
{
    emit urlChanged(address);
}

void NativeWebViewInternal::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
}

} // namespace QMWidgets
