/*
 * Builds a dialog that picks a display mode and a virtual resolution from a fixed list of screen
 * sizes held in a ResolutionSetupWidget. Each change in that widget is passed straight on as
 * virtualResolutionChanged. Apply sends changeVirtualResolution and then changeSettings, while Ok
 * and Cancel only close the dialog. Callers read the outcome through mode() and
 * virtualResolution(). Choosing the normal mode in the combo box disables the resolution box.
 */
#include "VirtualResolutionDialog.h"

#include "ResolutionSetupWidget.h"
#include "WidgetStyle.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

// The toolkit's own pictures live in their own bundle.
static void initPickerPictures()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-scope function,
    // which the constructor calls before loading ":/pix/vrlogo.png".
    Q_INIT_RESOURCE(pickerPictures);
}

namespace QMWidgets {

VirtualResolutionDialog::VirtualResolutionDialog(QWidget* parent)
    : QDialog(parent)
{
    initPickerPictures();
    m_modeBox = new QComboBox;
    m_modeBox->addItems({tr("Virtual Resolution Mode"), tr("Normal Model")});
    // The dialog is laid out wide enough for the longest mode's name; the
    // style's own hint leaves its last letter under the arrow.
    m_modeBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_modeBox->setMinimumWidth(m_modeBox->sizeHint().width() + m_modeBox->fontMetrics().averageCharWidth());
    // activated fires only on a choice by the user, so setting the index in code leaves the
    // resolution box's enabled state alone.
    connect(m_modeBox, QOverload<int>::of(&QComboBox::activated), this, &VirtualResolutionDialog::slotModeChanged);

    // Shown for completeness; nothing reads it.
    auto* acceleration = new QCheckBox;
    acceleration->setChecked(false);
    acceleration->setEnabled(false);

    auto* logo = new QLabel;
    const QPixmap logoPicture(QStringLiteral(":/pix/vrlogo.png"));
    logo->setPixmap(logoPicture);
    // Fixing the label to the picture's size keeps the layout from stretching the logo; a missing
    // picture gives a null pixmap and a zero-sized label.
    logo->setFixedSize(logoPicture.size());

    m_resolutionBox = new ResolutionSetupWidget;
    m_windowSizeBox = new ResolutionSetupWidget;
    const QSize presets[] = {{1024, 768}, {1152, 864}, {1280, 800}, {1280, 1024}, {1440, 900}, {1600, 1200},
        {1680, 1050}, {1920, 1200}, {1980, 1250}, {2048, 1536}, {2650, 1600}, {3840, 2400}, {4096, 3072},
        {5300, 3200}};
    for (const QSize& size : presets)
        m_resolutionBox->addResolution(size);
    // Forwarded on every change in the box, before Apply or Ok is pressed.
    connect(m_resolutionBox, &ResolutionSetupWidget::resolutionChanged, this,
        &VirtualResolutionDialog::virtualResolutionChanged);
    m_resolutionBox->setTitle(tr("Virtual Resolution"));
    m_windowSizeBox->setTitle(tr("Window Size"));
    // The window-size box is built and titled but kept hidden, so only the virtual resolution is
    // shown.
    m_windowSizeBox->hide();

    auto* ok = new QPushButton(tr("&Ok"));
    auto* cancel = new QPushButton(tr("&Cancel"));
    auto* apply = new QPushButton(tr("&Apply"));
    for (QPushButton* b : {ok, cancel, apply})
        stylePushButton(b);
    // Ok closes through accept without emitting the Apply signals.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(apply, &QPushButton::clicked, this, &VirtualResolutionDialog::slotApply);

    auto* accelerationRow = new QHBoxLayout;
    accelerationRow->setContentsMargins(5, 5, 5, 5);
    accelerationRow->setSpacing(1);
    accelerationRow->addWidget(new QLabel(tr("OpenGL Acceleration")));
    accelerationRow->addWidget(acceleration);
    accelerationRow->addStretch(1);
    auto* boxesRow = new QHBoxLayout;
    boxesRow->setContentsMargins(5, 5, 5, 5);
    boxesRow->setSpacing(5);
    boxesRow->addWidget(m_resolutionBox);
    boxesRow->addWidget(m_windowSizeBox);
    auto* buttonsRow = new QHBoxLayout;
    buttonsRow->setContentsMargins(5, 5, 5, 5);
    buttonsRow->setSpacing(3);
    buttonsRow->addStretch(1);
    buttonsRow->addWidget(ok);
    buttonsRow->addWidget(cancel);
    buttonsRow->addWidget(apply);
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(3);
    layout->addWidget(logo);
    layout->addLayout(accelerationRow);
    layout->addWidget(m_modeBox);
    layout->addLayout(boxesRow);
    layout->addLayout(buttonsRow);
    setLayout(layout);
}

VirtualResolutionDialog::Mode VirtualResolutionDialog::mode() const
{
    // Index 0 is the virtual-resolution entry; any other index, including -1 for no selection,
    // maps to NormalMode.
    return m_modeBox->currentIndex() == 0 ? VirtualResolutionMode : NormalMode;
}

QSize VirtualResolutionDialog::virtualResolution() const
{
    return m_resolutionBox->resolution();
}

void VirtualResolutionDialog::slotModeChanged(int index)
{
    m_resolutionBox->setEnabled(index == 0);
}

void VirtualResolutionDialog::slotApply()
{
    // Both signals go out on every Apply, even when the resolution has not changed.
    emit changeVirtualResolution(virtualResolution());
    emit changeSettings();
}

} // namespace QMWidgets
