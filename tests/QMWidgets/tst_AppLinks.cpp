/*
 * Tests how App builds its outside links: the maker URLs derived from the Site setting, the slots
 * that open web pages or mailto links, and the lookup of Windows version names. An
 * `ArpelioTest::UrlRecorder` captures each URL the app asks to open, so every test compares the
 * recorded URL and nothing is launched. `init` restores the site, removes any rating URL and
 * clears the support URL, so each row picks its own edition, set-up state and rating page. Most
 * link rows run for both the store and the independent edition. Their results differ only in the
 * contact subject and in the tell-a-friend text before set-up.
 */
#include "TestMain.h"

#include "QMWidgets/MakerSite.h"

#include <QSysInfo>
#include <QUrlQuery>

using QMWidgets::App;
using QMWidgets::MakerSite;

namespace {
// The base address written into the Site setting; every expected link below is built from it.
const QString kSite = QStringLiteral("http://127.0.0.1:8000");
// A mailto link with no recipient; the tell-a-friend link is appended after the closing colon and
// space.
const QString kTellText = QStringLiteral("mailto:?subject=Check out the cool ArpelioLite app!"
                                         "&body=Hi, check out this cool ArpelioLite app - available in the App Stores: ");
}

class TestAppLinks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void makerUrls();
    void linkSlots_data();
    void linkSlots();
    void mailParts_data();
    void mailParts();
    void noEmptyAddressOpens();
    void windowsVersionNames_data();
    void windowsVersionNames();
};

void TestAppLinks::initTestCase()
{
    App::instance()->setValue(MakerSite::key(QStringLiteral("Site")), kSite);
    // The contact address is set once for the whole run; Site is restored again in `init`, because
    // `noEmptyAddressOpens` clears it.
    App::instance()->setValue(MakerSite::key(QStringLiteral("ContactMail")), QStringLiteral("help@tessaro.example"));
}

void TestAppLinks::init()
{
    App* app = App::instance();
    app->setValue(MakerSite::key(QStringLiteral("Site")), kSite);
    // Only rows that give a rating page set this key, so each row starts without one.
    app->settings()->remove(QStringLiteral("ArpelioLite/") + MakerSite::key(QStringLiteral("RatingUrl")));
    app->setSupportUrl(QString());
}

void TestAppLinks::makerUrls()
{
    App* app = App::instance();
    // Setup appends "/apps/arpeliolite" to the site for the support page and puts the three social
    // pages below it as .php files.
    app->setupMakerUrls();
    QCOMPARE(app->supportUrl(), kSite + QStringLiteral("/apps/arpeliolite"));
    QCOMPARE(app->facebookUrl(), kSite + QStringLiteral("/apps/arpeliolite/facebook.php"));
    QCOMPARE(app->twitterUrl(), kSite + QStringLiteral("/apps/arpeliolite/twitter.php"));
    QCOMPARE(app->vkontakteUrl(), kSite + QStringLiteral("/apps/arpeliolite/vkontakte.php"));
}

void TestAppLinks::linkSlots_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<bool>("setUp");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("expected");

    // Each contact subject includes the platform's product name.
    const QString os = QSysInfo::prettyProductName();
    for (bool independent : { false, true }) {
        const char* edition = independent ? "independent" : "store";
        QTest::addRow("%s: more apps", edition) << QByteArray("slotShowMoreApps") << independent << true << QString()
                                                << kSite + "/apps";
        // With no RatingUrl stored, rating opens the support page; with one stored, that address
        // is opened unchanged.
        QTest::addRow("%s: rate without store page", edition)
            << QByteArray("slotRateApp") << independent << true << QString() << kSite + "/apps/arpeliolite";
        QTest::addRow("%s: rate with store page", edition) << QByteArray("slotRateApp") << independent << true
                                                           << "https://store.example/app?id=42"
                                                           << "https://store.example/app?id=42";
        QTest::addRow("%s: support", edition) << QByteArray("slotSupportPage") << independent << true << QString()
                                              << kSite + "/apps/arpeliolite";
        // Before `setupMakerUrls`, the support URL cleared in `init` is empty, so the slot opens
        // the bare site.
        QTest::addRow("%s: support before set-up", edition)
            << QByteArray("slotSupportPage") << independent << false << QString() << kSite;
        // The contact subject ends with the language code (filled into %1 in `linkSlots`), a space
        // and, for the independent edition only, "I"; the body is empty.
        QTest::addRow("%s: contact", edition)
            << QByteArray("slotContactUs") << independent << true << QString()
            << "mailto:help@tessaro.example?subject=Contact (ArpelioLite 1.3) " + os + " %1 "
                + (independent ? "I" : "") + "&body=";
        QTest::addRow("%s: tell a friend", edition)
            << QByteArray("slotTellFriend") << independent << true << QString() << kTellText + kSite
                + "/apps/arpeliolite";
    }
    // Before set-up, the store edition's tell text carries no link at all, while the independent
    // edition adds site + "/apps/arpeliolite.html".
    QTest::newRow("store: tell a friend before set-up")
        << QByteArray("slotTellFriend") << false << false << QString() << kTellText;
    QTest::newRow("independent: tell a friend before set-up")
        << QByteArray("slotTellFriend") << true << false << QString() << kTellText + kSite + "/apps/arpeliolite.html";
}

