/*
 * Shows either a label or a progress bar with a Stop button in one row, and `showLabel` switches
 * between the two. `slotSetProgress` shows the bar for values below 100 and the label for 100 or
 * more. `slotStopPressed` sets a flag and brings back the label. The host polls `isStopped()` to
 * learn that the user pressed Stop.
 */
#include "ComboProgress.h"

#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

// The Stop glyph lives in the toolkit's own bundle.
static void initPickerPictures()
{
    Q_INIT_RESOURCE(pickerPictures);
}

namespace QMWidgets {

ComboProgress::ComboProgress(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    // The widgets are made without a parent; `setLayout` below hands them to this widget, which
    // then owns them.
    m_progressBar = new QProgressBar;
    m_stopButton = new QPushButton;
    m_label = new QLabel;
    setObjectNameAndToolTip(m_stopButton, QStringLiteral("ComboProgressStop"), tr("Stop"));
    m_stopButton->setFixedSize(20, 20);
    m_stopButton->setFlat(true);
    // A flat button without text shows nothing but its icon.
    initPickerPictures();
    m_stopButton->setIcon(QIcon(QStringLiteral(":/pix/stop.png")));
    m_stopButton->setIconSize(QSize(16, 16));
    connect(m_stopButton, &QPushButton::clicked, this, &ComboProgress::slotStopPressed);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_progressBar);
    layout->addWidget(m_stopButton);
    layout->addWidget(m_label);
    setLayout(layout);
    // Starts idle, with the label visible and the bar and button hidden.
    showLabel(true);
}

void ComboProgress::showLabel(bool on)
{
    m_label->setVisible(on);
    m_progressBar->setVisible(!on);
    m_stopButton->setVisible(!on);
}

int ComboProgress::value() const
{
    return m_progressBar->value();
}

bool ComboProgress::isStopped() const
{
    return m_stopped;
}

QLabel* ComboProgress::label() const
{
    return m_label;
}

void ComboProgress::slotSetProgress(int percent)
{
    // A value of 100 or more leaves the bar untouched. After 40 and then 100, `value()` still
    // returns 40.
    if (percent >= 100) {
        showLabel(true);
        return;
    }
    if (!m_label->isHidden())
        showLabel(false);
    // Every update below 100 clears an earlier stop, so `isStopped()` is true only between a Stop
    // press and the next such update.
    m_stopped = false;
    m_progressBar->setValue(percent);
}

void ComboProgress::slotStopPressed()
{
    m_stopped = true;
    if (m_label->isHidden())
        showLabel(true);
}

} // namespace QMWidgets
