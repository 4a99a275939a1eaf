/*
 * Checks the rate, tell and join reminder dialogs, which share the ReminderDialog base. It covers
 * their titles, visible answer buttons and messages, the change from a row to a column on a small
 * desktop, the result each answer leaves, and where keyboard focus lands. The desktop size is
 * forced through App::setDesktopSizeOverride and reset by cleanup() after every test and row.
 * Answers come from ModalAnswerer, which presses a named button, or escape, in the modal dialog
 * that exec() opens.
 */
#include "TestMain.h"

#include "ModalAnswerer.h"

#include "QMWidgets/JoinReminderDialog.h"
#include "QMWidgets/JoinWidget.h"
#include "QMWidgets/RateReminderDialog.h"
#include "QMWidgets/TellReminderDialog.h"
#include "QMWidgets/TellWidget.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <memory>

using ArpelioTest::ModalAnswerer;
using QMWidgets::App;
using QMWidgets::ReminderDialog;

namespace {
const QString kRateTitle = QStringLiteral("Help Spread the Word about \"ArpelioLite\"");

// Any kind other than rate or tell gives the join dialog.
std::unique_ptr<ReminderDialog> makeDialog(const QString& kind)
{
    if (kind == QLatin1String("rate"))
        return std::make_unique<QMWidgets::RateReminderDialog>();
    if (kind == QLatin1String("tell"))
        return std::make_unique<QMWidgets::TellReminderDialog>();
    return std::make_unique<QMWidgets::JoinReminderDialog>();
}

QString plain(QString text)
{
    // Removes the & mnemonic markers so button texts compare as they read on screen.
    return text.remove(QLatin1Char('&'));
}

// Visible answer buttons (object name "PushButton") in reading order.
QList<QPushButton*> answerButtons(QWidget* dialog)
{
    QList<QPushButton*> buttons;
    // Only buttons named PushButton count as answers. isVisibleTo skips those hidden inside the
    // dialog.
    const auto all = dialog->findChildren<QPushButton*>(QStringLiteral("PushButton"));
    for (QPushButton* button : all) {
        if (button->isVisibleTo(dialog))
            buttons << button;
    }
    // Sorting by y first and then by x reads a row left to right and a column top to bottom.
    std::sort(buttons.begin(), buttons.end(), [](QPushButton* a, QPushButton* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    return buttons;
}

QStringList texts(const QList<QPushButton*>& buttons)
{
    QStringList result;
    for (QPushButton* button : buttons)
        result << plain(button->text());
    return result;
}
}

class TestReminderDialogs : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void layout_data();
    void layout();
    void answers_data();
    void answers();
    void focusGoesToMaybeLater_data();
    void focusGoesToMaybeLater();
};

void TestReminderDialogs::cleanup()
{
    App::instance()->setDesktopSizeOverride(QSize());
}

void TestReminderDialogs::layout_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("small");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("message");

    // After sorting, the rate dialog lists three answers and the tell and join dialogs two, in a
    // different order. The message uses H3 on a normal desktop and H4 on a small one, and the join
    // dialog has no message.
    const QStringList rate { "Maybe Later", "Never Ask Me Again", "Rate It Now" };
    const QStringList panel { "Never Ask Me Again", "Maybe Later" };
    QTest::newRow("rate") << "rate" << false << kRateTitle << rate
                          << "<CENTER><H3>If you like ArpelioLite-App,<br>please rate it in the App Store.<br>Thanks!</H3></CENTER>";
    QTest::newRow("rate small") << "rate" << true << kRateTitle << rate
                                << "<CENTER><H4>If you like ArpelioLite-App,<br>please rate it in the App Store.<br>Thanks!</H4></CENTER>";
    QTest::newRow("tell") << "tell" << false << "Share" << panel
                          << "<CENTER><H3>If you like ArpelioLite-App,<br>Share it with Your Friends.<br>Thanks!</H3></CENTER>";
    QTest::newRow("tell small") << "tell" << true << "Share" << panel
                                << "<CENTER><H4>If you like ArpelioLite-App,<br>Share it with Your Friends.<br>Thanks!</H4></CENTER>";
    QTest::newRow("join") << "join" << false << "Join Us" << panel << QString();
    QTest::newRow("join small") << "join" << true << "Join Us" << panel << QString();
}

