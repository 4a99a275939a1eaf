/*
 * Wraps an inner view that fills the widget without margins and forwards the inner view's four
 * load signals as its own, so callers connect only to this class. Both plain loading and
 * translation end by handing an address to the inner view.
 */
#include "NativeWebView.h"

#include "NativeWebViewInternal.h"

#include <QUrl>
#include <QVBoxLayout>

namespace QMWidgets {

namespace {
// Only scheme, path and query keys are fixed; the view loads nothing here.
const QString kTranslationService = QStringLiteral("http://translate.example.com");
}

NativeWebView::NativeWebView(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    internal = new NativeWebViewInternal(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(internal);
    // These are signal-to-signal connections: each inner emission is re-emitted here with the same
    // arguments.
    connect(internal, &NativeWebViewInternal::loadStart, this, &NativeWebView::loadStart);
    connect(internal, &NativeWebViewInternal::loadFinish, this, &NativeWebView::loadFinish);
    connect(internal, &NativeWebViewInternal::loadError, this, &NativeWebView::loadError);
    connect(internal, &NativeWebViewInternal::urlChanged, this, &NativeWebView::urlChanged);
}

void NativeWebView::load(const QString& address)
{
    internal->load(address);
}

void NativeWebView::translate(const QString& page, const QString& source, const QString& target)
{
    load(translationUrl(page, source, target));
}

QString NativeWebView::translationUrl(const QString& page, const QString& source, const QString& target)
{
    // For page "a/b?x=1", source "de" and target "en", the page becomes "a%2Fb%3Fx%3D1". Its '?'
    // and '=' therefore stay inside the u parameter instead of ending it. The target appears
    // twice, as hl and as tl.
    return kTranslationService + QStringLiteral("/translate?hl=") + target + QStringLiteral("&u=")
        + QString::fromLatin1(QUrl::toPercentEncoding(page)) + QStringLiteral("&sl=") + source
        + QStringLiteral("&tl=") + target;
}

NativeWebViewInternal* NativeWebView::inside() const
{
    return internal;
}

} // namespace QMWidgets
