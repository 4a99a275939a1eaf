/*
 * Each slot ignores its input and does nothing; none of them emits finished, so
 * NativeAudioRecorder relays no signal from them.
 */
#include "NativeAudioRecorderInternal.h"

namespace QMMultiMedia {

NativeAudioRecorderInternal::NativeAudioRecorderInternal(QObject* parent)
    : QObject(parent)
{
}

void NativeAudioRecorderInternal::slotStart(const QString& fileName)
{
    Q_UNUSED(fileName)
}

void NativeAudioRecorderInternal::slotStop()
{
}

void NativeAudioRecorderInternal::slotSuspend()
{
}

void NativeAudioRecorderInternal::slotResume()
{
}

} // namespace QMMultiMedia
