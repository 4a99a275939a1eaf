#pragma once

#include <QGroupBox>
#include <QVector>

class QSlider;
class QSpinBox;

namespace QMWidgets {

// A screen size chosen from presets with a slider, or typed into two boxes.
class ResolutionSetupWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit ResolutionSetupWidget(QWidget* parent = nullptr);

    // The boxes keep showing the first preset added.
    void addResolution(const QSize& size);
    QSize resolution() const;

signals:
    void resolutionChanged(const QSize& size);

public slots:
    void slotValueChanged(int index);

private:
    QVector<int> m_widths;
    QVector<int> m_heights;
    QSlider* m_slider = nullptr;
    QSpinBox* m_widthBox = nullptr;
    QSpinBox* m_heightBox = nullptr;
};

} // namespace QMWidgets
