#include "QMWidgets/App.h"

#include <QWidget>

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    app.setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
    app.language();

    QWidget window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.resize(620, 620);
    window.show();
    return app.exec();
}
