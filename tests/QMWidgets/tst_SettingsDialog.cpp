/*
 * Tests SettingsDialog's page registry and its saving and loading of XML settings files. Pages are
 * registered through the static registerSettingsWidget before a dialog is built, and each TextPage
 * writes its apply and load calls into one shared events list so their order can be checked.
 * ChosenFile answers the file dialogs by installing a FileDialog runner for its lifetime, and
 * ModalAnswerer answers message boxes; each test gets a new temporary folder. Read-only folder and
 * full-disk cases are skipped where their helpers cannot be set up.
 */
#include "TestMain.h"

#include "ModalAnswerer.h"
#include "SmallDisk.h"
#include "UnwritableFolder.h"

#include "QMWidgets/FileDialog.h"
#include "QMWidgets/SettingsDialog.h"
#include "QMWidgets/SettingsWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>

using QMWidgets::App;
using QMWidgets::FileDialog;
using QMWidgets::SettingsDialog;
using QMWidgets::SettingsWidget;

namespace {

// What the pages did, in order: "apply <tag>", "load <tag> <value>".
QStringList& events()
{
    // A function-local static outlives every test; init clears it before each one.
    static QStringList list;
    return list;
}

// A page that keeps one text value as the attribute "value" of its element.
class TextPage : public SettingsWidget
{
public:
    TextPage(const QString& tag, const QString& value)
        : m_tag(tag)
        , m_value(value)
    {
    }

    void load(const QDomNode& element) override
    {
        // An element without the attribute gives an empty value.
        m_value = element.toElement().attribute(QStringLiteral("value"));
        events() << QStringLiteral("load %1 %2").arg(m_tag, m_value);
    }
    // The page returns the element, and the dialog places it in the document.
    QDomElement save(QDomDocument& document) override
    {
        QDomElement e = document.createElement(m_tag);
        e.setAttribute(QStringLiteral("value"), m_value);
        return e;
    }
    // The load rows expect each file element to reach the page whose tagName equals the element's
    // name, and no other page.
    QString tagName() const override { return m_tag; }
    void slotApply() override { events() << QStringLiteral("apply %1").arg(m_tag); }

    QString value() const { return m_value; }
    void setValue(const QString& value) { m_value = value; }

private:
    QString m_tag;
    QString m_value;
};

// Answers the file dialogs with a path; an empty path cancels.
struct ChosenFile
{
    explicit ChosenFile(const QString& p)
        : path(p)
    {
        // The runner replaces running the dialog: an empty path rejects it, otherwise the path is
        // selected and accepted. It captures this, so the object must stay where it is while
        // installed; the destructor puts back an empty runner.
        FileDialog::setRunner([this](QFileDialog& d) {
            if (path.isEmpty())
                return int(QDialog::Rejected);
            d.selectFile(path);
            return int(QDialog::Accepted);
        });
    }
    ~ChosenFile() { FileDialog::setRunner(FileDialog::Runner()); }
    QString path;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, so a comparison fails instead of the test
    // stopping here.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // QVERIFY and QCOMPARE return from this helper only; the caller carries on after a failure
    // here.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

QStringList tabTexts(const SettingsDialog& dialog)
{
    QStringList texts;
    const QTabWidget* tabs = dialog.findChild<QTabWidget*>();
    // A dialog without a tab widget gives an empty list.
    for (int i = 0; tabs && i < tabs->count(); ++i)
        texts << tabs->tabText(i);
    return texts;
}

// Names of the root's child elements, in file order; content that fails to parse gives an empty
// list.
QStringList childTags(const QByteArray& xml)
{
    QDomDocument document;
    document.setContent(xml);
    QStringList tags;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    return tags;
}

} // namespace

class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void pageOrder();
    void destroyedPagesSkipped();
    void savedName_data();
    void savedName();
    void nonAsciiRoundTrip();
    void failedWriteReported();
    void fullDiskKeepsOldFile();
    void load_data();
    void load();

private:
    // Registers a page the test owns until a dialog takes it.
    TextPage* page(const QString& name, const QString& tag, const QString& value = QString());
    // Guarded pointers read null once a dialog has deleted its page, so cleanup never deletes a
    // page twice.
    QList<QPointer<QWidget>> m_pages;
    QScopedPointer<QTemporaryDir> m_dir;
};

