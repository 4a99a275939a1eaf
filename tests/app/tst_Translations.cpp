/*
 * Checks the German and Russian translations in three ways. Running lupdate over the library and
 * program sources must find every text finished in the committed catalogue, with the same %N
 * placeholders and a kept accelerator. The TranslationsManager language switch must make
 * QCoreApplication::translate return known words from the compiled resources. Five widgets
 * rendered under the program's style sheet must show their translated texts uncut. The language is
 * process-wide state: each test sets it and cleanupTestCase returns to English.
 */
#include "TestMain.h"
#include "ScreenSize.h"
#include "WidgetChecks.h"

#include "QMWidgets/FileDialog.h"
#include "QMWidgets/ScreenMeasurer.h"
#include "QMWidgets/TranslationsManager.h"
#include "QMWidgets/_ImageNoteEditor/ImageNoteEditor.h"
#include "QMWidgets/_ImageNoteEditor/NoteEditDragPreview.h"
#include "REDerur/Metronome/MetronomeControls.h"
#include "REDerur/StyleSheet.h"

#include <QDirIterator>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <QXmlStreamReader>

namespace {

// One message of a .ts catalogue, together with the context it was read under.
struct Message
{
    QString context;
    QString source;
    QString translation;
    // True only when the translation element has no type attribute, so an entry marked unfinished
    // or with any other type counts as not done.
    bool finished = false;
};

// Messages of a catalogue, keyed by context and source.
QHash<QString, Message> readCatalogue(const QString& path, QString* error)
{
    // Stays empty when the file cannot be opened; the caller tells this apart from an empty
    // catalogue only through error.
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    // Only start elements matter: a name element sets the context inherited by every following
    // message, and a message element starts a fresh Message that its source and translation
    // elements then fill.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message();
            message.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            message.translation = xml.readElementText();
            // Only a translation element stores the message, so a message without one is never
            // kept; a repeated key replaces the earlier entry. The 0x1f separator keeps context
            // "A" with source "BC" apart from context "AB" with source "C".
            messages.insert(message.context + QChar(0x1f) + message.source, message);
        }
    }
    // A parse error is reported, but the messages read before it are still returned.
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Sources whose texts go into a catalogue, as scripts/update-translations.sh lists them.
QStringList sourcesOf(const QString& folder)
{
    QStringList files;
    // Walks the folder under the source root recursively for .cpp and .h files, leaving out every
    // path inside a _generators folder.
    QDirIterator it(QStringLiteral(ARPELIO_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/_generators/")))
            files << path;
    }
    // Sorted so that lupdate gets its files in the same order on every run.
    files.sort();
    return files;
}

// Every %N in the text, repeats included, sorted so that the order in the sentence does not
// matter: "%2 of %1" and "%1: %2" both give %1, %2. The \d+ is greedy, so "%10" counts as one
// placeholder, not %1.
QStringList placeholders(const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// A single '&' before a character marks a keyboard accelerator; "&&" is a plain ampersand
// and "Drag&Drop" a word.
bool hasAccelerator(QString text)
{
    // The plain ampersands are removed first, so "Save && Quit" has no accelerator while "&Open"
    // has one; an ampersand before a blank does not count either.
    text.remove(QLatin1String("&&"));
    text.remove(QLatin1String("Drag&Drop"));
    return QRegularExpression(QStringLiteral("&\\S")).match(text).hasMatch();
}

// Strong text pixels outside the measurer's instruction box are cut-off letters.
QStringList lettersOutsideTheBox(const QImage& image)
{
    // Without a box the single fault "no box" is reported, since nothing else can be judged.
    const QRect box = ArpelioTest::instructionBox(image);
    if (box.isEmpty())
        return {QStringLiteral("no box")};
    // Four pixels of margin on every side, so anti-aliased edges of letters inside the box are not
    // counted.
    const QRect outline = box.adjusted(-4, -4, 4, 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The scan stops at the first such pixel, so at most one fault comes back. A red value
            // above 140 cannot come from the pure blue desktop that the measurer row draws on,
            // whose red is 0.
            if (!outline.contains(x, y) && c.red() > 140)
                return {QStringLiteral("a letter at %1,%2, outside the box").arg(x).arg(y)};
        }
    }
    return {};
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void catalogueLoaded_data();
    void catalogueLoaded();
    void translatedTextsFit_data();
    void translatedTextsFit();
};

void TestTranslations::initTestCase()
{
    // The catalogues are compiled into the program's static library.
    Q_INIT_RESOURCE(translations);
}

void TestTranslations::cleanupTestCase()
{
    // Puts the shared language back to English once every test of this class has run.
    QMWidgets::TranslationsManager::instance()->setLanguage(QStringLiteral("en"));
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("folder");
    // Each language gives two rows: the library catalogue checked against libs/cpp and the program
    // catalogue against app.
    for (const char* lang : {"de", "ru"}) {
        QTest::addRow("library %s", lang) << QStringLiteral("libs_%1.ts").arg(QLatin1String(lang)) << QStringLiteral("libs/cpp");
        QTest::addRow("program %s", lang) << QStringLiteral("ArpelioLite_%1.ts").arg(QLatin1String(lang)) << QStringLiteral("app");
    }
}

// The texts of today's sources, read out by lupdate, each with a finished translation
// in the committed catalogue, keeping its placeholders and its accelerator.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, folder);

    // The extracted catalogue goes to a temporary folder, so the committed catalogues are only
    // read, never rewritten.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString extracted = dir.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    // Merged channels let the failure message show what lupdate wrote to its error output as well.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ARPELIO_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")}
                      + sourcesOf(folder) + QStringList{QStringLiteral("-ts"), extracted});
    // Gives lupdate up to two minutes before the row fails.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    const QHash<QString, Message> texts = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // An empty extraction would let every row pass without checking anything.
    QVERIFY(!texts.isEmpty());
    const QHash<QString, Message> translated =
        readCatalogue(QStringLiteral(ARPELIO_SOURCE_DIR "/app/translations/") + catalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const Message& text = it.value();
        const QString where = text.context + QLatin1String(": \"") + text.source + QLatin1Char('"');
        const auto found = translated.constFind(it.key());
        // The checks run in this order and only the first fault of a text is reported. Catalogue
        // entries whose source text no longer appears in the sources are not looked at.
        if (found == translated.cend() || !found->finished || found->translation.isEmpty())
            faults << where + QLatin1String(" has no finished translation");
        else if (placeholders(found->translation) != placeholders(text.source))
            faults << where + QLatin1String(" keeps other placeholders: ") + found->translation;
        else if (hasAccelerator(text.source) && !hasAccelerator(found->translation))
            faults << where + QLatin1String(" loses its accelerator: ") + found->translation;
    }
    // QHash iteration order varies between runs, so the faults are sorted to keep the message
    // stable.
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(QLatin1String("run scripts/update-translations.sh, then translate:\n")
                                          + faults.join(QLatin1Char('\n'))));
}

