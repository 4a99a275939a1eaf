/*
 * wait runs the object's own loop until a one-shot timer calls slotUnblock, which exits it with 0;
 * pause does the same with a fresh local loop.
 */
#include "Delay.h"

#include <QTimer>

namespace MTools {

Delay::Delay(QObject* parent)
    : QObject(nullptr)
{
    Q_UNUSED(parent)
}

int Delay::wait(int ms)
{
    QTimer::singleShot(ms, this, SLOT(slotUnblock()));
    return loop.exec();
}

void Delay::slotUnblock()
{
    loop.exit(0);
}

void Delay::pause(int ms)
{
    QEventLoop local;
    QTimer::singleShot(ms, &local, SLOT(quit()));
    local.exec();
}

} // namespace MTools
