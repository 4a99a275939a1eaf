// A second program for the single-instance tests.
//   SingleAppHelper hold <key>: reports "running=0|1", prints each message it
//     receives as "message=<hex of its UTF-8>", ends when its input closes.
//   SingleAppHelper send <key>: sends its whole input as the message and
//     reports "running=0|1" and "sent=0|1".

#include "MTools/SingleAppCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QByteArray mode = argv[1];
    MTools::SingleAppCheck check(QString::fromUtf8(argv[2]));
    std::printf("running=%d\n", check.isRunning() ? 1 : 0);
    std::fflush(stdout);

    if (mode == "send") {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return 2;
        const bool sent = check.sendMessage(QString::fromUtf8(input.readAll()));
        std::printf("sent=%d\n", sent ? 1 : 0);
        return 0;
    }
    if (mode != "hold")
        return 2;
    QObject::connect(&check, &MTools::SingleAppCheck::messageAvailable, [](const QString& message) {
        std::printf("message=%s\n", message.toUtf8().toHex().constData());
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char byte;
        if (::read(STDIN_FILENO, &byte, 1) <= 0)
            app.quit();
    });
    QTimer::singleShot(60000, &app, &QCoreApplication::quit);
    return app.exec();
}
