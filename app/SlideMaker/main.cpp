// Makes the introduction slides from the program's own windows at build time:
//
//   SlideMaker <output folder>
//
// Run in the build folder (the style sheet reads background.png from the
// working directory). Renders offscreen at twice the size, in a settings home
// of its own, and writes "ArpelioSlide0_<lang>.jpg" to "ArpelioSlide7_<lang>.jpg"
// for en, de and ru.

#include "SlideCanvas.h"
#include "SlideScenes.h"
#include "SlideTexts.h"

#include "QMWidgets/App.h"
#include "QMWidgets/TranslationsManager.h"
#include "REDerur/StyleSheet.h"

#include <QBuffer>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryDir>

#include <cstdio>

static void initTranslations()
{
    Q_INIT_RESOURCE(translations);
}

static bool writeJpeg(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (!image.save(&file, "JPG", 92))
        return false;
    return file.commit();
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: SlideMaker <output folder>\n");
        return 2;
    }
    // Nothing of the user's settings is read or written: a home of our own.
    QTemporaryDir home;
    if (!home.isValid()) {
        fprintf(stderr, "SlideMaker: no temporary folder\n");
        return 1;
    }
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, QFile::encodeName(home.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", "2");

    QMWidgets::App app(argc, argv, QStringLiteral("Tessaro"), QStringLiteral("ArpelioLite"));
    initTranslations();
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
    app.setupMakerUrls();
    // The windows at the size and in the layout of a normal desktop.
    app.setDesktopSizeOverride(QSize(1280, 1024));
    app.setValue(QStringLiteral("NeverShowItAgain"), true);

    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(outputDir);
    for (const char* code : {"en", "de", "ru"}) {
        const QString language = QLatin1String(code);
        QMWidgets::TranslationsManager::instance()->setLanguage(language);
        REDerur::applyStyleSheet();
        for (int slide = 0; slide < SlideTexts::slideCount; ++slide) {
            const SlidePicture shown = SlideScenes::picture(slide);
            const QImage image = SlideCanvas::draw(slide + 1, SlideTexts::title(language, slide), shown,
                                                   SlideTexts::caption(language, slide));
            const QString path = QDir(outputDir).filePath(QStringLiteral("ArpelioSlide%1_%2.jpg").arg(slide).arg(language));
            if (shown.picture.isNull() || !writeJpeg(image, path)) {
                fprintf(stderr, "SlideMaker: cannot make %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
