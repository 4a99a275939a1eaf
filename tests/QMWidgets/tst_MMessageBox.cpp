/*
 * Checks MMessageBox's button set and order, exec() results, icons and static shorthands. A
 * ModalAnswerer is given the text of the button whose value exec() must return, or is built for
 * Escape. buttonTextsInRow() reads the buttons in their on-screen order, so each data row states
 * both which buttons appear and how they are ordered on normal and small screens. The shorthand
 * and repeat tests check that the answered button's value comes back rather than the default, and
 * that no box stays parented afterwards.
 */
#include "TestMain.h"
#include "ModalAnswerer.h"
#include "ScreenSize.h"

#include "QMWidgets/MMessageBox.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

using QMWidgets::MMessageBox;

namespace {

// Button texts in the order they stand: left to right, or top to bottom.
QStringList buttonTextsInRow(const MMessageBox& box, bool vertical)
{
    QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    // Small screens stack buttons vertically, so they are sorted by y there and by x otherwise.
    std::sort(buttons.begin(), buttons.end(), [vertical](QPushButton* a, QPushButton* b) {
        return vertical ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList texts;
    for (QPushButton* b : buttons)
        texts << b->text();
    return texts;
}

} // namespace

class TestMMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void buttonTable_data();
    void buttonTable();
    void escapeAndNoButtons();
    void iconByType_data();
    void iconByType();
    void shorthandsDeleteTheirBox();
    void shownAgainReturnsNewPress();
};

// Each row names the shown buttons, their expected on-screen order, the text to press and exec()'s
// expected result as a raw value. The texts follow a fixed order whatever order the flags are
// given in; for example, Yes|No reads "No", "Yes".
void TestMMessageBox::buttonTable_data()
{
    QTest::addColumn<bool>("small");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("result");

    const int yesNo = QMessageBox::Yes | QMessageBox::No;
    const int yesNoCancel = yesNo | QMessageBox::Cancel;
    const int all = QMessageBox::Ok | QMessageBox::Cancel | QMessageBox::No | QMessageBox::Yes | QMessageBox::Abort
        | QMessageBox::Retry | QMessageBox::Ignore | QMessageBox::YesToAll | QMessageBox::NoToAll;
    const QStringList allTexts = { "Ok", "Cancel", "No", "Yes", "Abort", "Retry", "Ignore", "YesAll", "NoAll" };

    // Every row is added once for a normal screen and once for a small one.
    for (bool small : { false, true }) {
        const char* screen = small ? "small" : "normal";
        QTest::addRow("%s: ok", screen) << small << int(QMessageBox::Ok) << QStringList { "Ok" } << "Ok" << 0x400;
        QTest::addRow("%s: yes|no, yes", screen) << small << yesNo << QStringList { "No", "Yes" } << "Yes" << 0x4000;
        QTest::addRow("%s: yes|no, no", screen) << small << yesNo << QStringList { "No", "Yes" } << "No" << 0x10000;
        QTest::addRow("%s: yes|no|cancel", screen)
            << small << yesNoCancel << QStringList { "Cancel", "No", "Yes" } << "Cancel" << 0x400000;
        QTest::addRow("%s: all, abort", screen) << small << all << allTexts << "Abort" << 0x40000;
        QTest::addRow("%s: all, retry", screen) << small << all << allTexts << "Retry" << 0x80000;
        QTest::addRow("%s: all, ignore", screen) << small << all << allTexts << "Ignore" << 0x100000;
        QTest::addRow("%s: all, yes all", screen) << small << all << allTexts << "YesAll" << 0x8000;
        QTest::addRow("%s: all, no all", screen) << small << all << allTexts << "NoAll" << 0x20000;
        // Save, Discard and Help produce no button, so only Ok appears and its value is returned.
        QTest::addRow("%s: others make no button", screen)
            << small << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Help | QMessageBox::Ok)
            << QStringList { "Ok" } << "Ok" << 0x400;
    }
}

