#pragma once

#include <QEventLoop>
#include <QObject>

namespace MTools {

// Blocks its caller for a time while the caller's event loop keeps running.
class Delay : public QObject
{
    Q_OBJECT

public:
    // The parent is not used: the object and its loop have none.
    explicit Delay(QObject* parent = nullptr);

    // Runs the loop until ms have passed; returns the loop's exit code.
    int wait(int ms);
    static void pause(int ms);

public slots:
    void slotUnblock();

private:
    QEventLoop loop;
};

} // namespace MTools
