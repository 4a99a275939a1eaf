#pragma once

#include <QLabel>
#include <QPixmap>

namespace QMWidgets {

// Paints its picture scaled to the label: whole and centred, or filling the
// label from the top-left corner (expanding). Sharp on high-density screens.
class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    void setExpanding(bool expanding);
    // Hides QLabel::setPixmap: only paintEvent draws the picture.
    void setPixmap(const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    bool m_expanding = false;
};

} // namespace QMWidgets
