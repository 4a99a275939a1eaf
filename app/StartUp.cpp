/*
 * Sets up the running program once the application object exists and enters its event loop. It
 * registers the translations, names version and domain, and sets the resource prefix. It picks the
 * slide language, builds the main window with its eight help slides and style sheet, schedules
 * reminders by edition, then runs. slideLanguage narrows any language to the three that SlideMaker
 * renders, and helpSlides turns that language into the slide paths.
 */
#include "StartUp.h"

#include "MainPage.h"
#include "QMWidgets/App.h"
#include "QMWidgets/MakerSite.h"
#include "REDerur/StyleSheet.h"

// Q_INIT_RESOURCE cannot be used inside a namespace, hence this plain function outside StartUp.
static void initTranslations()
{
    Q_INIT_RESOURCE(translations);
}

namespace StartUp {

QString slideLanguage(const QString& language)
{
    if (language == QLatin1String("en") || language == QLatin1String("de") || language == QLatin1String("ru"))
        return language;
    return QStringLiteral("en");
}

QStringList helpSlides(const QString& resourcesDir, const QString& language)
{
    QStringList slides;
    // resourcesDir is joined with no separator added; k = 3 and "ru" gives resourcesDir +
    // "ArpelioSlide3_ru.jpg".
    for (int k = 0; k < 8; ++k)
        slides.append(resourcesDir + QStringLiteral("ArpelioSlide%1_").arg(k) + language + QStringLiteral(".jpg"));
    return slides;
}

int run(QMWidgets::App& app)
{
    initTranslations();
    QCoreApplication::setApplicationVersion(QStringLiteral("1.3"));
    QCoreApplication::setOrganizationDomain(QMWidgets::MakerSite::organisationDomain());
    app.setResourcePrefix(QStringLiteral("libs/cpp/REDerur/"));
    app.setupMakerUrls();

    // The first request for the language installs the translators; asked before
    // the window exists, so that all of the window's texts are in one language.
    const QString slides = slideLanguage(app.language());

    MainPage window(nullptr);
    QObject::connect(&app, &QMWidgets::App::dockClicked, &window, &MainPage::showNormal);
    app.setHelpSlides(helpSlides(app.resourcesDir(), slides));
    window.setWindowTitle(QCoreApplication::applicationName());
    REDerur::applyStyleSheet();
    app.setMainWidget(&window);
    window.show();

    if (QMWidgets::App::isStoreEdition()) {
        app.scheduleReminder(4, 1); // rate
    } else {
        app.scheduleReminder(5, 2 | 4); // tell or join
        app.scheduleFirstRunPing();
    }

    return app.exec();
}

} // namespace StartUp
