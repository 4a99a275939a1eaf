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
    m_helpDialog = new HelpDialog(QApplication::activeWindow());
    for (const QString& path : qAsConst(m_helpSlides))
        m_helpDialog->addSlide(path);
    m_helpDialog->exec();
}

} // namespace QMWidgets
