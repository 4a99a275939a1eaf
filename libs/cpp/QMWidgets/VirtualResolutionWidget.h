#pragma once

#include <QWidget>

class QGraphicsProxyWidget;
class QGraphicsScene;
class QGraphicsView;

namespace QMWidgets {

// A window that shows one widget, laid out at a fixed virtual size, scaled
// through a graphics view to the window's size.
class VirtualResolutionWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VirtualResolutionWidget(QWidget* parent = nullptr);

    void setWidget(QWidget* widget);
    QSize virtualSize() const;

    static VirtualResolutionWidget* instance();

public slots:
    void slotSetWidth(int width);
    void slotSetHeight(int height);
    void slotSetSize(const QSize& size);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();

    QGraphicsScene* m_scene = nullptr;
    QGraphicsView* m_view = nullptr;
    QGraphicsProxyWidget* m_proxy = nullptr;
    QSize m_virtualSize;
};

} // namespace QMWidgets
