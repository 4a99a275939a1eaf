#pragma once

#include <QWidget>

namespace QMViewer {

// A bare widget that stretches one picture file over its whole area,
// loading the file anew at every paint.
class SimpleViewer : public QWidget
{
    Q_OBJECT

public:
    explicit SimpleViewer(QWidget* parent = nullptr);

    QString item() const;

public slots:
    // Takes effect at the next paint.
    void slotSetItem(const QString& path);

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QString m_item;
};

} // namespace QMViewer
