/*
 * Registers the metronome's compiled resources and reads its style sheet from them. The
 * registration sits outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
 */
#include "MetronomeStyle.h"

#include <QFile>

static void initResources()
{
    Q_INIT_RESOURCE(Metronome);
    Q_INIT_RESOURCE(metronomePictures);
}

namespace REDerur {

void initMetronomeResources()
{
    initResources();
}

QString metronomeStyleSheet()
{
    initResources();
    QFile file(QStringLiteral(":/libs/cpp/REDerur/Metronome/Metronome.qss"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace REDerur
