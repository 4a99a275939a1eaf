/*
 * Tests InputDialog's static getText and getInt helpers, its button row layout and its input
 * modes, and LinkDialog's tutorial address, checkbox setting and rejection paths. Each blocking
 * exec or static call is answered by a ModalAnswerer, or by a zero-delay timer, that is set up
 * before the call. After the call returns, the test checks the answerer's answered(), seenTitle()
 * and seenText(). cleanup removes the stored tutorial setting and restores the "en" language, so
 * that linkRememberSetting and linkAddress do not affect later rows.
 */
#include "TestMain.h"
#include "ModalAnswerer.h"
#include "ScreenSize.h"
#include "UrlRecorder.h"

#include "QMWidgets/InputDialog.h"
#include "QMWidgets/LinkDialog.h"
#include "QMWidgets/MakerSite.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>

using QMWidgets::App;
using QMWidgets::InputDialog;
using QMWidgets::LinkDialog;

namespace {

// The text must match exactly, including any & mnemonic such as "&Yes". Returns nullptr when no
// button matches.
QPushButton* buttonWithText(const QWidget& w, const QString& text)
{
    const auto buttons = w.findChildren<QPushButton*>();
    for (QPushButton* b : buttons)
        if (b->text() == text)
            return b;
    return nullptr;
}

} // namespace

class TestSmallDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void getText_data();
    void getText();
    void getInt_data();
    void getInt();
    void inputButtonRow_data();
    void inputButtonRow();
    void inputModes();
    void linkAddress_data();
    void linkAddress();
    void linkRememberSetting();
    void linkLeftWithoutSetting_data();
    void linkLeftWithoutSetting();
};

void TestSmallDialogs::cleanup()
{
    // Removing the stored value lets linkLeftWithoutSetting and linkRememberSetting start with no
    // setting at all.
    App::instance()->settings()->remove(QStringLiteral("ArpelioLite/ShowTutoralDialog"));
    App::instance()->setLanguage(QStringLiteral("en"));
}

void TestSmallDialogs::getText_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("ok");
    QTest::newRow("ok") << "Ok" << true;
    // Cancel still returns the initial text; only the ok flag differs from the Ok row.
    QTest::newRow("cancel keeps the text") << "Cancel" << false;
    // An empty press selects the escape answerer instead of a button.
    QTest::newRow("escape") << "" << false;
}

void TestSmallDialogs::getText()
{
    QFETCH(QString, press);
    QFETCH(bool, ok);
    QScopedPointer<ArpelioTest::ModalAnswerer> answerer(
        press.isEmpty() ? ArpelioTest::ModalAnswerer::escape() : new ArpelioTest::ModalAnswerer(press));
    // The flag starts opposite to the expected result, which proves that getText actually writes
    // it.
    bool answeredOk = !ok;
    const QString text = InputDialog::getText(nullptr, QStringLiteral("Name"), QStringLiteral("Your name:"),
        QLineEdit::Password, QStringLiteral("Ann"), &answeredOk);
    QVERIFY2(answerer->answered(), qPrintable(answerer->error()));
    QCOMPARE(text, QStringLiteral("Ann"));
    QCOMPARE(answeredOk, ok);
    QCOMPARE(answerer->seenTitle(), QStringLiteral("Name"));
    QVERIFY(answerer->seenText().contains(QLatin1String("Your name:")));
}

void TestSmallDialogs::getInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("min");
    QTest::addColumn<int>("max");
    QTest::addColumn<int>("opened");
    // opened is the initial value clamped into [min, max]. For example, "below" opens 5 in the
    // range 10..20 at 10, and "negative range" opens 0 in the range -9..-3 at -3.
    QTest::newRow("inside") << 150 << 0 << 200 << 150;
    QTest::newRow("below") << 5 << 10 << 20 << 10;
    QTest::newRow("above") << 30 << 10 << 20 << 20;
    QTest::newRow("negative range") << 0 << -9 << -3 << -3;
}

void TestSmallDialogs::getInt()
{
    QFETCH(int, value);
    QFETCH(int, min);
    QFETCH(int, max);
    QFETCH(int, opened);
    // Both answers must return the clamped value; only ok tells Ok apart from Cancel.
    for (const char* press : { "Ok", "Cancel" }) {
        ArpelioTest::ModalAnswerer answerer(QString::fromLatin1(press));
        bool ok = false;
        const int result = InputDialog::getInt(nullptr, QStringLiteral("Count"), QStringLiteral("How many?"), value, min,
            max, 5, &ok);
        QVERIFY2(answerer.answered(), qPrintable(answerer.error()));
        QCOMPARE(result, opened);
        QCOMPARE(ok, QLatin1String(press) == QLatin1String("Ok"));
    }
}

void TestSmallDialogs::inputButtonRow_data()
{
    QTest::addColumn<bool>("small");
    QTest::newRow("normal screen") << false;
    QTest::newRow("small screen") << true;
}

