/*
 * Offers a list of preset screen sizes on a slider and two spin boxes that show or take a width
 * and height. Presets are added in order with addResolution. Each slider position is an index into
 * the parallel width and height lists. Moving the slider copies that preset into the boxes and
 * emits resolutionChanged; resolution() reads whatever the boxes hold, whether typed or picked.
 */
#include "ResolutionSetupWidget.h"

#include <QBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

namespace QMWidgets {

ResolutionSetupWidget::ResolutionSetupWidget(QWidget* parent)
    : QGroupBox(parent)
{
    m_slider = new QSlider(Qt::Horizontal);
    // One tick per preset, because each slider step is one index.
    m_slider->setTickInterval(1);
    m_slider->setTickPosition(QSlider::TicksBelow);
    connect(m_slider, &QSlider::valueChanged, this, &ResolutionSetupWidget::slotValueChanged);
    m_widthBox = new QSpinBox;
    // Values outside 100 to 30000 are clamped, so a preset 50 pixels wide shows as 100.
    m_widthBox->setRange(100, 30000);
    m_heightBox = new QSpinBox;
    m_heightBox->setRange(100, 30000);
    auto* times = new QLabel(QStringLiteral("x"));
    // As wide as the sign with the label's padding needs, and no wider.
    times->setAlignment(Qt::AlignCenter);
    times->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* sliderRow = new QHBoxLayout;
    sliderRow->setContentsMargins(1, 1, 1, 1);
    sliderRow->setSpacing(1);
    sliderRow->addWidget(new QLabel(tr("Low")));
    sliderRow->addWidget(m_slider);
    sliderRow->addWidget(new QLabel(tr("High")));
    auto* sizeRow = new QHBoxLayout;
    sizeRow->setContentsMargins(1, 1, 1, 1);
    sizeRow->setSpacing(1);
    sizeRow->addWidget(m_widthBox);
    sizeRow->addWidget(times);
    sizeRow->addWidget(m_heightBox);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(1);
    layout->addLayout(sliderRow);
    layout->addLayout(sizeRow);
    setLayout(layout);
}

void ResolutionSetupWidget::addResolution(const QSize& size)
{
    // Widths and heights are kept at the same index, and the slider position selects both.
    m_widths.append(size.width());
    m_heights.append(size.height());
    {
        // A slider pulled back into the new range says nothing.
        const QSignalBlocker quiet(m_slider);
        // With three presets the range becomes 0 to 2. Blocking signals keeps a clamped slider
        // value from emitting resolutionChanged.
        m_slider->setRange(0, m_widths.size() - 1);
    }
    m_widthBox->setValue(m_widths.first());
    m_heightBox->setValue(m_heights.first());
}

QSize ResolutionSetupWidget::resolution() const
{
    // The result comes from the boxes, so a typed size counts even when it matches no preset.
    return QSize(m_widthBox->value(), m_heightBox->value());
}

void ResolutionSetupWidget::slotValueChanged(int index)
{
    // Without a preset at this position there is nothing to show.
    if (index < 0 || index >= m_widths.size())
        return;
    m_widthBox->setValue(m_widths.at(index));
    m_heightBox->setValue(m_heights.at(index));
    // The emitted size is read back from the boxes, so it is the clamped value and not the raw
    // preset.
    emit resolutionChanged(QSize(m_widthBox->value(), m_heightBox->value()));
}

} // namespace QMWidgets
