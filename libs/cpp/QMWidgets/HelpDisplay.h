#pragma once

#include <QFrame>
#include <QPixmap>
#include <QString>

namespace QMWidgets {

// Paints one slide picture, as large as fits, centred on black. Each slide is
// decoded once, when first painted; a file whose header claims a picture
// larger than MaxSlideSide on either side is not decoded at all.
class HelpDisplay : public QFrame
{
    Q_OBJECT

public:
    static constexpr int MaxSlideSide = 4096;

    explicit HelpDisplay(QWidget* parent = nullptr);

    void setSlide(const QString& path);
    QString slide() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void loadSlide();

    QString m_slidePath;
    QString m_loadedPath;
    QPixmap m_picture;
    QPixmap m_scaled;
};

} // namespace QMWidgets
