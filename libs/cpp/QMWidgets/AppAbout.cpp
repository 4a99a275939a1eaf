#include "App.h"

#include "AboutDialog.h"

namespace QMWidgets {

void App::slotAbout()
{
    // Guarded: closing the main widget while the box runs takes the box with it.
    QPointer<AboutDialog> box = new AboutDialog(m_mainWidget);
    box->exec();
    delete box.data();
}

} // namespace QMWidgets
