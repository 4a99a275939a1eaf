#pragma once

#include <QDialog>

class QComboBox;

namespace QMWidgets {

class ResolutionSetupWidget;

// Chooses between the virtual-resolution mode and the normal mode, and the
// virtual resolution from a list of screen sizes.
class VirtualResolutionDialog : public QDialog
{
    Q_OBJECT

public:
    enum Mode { VirtualResolutionMode = 0, NormalMode = 1 };
    Q_ENUM(Mode)

    explicit VirtualResolutionDialog(QWidget* parent = nullptr);

    Mode mode() const;
    QSize virtualResolution() const;

signals:
    void virtualResolutionChanged(const QSize& size);
    void changeVirtualResolution(const QSize& size);
    void changeSettings();

public slots:
    void slotApply();
    void slotModeChanged(int index);

private:
    QComboBox* m_modeBox = nullptr;
    ResolutionSetupWidget* m_resolutionBox = nullptr;
    ResolutionSetupWidget* m_windowSizeBox = nullptr;
};

} // namespace QMWidgets