void TestSmallDialogs::inputButtonRow()
{
    QFETCH(bool, small);
    // The ScreenSize object lives for the whole row, so the dialog is built and laid out under the
    // chosen screen.
    ArpelioTest::ScreenSize screen(small);
    InputDialog d(QStringLiteral("Label"));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QPushButton* ok = buttonWithText(d, QStringLiteral("Ok"));
    QPushButton* cancel = buttonWithText(d, QStringLiteral("Cancel"));
    QVERIFY(ok && cancel);
    QCOMPARE(ok->objectName(), QStringLiteral("PushButton"));
    // On a small screen the buttons are stacked with equal x. Otherwise they sit side by side with
    // equal y, and Ok comes first.
    if (small) {
        QVERIFY(ok->y() < cancel->y());
        QCOMPARE(ok->x(), cancel->x());
    } else {
        QVERIFY(ok->x() < cancel->x());
        QCOMPARE(ok->y(), cancel->y());
    }
}

void TestSmallDialogs::inputModes()
{
    // Built with these extra arguments, the dialog reports input mode 0 and shows the spin box,
    // not the line edit.
    InputDialog d(QStringLiteral("Label"), nullptr, Qt::WindowFlags(), 1, 0);
    QCOMPARE(d.objectName(), QStringLiteral("InputDialog"));
    QCOMPARE(d.inputMode(), 0);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QVERIFY(d.spinBox()->isVisible());
    QVERIFY(!d.lineEdit()->isVisible());
    // Mode 1 switches the dialog to the line edit, which is 32 pixels high.
    d.setInputMode(1);
    QVERIFY(d.lineEdit()->isVisible());
    QCOMPARE(d.lineEdit()->height(), 32);
    d.setInputMode(7); // only stored
    QCOMPARE(d.inputMode(), 7);
    // An unknown mode leaves the previously shown input as it was.
    QVERIFY(d.lineEdit()->isVisible());
}

void TestSmallDialogs::linkAddress_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("path");
    // en_GB is handled like en, with no language folder, while de gets a /de prefix.
    QTest::newRow("en") << "en" << "/tutorial/tutorial.htm";
    QTest::newRow("en_GB") << "en_GB" << "/tutorial/tutorial.htm";
    QTest::newRow("de") << "de" << "/de/tutorial/tutorial.htm";
}

void TestSmallDialogs::linkAddress()
{
    QFETCH(QString, language);
    QFETCH(QString, path);
    App::instance()->setLanguage(language);
    ArpelioTest::UrlRecorder urls;
    LinkDialog d;
    QCOMPARE(d.windowTitle(), QStringLiteral("ArpelioLite Information"));
    // The dialog is closed before the browser opens.
    bool closedFirst = false;
    // accepted fires before exec returns. At that moment the dialog must already be hidden and no
    // URL recorded yet.
    connect(&d, &QDialog::accepted, &d, [&] { closedFirst = d.isHidden() && urls.urls().isEmpty(); });
    // exec blocks, so the click is queued and runs once exec's event loop starts.
    QTimer::singleShot(0, &d, [&d] { buttonWithText(d, QStringLiteral("&Yes"))->click(); });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY(closedFirst);
    QCOMPARE(urls.urls().size(), 1);
    QCOMPARE(urls.last().toString(), QMWidgets::MakerSite::site() + path);
    // The static tutorialUrl must give the same address without any dialog.
    QCOMPARE(LinkDialog::tutorialUrl(language), QMWidgets::MakerSite::site() + path);
}

void TestSmallDialogs::linkRememberSetting()
{
    App* app = App::instance();
    LinkDialog d;
    QCheckBox* check = d.findChild<QCheckBox*>();
    // With no stored value, a fresh dialog starts unchecked.
    QVERIFY(!check->isChecked());
    check->setChecked(true);
    // Each toggle writes at once, and the stored value is the inverse of the checkbox: checked
    // writes false, unchecked writes true.
    QCOMPARE(app->value(QStringLiteral("ShowTutoralDialog")), QVariant(false));
    check->setChecked(false);
    QCOMPARE(app->value(QStringLiteral("ShowTutoralDialog")), QVariant(true));

    app->setValue(QStringLiteral("ShowTutoralDialog"), false);
    // A new dialog reads the stored false and starts checked.
    LinkDialog again;
    QVERIFY(again.findChild<QCheckBox*>()->isChecked());
}

void TestSmallDialogs::linkLeftWithoutSetting_data()
{
    QTest::addColumn<QString>("press");
    QTest::newRow("no") << "No";
    QTest::newRow("escape") << "";
}

void TestSmallDialogs::linkLeftWithoutSetting()
{
    QFETCH(QString, press);
    ArpelioTest::UrlRecorder urls;
    LinkDialog d;
    QScopedPointer<ArpelioTest::ModalAnswerer> answerer(
        press.isEmpty() ? ArpelioTest::ModalAnswerer::escape() : new ArpelioTest::ModalAnswerer(press));
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY2(answerer->answered(), qPrintable(answerer->error()));
    // Leaving the dialog without touching the checkbox stores nothing, so the value stays invalid.
    QVERIFY(!App::instance()->value(QStringLiteral("ShowTutoralDialog")).isValid());
    QVERIFY(urls.urls().isEmpty());
}

ARPELIO_TEST_MAIN(TestSmallDialogs)
#include "tst_SmallDialogs.moc"
