#pragma once

#include <QLabel>

namespace QMWidgets {

// The inside of the web view. This platform has no browser engine behind
// it: it shows a notice and loading does nothing; its signals are relayed
// by NativeWebView.
class NativeWebViewInternal : public QLabel
{
    Q_OBJECT

public:
    explicit NativeWebViewInternal(QWidget* parent = nullptr);

    void load(const QString& address);

signals:
    void loadStart(const QString& address, const QString& title);
    void loadFinish(const QString& address, const QString& title);
    void loadError();
    void urlChanged(const QString& address);

public slots:
    void slotLoadStart(const QString& address, const QString& title);
    void slotLoadFinish(const QString& address, const QString& title);
    void slotLoadError();
    void slotUrlChanged(const QString& address);

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace QMWidgets
