#include "LameCoder.h"

#include "QMWidgets/App.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace QMMultiMedia {

namespace {

QString s_encoder;
QString s_coverPicture;
QString s_input;

} // namespace

LameCoder::LameCoder(QObject* parent)
    : QObject(parent)
{
}

void LameCoder::setEncoder(const QString& program)
{
    s_encoder = program;
}

void LameCoder::setCoverPicture(const QString& path)
{
    s_coverPicture = path;
}

void LameCoder::setInput(const QString& path)
{
    s_input = path;
}

QString LameCoder::encoder()
{
    if (!s_encoder.isEmpty())
        return s_encoder;
    const QString found = QStandardPaths::findExecutable(QStringLiteral("lame"));
    return found.isEmpty() ? QStringLiteral("lame") : found;
}

QString LameCoder::coverPicture()
{
    if (!s_coverPicture.isEmpty())
        return s_coverPicture;
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation) + QStringLiteral("/cover.jpg");
}

QString LameCoder::input()
{
    return s_input.isEmpty() ? QDir::homePath() + QStringLiteral("/test.wav") : s_input;
}

QStringList LameCoder::arguments()
{
    // Each path is one argument as it stands: no shell sees it. The encoder
    // knows no "--" to end its options, so the paths are made absolute: one
    // named like an option ("--decode", "-") is then still taken as a file.
    const QString output = QMWidgets::App::instance()->dataDir(true) + QStringLiteral("test.mp3");
    return {QStringLiteral("--ti"), coverPicture(), QStringLiteral("--cbr"), QStringLiteral("-b"), QStringLiteral("8"),
            QFileInfo(input()).absoluteFilePath(), QFileInfo(output).absoluteFilePath()};
}

void LameCoder::start()
{
    const QString program = encoder();
    const QStringList args = arguments();
    qDebug() << "Command:" << program << args;
    // The encoder outlives this call: it gets no terminal or pipe of ours to
    // hold open, and no input to wait on.
    QProcess encoder;
    encoder.setProgram(program);
    encoder.setArguments(args);
    encoder.setStandardInputFile(QProcess::nullDevice());
    encoder.setStandardOutputFile(QProcess::nullDevice());
    encoder.setStandardErrorFile(QProcess::nullDevice());
    if (!encoder.startDetached())
        qDebug() << "Encoder not started:" << program;
    qDebug() << "!!!END";
}

} // namespace QMMultiMedia
