#include "App.h"

#include "HelpDialog.h"

#include <QTimer>

namespace QMWidgets {

void App::setHelpSlides(const QStringList& paths)
{
    m_helpSlides = paths;
}

void App::showHelpOnStart()
{
    if (!HelpDialog::shouldShowOnStart())
        return;
    // A named child timer rather than a bare single shot, so it can be found and driven.
    auto* timer = new QTimer(instance());
    timer->setObjectName(QStringLiteral("HelpOnStartTimer"));
    timer->setSingleShot(true);
    timer->setInterval(500);
    connect(timer, &QTimer::timeout, instance(), &App::slotHelp);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();
}

HelpDialog* App::helpDialog() const
{
    return m_helpDialog;
}

void App::slotHelp()
{
    // The dialog belongs to the window that was active when it was made; when
    // that window is gone, so is the dialog, and a new one is made.
    if (m_helpDialog) {
        m_helpDialog->exec();
        return;
    }
    // Without an active window (the start-up's timer may fire before the window
    // is activated) the main window owns it; with neither, the application
    // object frees it when it goes.
    QWidget* owner = QApplication::activeWindow();
    if (!owner)
        owner = mainWidget();
    m_helpDialog = new HelpDialog(owner);
    for (const QString& path : qAsConst(m_helpSlides))
        m_helpDialog->addSlide(path);
    m_helpDialog->exec();
}

} // namespace QMWidgets