void TestAppLinks::linkSlots()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, independent);
    QFETCH(bool, setUp);
    QFETCH(QString, rating);
    QFETCH(QString, expected);

    App* app = App::instance();
    ArpelioTest::setIndependent(independent);
    if (setUp)
        app->setupMakerUrls();
    if (!rating.isEmpty())
        app->setValue(MakerSite::key(QStringLiteral("RatingUrl")), rating);
    // Only the contact rows hold the %1 placeholder for the app's language.
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(app->language());

    ArpelioTest::UrlRecorder recorder;
    // Menus reach the slots by name.
    QVERIFY(QMetaObject::invokeMethod(app, slot.constData()));
    // Each slot call must open exactly one URL.
    QCOMPARE(recorder.urls().size(), 1);
    QCOMPARE(recorder.last(), QUrl(expected));
    // The flag is cleared so the following rows and tests start as the store edition.
    ArpelioTest::setIndependent(false);
}

void TestAppLinks::mailParts_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("independent");
    QTest::addColumn<QString>("recipient");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");

    // The same subject layout as in `linkSlots`, with %1 standing for the language and filled in
    // `mailParts`.
    const QString contact = QStringLiteral("Contact (ArpelioLite 1.3) ") + QSysInfo::prettyProductName()
        + QStringLiteral(" %1 ");
    QTest::newRow("contact, store") << QByteArray("slotContactUs") << false << "help@tessaro.example" << contact << "";
    QTest::newRow("contact, independent") << QByteArray("slotContactUs") << true << "help@tessaro.example"
                                          << contact + "I" << "";
    // After set-up, tell-a-friend has no recipient, and its subject and body are the same for both
    // editions.
    for (bool independent : { false, true })
        QTest::addRow("tell, %s", independent ? "independent" : "store")
            << QByteArray("slotTellFriend") << independent << "" << "Check out the cool ArpelioLite app!"
            << "Hi, check out this cool ArpelioLite app - available in the App Stores: " + kSite
                + "/apps/arpeliolite";
}

void TestAppLinks::mailParts()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, independent);
    QFETCH(QString, recipient);
    QFETCH(QString, subject);
    QFETCH(QString, body);

    App* app = App::instance();
    app->setupMakerUrls();
    ArpelioTest::setIndependent(independent);
    ArpelioTest::UrlRecorder recorder;
    QVERIFY(QMetaObject::invokeMethod(app, slot.constData()));
    // The flag is reset before the checks, so a failing comparison that returns early does not
    // leave the independent edition set.
    ArpelioTest::setIndependent(false);
    QCOMPARE(recorder.urls().size(), 1);
    const QUrl mail = recorder.last();
    QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
    // In a mailto URL, the path holds the recipient address.
    QCOMPARE(mail.path(), recipient);
    const QUrlQuery query(mail);
    if (subject.contains(QLatin1String("%1")))
        subject = subject.arg(app->language());
    // Fully decoded values compare as plain text, with no percent escapes in the way.
    QCOMPARE(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded), subject);
    // The body item has to be present even where it is empty, as in both contact rows.
    QVERIFY(query.hasQueryItem(QStringLiteral("body")));
    QCOMPARE(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), body);
}

void TestAppLinks::noEmptyAddressOpens()
{
    App* app = App::instance();
    // With an empty Site setting, the support slot opens nothing rather than an empty address.
    app->setValue(MakerSite::key(QStringLiteral("Site")), QString());
    ArpelioTest::UrlRecorder recorder;
    app->slotSupportPage();
    QVERIFY(recorder.urls().isEmpty());
}

void TestAppLinks::windowsVersionNames_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("2000") << 0x20 << "Win 2000";
    QTest::newRow("XP") << 0x30 << "Win XP";
    QTest::newRow("2003") << 0x40 << "Win 2003";
    QTest::newRow("Vista") << 0x80 << "Win Vista";
    QTest::newRow("7") << 0x90 << "Win 7";
    QTest::newRow("8") << 0xa0 << "Win 8";
    QTest::newRow("8.1") << 0xb0 << "Win 8.1";
    // Values missing from the table print as the decimal number in parentheses: 0xc0 gives "Win
    // (192)" and 0 gives "Win (0)".
    QTest::newRow("unknown") << 0xc0 << "Win (192)";
    QTest::newRow("zero") << 0 << "Win (0)";
}

void TestAppLinks::windowsVersionNames()
{
    QFETCH(int, version);
    QFETCH(QString, name);
    // `windowsVersionName` is static and takes the version as an argument, so no app state is
    // involved.
    QCOMPARE(App::windowsVersionName(version), name);
}

ARPELIO_TEST_MAIN(TestAppLinks)
#include "tst_AppLinks.moc"
