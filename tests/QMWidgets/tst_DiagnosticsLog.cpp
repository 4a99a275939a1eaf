/*
 * Tests the application's diagnostics output: formatLogLine builds one protocol line from a
 * message type, a time, the text and a source file. logMessageHandler appends such lines to
 * protocol.log in the data directory, and quietMessageHandler writes nothing there. Each handler
 * test installs its handler, logs, and then puts back the handler it replaced.
 */
#include "TestMain.h"

#include <QFile>

using QMWidgets::App;

class TestDiagnosticsLog : public QObject
{
    Q_OBJECT

private slots:
    void lineFormat_data();
    void lineFormat();
    void appendsToProtocol();
    void quietHandler();
};

void TestDiagnosticsLog::lineFormat_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("expected");
    // With no file the line still ends in a comma and a space.
    QTest::newRow("debug no file") << int(QtDebugMsg) << QString() << "04.08.14-13:05 Debug: hello, ";
    QTest::newRow("info") << int(QtInfoMsg) << "a.cpp" << "04.08.14-13:05 Info: hello, a.cpp";
    QTest::newRow("warning") << int(QtWarningMsg) << "a.cpp" << "04.08.14-13:05 Warning: hello, a.cpp";
    QTest::newRow("critical") << int(QtCriticalMsg) << "b.cpp" << "04.08.14-13:05 Critical: hello, b.cpp";
    QTest::newRow("fatal") << int(QtFatalMsg) << "c.cpp" << "04.08.14-13:05 Fatal: hello, c.cpp";
}

void TestDiagnosticsLog::lineFormat()
{
    QFETCH(int, type);
    QFETCH(QString, file);
    QFETCH(QString, expected);
    // The 42 seconds are dropped: the stamp keeps day, month, two-digit year, hours and minutes,
    // giving 04.08.14-13:05.
    const QDateTime when(QDate(2014, 8, 4), QTime(13, 5, 42));
    const QByteArray fileName = file.toUtf8();
    QCOMPARE(App::formatLogLine(QtMsgType(type), when, QStringLiteral("hello"), file.isNull() ? nullptr : fileName.constData()),
             expected);
}

void TestDiagnosticsLog::appendsToProtocol()
{
    const QString path = App::instance()->dataDir(true) + QStringLiteral("protocol.log");
    // Removed first so that the three lines read back come from this test alone.
    QFile::remove(path);
    QtMessageHandler previous = qInstallMessageHandler(App::logMessageHandler);
    qDebug("first");
    qWarning("second");
    qInfo("third");
    qInstallMessageHandler(previous);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[0].contains(QStringLiteral(" Debug: first, ")));
    QVERIFY(lines[1].contains(QStringLiteral(" Warning: second, ")));
    QVERIFY(lines[2].contains(QStringLiteral(" Info: third, ")));
    // The stamp at the start of the line follows the same pattern that lineFormat checks.
    QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d\\d-\\d\\d:\\d\\d ")).match(lines[0]).hasMatch());
}

void TestDiagnosticsLog::quietHandler()
{
    const QString path = App::instance()->dataDir(true) + QStringLiteral("protocol.log");
    QFile::remove(path);
    // Neither the messages passed to the quiet handler nor merely installing the logging handler
    // may create the file.
    QtMessageHandler previous = qInstallMessageHandler(App::quietMessageHandler);
    App::instance()->buildDate();
    qInstallMessageHandler(App::logMessageHandler);
    qInstallMessageHandler(previous);
    QVERIFY(!QFile::exists(path));
}

ARPELIO_TEST_MAIN(TestDiagnosticsLog)
#include "tst_DiagnosticsLog.moc"
