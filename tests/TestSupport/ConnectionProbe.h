#pragma once

#include <QCoreApplication>
#include <QMetaMethod>
#include <QObject>

namespace ArpelioTest {

// True when the sender's signal (normalised signature, "clicked()") is connected
// to the receiver's slot ("slotHelp()"); the application object when no receiver
// is given. The probe takes the connection apart, so use it on objects made for the check.
inline bool connectedTo(QObject* sender, const char* signal, const char* slot, QObject* receiver = nullptr)
{
    if (!receiver)
        receiver = QCoreApplication::instance();
    const int signalIndex = sender->metaObject()->indexOfSignal(signal);
    const int slotIndex = receiver->metaObject()->indexOfMethod(slot);
    if (signalIndex < 0 || slotIndex < 0)
        return false;
    return QObject::disconnect(sender, sender->metaObject()->method(signalIndex), receiver,
                               receiver->metaObject()->method(slotIndex));
}

} // namespace ArpelioTest
