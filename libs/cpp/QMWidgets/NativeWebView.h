#pragma once

#include <QWidget>

namespace QMWidgets {

class NativeWebViewInternal;

// The toolkit's web view. Without a browser engine on this platform it shows
// a notice; it keeps the signal interface, relayed from its inside.
class NativeWebView : public QWidget
{
    Q_OBJECT

public:
    explicit NativeWebView(QWidget* parent = nullptr);

    void load(const QString& address);
    void translate(const QString& page, const QString& source, const QString& target);
    // The translation service's address for a page; the page address is
    // percent-encoded, so that its own query survives.
    static QString translationUrl(const QString& page, const QString& source, const QString& target);

    NativeWebViewInternal* inside() const;

signals:
    void loadStart(const QString& address, const QString& title);
    void loadFinish(const QString& address, const QString& title);
    void loadError();
    void urlChanged(const QString& address);

private:
    NativeWebViewInternal* internal = nullptr;
};

} // namespace QMWidgets
