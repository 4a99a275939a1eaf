#pragma once

#include <QColor>
#include <QWidget>

namespace QMWidgets {

class ColorWidgetPopup;

// A colour swatch; a press opens a grid of fixed colours below it, and a pick
// sets and announces the colour.
class ColorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWidget(QWidget* parent = nullptr);

    // Silent: emits nothing.
    void setColor(const QColor& color);
    QColor color() const;
    void setPopupOpacity(float opacity);

signals:
    void colorChanged(const QColor& color);

public slots:
    void slotColorChanged(const QColor& color);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ColorWidgetPopup* m_popup = nullptr;
    QColor m_color = Qt::green;
};

} // namespace QMWidgets