void TestTranslations::catalogueLoaded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    QTest::newRow("library de") << "de" << "REDerur::Transposer" << "Transpose" << "Transponieren";
    QTest::newRow("library ru") << "ru" << "REDerur::Transposer" << "Transpose" << QString::fromUtf8("Транспонировать");
    QTest::newRow("program de") << "de" << "ItemsPanel" << "Guitar" << "Gitarre";
    QTest::newRow("program ru") << "ru" << "ItemsPanel" << "Guitar" << QString::fromUtf8("Гитара");
    // Expects the framework's own German catalogue, reached through a QPlatformTheme context, to
    // be installed along with the two others.
    QTest::newRow("framework de") << "de" << "QPlatformTheme" << "Cancel" << "Abbrechen";
    // For English the source text must come back unchanged.
    QTest::newRow("english") << "en" << "REDerur::Transposer" << "Transpose" << "Transpose";
}

// The language switch installs the compiled catalogues from the resources.
void TestTranslations::catalogueLoaded()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);

    QMWidgets::TranslationsManager::instance()->setLanguage(language);
    QCOMPARE(QCoreApplication::translate(qPrintable(context), qPrintable(source)), expected);
}

void TestTranslations::translatedTextsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("widget");
    for (const char* language : {"en", "de", "ru"}) {
        // Fifteen rows, every widget in every language; the row name puts the widget first.
        for (const char* widget : {"measurer", "file columns", "drag caption", "small metronome", "new shot button"})
            QTest::addRow("%s %s", widget, language) << QString::fromLatin1(language) << QString::fromLatin1(widget);
    }
}

