#include "QMWidgets/App.h"
#include "QMWidgets/MakerSite.h"

#include <QWidget>

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    QCoreApplication::setOrganizationDomain(QMWidgets::MakerSite::organisationDomain());
    app.setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
    app.setupMakerUrls();
    app.language();

    QWidget window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.resize(620, 620);
    app.setMainWidget(&window);
    window.show();

    if (QMWidgets::App::isStoreEdition()) {
        app.scheduleRateReminder(4);
    } else {
        app.scheduleReminder(5, 2 | 4);
        app.scheduleFirstRunPing();
    }
    return app.exec();
}
