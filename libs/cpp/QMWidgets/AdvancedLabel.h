#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace QMWidgets {

// A clickable picture with a short caption: the picture is scaled to the
// widget inside a margin and lit up while the mouse is over it; the caption is
// drawn in bold Courier at the top.
class AdvancedLabel : public QWidget
{
    Q_OBJECT

public:
    explicit AdvancedLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setPixmap(const QPixmap& pixmap);
    void setMargin(int margin);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString text;
    QPixmap pixmap;
    int margin = 0;
    bool hovered = false;
};

} // namespace QMWidgets
