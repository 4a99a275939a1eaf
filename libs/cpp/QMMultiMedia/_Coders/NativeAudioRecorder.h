#pragma once

#include "RecorderSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace QMMultiMedia {

class NativeAudioRecorderInternal;

// The recorder counterpart of NativeAudioPlayer. This platform records
// nothing: the recorder keeps its file name and settings, and every other
// operation does nothing.
class NativeAudioRecorder : public QObject
{
    Q_OBJECT

public:
    explicit NativeAudioRecorder(QObject* parent = nullptr);

    QString fileName() const;
    void setFileName(const QString& fileName);
    RecorderSettings settings() const;
    void setSettings(const RecorderSettings& settings);

    bool isAvailable() const;
    qint64 recordedDuration() const;
    QStringList audioInputs() const;
    QString audioInput() const;
    void setAudioInput(const QString& input);
    void initialize();
    void release();
    void applySettings();
    void discard();

signals:
    void finished();

public slots:
    void slotStart();
    void slotStart(const QString& fileName);
    void slotStop();
    void slotSuspend();
    void slotResume();

private:
    NativeAudioRecorderInternal* m_internal;
    QString m_fileName;
    RecorderSettings m_settings;
};

} // namespace QMMultiMedia
