#pragma once

#include <QObject>
#include <QString>

namespace QMMultiMedia {

// The platform's recorder behind NativeAudioRecorder; this platform has none,
// so every slot does nothing.
class NativeAudioRecorderInternal : public QObject
{
    Q_OBJECT

public:
    explicit NativeAudioRecorderInternal(QObject* parent);

signals:
    void finished();

public slots:
    void slotStart(const QString& fileName);
    void slotStop();
    void slotSuspend();
    void slotResume();
};

} // namespace QMMultiMedia
