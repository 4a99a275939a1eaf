#include "SmallDisk.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

using QMWidgets::App;

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void settingsKeyRule();
    void badStoredValues_data();
    void badStoredValues();
    void editionMarker();
    void firstRun();
    void screenMetrics_data();
    void screenMetrics();
    void compileDate_data();
    void compileDate();
    void bundleId_data();
    void bundleId();
    void copyFileIfMissing();
    void settingsOnFullDisk();
    void activationSignals();
    void directories();
};

void TestApp::settingsKeyRule()
{
    App* app = App::instance();
    app->setValue(QStringLiteral("AutoReminder"), false);
    app->setPlainKeys(true);
    app->setValue(QStringLiteral("AutoReminder"), 7);
    app->setPlainKeys(false);
    app->settings()->sync();

    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Tessaro/ArpelioLite.conf");
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QSettings reader(file, QSettings::IniFormat);
    QCOMPARE(reader.value(QStringLiteral("ArpelioLite/AutoReminder")).toString(), QStringLiteral("false"));
    QCOMPARE(reader.value(QStringLiteral("AutoReminder")).toInt(), 7);
    QCOMPARE(app->value(QStringLiteral("AutoReminder"), true).toBool(), false);
    // A leading slash folds into the one after the application name.
    app->setValue(QStringLiteral("/SoundVolume"), 42);
    QCOMPARE(app->value(QStringLiteral("SoundVolume")).toInt(), 42);
}

void TestApp::badStoredValues_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("defaultValue");
    QTest::addColumn<int>("expected");
    QTest::newRow("text as width") << "Width" << QVariant(QStringLiteral("abc")) << 620 << 620;
    QTest::newRow("empty width") << "Width" << QVariant(QString()) << 620 << 620;
    QTest::newRow("huge count") << "AutoReminderCount" << QVariant(QStringLiteral("99999999999999999999")) << 0 << 0;
    QTest::newRow("plain number") << "Height" << QVariant(480) << 620 << 480;
}

void TestApp::badStoredValues()
{
    QFETCH(QString, key);
    QFETCH(QVariant, stored);
    QFETCH(int, defaultValue);
    QFETCH(int, expected);
    App* app = App::instance();
    app->setValue(key, stored);
    bool ok = false;
    int value = app->value(key, defaultValue).toInt(&ok);
    if (!ok)
        value = defaultValue;
    QCOMPARE(value, expected);
}

void TestApp::editionMarker()
{
    ArpelioTest::setIndependent(false);
    QVERIFY(App::isStoreEdition());
    ArpelioTest::setIndependent(true);
    QVERIFY(!App::isStoreEdition());
    ArpelioTest::setIndependent(false);
    QVERIFY(App::isStoreEdition());
}

void TestApp::firstRun()
{
    // The test home was empty when the application object was built.
    App* app = App::instance();
    QVERIFY(app->isFirstRun());
    QVERIFY(QFileInfo::exists(app->dataDir()));
    QCOMPARE(app->dataDir(), QDir::homePath() + QStringLiteral("/ArpelioLite/"));
    QCOMPARE(app->saveDir(), app->userDir());
}

void TestApp::screenMetrics_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("small");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("minSide");
    QTest::newRow("480x479") << QSize(480, 479) << true << true << 479;
    QTest::newRow("480x480") << QSize(480, 480) << false << false << 480;
    QTest::newRow("479x800") << QSize(479, 800) << true << false << 479;
    QTest::newRow("1000x1000") << QSize(1000, 1000) << false << false << 1000;
    QTest::newRow("1280x800") << QSize(1280, 800) << false << true << 800;
}

void TestApp::screenMetrics()
{
    QFETCH(QSize, desktop);
    QFETCH(bool, small);
    QFETCH(bool, landscape);
    QFETCH(int, minSide);
    App* app = App::instance();
    app->setDesktopSizeOverride(desktop);
    QCOMPARE(app->isSmallScreen(), small);
    QCOMPARE(app->isLandscape(), landscape);
    QCOMPARE(app->isPortrait(), !landscape);
    QCOMPARE(app->minScreenSide(), minSide);
    app->setDesktopSizeOverride(QSize());
}

void TestApp::compileDate_data()
{
    QTest::addColumn<QString>("compiler");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("padded day") << "Aug  4 2014" << "8/4/2014" << QDate(2014, 8, 4);
    QTest::newRow("december") << "Dec 25 2015" << "12/25/2015" << QDate(2015, 12, 25);
    QTest::newRow("january") << "Jan  1 2020" << "1/1/2020" << QDate(2020, 1, 1);
    QTest::newRow("garbage") << "Foo 99 x" << "Foo/99/x" << QDate();
}

void TestApp::compileDate()
{
    QFETCH(QString, compiler);
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(App::compileDateStringFrom(compiler), text);
    QCOMPARE(QDate::fromString(App::compileDateStringFrom(compiler), QStringLiteral("M/d/yyyy")), date);
    // This build's own date parses.
    QVERIFY(App::instance()->buildDate().isValid());
}

void TestApp::bundleId_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two labels") << "first.second" << "second.first.ArpelioLite";
    QTest::newRow("three labels") << "one.two.three" << "three.one.ArpelioLite";
    QTest::newRow("one label") << "solo" << "solo.solo.ArpelioLite";
}

