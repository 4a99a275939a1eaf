/*
 * Tests the shop menu and link slots of BaseMainPage through ShopPage, a minimal page whose
 * createShop builds a FixedShop and then calls createShopMenu. Menu contents are read back from
 * the promo bar's more menu, either as a list of texts with "|" for separators or by looking up
 * one entry by its text. URL opens are caught by a recorder instead of being carried out, so
 * triggered entries can be checked against their links. The tests cover a page without a shop,
 * entry order after existing actions, one URL per trigger, an empty link, a repeated
 * createShopMenu, and deletion of everything with the page.
 */
#include "TestMain.h"

#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BaseMainPage.h"
#include "REDerur/MusicShopBase.h"

#include <QAction>
#include <QMenu>
#include <QPointer>

using namespace REDerur;

namespace {

// A shop with fixed links; the hear link can be left empty.
class FixedShop : public MusicShopBase
{
public:
    // Sets the link fields of MusicShopBase. When withHear is false, the hear link stays empty, to
    // show that an empty link opens nothing.
    FixedShop(QObject* parent, bool withHear)
        : MusicShopBase(parent)
    {
        m_mustHaveUrl = QStringLiteral("https://shop.test/1");
        m_niceToHaveUrl = QStringLiteral("https://shop.test/2");
        m_readUrl = QStringLiteral("https://shop.test/read");
        m_hearUrl = withHear ? QStringLiteral("https://shop.test/hear") : QString();
        m_seeUrl = QStringLiteral("https://shop.test/see");
        m_wikipediaUrl = QStringLiteral("https://encyclopedia.test/wiki/Banjo");
    }
};

class ShopPage : public BaseMainPage
{
public:
    explicit ShopPage(bool withHear = true)
        : m_withHear(withHear)
    {
    }

    // Creates the shop parented to the page, then builds the menu entries for it. createShopMenu
    // comes after the shop exists.
    void createShop() override
    {
        m_shop = new FixedShop(this, m_withHear);
        createShopMenu();
    }

private:
    bool m_withHear;
};

// Flattens the more menu into its texts in order, with each separator written as "|".
QStringList menuTexts(const ShopPage& page)
{
    QStringList texts;
    for (QAction* action : page.menuBar()->moreMenu()->actions())
        texts.append(action->isSeparator() ? QStringLiteral("|") : action->text());
    return texts;
}

// Returns the first action with the given text, or null when none has it.
QAction* entry(const ShopPage& page, const QString& text)
{
    for (QAction* action : page.menuBar()->moreMenu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The block one createShopMenu call appends: a separator, five shop links, another separator and
// the encyclopedia link.
const QStringList kShopEntries{QStringLiteral("|"), QStringLiteral("Must Have"), QStringLiteral("Nice to Have"),
                               QStringLiteral("Read"), QStringLiteral("Hear"), QStringLiteral("See"),
                               QStringLiteral("|"), QStringLiteral("Wikipedia")};

} // namespace

class TestBaseMainPage : public QObject
{
    Q_OBJECT

private slots:
    void withoutShopNothingOpens();
    void shopEntriesFollowWhatTheMenuHolds();
    void entryOpensItsLink_data();
    void entryOpensItsLink();
    void emptyLinkOpensNothing();
    void secondShopMenuAppendsAgain();
    void pageOwnsBarShopAndEntries();
};

void TestBaseMainPage::withoutShopNothingOpens()
{
    ShopPage page;
    QVERIFY(page.menuBar());
    QVERIFY(!page.shop());
    // With no shop, the menu is empty and every link slot below must open nothing.
    QVERIFY(page.menuBar()->moreMenu()->actions().isEmpty());
    // Catches URL opens for as long as it lives, so nothing opens outside the test.
    ArpelioTest::UrlRecorder recorder;
    page.slotMustHave();
    page.slotNiceToHave();
    page.slotRead();
    page.slotHear();
    page.slotSee();
    page.slotWikipedia();
    QVERIFY(recorder.urls().isEmpty());
}

void TestBaseMainPage::shopEntriesFollowWhatTheMenuHolds()
{
    ShopPage page;
    // An action added before the shop must stay first, with the shop entries appended after it.
    page.menuBar()->addMoreMenuAction(new QAction(QStringLiteral("Earlier"), &page));
    page.createShop();
    QCOMPARE(menuTexts(page), QStringList{QStringLiteral("Earlier")} + kShopEntries);
    // Every shop entry carries an icon. The earlier action and the separators are skipped.
    for (QAction* action : page.menuBar()->moreMenu()->actions()) {
        if (!action->isSeparator() && action->text() != QLatin1String("Earlier"))
            QVERIFY2(!action->icon().isNull(), qPrintable(action->text()));
    }
}

void TestBaseMainPage::entryOpensItsLink_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("link");
    QTest::newRow("must have") << "Must Have" << "https://shop.test/1";
    QTest::newRow("nice to have") << "Nice to Have" << "https://shop.test/2";
    QTest::newRow("read") << "Read" << "https://shop.test/read";
    QTest::newRow("hear") << "Hear" << "https://shop.test/hear";
    QTest::newRow("see") << "See" << "https://shop.test/see";
    QTest::newRow("encyclopedia") << "Wikipedia" << "https://encyclopedia.test/wiki/Banjo";
}

void TestBaseMainPage::entryOpensItsLink()
{
    QFETCH(QString, text);
    QFETCH(QString, link);
    ShopPage page;
    page.createShop();
    ArpelioTest::UrlRecorder recorder;
    QAction* action = entry(page, text);
    QVERIFY(action);
    // Each trigger opens its link once. A second trigger opens it again rather than being ignored.
    action->trigger();
    QCOMPARE(recorder.urls(), QList<QUrl>{QUrl(link)});
    action->trigger();
    QCOMPARE(recorder.urls().size(), 2);
}

void TestBaseMainPage::emptyLinkOpensNothing()
{
    ShopPage page(false);
    page.createShop();
    ArpelioTest::UrlRecorder recorder;
    QAction* hear = entry(page, QStringLiteral("Hear"));
    // The entry stays visible and enabled even with an empty link; only triggering it does
    // nothing.
    QVERIFY(hear && hear->isVisible() && hear->isEnabled());
    hear->trigger();
    QVERIFY(recorder.urls().isEmpty());
}

void TestBaseMainPage::secondShopMenuAppendsAgain()
{
    ShopPage page;
    page.createShop();
    // A second createShopMenu does not look for existing entries, so the whole block is appended
    // again.
    page.createShopMenu();
    QCOMPARE(menuTexts(page), kShopEntries + kShopEntries);
}

void TestBaseMainPage::pageOwnsBarShopAndEntries()
{
    // Made on the heap so its deletion can be observed through QPointer, which becomes null when
    // its object is destroyed.
    auto* page = new ShopPage;
    page->createShop();
    QPointer<QMWidgets::PromoMenuBar> bar = page->menuBar();
    QPointer<MusicShopBase> shop = page->shop();
    QPointer<QAction> see = entry(*page, QStringLiteral("See"));
    QVERIFY(bar && shop && see);
    // The derived page's layout adopts the bar; here a plain parent stands in.
    bar->setParent(page);
    // Deleting the page must destroy the bar, the shop and the menu actions through Qt parent
    // ownership.
    delete page;
    QVERIFY(!bar);
    QVERIFY(!shop);
    QVERIFY(!see);
}

ARPELIO_TEST_MAIN(TestBaseMainPage)
#include "tst_BaseMainPage.moc"