// The translated texts of the toolkit's windows are whole where they show:
// none runs out of its box or past a view's or a picture's edge.
void TestTranslations::translatedTextsFit()
{
    QFETCH(QString, language);
    QFETCH(QString, widget);
    QMWidgets::TranslationsManager::instance()->setLanguage(language);
    // As the program shows them: under its style sheet.
    REDerur::applyStyleSheet();
    QStringList faults;

    if (widget == QLatin1String("measurer")) {
        QMWidgets::ScreenMeasurer measurer;
        // A fixed 640 by 400 blue picture stands in for the desktop, so what is rendered does not
        // depend on the real screen.
        measurer.setDesktopSource([] {
            QPixmap p(640, 400);
            p.fill(QColor(0, 0, 200));
            return p;
        });
        measurer.resize(640, 400);
        // The screen is grabbed before the shown pixmap is refreshed, and both happen before
        // rendering into an image of the widget's size.
        measurer.grabScreen();
        measurer.refreshShownPixmap();
        QImage image(measurer.size(), QImage::Format_RGB32);
        measurer.render(&image);
        faults = lettersOutsideTheBox(image);
    } else if (widget == QLatin1String("file columns")) {
        // A folder and a file whose names fit beside the size and the date.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ArpelioLite")));
        QFile file(dir.filePath(QStringLiteral("ArpelioLite.conf")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A non-empty file, so the size column has a real size to show beside the name.
        file.write(QByteArray(1500, 'x'));
        file.flush();
        // A fixed modification time, so the date text the view must draw is known in advance.
        const QDateTime modified(QDate(2026, 12, 13), QTime(14, 5));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        // Sizes and dates as the language writes them.
        const QString date = QLocale(language).toString(modified, QLocale::ShortFormat);
        QWidget parent;
        // The runner takes the place of the dialog's own loop. It shows the dialog, adds its
        // findings to this test's fault list and returns Rejected, so no file is ever chosen.
        QMWidgets::FileDialog::setRunner([&faults, &date](QFileDialog& d) {
            d.setViewMode(QFileDialog::Detail);
            d.resize(560, 360);
            d.show();
            if (!QTest::qWaitForWindowExposed(&d))
                faults << QStringLiteral("not shown");
            auto* view = d.findChild<QTreeView*>(QStringLiteral("treeView"));
            // Polls until the view has drawn the date, since the file model fills its rows after
            // the dialog is shown.
            if (!QTest::qWaitFor([&] { return ArpelioTest::drawnTexts(*view).contains(date); }))
                faults << QStringLiteral("no date \"%1\" among ").arg(date) + ArpelioTest::drawnTexts(*view).join(QLatin1Char('|'));
            faults << ArpelioTest::cutFileDialogColumns(d);
            return int(QDialog::Rejected);
        });
        QMWidgets::FileDialog::getSaveFileName(&parent, QStringLiteral("Save"), dir.path(), QStringLiteral("*.conf"),
            nullptr, QFileDialog::DontUseNativeDialog);
        // Restores an empty runner, so later file dialogs in the process run normally.
        QMWidgets::FileDialog::setRunner(QMWidgets::FileDialog::Runner());
    } else if (widget == QLatin1String("drag caption")) {
        // White letters on a black picture: none may touch the preview's sides.
        QMWidgets::NoteEditDragPreview preview;
        preview.resize(60, 50);
        QPixmap black(60, 50);
        black.fill(Qt::black);
        preview.slotSetPixmap(black);
        QImage image(preview.size(), QImage::Format_RGB32);
        preview.render(&image);
        // Only the top 15 rows and the two outermost columns on each side are scanned. On the
        // black picture, a gray level above 220 there is part of a white letter touching the edge.
        for (int y = 0; y < 15; ++y) {
            for (int x : {0, 1, image.width() - 2, image.width() - 1}) {
                if (qGray(image.pixel(x, y)) > 220)
                    faults << QStringLiteral("a letter at %1,%2").arg(x).arg(y);
            }
        }
    } else if (widget == QLatin1String("small metronome")) {
        // The tempo names whole in the narrow list of a small screen.
        ArpelioTest::ScreenSize small(true);
        REDerur::MetronomeControls controls;
        controls.show();
        QVERIFY(QTest::qWaitForWindowExposed(&controls));
        // The first tree widget found among the controls' children holds the tempo names.
        faults = ArpelioTest::shortenedTexts(*controls.findChild<QTreeWidget*>());
    } else if (widget == QLatin1String("new shot button")) {
        // Translated, on three lines, each whole inside the button.
        QMWidgets::ImageNoteEditor editor;
        auto* button = editor.findChild<QPushButton*>(QStringLiteral("NewScreenShowButton"));
        QVERIFY(button);
        const QStringList lines = button->text().split(QLatin1Char('\n'));
        // The English text "New Screen Shot" is expected to appear split over three lines, as is
        // each translation of it.
        if (lines.size() != 3)
            faults << QStringLiteral("not three lines: ") + button->text();
        // A translation that joins back into the English words means the catalogue was not
        // applied.
        if (language != QLatin1String("en") && lines.join(QLatin1Char(' ')) == QLatin1String("New Screen Shot"))
            faults << QStringLiteral("not translated");
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        for (const QString& line : lines) {
            // Inside the border and a pixel of air on either side.
            if (button->fontMetrics().horizontalAdvance(line) > button->width() - 4)
                faults << QStringLiteral("\"%1\" wider than the button").arg(line);
        }
        faults += ArpelioTest::shortenedTexts(*button);
    }
    // Clears the style sheet so that the next row starts without it.
    qApp->setStyleSheet(QString());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

ARPELIO_TEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
