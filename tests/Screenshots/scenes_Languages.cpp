// The main window, its menus and dialogs in the German and Russian translations.

#include "Scene.h"

#include "MainPage.h"
#include "QMWidgets/AboutDialog.h"
#include "QMWidgets/AppMenu.h"
#include "QMWidgets/PromoMenuBar.h"
#include "QMWidgets/RateReminderDialog.h"
#include "QMWidgets/TranslationsManager.h"
#include "REDerur/FavoritesDeleteDlg.h"
#include "REDerur/Transposer.h"

#include <QCoreApplication>
#include <QMenu>
#include <QStackedWidget>

// The catalogues are compiled into the program's static library; outside the
// anonymous namespace, as the macro declares the bundle's function where it stands.
static void registerTranslations()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(registered);
}

// Texts are set when a widget is built, so the language is switched first;
// the screenshot test sets English again after every scene.
void ArpelioTest::useLanguage(const QString& language)
{
    registerTranslations();
    QMWidgets::TranslationsManager::instance()->setLanguage(language);
}

QList<ArpelioTest::Scene> ArpelioTest::inLanguages(const QString& name, const std::function<Shot()>& build)
{
    QList<Scene> all;
    for (const QString language : {QStringLiteral("de"), QStringLiteral("ru")}) {
        all.append({QStringLiteral("lang_") + language + QLatin1Char('_') + name, [language, build] {
                        useLanguage(language);
                        return build();
                    }});
    }
    return all;
}

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;
using ArpelioTest::useLanguage;

Shot mainWindow(const QString& language, bool favoritesMenu)
{
    useLanguage(language);
    MainPage* window = new MainPage;
    window->setWindowTitle(QCoreApplication::applicationName());
    auto* transposer = window->pageStack()->currentWidget()->findChild<REDerur::Transposer*>();
    return {window, favoritesMenu ? transposer->favoritesMenu() : nullptr, nullptr};
}

Shot appMenu(const QString& language)
{
    useLanguage(language);
    QFrame* page = new QFrame;
    page->setObjectName(QStringLiteral("MainPage"));
    page->resize(620, 80);
    return {page, new QMWidgets::AppMenu(page), nullptr};
}

template <typename Dialog>
Shot dialog(const QString& language)
{
    useLanguage(language);
    return {new Dialog, nullptr, nullptr};
}

Shot favoritesDelete(const QString& language)
{
    useLanguage(language);
    auto* dialog = new REDerur::FavoritesDeleteDlg;
    dialog->addName(QStringLiteral("Blues in A"));
    return {dialog, nullptr, nullptr};
}

QList<Scene> languageScenes()
{
    QList<Scene> all;
    for (const QString language : {QStringLiteral("de"), QStringLiteral("ru")}) {
        const QString prefix = QStringLiteral("lang_") + language + QLatin1Char('_');
        all.append({prefix + QStringLiteral("main"), [language] { return mainWindow(language, false); }});
        all.append({prefix + QStringLiteral("favorites_menu"), [language] { return mainWindow(language, true); }});
        all.append({prefix + QStringLiteral("app_menu"), [language] { return appMenu(language); }});
        all.append({prefix + QStringLiteral("rate_reminder"),
            [language] { return dialog<QMWidgets::RateReminderDialog>(language); }});
        all.append({prefix + QStringLiteral("about"), [language] { return dialog<QMWidgets::AboutDialog>(language); }});
        all.append({prefix + QStringLiteral("favorites_delete"), [language] { return favoritesDelete(language); }});
    }
    return all;
}

} // namespace

SCREENSHOT_SCENES(languages, languageScenes);