TextPage* TestSettingsDialog::page(const QString& name, const QString& tag, const QString& value)
{
    // Created without a parent; the test keeps a guarded pointer until a dialog takes the page.
    auto* p = new TextPage(tag, value);
    m_pages << p;
    SettingsDialog::registerSettingsWidget(name, p);
    return p;
}

void TestSettingsDialog::init()
{
    events().clear();
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestSettingsDialog::cleanup()
{
    // Pages no dialog took; the registry forgets them at the next registration.
    for (const QPointer<QWidget>& p : qAsConst(m_pages))
        delete p.data();
    m_pages.clear();
}

void TestSettingsDialog::pageOrder()
{
    TextPage* sound = page(QStringLiteral("Sound"), QStringLiteral("sound"), QStringLiteral("7"));
    auto* plain = new QLabel(QStringLiteral("not a settings page"));
    m_pages << plain;
    SettingsDialog::registerSettingsWidget(QStringLiteral("About"), plain);
    TextPage* display = page(QStringLiteral("Display"), QStringLiteral("display"), QStringLiteral("dark"));

    SettingsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("ArpelioLite Settings"));
    dialog.show();
    // Tabs in registration order, the plain widget among them.
    QCOMPARE(tabTexts(dialog), (QStringList {QStringLiteral("Sound"), QStringLiteral("About"), QStringLiteral("Display")}));
    QCOMPARE(sound->window(), &dialog);
    dialog.hide();
    dialog.show();
    // Showing again must add neither tabs nor a second tab widget.
    QCOMPARE(tabTexts(dialog).size(), 3);
    QCOMPARE(dialog.findChildren<QTabWidget*>().size(), 1);

    // Apply, save and load go by name and pass over the plain widget.
    dialog.slotApply();
    QCOMPARE(events(), (QStringList {QStringLiteral("apply display"), QStringLiteral("apply sound")}));

    const QString path = m_dir->filePath(QStringLiteral("order.ostranasettings"));
    {
        ChosenFile chosen(path);
        // The save button is found by object name; the ChosenFile in scope answers the file dialog
        // it opens.
        dialog.findChild<QPushButton*>(QStringLiteral("StorageBrowserSS"))->click();
    }
    QCOMPARE(childTags(readAll(path)), (QStringList {QStringLiteral("display"), QStringLiteral("sound")}));

    events().clear();
    // Emptying both values shows that loading restores them from the file.
    sound->setValue(QString());
    display->setValue(QString());
    {
        ChosenFile chosen(path);
        dialog.findChild<QPushButton*>(QStringLiteral("StorageBrowserLS"))->click();
    }
    QCOMPARE(events(), (QStringList {QStringLiteral("load display dark"), QStringLiteral("load sound 7")}));

    // Ok applies, then closes with acceptance.
    events().clear();
    dialog.slotOk();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(events(), (QStringList {QStringLiteral("apply display"), QStringLiteral("apply sound")}));
}

void TestSettingsDialog::destroyedPagesSkipped()
{
    // A page deleted before any dialog is built must be left out of the tabs, of apply and of the
    // saved file.
    TextPage* kept = page(QStringLiteral("Kept"), QStringLiteral("kept"), QStringLiteral("1"));
    TextPage* gone = page(QStringLiteral("Gone"), QStringLiteral("gone"), QStringLiteral("2"));
    delete gone;

    const QString path = m_dir->filePath(QStringLiteral("skip.ostranasettings"));
    {
        SettingsDialog first;
        first.show();
        QCOMPARE(tabTexts(first), QStringList {QStringLiteral("Kept")});
        first.slotApply();
        ChosenFile chosen(path);
        first.slotSaveSettings();
    }
    QCOMPARE(events(), QStringList {QStringLiteral("apply kept")});
    QCOMPARE(childTags(readAll(path)), QStringList {QStringLiteral("kept")});
    // The first dialog took its page with it.
    QVERIFY(m_pages.first().isNull());
    Q_UNUSED(kept);

    // A later dialog with the names registered again lists each once.
    events().clear();
    TextPage* again = page(QStringLiteral("Kept"), QStringLiteral("kept"), QStringLiteral("3"));
    SettingsDialog second;
    second.show();
    QCOMPARE(tabTexts(second), QStringList {QStringLiteral("Kept")});
    second.slotApply();
    QCOMPARE(events(), QStringList {QStringLiteral("apply kept")});
    {
        ChosenFile chosen(path);
        second.slotLoadSettings();
    }
    // The file saved by the first dialog held 1, so loading replaces the 3 it was registered with.
    QCOMPARE(again->value(), QStringLiteral("1"));
}

