/*
 * Checks the link sets of eight instrument shops against the country of the system locale.
 * initTestCase records that country and, when the environment names one, asserts it matches. For
 * each table row, a ShopPage builds the shop through a factory and its menu. Triggering every
 * More-menu action is then expected to open six URLs: five distinct store pages under the
 * country's store front, then a Wikipedia article in the country's language with the row's title.
 * A separate test makes each shop without a parent and requires every link to be non-empty and
 * unused by any other shop.
 */
#include "TestMain.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BalalaikaShop.h"
#include "REDerur/BaseMainPage.h"
#include "REDerur/BanjoShop.h"
#include "REDerur/BassShop.h"
#include "REDerur/GuitarShop.h"
#include "REDerur/MandolinShop.h"
#include "REDerur/PianoShop.h"
#include "REDerur/UkuleleShop.h"
#include "REDerur/ViolinShop.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QSet>

#include <memory>

using namespace REDerur;

// The shops choose their links by the country of the system locale; a page's
// More menu opens them. CTest runs this test once per country group with
// LC_ALL set and the expected country code in ARPELIO_EXPECT_COUNTRY.
class TestMusicShops : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linksForTheCountry_data();
    void linksForTheCountry();
    void noTwoLinksAlike();

private:
    // Set in initTestCase, which QTest runs before any other test function here.
    QLocale::Country m_country = QLocale::AnyCountry;
};

namespace {

using ShopFactory = MusicShopBase* (*)(QObject*);

// One instantiation per shop class gives a plain function pointer that fits in the table.
template <typename Shop>
MusicShopBase* make(QObject* parent)
{
    return new Shop(parent);
}

struct ShopRow
{
    const char* name;
    ShopFactory factory;
    const char* english;
    const char* french;
    const char* german;
};

// The last three columns are the Wikipedia article titles in English, French and German.
const ShopRow kShops[] = {
    {"ukulele", make<UkuleleShop>, "Ukulele", "Ukulélé", "Ukulele"},
    {"guitar", make<GuitarShop>, "Guitar", "Guitare", "Gitarre"},
    {"banjo", make<BanjoShop>, "Banjo", "Banjo", "Banjo"},
    {"bass", make<BassShop>, "Bass_guitar", "Guitare_basse", "E-Bass"},
    {"balalaika", make<BalalaikaShop>, "Balalaika", "Balalaïka", "Balalaika"},
    {"piano", make<PianoShop>, "Piano", "Piano", "Klavier"},
    {"mandolin", make<MandolinShop>, "Mandolin", "Mandoline", "Mandoline"},
    {"violin", make<ViolinShop>, "Violin", "Violon", "Violine"},
};

// The store front and article language each country gets; every other country the default.
QString storeFront(QLocale::Country country)
{
    // Germany, Switzerland and Austria share one front; the UK and Canada get their own front but,
    // in articleLanguage, English articles.
    switch (country) {
    case QLocale::France:
        return QStringLiteral("https://www.stringsandkeys.example/fr/");
    case QLocale::Germany:
    case QLocale::Switzerland:
    case QLocale::Austria:
        return QStringLiteral("https://www.stringsandkeys.example/de/");
    case QLocale::UnitedKingdom:
        return QStringLiteral("https://www.stringsandkeys.example/uk/");
    case QLocale::Canada:
        return QStringLiteral("https://www.stringsandkeys.example/ca/");
    default:
        return QStringLiteral("https://www.stringsandkeys.example/us/");
    }
}

QString articleLanguage(QLocale::Country country)
{
    switch (country) {
    case QLocale::France:
        return QStringLiteral("fr");
    case QLocale::Germany:
    case QLocale::Switzerland:
    case QLocale::Austria:
        return QStringLiteral("de");
    default:
        return QStringLiteral("en");
    }
}

// A page whose shop is made by the given factory.
class ShopPage : public BaseMainPage
{
public:
    explicit ShopPage(ShopFactory factory)
        : m_factory(factory)
    {
    }

    // The page becomes the shop's parent, which the test checks; the menu is built only after
    // m_shop is set.
    void createShop() override
    {
        m_shop = m_factory(this);
        createShopMenu();
    }

private:
    ShopFactory m_factory;
};

QStringList links(const MusicShopBase& shop)
{
    return {shop.mustHaveUrl(), shop.niceToHaveUrl(), shop.readUrl(), shop.hearUrl(), shop.seeUrl(), shop.wikipediaUrl()};
}

} // namespace

void TestMusicShops::initTestCase()
{
    m_country = QLocale::system().country();
    // Empty when the variable is unset, and then the country is not checked.
    const QByteArray expected = qgetenv("ARPELIO_EXPECT_COUNTRY");
    if (!expected.isEmpty())
        QCOMPARE(int(m_country), expected.toInt());
}

void TestMusicShops::linksForTheCountry_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(sizeof(kShops) / sizeof(kShops[0])); ++i)
        QTest::newRow(kShops[i].name) << i;
}

void TestMusicShops::linksForTheCountry()
{
    QFETCH(int, row);
    const ShopRow& expected = kShops[row];
    ShopPage page(expected.factory);
    page.createShop();
    QCOMPARE(page.shop()->parent(), &page);

    // Every entry of the More menu, in menu order, opens one link.
    ArpelioTest::UrlRecorder recorder;
    // Separators are skipped, so exactly the six link actions are triggered, in menu order.
    for (QAction* action : page.menuBar()->moreMenu()->actions()) {
        if (!action->isSeparator())
            action->trigger();
    }
    const QList<QUrl> opened = recorder.urls();
    QCOMPARE(opened.size(), 6);

    QSet<QString> storePages;
    for (int i = 0; i < 5; ++i) {
        const QString link = opened[i].toString();
        QVERIFY2(link.startsWith(storeFront(m_country)), qPrintable(link));
        QVERIFY(opened[i].isValid());
        storePages.insert(link);
    }
    // Five distinct pages: no two of the first five entries open the same link.
    QCOMPARE(storePages.size(), 5);

    const QString language = articleLanguage(m_country);
    // Picks the title column that matches the article language, falling back to English.
    const char* title = language == QLatin1String("fr") ? expected.french
                        : language == QLatin1String("de") ? expected.german : expected.english;
    QCOMPARE(opened[5].host(), language + QStringLiteral(".wikipedia.org"));
    QCOMPARE(opened[5].path(), QStringLiteral("/wiki/") + QString::fromUtf8(title));
    // The shop's own string must match exactly, including the https scheme, and not just host and
    // path.
    QCOMPARE(page.shop()->wikipediaUrl(), QStringLiteral("https://%1.wikipedia.org/wiki/").arg(language) + QString::fromUtf8(title));
}

void TestMusicShops::noTwoLinksAlike()
{
    QSet<QString> seen;
    int count = 0;
    for (const ShopRow& row : kShops) {
        // No parent here, so unique_ptr alone owns and deletes each shop.
        std::unique_ptr<MusicShopBase> shop(row.factory(nullptr));
        for (const QString& link : links(*shop)) {
            QVERIFY2(!link.isEmpty(), row.name);
            seen.insert(link);
            ++count;
        }
    }
    // Equal sizes mean no link repeats, whether within one shop or across shops.
    QCOMPARE(seen.size(), count);
}

ARPELIO_TEST_MAIN(TestMusicShops)
#include "tst_MusicShops.moc"