void TestReminderDialogs::layout()
{
    QFETCH(QString, kind);
    QFETCH(bool, small);
    QFETCH(QString, title);
    QFETCH(QStringList, buttons);
    QFETCH(QString, message);
    App::instance()->setDesktopSizeOverride(small ? QSize(480, 479) : QSize(1280, 800));

    auto dialog = makeDialog(kind);
    dialog->show();
    // Waiting until the window is exposed lets the layout place the buttons before their positions
    // are read.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    QCOMPARE(dialog->objectName(), QStringLiteral("Dialog"));
    QCOMPARE(dialog->windowTitle(), title);
    const QList<QPushButton*> visible = answerButtons(dialog.get());
    QCOMPARE(texts(visible), buttons);
    // A row on a normal screen, a column on a small one.
    for (int i = 1; i < visible.size(); ++i) {
        if (small)
            QVERIFY(visible[i]->y() > visible[i - 1]->y() && visible[i]->x() == visible[0]->x());
        else
            QVERIFY(visible[i]->x() > visible[i - 1]->x() && visible[i]->y() == visible[0]->y());
    }

    auto* logo = dialog->findChild<QLabel*>(QStringLiteral("LogoLabel"));
    QVERIFY(logo && logo->isVisible());
    QCOMPARE(logo->size(), QSize(90, 90));
    QLabel* text = nullptr;
    // The message label is the last label whose text starts with <CENTER>. A dialog with no such
    // label fails the check below.
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text().startsWith(QLatin1String("<CENTER>")))
            text = label;
    }
    QVERIFY(text);
    // The join dialog still has the message label, but it must be hidden.
    QCOMPARE(text->isVisible(), !message.isEmpty());
    if (!message.isEmpty()) {
        QCOMPARE(text->text(), message);
        // The logo stands above the message on a small screen, beside it otherwise.
        const QRect logoRect(logo->mapTo(dialog.get(), QPoint()), logo->size());
        const QRect textRect(text->mapTo(dialog.get(), QPoint()), text->size());
        if (small)
            QVERIFY(logoRect.bottom() < textRect.top());
        else
            QVERIFY(logoRect.right() < textRect.left());
    }

    // Only the tell dialog contains a TellWidget, and only the join dialog a JoinWidget.
    QCOMPARE(dialog->findChild<QMWidgets::TellWidget*>() != nullptr, kind == QLatin1String("tell"));
    QCOMPARE(dialog->findChild<QMWidgets::JoinWidget*>() != nullptr, kind == QLatin1String("join"));
}

void TestReminderDialogs::answers_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("execResult");
    QTest::addColumn<int>("result");

    // exec() returns Accepted for any answer button and Rejected on escape. result() holds a code
    // of its own: 1 for rating now, 2 for Maybe Later, 3 for Never Ask Me Again, and 0 on escape.
    const int accepted = QDialog::Accepted;
    const int rejected = QDialog::Rejected;
    QTest::newRow("rate now") << "rate" << "Rate It Now" << accepted << 1;
    QTest::newRow("rate later") << "rate" << "Maybe Later" << accepted << 2;
    QTest::newRow("rate never") << "rate" << "Never Ask Me Again" << accepted << 3;
    QTest::newRow("rate escape") << "rate" << QString() << rejected << 0;
    QTest::newRow("tell later") << "tell" << "Maybe Later" << accepted << 2;
    QTest::newRow("tell never") << "tell" << "Never Ask Me Again" << accepted << 3;
    QTest::newRow("tell escape") << "tell" << QString() << rejected << 0;
    QTest::newRow("join later") << "join" << "Maybe Later" << accepted << 2;
    QTest::newRow("join never") << "join" << "Never Ask Me Again" << accepted << 3;
    QTest::newRow("join escape") << "join" << QString() << rejected << 0;
}

void TestReminderDialogs::answers()
{
    QFETCH(QString, kind);
    QFETCH(QString, button);
    QFETCH(int, execResult);
    QFETCH(int, result);

    auto dialog = makeDialog(kind);
    // A new dialog starts with result 0, so the value read after exec comes from the answer.
    QCOMPARE(dialog->result(), 0);
    // The answerer is armed before exec() because exec() blocks until the dialog closes. The
    // pointer from escape() is owned by the unique_ptr just like the directly constructed one.
    std::unique_ptr<ModalAnswerer> answerer(button.isNull() ? ModalAnswerer::escape() : new ModalAnswerer(button));
    QCOMPARE(dialog->exec(), execResult);
    QVERIFY2(answerer->answered(), qPrintable(answerer->error()));
    QCOMPARE(dialog->result(), result);
}

void TestReminderDialogs::focusGoesToMaybeLater_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("initialFocus");
    // Before showing, only the rate dialog has a focus widget, Rate It Now. The tell and join
    // dialogs have none.
    QTest::newRow("rate") << "rate" << "Rate It Now";
    QTest::newRow("tell") << "tell" << QString();
    QTest::newRow("join") << "join" << QString();
}

void TestReminderDialogs::focusGoesToMaybeLater()
{
    QFETCH(QString, kind);
    QFETCH(QString, initialFocus);

    auto dialog = makeDialog(kind);
    auto* focused = qobject_cast<QPushButton*>(dialog->focusWidget());
    QCOMPARE(focused ? plain(focused->text()) : QString(), initialFocus);

    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
    // Once the dialog is active and has received an explicit FocusIn, every kind must end with
    // focus on a visible Maybe Later button.
    QApplication::sendEvent(dialog.get(), &focusIn);

    focused = qobject_cast<QPushButton*>(dialog->focusWidget());
    QVERIFY(focused);
    QVERIFY(focused->isVisible());
    QCOMPARE(plain(focused->text()), QStringLiteral("Maybe Later"));
}

ARPELIO_TEST_MAIN(TestReminderDialogs)
#include "tst_ReminderDialogs.moc"