// Columns: the name picked in the file dialog, a file already present, the answer to the replace
// question (empty when none is expected), the file expected afterwards and whether the old file
// was overwritten. The suffix is added only when the name lacks it exactly, case counted, and only
// an added suffix that meets an existing file brings up the question.
void TestSettingsDialog::savedName_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("existingReplaced");

    QTest::newRow("suffix added") << "mine" << QString() << QString() << "mine.ostranasettings" << false;
    QTest::newRow("suffix kept") << "mine.ostranasettings" << QString() << QString() << "mine.ostranasettings" << false;
    QTest::newRow("suffix test is case-sensitive")
        << "mine.OSTRANASETTINGS" << QString() << QString() << "mine.OSTRANASETTINGS.ostranasettings" << false;
    QTest::newRow("name as chosen replaced without a second question")
        << "mine.ostranasettings" << "mine.ostranasettings" << QString() << "mine.ostranasettings" << true;
    QTest::newRow("added suffix meets a file, kept")
        << "mine" << "mine.ostranasettings" << "No" << QString() << false;
    QTest::newRow("added suffix meets a file, replaced")
        << "mine" << "mine.ostranasettings" << "Yes" << "mine.ostranasettings" << true;
    QTest::newRow("cancelled") << QString() << QString() << QString() << QString() << false;
}

void TestSettingsDialog::savedName()
{
    QFETCH(QString, chosen);
    QFETCH(QString, existing);
    QFETCH(QString, answer);
    QFETCH(QString, written);
    QFETCH(bool, existingReplaced);

    page(QStringLiteral("Sound"), QStringLiteral("sound"), QStringLiteral("5"));
    const QByteArray old("<Settings><sound value=\"old\"/></Settings>");
    if (!existing.isEmpty())
        writeFile(m_dir->filePath(existing), old);

    App* app = App::instance();
    const QString saveDirBefore = app->saveDir();
    SettingsDialog dialog;
    QScopedPointer<ArpelioTest::ModalAnswerer> answerer;
    if (!answer.isEmpty())
        answerer.reset(new ArpelioTest::ModalAnswerer(answer));
    {
        // An empty chosen name makes ChosenFile cancel the file dialog.
        ChosenFile file(chosen.isEmpty() ? QString() : m_dir->filePath(chosen));
        dialog.slotSaveSettings();
    }
    if (answerer) {
        QVERIFY2(answerer->answered(), qPrintable(answerer->error()));
        QVERIFY(answerer->seenText().contains(QStringLiteral("already exists")));
    }

    QStringList expected;
    if (!written.isEmpty())
        expected << written;
    // The expected listing holds the written file and any existing file once each, sorted as the
    // folder listing is.
    if (!existing.isEmpty() && !expected.contains(existing))
        expected << existing;
    expected.sort();
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files, QDir::Name), expected);
    // A file written anew must hold the page's value 5.
    if (!written.isEmpty() && written != existing)
        QVERIFY(readAll(m_dir->filePath(written)).contains("value=\"5\""));
    if (!existing.isEmpty())
        QCOMPARE(readAll(m_dir->filePath(existing)) != old, existingReplaced);
    // The folder is remembered whether or not the file was written.
    QCOMPARE(app->saveDir(), chosen.isEmpty() ? saveDirBefore : QFileInfo(m_dir->path()).absoluteFilePath());
}

