// Draws the program's pictures at build time.
//
//   PictureGen <set> <output folder> [<qrc file> <resource prefix>]
//
// With a qrc file, also writes a resource collection listing every picture of
// the set under the given prefix, so the build can compile it into a bundle.

#include "PictureSet.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace {
PictureSet* s_first = nullptr;
}

PictureSet::PictureSet(const char* setName, Generator generator)
    : name(setName)
    , generate(generator)
    , next(s_first)
{
    s_first = this;
}

PictureSet* PictureSet::first()
{
    return s_first;
}

static bool writeQrc(const QString& qrcPath, const QString& outputDir, const QString& prefix, const QStringList& files)
{
    QFile qrc(qrcPath);
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&qrc);
    out << "<RCC>\n  <qresource prefix=\"" << prefix << "\">\n";
    for (const QString& file : files)
        out << "    <file alias=\"" << file << "\">" << QDir(outputDir).absoluteFilePath(file) << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return true;
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3 && args.size() != 5) {
        fprintf(stderr, "usage: PictureGen <set> <output folder> [<qrc file> <resource prefix>]\n");
        return 2;
    }

    PictureSet* set = PictureSet::first();
    while (set && args[1] != QLatin1String(set->name))
        set = set->next;
    if (!set) {
        fprintf(stderr, "PictureGen: no picture set \"%s\"\n", qPrintable(args[1]));
        return 2;
    }

    const QString outputDir = args[2];
    QDir().mkpath(outputDir);
    const QStringList files = set->generate(outputDir);
    for (const QString& file : files) {
        if (!QFile::exists(QDir(outputDir).filePath(file))) {
            fprintf(stderr, "PictureGen: %s was not written\n", qPrintable(file));
            return 1;
        }
    }
    if (args.size() == 5 && !writeQrc(args[3], outputDir, args[4], files)) {
        fprintf(stderr, "PictureGen: cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
