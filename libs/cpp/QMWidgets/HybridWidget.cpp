/*
 * Keeps one content widget in one of two homes. In the first it is an ordinary top-level window;
 * in the second it is a child of a fixed-size container inside a VirtualResolutionWidget.
 * slotSetVirtualResolutionMode moves it between the two and remembers its normal size on the way
 * in. The settings dialog is created on first request and then drives the mode and the size
 * through slotSetSettings. Size requests take effect only in virtual-resolution mode.
 */
#include "HybridWidget.h"

#include "VirtualResolutionWidget.h"

#include <QBoxLayout>

namespace QMWidgets {

HybridWidget::HybridWidget(QWidget* parent)
    : QWidget(parent)
{
    // The container gets no parent here; it is handed to the VirtualResolutionWidget as its
    // content.
    m_container = new QWidget;
    m_virtualResolutionWidget = new VirtualResolutionWidget;
    m_virtualResolutionWidget->setWidget(m_container);
    m_contentLayout = new QVBoxLayout;
    m_contentLayout->setContentsMargins(0, 0, 0, 0);
    m_contentLayout->setSpacing(0);
    setLayout(m_contentLayout);
}

HybridWidget::~HybridWidget()
{
    // In virtual-resolution mode this widget is a child of the container that
    // the window below owns: leave it first, or it would be deleted twice.
    if (m_virtualResolutionMode)
        setParent(nullptr);
    delete m_virtualResolutionWidget;
    delete m_settingsDialog;
}

void HybridWidget::addWidget(QWidget* widget)
{
    m_contentLayout->addWidget(widget);
}

void HybridWidget::setTitle(const QString& title)
{
    setWindowTitle(title);
    m_virtualResolutionWidget->setWindowTitle(title);
}

bool HybridWidget::isVirtualResolutionMode() const
{
    return m_virtualResolutionMode;
}

VirtualResolutionWidget* HybridWidget::virtualResolutionWidget() const
{
    return m_virtualResolutionWidget;
}

VirtualResolutionDialog* HybridWidget::settingsDialog() const
{
    return m_settingsDialog;
}

void HybridWidget::applyVirtualResolution(const QSize& size)
{
    m_virtualResolutionWidget->slotSetSize(size);
    // After the window has taken the new size, the content is stretched over the container at
    // whatever size that container now has.
    setGeometry(0, 0, m_container->width(), m_container->height());
}

void HybridWidget::slotSetVirtualResolutionMode(bool on)
{
    if (on == m_virtualResolutionMode)
        return;
    if (on) {
        // Only the size is kept; on leaving the mode the window is put back at that size and then
        // moved to 50, 50.
        m_normalGeometry = QRect(0, 0, width(), height());
        hide();
        // The container is fixed to the content's current size, so the content keeps the layout it
        // had as a window.
        m_container->setFixedSize(size());
        // setParent hides a widget, so the content is shown again after the move.
        setParent(m_container);
        m_virtualResolutionWidget->show();
        show();
        setGeometry(0, 0, m_container->width(), m_container->height());
        m_virtualResolutionMode = true;
        // Before the settings dialog exists, the virtual resolution is 1280 x 800.
        applyVirtualResolution(m_settingsDialog ? m_settingsDialog->virtualResolution() : QSize(1280, 800));
    } else {
        setParent(nullptr);
        setGeometry(m_normalGeometry);
        move(50, 50);
        show();
        m_virtualResolutionWidget->hide();
        m_virtualResolutionMode = false;
    }
}

void HybridWidget::slotShowFullScreenMode(bool on)
{
    m_fullScreenMode = on;
    // Full screen goes to whichever widget is the top-level window in the current mode.
    QWidget* window = m_virtualResolutionMode ? static_cast<QWidget*>(m_virtualResolutionWidget) : this;
    if (on)
        window->showFullScreen();
    else
        window->showNormal();
}

void HybridWidget::slotSetSize(const QSize& size)
{
    if (m_virtualResolutionMode)
        applyVirtualResolution(size);
}

void HybridWidget::slotSetMode(VirtualResolutionDialog::Mode mode)
{
    // Any mode other than VirtualResolutionMode counts as the normal mode.
    slotSetVirtualResolutionMode(mode == VirtualResolutionDialog::VirtualResolutionMode);
}

void HybridWidget::slotSetSettings()
{
    if (!m_settingsDialog)
        return;
    slotSetMode(m_settingsDialog->mode());
    // Switching the mode on already applies the size; this step also covers a size change while
    // the mode stays on.
    if (m_virtualResolutionMode)
        applyVirtualResolution(m_settingsDialog->virtualResolution());
}

void HybridWidget::slotShowSettingsDialog()
{
    // The dialog is created once, without a parent, and the destructor deletes it.
    if (!m_settingsDialog) {
        m_settingsDialog = new VirtualResolutionDialog;
        connect(m_settingsDialog, &VirtualResolutionDialog::changeSettings, this, &HybridWidget::slotSetSettings);
    }
    m_settingsDialog->raise();
    m_settingsDialog->activateWindow();
    m_settingsDialog->show();
}

} // namespace QMWidgets
