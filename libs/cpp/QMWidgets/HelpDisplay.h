#pragma once

#include <QFrame>
#include <QString>

namespace QMWidgets {

// Paints one slide picture, as large as fits, centred on black.
class HelpDisplay : public QFrame
{
    Q_OBJECT

public:
    explicit HelpDisplay(QWidget* parent = nullptr);

    void setSlide(const QString& path);
    QString slide() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_slidePath;
};

} // namespace QMWidgets