void TestSettingsDialog::nonAsciiRoundTrip()
{
    // The value mixes non-Latin letters with all five XML-special characters, so both escaping and
    // UTF-8 must survive the round trip.
    const QString value = QStringLiteral("Gr\u00f6\u00dfe \u2013 \u97f3 \u2713 <&>\"' \u0436");
    TextPage* p = page(QStringLiteral("Sound"), QStringLiteral("sound"), value);
    SettingsDialog dialog;
    const QString path = m_dir->filePath(QStringLiteral("text.ostranasettings"));
    {
        ChosenFile chosen(path);
        dialog.slotSaveSettings();
    }
    const QByteArray data = readAll(path);
    // The file must begin with a UTF-8 declaration, a Settings root and children indented by one
    // space.
    QVERIFY2(data.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings>\n <sound "), data.constData());
    QVERIFY(data.contains(QStringLiteral("Gr\u00f6\u00dfe \u2013 \u97f3 \u2713").toUtf8()));

    p->setValue(QString());
    events().clear();
    {
        ChosenFile chosen(path);
        dialog.slotLoadSettings();
    }
    QCOMPARE(p->value(), value);
    // Loading does not apply.
    QCOMPARE(events().size(), 1);
    // Loading sets the settings folder to the folder of the file loaded.
    QCOMPARE(App::instance()->settingsDir(), QFileInfo(m_dir->path()).absoluteFilePath());
}

void TestSettingsDialog::failedWriteReported()
{
    page(QStringLiteral("Sound"), QStringLiteral("sound"), QStringLiteral("5"));
    const QString folder = m_dir->filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    ArpelioTest::UnwritableFolder locked(folder);
    if (!locked.isActive())
        QSKIP("the folder cannot be made unwritable here");

    const QString path = folder + QStringLiteral("/mine.ostranasettings");
    SettingsDialog dialog;
    ArpelioTest::ModalAnswerer ok(QStringLiteral("Ok"));
    {
        ChosenFile chosen(path);
        dialog.slotSaveSettings();
    }
    QVERIFY2(ok.answered(), qPrintable(ok.error()));
    // The error box must name the path with native separators, and no file may be left at it.
    QVERIFY2(ok.seenText().contains(QDir::toNativeSeparators(path)), qPrintable(ok.seenText()));
    QVERIFY(!QFile::exists(path));
}

void TestSettingsDialog::fullDiskKeepsOldFile()
{
    // The test is skipped with SmallDisk's reason where a small disk cannot be set up.
    ArpelioTest::SmallDisk disk(128 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    // Smaller than the file buffer: all of it is written only when the file closes.
    page(QStringLiteral("Sound"), QStringLiteral("sound"), QString(10000, QLatin1Char('v')));
    const QString path = disk.path() + QStringLiteral("/mine.ostranasettings");
    SettingsDialog dialog;
    {
        ChosenFile chosen(path);
        dialog.slotSaveSettings();
    }
    // The first save, with free space left, gives the full content every later round is compared
    // against.
    const QByteArray full = readAll(path);
    QVERIFY(full.size() > 10000);
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    const qint64 needed = (full.size() + page - 1) / page * page;
    // Each round writes a short old file, limits the free space and saves again; below needed the
    // old content must survive and an error box naming the path must appear, otherwise the file
    // must hold the full content.
    for (qint64 free = 0; free <= needed + page; free += page) {
        writeFile(path, "old");
        QVERIFY(disk.setFree(free));
        QScopedPointer<ArpelioTest::ModalAnswerer> ok;
        if (free < needed)
            ok.reset(new ArpelioTest::ModalAnswerer(QStringLiteral("Ok")));
        {
            ChosenFile chosen(path);
            dialog.slotSaveSettings();
        }
        QCOMPARE(readAll(path), free < needed ? QByteArray("old") : full);
        if (ok)
            QVERIFY2(ok->answered() && ok->seenText().contains(QDir::toNativeSeparators(path)), qPrintable(ok->seenText()));
        disk.release();
    }
}

// report holds fragments the message box must contain; an empty report means no box may appear at
// all.
void TestSettingsDialog::load_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QStringList>("report");

    const QString none;
    QTest::newRow("both pages") << QByteArray("<Settings><sound value=\"1\"/><display value=\"2\"/></Settings>")
                                << "1" << "2" << QStringList();
    QTest::newRow("other root element") << QByteArray("<Config>\n <display value=\"2\"/>\n</Config>")
                                        << none << "2" << QStringList();
    QTest::newRow("no declaration, UTF-8 read")
        << QStringLiteral("<Settings><sound value=\"\u00e4\u00f6\"/></Settings>").toUtf8() << QStringLiteral("\u00e4\u00f6")
        << none << QStringList();
    // Elements of pages this build does not have, as another edition writes them: passed over quietly.
    QTest::newRow("unknown element") << QByteArray("<Settings><colour value=\"9\"/><sound value=\"1\"/></Settings>")
                                     << "1" << none << QStringList();
    QTest::newRow("unknown elements with content")
        << QByteArray("<Settings>\n <colour value=\"9\"><shade>dark</shade></colour>\n <display value=\"2\"/>\n"
                      " <colour value=\"8\"/>\n</Settings>")
        << none << "2" << QStringList();
    // Elements read before the damage still load, and the unknown one is passed over without
    // mention.
    QTest::newRow("unknown element in a damaged file")
        << QByteArray("<Settings><colour value=\"9\"/><display value=\"2\"/><sound val") << none << "2"
        << QStringList {QStringLiteral("damaged")};
    // The later element wins, and the box names the repeated tag.
    QTest::newRow("repeated element")
        << QByteArray("<Settings><sound value=\"1\"/><sound value=\"3\"/></Settings>") << "3" << none
        << QStringList {QStringLiteral("more than once"), QStringLiteral("sound")};
    QTest::newRow("truncated") << QByteArray("<Settings>\n <display value=\"2\"/>\n <sound value=\"1\">\n  <le")
                               << none << "2" << QStringList {QStringLiteral("damaged"), QStringLiteral("line 4")};
    QTest::newRow("truncated in the first element")
        << QByteArray("<Settings><sound val") << none << none << QStringList {QStringLiteral("Nothing was loaded")};
    QTest::newRow("not XML") << QByteArray("volume=7\ncolour=dark\n") << none << none
                             << QStringList {QStringLiteral("not a readable settings file")};
    QTest::newRow("empty") << QByteArray() << none << none << QStringList {QStringLiteral("Nothing was loaded")};
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << none << none
                            << QStringList {QStringLiteral("Nothing was loaded")};
    QTest::newRow("mismatched end tag")
        << QByteArray("<Settings><display value=\"2\"/><sound value=\"1\"></display></Settings>") << none << "2"
        << QStringList {QStringLiteral("damaged")};
    // Root tags plus MaximumFileSize spaces make the file larger than the limit, so nothing loads
    // even though the sound element comes first.
    QTest::newRow("too large") << QByteArray("<Settings><sound value=\"1\"/>")
                                      + QByteArray(int(SettingsDialog::MaximumFileSize), ' ') + "</Settings>"
                               << none << none << QStringList {QStringLiteral("larger than")};
    // This content is a marker: load writes no file for it, so the chosen path does not exist.
    QTest::newRow("missing file") << QByteArray("missing") << none << none
                                  << QStringList {QStringLiteral("could not be read")};
}

void TestSettingsDialog::load()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, sound);
    QFETCH(QString, display);
    QFETCH(QStringList, report);

    TextPage* soundPage = page(QStringLiteral("Sound"), QStringLiteral("sound"));
    TextPage* displayPage = page(QStringLiteral("Display"), QStringLiteral("display"));
    const QString path = m_dir->filePath(QStringLiteral("in.ostranasettings"));
    if (content != "missing")
        writeFile(path, content);

    SettingsDialog dialog;
    ArpelioTest::ModalAnswerer ok(QStringLiteral("Ok"), report.isEmpty() ? 300 : 5000);
    {
        ChosenFile chosen(path);
        dialog.slotLoadSettings();
    }
    QCOMPARE(soundPage->value(), sound);
    QCOMPARE(displayPage->value(), display);
    // A box must appear exactly when a report is expected.
    QCOMPARE(ok.answered(), !report.isEmpty());
    for (const QString& part : qAsConst(report))
        QVERIFY2(ok.seenText().contains(part), qPrintable(ok.seenText()));
    // No page claims "colour"; that is nothing to tell.
    QVERIFY2(!ok.seenText().contains(QStringLiteral("colour")), qPrintable(ok.seenText()));
    // The settings folder is updated on every row, including failed loads and the missing file.
    QCOMPARE(App::instance()->settingsDir(), QFileInfo(m_dir->path()).absoluteFilePath());
}

ARPELIO_TEST_MAIN(TestSettingsDialog)
#include "tst_SettingsDialog.moc"
