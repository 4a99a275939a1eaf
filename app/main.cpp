/*
 * Builds the application object and returns StartUp::run's result.
 */
#include "StartUp.h"

#include "QMWidgets/App.h"

int main(int argc, char** argv)
{
    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    return StartUp::run(app);
}