void TestApp::bundleId()
{
    QFETCH(QString, domain);
    QFETCH(QString, expected);
    const QString previous = QCoreApplication::organizationDomain();
    QCoreApplication::setOrganizationDomain(domain);
    QCOMPARE(App::instance()->bundleId(), expected);
    QCoreApplication::setOrganizationDomain(previous);
}

void TestApp::copyFileIfMissing()
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.txt"));
    {
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("new");
    }
    const QString folder = dir.filePath(QStringLiteral("sub/folder"));
    QVERIFY(App::copyFileIfMissing(source, folder, QString()));
    QFile copied(folder + QStringLiteral("/source.txt"));
    QVERIFY(copied.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), QByteArray("new"));

    // An existing target is left alone.
    {
        QFile target(folder + QStringLiteral("/kept.txt"));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write("old");
    }
    QVERIFY(App::copyFileIfMissing(source, folder, QStringLiteral("kept.txt")));
    QFile kept(folder + QStringLiteral("/kept.txt"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old"));

    // A missing source or an unwritable folder leaves no file behind.
    QVERIFY(!App::copyFileIfMissing(dir.filePath(QStringLiteral("none")), folder, QStringLiteral("x.txt")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("/x.txt")));
    QVERIFY(!App::copyFileIfMissing(source, QStringLiteral("/proc/none"), QStringLiteral("y.txt")));
}

void TestApp::settingsOnFullDisk()
{
    App* app = App::instance();
    const QString path = app->settings()->fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QVERIFY(app->syncSettings());
    const QStringList before = app->settings()->allKeys();
    {
        ArpelioTest::SmallDisk disk(256 * 1024, QFileInfo(path).absolutePath());
        if (!disk.isActive())
            QSKIP(qPrintable(disk.reason()));
        const auto contents = [&path] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // About 62 KiB of settings, as many stored favourites make.
        for (int i = 0; i < 62; ++i)
            app->setValue(QStringLiteral("Full/Item%1").arg(i), QString(1000, QLatin1Char('a' + i % 26)));
        const qint64 page = ArpelioTest::SmallDisk::pageSize();
        // Free space swept a page at a time from none to past what the file and
        // its lock take: below some amount every write fails, above it every one works.
        qint64 firstWritten = -1;
        for (qint64 free = 0; free <= 20 * page; free += page) {
            app->setValue(QStringLiteral("Full/Count"), 60);
            QVERIFY(app->syncSettings());
            const QByteArray old = contents();
            QVERIFY2(old.size() > 62000 && old.size() < 64000, qPrintable(QString::number(old.size())));
            QVERIFY(disk.setFree(free));
            app->setValue(QStringLiteral("Full/Count"), QStringLiteral("61"));
            const bool written = app->syncSettings();
            if (written && firstWritten < 0)
                firstWritten = free;
            QCOMPARE(written, firstWritten >= 0);
            const QByteArray now = contents();
            if (written) {
                QVERIFY(now.contains("Count=61\n"));
                QCOMPARE(now.size(), old.size());
            } else {
                QCOMPARE(now, old);
                // Values put back, as the favourites do, go out with the store's
                // own deferred write, which keeps the old file just the same.
                app->setValue(QStringLiteral("Full/Count"), 60);
                QCoreApplication::processEvents();
                QCOMPARE(contents(), old);
            }
            QVERIFY(!QFile::exists(path + QStringLiteral(".kept")));
            disk.release();
        }
        QVERIFY2(firstWritten >= 16 * page && firstWritten <= 18 * page, qPrintable(QString::number(firstWritten)));
    }
    // Back on the real disk: nothing of the sweep stays.
    app->settings()->remove(QStringLiteral("ArpelioLite/Full"));
    QVERIFY(app->syncSettings());
    QCOMPARE(app->settings()->allKeys(), before);
}

void TestApp::activationSignals()
{
    App* app = App::instance();
    QSignalSpy activated(app, &App::applicationActivated);
    QSignalSpy deactivated(app, &App::applicationDeactivated);
    QEvent deactivate(QEvent::ApplicationDeactivate);
    app->notify(app, &deactivate);
    QVERIFY(app->isDeactivated());
    QEvent activate(QEvent::ApplicationActivate);
    app->notify(app, &activate);
    QVERIFY(!app->isDeactivated());
    QCOMPARE(activated.count(), 1);
    QCOMPARE(deactivated.count(), 1);
}

void TestApp::directories()
{
    App* app = App::instance();
    const QString docs = app->documentsDir(true);
    QVERIFY(docs.endsWith(QStringLiteral("/Tessaro/ArpelioLite/")));
    QVERIFY(QFileInfo::exists(docs));
    app->setSaveDir(QStringLiteral("/tmp/some/file.png"));
    QCOMPARE(app->saveDir(), QStringLiteral("/tmp/some"));
    QCOMPARE(app->resourcesDir(), QStringLiteral("Resources/"));
    QCOMPARE(app->resourcePrefix(), QStringLiteral("libs/cpp/REDerur/"));
}

ARPELIO_TEST_MAIN(TestApp)
#include "tst_App.moc"
