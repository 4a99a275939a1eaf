/*
 * Keeps one manager per process, created on first use. It takes the interface language from the
 * stored Language value or the system locale and installs three translators for it. setLanguage
 * replaces all three, sets the layout direction and writes the choice back through App. The prefix
 * setters only take effect on the next setLanguage or reload, because the constructor has already
 * loaded with empty prefixes.
 */
#include "TranslationsManager.h"

#include "App.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

namespace QMWidgets {

namespace {
TranslationsManager* s_instance = nullptr;
}

TranslationsManager* TranslationsManager::instance()
{
    // Created on first use and given no parent.
    if (!s_instance)
        s_instance = new TranslationsManager;
    return s_instance;
}

TranslationsManager::TranslationsManager()
    : QObject(nullptr)
    , qtTranslator(new QTranslator(this))
    , libsTranslator(new QTranslator(this))
    , appTranslator(new QTranslator(this))
{
    // The pointer is published before the language is applied: setLanguage reaches
    // App::setLanguage, which must not create a second manager.
    s_instance = this;
    const QString systemName = QLocale::system().name();
    App* app = App::instance();
    // Without an App the system locale name alone decides; for example, ru_RU gives ru.
    const QString stored = app ? app->value(QStringLiteral("Language"), systemName).toString() : systemName;
    setLanguage(chooseLanguage(stored));
}

QString TranslationsManager::chooseLanguage(const QString& value)
{
    // Matched as substrings in this order, so pt_BR gives pt, while zh_TW matches none of them and
    // gives en.
    static const char* const codes[] = { "de", "ru", "es", "fr", "hi", "it", "pt", "ko", "ar", "zh_CN" };
    for (const char* code : codes) {
        if (value.contains(QLatin1String(code)))
            return QLatin1String(code);
    }
    return QStringLiteral("en");
}

QString TranslationsManager::language() const
{
    return currentLanguage;
}

void TranslationsManager::setLanguage(const QString& lang)
{
    // Removed first so that repeated calls do not stack translators; all three exist from
    // construction.
    for (QTranslator* translator : { qtTranslator, libsTranslator, appTranslator }) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
    }

    // English is the source text, so en installs no translator at all.
    if (lang != QLatin1String("en")) {
        // The translator installed last is consulted first: application, library, framework.
        qtTranslator->load(QStringLiteral(":/") + qtTranslationsPrefix + QStringLiteral("Translations/qt_") + lang);
        QCoreApplication::installTranslator(qtTranslator);
        libsTranslator->load(QStringLiteral(":/") + libsTranslationsPrefix + QStringLiteral("/Translations/libs_") + lang);
        QCoreApplication::installTranslator(libsTranslator);
        appTranslator->load(QStringLiteral(":/") + appTranslationsPrefix + QStringLiteral("Translations/")
                            + QCoreApplication::applicationName() + QLatin1Char('_') + lang);
        QCoreApplication::installTranslator(appTranslator);
    }

    currentLanguage = lang;
    // Only ar switches the interface to right to left.
    QGuiApplication::setLayoutDirection(currentLanguage == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);

    if (App* app = App::instance()) {
        app->setValue(QStringLiteral("Language"), lang);
        app->setLanguage(lang);
    }
}

void TranslationsManager::reload()
{
    setLanguage(currentLanguage);
}

void TranslationsManager::setQtTranslationsPrefix(const QString& prefix)
{
    qtTranslationsPrefix = prefix;
}

void TranslationsManager::setAppTranslationsPrefix(const QString& prefix)
{
    appTranslationsPrefix = prefix;
}

void TranslationsManager::setLibsTranslationsPrefix(const QString& prefix)
{
    libsTranslationsPrefix = prefix;
}

} // namespace QMWidgets
