/*
 * Exercises FtpClient and its form FtpGuiClient with Qt Test. The client tests call requests and
 * slots directly, watch the done, progress and progressPercent signals with QSignalSpy, and check
 * the debug line that slotReadProgress logs. The form tests find child widgets by type or by
 * button text, drive them, and read back the rows of the form's tree list. The moc include
 * supplies the meta-object code for the Q_OBJECT class defined in this file.
 */
#include "TestMain.h"

#include "QMRequest/FtpClient.h"
#include "QMRequest/FtpGuiClient.h"

#include <QBuffer>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using QMRequest::FtpClient;
using QMRequest::FtpGuiClient;

namespace {

// Gathers the column-0 text of each top-level row of the first QTreeWidget child; the result is
// dereferenced unchecked, so the form must contain one.
QStringList listTexts(const FtpGuiClient& form)
{
    QStringList texts;
    const QTreeWidget* list = form.findChild<QTreeWidget*>();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        texts << list->topLevelItem(i)->text(0);
    return texts;
}

// Matches the exact text, mnemonic ampersand included, and returns the first such button or
// nullptr; callers click the result unchecked, so the text must name an existing button.
QPushButton* button(const FtpGuiClient& form, const QString& text)
{
    const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestFtpClient : public QObject
{
    Q_OBJECT

private slots:
    void requestsAnswerAtOnce();
    void progress_data();
    void progress();
    void doneLeavesTheLoop();
    void formRefreshes();
    void formHidesPassword();
};

// On a fresh client, cd, put, get, login, rename and list must return false, while connectToHost
// and rawCommand return true. setPassive and abort are only called, and none of this may emit done
// or write into the sink.
void TestFtpClient::requestsAnswerAtOnce()
{
    FtpClient client;
    QSignalSpy done(&client, &FtpClient::done);
    QBuffer sink;
    QVERIFY(!client.cd("/"));
    QVERIFY(!client.put("data", "f.txt"));
    QVERIFY(!client.get("f.txt", &sink));
    QVERIFY(!client.login("u", "p"));
    QVERIFY(!client.rename("a", "b"));
    QVERIFY(!client.list());
    client.setPassive(true);
    client.abort();
    QVERIFY(client.connectToHost("127.0.0.1", 21));
    QVERIFY(client.rawCommand("NOOP", QString()));
    QCOMPARE(done.count(), 0);
    QCOMPARE(sink.size(), 0);
}

// The expected percents equal done*100/total truncated toward zero: 512*100/2048 = 25 and 2*100/3
// = 66. A total of zero or less expects 0, and 1000000000*100/1 is past the int range, so its
// expected percent is INT_MAX.
void TestFtpClient::progress_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("line");
    QTest::newRow("quarter") << qint64(512) << qint64(2048) << 25 << "ProgressDone= 512 ; ProgressTotal= 2048 ; 25%";
    QTest::newRow("truncated") << qint64(2) << qint64(3) << 66 << "ProgressDone= 2 ; ProgressTotal= 3 ; 66%";
    QTest::newRow("total unknown") << qint64(100) << qint64(0) << 0 << "ProgressDone= 100 ; ProgressTotal= 0 ; 0%";
    QTest::newRow("negative total") << qint64(1) << qint64(-5) << 0 << "ProgressDone= 1 ; ProgressTotal= -5 ; 0%";
    QTest::newRow("more than the total") << qint64(1000000000) << qint64(1) << INT_MAX
                                         << "ProgressDone= 1000000000 ; ProgressTotal= 1 ; 2147483647%";
}

void TestFtpClient::progress()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(int, percent);
    QFETCH(QString, line);
    FtpClient client;
    QSignalSpy bytes(&client, &FtpClient::progress);
    QSignalSpy percents(&client, &FtpClient::progressPercent);
    // ignoreMessage expects this exact debug line; the test fails if slotReadProgress logs a
    // different line or nothing.
    QTest::ignoreMessage(QtDebugMsg, qPrintable(line));
    client.slotReadProgress(done, total);
    QCOMPARE(bytes.count(), 1);
    // The byte count is compared as int, which works because every row's done value fits in int.
    QCOMPARE(bytes.first().first().toInt(), int(done));
    QCOMPARE(percents.count(), 1);
    QCOMPARE(percents.first().first().toInt(), percent);
}

void TestFtpClient::doneLeavesTheLoop()
{
    FtpClient client;
    QSignalSpy done(&client, &FtpClient::done);
    // Called directly, slotDone must pass its flag through done exactly once.
    client.slotDone(true);
    QCOMPARE(done.count(), 1);
    QCOMPARE(done.first().first().toBool(), true);
}

void TestFtpClient::formRefreshes()
{
    FtpGuiClient form;
    // The form owns its client through QObject parenting.
    QCOMPARE(form.client()->parent(), &form);
    const QTreeWidget* list = form.findChild<QTreeWidget*>();
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("LastModified"));
    QVERIFY(listTexts(form).isEmpty());

    // Go, a cd elsewhere, a double-click on the first row, Rfr, and Test followed by Login must
    // each leave the list holding only "..".
    button(form, "&Go")->click();
    QCOMPARE(listTexts(form), QStringList{".."});
    form.slotCd("/elsewhere");
    QCOMPARE(listTexts(form), QStringList{".."});
    QTreeWidget* tree = form.findChild<QTreeWidget*>();
    // The signal is emitted directly, so the connected slot runs without the tree being shown and
    // without any mouse event.
    emit tree->itemDoubleClicked(tree->topLevelItem(0), 1);
    QCOMPARE(listTexts(form), QStringList{".."});
    button(form, "Rfr")->click();
    QCOMPARE(listTexts(form), QStringList{".."});
    button(form, "Test")->click();
    button(form, "&Login")->click();
    QCOMPARE(listTexts(form), QStringList{".."});
}

void TestFtpClient::formHidesPassword()
{
    FtpGuiClient form;
    const QList<QLineEdit*> fields = form.findChildren<QLineEdit*>();
    // The form has exactly four line edits; exactly one uses password echo mode, and that one
    // starts empty.
    QCOMPARE(fields.size(), 4);
    int hidden = 0;
    for (const QLineEdit* field : fields) {
        if (field->echoMode() == QLineEdit::Password) {
            ++hidden;
            QVERIFY(field->text().isEmpty());
        }
    }
    QCOMPARE(hidden, 1);
}

ARPELIO_TEST_MAIN(TestFtpClient)

#include "tst_FtpClient.moc"
