#pragma once

#include <QWidget>

class QPushButton;

namespace QMWidgets {

// The colour picker's popup: a grid of 48 fixed colours, one flat button each.
class ColorWidgetPopup : public QWidget
{
    Q_OBJECT

public:
    explicit ColorWidgetPopup(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    QPushButton* createColorButton(const QColor& color);
    bool isMouseInside() const;

    static const int rows = 6;
    static const int columns = 8;
    // The grid's colour at (row, column), row 0 at the top.
    static QColor gridColor(int row, int column);

signals:
    void colorChanged(const QColor& color);

public slots:
    void slotColorChanged();

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_mouseInside = false;
};

} // namespace QMWidgets