void TestMMessageBox::buttonTable()
{
    QFETCH(bool, small);
    QFETCH(int, buttons);
    QFETCH(QStringList, texts);
    QFETCH(QString, press);
    QFETCH(int, result);

    // The screen helper is set from the row's small flag for the rest of the test.
    ArpelioTest::ScreenSize screen(small);
    MMessageBox box(2, QStringLiteral("Title"), QStringLiteral("Text"), QMessageBox::StandardButtons(buttons));
    QCOMPARE(box.objectName(), QStringLiteral("MessageBox"));
    QCOMPARE(box.windowTitle(), QStringLiteral("Title"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(buttonTextsInRow(box, small), texts);

    const QList<QPushButton*> found = box.findChildren<QPushButton*>();
    for (QPushButton* b : found) {
        QCOMPARE(b->objectName(), QStringLiteral("PushButton"));
        QVERIFY(b->isFlat());
        // Stacked on a small screen, side by side otherwise.
        if (b != found.first())
            QCOMPARE(b->x() == found.first()->x(), small);
    }
    // The box is hidden after the layout checks so that exec() can show it again as a modal
    // dialog.
    box.hide();

    ArpelioTest::ModalAnswerer answer(press);
    QCOMPARE(box.exec(), result);
    QVERIFY2(answer.answered(), qPrintable(answer.error()));
}

void TestMMessageBox::escapeAndNoButtons()
{
    QWidget parent;
    QScopedPointer<ArpelioTest::ModalAnswerer> escape(ArpelioTest::ModalAnswerer::escape());
    // A box with no buttons can still be closed with Escape, which yields 0, and the answerer sees
    // no buttons at all.
    QCOMPARE(MMessageBox::question(&parent, QString(), QStringLiteral("Nothing to press"), QMessageBox::NoButton), 0);
    QVERIFY(escape->answered());
    QVERIFY(escape->seenButtons().isEmpty());

    escape.reset(ArpelioTest::ModalAnswerer::escape());
    // Escape returns 0 even when a default button (No) is given, not the value of No or of any
    // other button.
    QCOMPARE(MMessageBox::warning(&parent, QString(), QStringLiteral("Sure?"), QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No),
             0);
    QVERIFY(escape->answered());
}

// Types 1 to 4 have a standard icon, and types outside that range, such as 0 and 5, have none.
void TestMMessageBox::iconByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hasIcon");
    QTest::newRow("information") << 1 << true;
    QTest::newRow("warning") << 2 << true;
    QTest::newRow("critical") << 3 << true;
    QTest::newRow("question") << 4 << true;
    QTest::newRow("zero") << 0 << false;
    QTest::newRow("five") << 5 << false;
}

void TestMMessageBox::iconByType()
{
    QFETCH(int, type);
    QFETCH(bool, hasIcon);
    const QPixmap icon = MMessageBox::standardIcon(type);
    QCOMPARE(!icon.isNull(), hasIcon);

    MMessageBox box(type, QString(), QStringLiteral("<b>Bold</b>"), QMessageBox::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 2);
    // The message label is the one that wraps words; the other label holds the icon.
    QLabel* text = labels.at(0)->wordWrap() ? labels.at(0) : labels.at(1);
    QLabel* iconLabel = text == labels.at(0) ? labels.at(1) : labels.at(0);
    // The icon label is the picture plus 5 pixels each way, or just 5x5 when there is no icon.
    QCOMPARE(iconLabel->size(), hasIcon ? icon.size() + QSize(5, 5) : QSize(5, 5));
    QVERIFY(iconLabel->x() < text->x());
    // AutoText keeps the markup string unchanged as the label's text.
    QCOMPARE(text->textFormat(), Qt::AutoText);
    QCOMPARE(text->text(), QStringLiteral("<b>Bold</b>"));
    QVERIFY(box.width() >= 300 && box.height() >= 200);
}

void TestMMessageBox::shorthandsDeleteTheirBox()
{
    using Shorthand = int (*)(QWidget*, const QString&, const QString&, QMessageBox::StandardButtons,
                              QMessageBox::StandardButton);
    const QList<QPair<Shorthand, QString>> statics = {
        { &MMessageBox::information, QStringLiteral("information") },
        { &MMessageBox::warning, QStringLiteral("warning") },
        { &MMessageBox::critical, QStringLiteral("critical") },
        { &MMessageBox::question, QStringLiteral("question") },
    };
    QWidget parent;
    for (const auto& entry : statics) {
        ArpelioTest::ModalAnswerer answer(QStringLiteral("Retry"));
        const int result = entry.first(&parent, entry.second, QStringLiteral("Again?"),
                                       QMessageBox::Retry | QMessageBox::Abort, QMessageBox::Abort);
        // The pressed Retry is returned rather than the Abort default.
        QCOMPARE(result, int(QMessageBox::Retry));
        QCOMPARE(answer.seenTitle(), entry.second);
        // No MMessageBox remains a child of the parent once the shorthand returns.
        QVERIFY(parent.findChildren<MMessageBox*>().isEmpty());
    }
}

void TestMMessageBox::shownAgainReturnsNewPress()
{
    // The same box is run twice, and each exec() must return that run's press rather than the
    // earlier one.
    MMessageBox box(1, QString(), QStringLiteral("Twice"), QMessageBox::Yes | QMessageBox::No);
    {
        // The inner scope ends the first answerer before the second one is created.
        ArpelioTest::ModalAnswerer answer(QStringLiteral("Yes"));
        QCOMPARE(box.exec(), int(QMessageBox::Yes));
    }
    ArpelioTest::ModalAnswerer answer(QStringLiteral("No"));
    QCOMPARE(box.exec(), int(QMessageBox::No));
}

ARPELIO_TEST_MAIN(TestMMessageBox)
#include "tst_MMessageBox.moc"
