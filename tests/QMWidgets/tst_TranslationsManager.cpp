/*
 * Checks how the translations manager maps a locale name to a supported language, stores that
 * choice, layers its translation catalogs and sets the layout direction. chooseLanguage is tested
 * as a pure function over table rows. The other tests go through the shared App and
 * TranslationsManager singletons, so the language one test sets carries into the next.
 */
#include "TestMain.h"

#include "QMWidgets/TranslationsManager.h"

using QMWidgets::App;
using QMWidgets::TranslationsManager;

class TestTranslationsManager : public QObject
{
    Q_OBJECT

private slots:
    void chooseLanguage_data();
    void chooseLanguage();
    void firstChoiceIsStored();
    void priority();
    void english();
    void rightToLeft();
};

void TestTranslationsManager::chooseLanguage_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    // Per these rows, a region variant falls back to its bare language (for example de_AT gives
    // de). zh_CN is kept whole, while zh_TW gives en rather than zh. es_AR must give es and not
    // ar. Matching is case-sensitive, and anything unmatched, including an empty string, gives en.
    QTest::newRow("de_AT") << "de_AT" << "de";
    QTest::newRow("pt_BR") << "pt_BR" << "pt";
    QTest::newRow("zh_TW") << "zh_TW" << "en";
    QTest::newRow("zh_CN") << "zh_CN" << "zh_CN";
    QTest::newRow("es_AR before ar") << "es_AR" << "es";
    QTest::newRow("fr_CA") << "fr_CA" << "fr";
    QTest::newRow("case-sensitive") << "DE" << "en";
    QTest::newRow("empty") << "" << "en";
    QTest::newRow("garbage") << "\x01%%##" << "en";
}

void TestTranslationsManager::chooseLanguage()
{
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(TranslationsManager::chooseLanguage(value), expected);
}

void TestTranslationsManager::firstChoiceIsStored()
{
    App* app = App::instance();
    // Storing a raw locale and then reading language() both returns the chosen language and writes
    // it back to the Language setting.
    app->setValue(QStringLiteral("Language"), QStringLiteral("de_AT"));
    QCOMPARE(app->language(), QStringLiteral("de"));
    QCOMPARE(app->value(QStringLiteral("Language")).toString(), QStringLiteral("de"));
    QCOMPARE(TranslationsManager::instance()->language(), QStringLiteral("de"));
}

void TestTranslationsManager::priority()
{
    // The three strings show the lookup order: the app's catalog wins over the libraries' catalog,
    // which wins over Qt's. reload() must keep that order.
    TranslationsManager::instance()->setLanguage(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("TestContext", "shared"), QStringLiteral("app"));
    QCOMPARE(QCoreApplication::translate("TestContext", "libsAndQt"), QStringLiteral("libs"));
    QCOMPARE(QCoreApplication::translate("TestContext", "qtOnly"), QStringLiteral("qt"));

    TranslationsManager::instance()->reload();
    QCOMPARE(QCoreApplication::translate("TestContext", "shared"), QStringLiteral("app"));
}

void TestTranslationsManager::english()
{
    // For English the source text comes back unchanged.
    TranslationsManager::instance()->setLanguage(QStringLiteral("en"));
    QCOMPARE(QCoreApplication::translate("TestContext", "shared"), QStringLiteral("shared"));
    QCOMPARE(App::instance()->language(), QStringLiteral("en"));
    QCOMPARE(App::instance()->value(QStringLiteral("Language")).toString(), QStringLiteral("en"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void TestTranslationsManager::rightToLeft()
{
    // Arabic switches the application to right-to-left, and English switches it back.
    TranslationsManager::instance()->setLanguage(QStringLiteral("ar"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TranslationsManager::instance()->setLanguage(QStringLiteral("en"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

ARPELIO_TEST_MAIN(TestTranslationsManager)
#include "tst_TranslationsManager.moc"
