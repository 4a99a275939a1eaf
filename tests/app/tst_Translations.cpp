#include "TestMain.h"

#include "QMWidgets/TranslationsManager.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Messages of a catalogue, keyed by context and source.
QHash<QString, Message> readCatalogue(const QString& path, QString* error)
{
    QHash<QString, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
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
            messages.insert(message.context + QChar(0x1f) + message.source, message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// Sources whose texts go into a catalogue, as scripts/update-translations.sh lists them.
QStringList sourcesOf(const QString& folder)
{
    QStringList files;
    QDirIterator it(QStringLiteral(ARPELIO_SOURCE_DIR "/") + folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QLatin1String("/_generators/")))
            files << path;
    }
    files.sort();
    return files;
}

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
    text.remove(QLatin1String("&&"));
    text.remove(QLatin1String("Drag&Drop"));
    return QRegularExpression(QStringLiteral("&\\S")).match(text).hasMatch();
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
};

void TestTranslations::initTestCase()
{
    // The catalogues are compiled into the program's static library.
    Q_INIT_RESOURCE(translations);
}

void TestTranslations::cleanupTestCase()
{
    QMWidgets::TranslationsManager::instance()->setLanguage(QStringLiteral("en"));
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("folder");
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

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString extracted = dir.filePath(QStringLiteral("sources.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(QStringLiteral(ARPELIO_LUPDATE),
                  QStringList{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")}
                      + sourcesOf(folder) + QStringList{QStringLiteral("-ts"), extracted});
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QString error;
    const QHash<QString, Message> texts = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!texts.isEmpty());
    const QHash<QString, Message> translated =
        readCatalogue(QStringLiteral(ARPELIO_SOURCE_DIR "/app/translations/") + catalogue, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        const Message& text = it.value();
        const QString where = text.context + QLatin1String(": \"") + text.source + QLatin1Char('"');
        const auto found = translated.constFind(it.key());
        if (found == translated.cend() || !found->finished || found->translation.isEmpty())
            faults << where + QLatin1String(" has no finished translation");
        else if (placeholders(found->translation) != placeholders(text.source))
            faults << where + QLatin1String(" keeps other placeholders: ") + found->translation;
        else if (hasAccelerator(text.source) && !hasAccelerator(found->translation))
            faults << where + QLatin1String(" loses its accelerator: ") + found->translation;
    }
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
    QTest::newRow("framework de") << "de" << "QPlatformTheme" << "Cancel" << "Abbrechen";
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

ARPELIO_TEST_MAIN(TestTranslations)
#include "tst_Translations.moc"
