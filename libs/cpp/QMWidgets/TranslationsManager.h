#pragma once

#include <QObject>

class QTranslator;

namespace QMWidgets {

// Chooses the interface language once per process and installs the framework's,
// the library's and the application's translators for it.
class TranslationsManager : public QObject
{
    Q_OBJECT

public:
    static TranslationsManager* instance();

    QString language() const;
    void setLanguage(const QString& lang);
    void reload();
    void setQtTranslationsPrefix(const QString& prefix);
    void setAppTranslationsPrefix(const QString& prefix);
    void setLibsTranslationsPrefix(const QString& prefix);

    // The supported code found first in a stored or system language value, else "en".
    static QString chooseLanguage(const QString& value);

private:
    TranslationsManager();

    QTranslator* qtTranslator;
    QTranslator* libsTranslator;
    QTranslator* appTranslator;
    QString currentLanguage;
    QString appTranslationsPrefix;
    QString libsTranslationsPrefix;
    QString qtTranslationsPrefix;
};

} // namespace QMWidgets
