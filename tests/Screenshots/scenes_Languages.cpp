// The main window, its menus and dialogs in the German and Russian translations.

#include "Scene.h"

#include "MainPage.h"
#include "QMWidgets/AboutDialog.h"
#include "QMWidgets/App.h"
#include "QMWidgets/AppMenu.h"
#include "QMWidgets/HelpDialog.h"
#include "QMWidgets/PromoMenuBar.h"
#include "QMWidgets/RateReminderDialog.h"
#include "QMWidgets/TranslationsManager.h"
#include "REDerur/FavoritesDeleteDlg.h"
#include "REDerur/Transposer.h"

#include <QCoreApplication>
#include <QInputDialog>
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

// The window with the example favourite in the transposer's row, the third tab current.
Shot transposerRow(const QString& language)
{
    useLanguage(language);
    MainPage* window = new MainPage;
    window->setWindowTitle(QCoreApplication::applicationName());
    auto* transposer = window->pageStack()->currentWidget()->findChild<REDerur::Transposer*>();
    transposer->favoritesMenu()->actions().last()->trigger();
    transposer->setCurrentIndex(2);
    return {window, nullptr, nullptr};
}

// The name asked for by the Favorites menu's "Save...": the framework's text
// dialog over the transposer, set up as its modal getText sets it up.
Shot saveFavorite(const QString& language)
{
    useLanguage(language);
    MainPage* window = new MainPage;
    auto* transposer = window->pageStack()->currentWidget()->findChild<REDerur::Transposer*>();
    auto* dialog = new QInputDialog(transposer);
    dialog->setWindowTitle(QCoreApplication::translate("REDerur::Transposer", "Save Favorite"));
    dialog->setLabelText(QCoreApplication::translate("REDerur::Transposer", "Favorite's Name:"));
    dialog->setTextEchoMode(QLineEdit::Normal);
    return {window, nullptr, dialog};
}

// The introduction on the first start, with both buttons and the program's
// slides; the screenshot test's cleanup sets the setting back.
Shot introduction(const QString& language)
{
    useLanguage(language);
    QMWidgets::App::instance()->setValue(QStringLiteral("NeverShowItAgain"), false);
    auto* dialog = new QMWidgets::HelpDialog;
    const QString resources = QMWidgets::App::instance()->resourcesDir();
    for (int k = 0; k < 8; ++k)
        dialog->addSlide(resources + QStringLiteral("ArpelioSlide%1_%2.jpg").arg(k).arg(language));
    return {dialog, nullptr, nullptr};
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
    all.append({QStringLiteral("save_favorite"), [] { return saveFavorite(QStringLiteral("en")); }});
    for (const QString language : {QStringLiteral("de"), QStringLiteral("ru")}) {
        const QString prefix = QStringLiteral("lang_") + language + QLatin1Char('_');
        all.append({prefix + QStringLiteral("main"), [language] { return mainWindow(language, false); }});
        all.append({prefix + QStringLiteral("favorites_menu"), [language] { return mainWindow(language, true); }});
        all.append({prefix + QStringLiteral("app_menu"), [language] { return appMenu(language); }});
        all.append({prefix + QStringLiteral("rate_reminder"),
            [language] { return dialog<QMWidgets::RateReminderDialog>(language); }});
        all.append({prefix + QStringLiteral("about"), [language] { return dialog<QMWidgets::AboutDialog>(language); }});
        all.append({prefix + QStringLiteral("favorites_delete"), [language] { return favoritesDelete(language); }});
        all.append({prefix + QStringLiteral("transposer_row"), [language] { return transposerRow(language); }});
        all.append({prefix + QStringLiteral("save_favorite"), [language] { return saveFavorite(language); }});
        all.append({prefix + QStringLiteral("slide_show"), [language] { return introduction(language); }});
    }
    return all;
}

} // namespace

SCREENSHOT_SCENES(languages, languageScenes);
