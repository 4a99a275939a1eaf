#pragma once

#include "VirtualResolutionDialog.h"

#include <QRect>
#include <QWidget>

class QVBoxLayout;

namespace QMWidgets {

class VirtualResolutionWidget;

// A content window that runs as an ordinary window or, in virtual-resolution
// mode, laid out at a fixed size inside a scaled VirtualResolutionWidget.
class HybridWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HybridWidget(QWidget* parent = nullptr);
    ~HybridWidget() override;

    void addWidget(QWidget* widget);
    void setTitle(const QString& title);
    bool isVirtualResolutionMode() const;
    void applyVirtualResolution(const QSize& size);
    VirtualResolutionWidget* virtualResolutionWidget() const;
    VirtualResolutionDialog* settingsDialog() const;

public slots:
    void slotSetVirtualResolutionMode(bool on);
    void slotShowFullScreenMode(bool on);
    void slotSetSize(const QSize& size);
    void slotSetMode(QMWidgets::VirtualResolutionDialog::Mode mode);
    void slotSetSettings();
    void slotShowSettingsDialog();

private:
    QWidget* m_container = nullptr;
    VirtualResolutionWidget* m_virtualResolutionWidget = nullptr;
    QVBoxLayout* m_contentLayout = nullptr;
    bool m_virtualResolutionMode = false;
    bool m_fullScreenMode = false;
    VirtualResolutionDialog* m_settingsDialog = nullptr;
    QRect m_normalGeometry;
};

} // namespace QMWidgets
