#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace QMMultiMedia {

// Hands a WAV-to-MP3 job to the command-line MP3 encoder: the input WAV at a
// constant 8 kbit/s, with a cover picture embedded, into "test.mp3" in the
// data directory. The encoder runs on its own; nothing is reported.
class LameCoder : public QObject
{
    Q_OBJECT

public:
    explicit LameCoder(QObject* parent = nullptr);

    static void start();

    // The job's parts. Defaults: "lame" from the search path, "cover.jpg" on
    // the desktop, "test.wav" in the home folder.
    static void setEncoder(const QString& program);
    static void setCoverPicture(const QString& path);
    static void setInput(const QString& path);
    static QString encoder();
    static QString coverPicture();
    static QString input();

    // The encoder's arguments, output path last.
    static QStringList arguments();

private:
    QString m_text;
};

} // namespace QMMultiMedia
