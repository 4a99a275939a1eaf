/*
 * Checks the instrument chooser dialog: seven flat, checkable 64 by 64 item buttons, each with a
 * centred caption, plus a flat Cancel button. Clicking an item emits itemChanged with that
 * button's object name, accepts and hides the dialog and moves the check there. Cancel, Escape and
 * closing all reject it, emit nothing and keep the earlier check. The two helpers find buttons by
 * object name, in the order kItems gives.
 */
#include "TestMain.h"

#include "ItemsPanel.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Object names of the item buttons in the order the panel is expected to read; checkedItem walks
// this order.
const QStringList kItems{QStringLiteral("BanjoItem"), QStringLiteral("BalalaikaItem"), QStringLiteral("PianoItem"),
                         QStringLiteral("UkuleleItem"), QStringLiteral("GuitarItem"), QStringLiteral("BassItem"),
                         QStringLiteral("MandolinItem")};

// Returns nullptr when the panel has no child of that name.
QPushButton* item(const ItemsPanel& panel, const QString& name)
{
    return panel.findChild<QPushButton*>(name);
}

// Returns the first checked item in kItems order, or an empty string when none is checked.
QString checkedItem(const ItemsPanel& panel)
{
    for (const QString& name : kItems) {
        if (item(panel, name)->isChecked())
            return name;
    }
    return QString();
}

} // namespace

class TestItemsPanel : public QObject
{
    Q_OBJECT

private slots:
    void itemsInReadingOrder();
    void clickEmitsAndCloses_data();
    void clickEmitsAndCloses();
    void closingWithoutChoiceKeepsTheCheck_data();
    void closingWithoutChoiceKeepsTheCheck();
    void rowsLaidOut();
};

void TestItemsPanel::itemsInReadingOrder()
{
    ItemsPanel panel;
    QCOMPARE(panel.objectName(), QStringLiteral("ItemsPanelDlg"));
    QVERIFY(panel.windowTitle().isEmpty());
    // The comparison below relies on findChildren returning the captions in object-tree order, so
    // it also checks that they were added in reading order.
    const QList<QLabel*> captions = panel.findChildren<QLabel*>(QStringLiteral("SimpleText"));
    QStringList texts;
    for (QLabel* caption : captions) {
        texts.append(caption->text());
        QCOMPARE(caption->alignment(), Qt::AlignCenter);
    }
    QCOMPARE(texts, (QStringList{"Banjo", "Balalaika", "Piano", "Ukulele", "Guitar", "Bass", "Mandolin"}));
    for (const QString& name : kItems) {
        QPushButton* button = item(panel, name);
        QVERIFY2(button, qPrintable(name));
        QVERIFY(button->isFlat() && button->isCheckable());
        // Equal minimum and maximum pin each button at 64 by 64, whatever room the layout offers.
        QCOMPARE(button->minimumSize(), QSize(64, 64));
        QCOMPARE(button->maximumSize(), QSize(64, 64));
        QVERIFY(button->text().isEmpty() && button->icon().isNull());
    }
    // A fresh panel starts with Banjo checked.
    QCOMPARE(checkedItem(panel), QStringLiteral("BanjoItem"));
    QPushButton* cancel = panel.findChild<QPushButton*>(QStringLiteral("PushButton"));
    QVERIFY(cancel && cancel->isFlat());
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

void TestItemsPanel::clickEmitsAndCloses_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("another item") << "GuitarItem";
    // Clicking the item that is already checked still emits and accepts.
    QTest::newRow("the checked item again") << "BanjoItem";
    QTest::newRow("the last row") << "MandolinItem";
}

void TestItemsPanel::clickEmitsAndCloses()
{
    QFETCH(QString, name);
    ItemsPanel panel;
    QSignalSpy changed(&panel, &ItemsPanel::itemChanged);
    panel.show();
    QTest::mouseClick(item(panel, name), Qt::LeftButton);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), name);
    QVERIFY(!panel.isVisible());
    QCOMPARE(panel.result(), int(QDialog::Accepted));
    QCOMPARE(checkedItem(panel), name);
}

void TestItemsPanel::closingWithoutChoiceKeepsTheCheck_data()
{
    QTest::addColumn<int>("way");
    // Three ways to close without choosing: 0 clicks Cancel, 1 presses Escape, 2 calls close().
    QTest::newRow("Cancel") << 0;
    QTest::newRow("Escape") << 1;
    QTest::newRow("close button") << 2;
}

void TestItemsPanel::closingWithoutChoiceKeepsTheCheck()
{
    QFETCH(int, way);
    ItemsPanel panel;
    // click() works on the hidden panel and makes Piano the checked item; the spy is made only
    // afterwards, so this click's signal is not counted.
    item(panel, QStringLiteral("PianoItem"))->click();
    QSignalSpy changed(&panel, &ItemsPanel::itemChanged);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    if (way == 0)
        QTest::mouseClick(panel.findChild<QPushButton*>(QStringLiteral("PushButton")), Qt::LeftButton);
    else if (way == 1)
        QTest::keyClick(&panel, Qt::Key_Escape);
    else
        panel.close();
    QVERIFY(!panel.isVisible());
    // QDialog treats closing a visible dialog as a rejection, so all three ways must give
    // Rejected.
    QCOMPARE(panel.result(), int(QDialog::Rejected));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(checkedItem(panel), QStringLiteral("PianoItem"));
}

void TestItemsPanel::rowsLaidOut()
{
    ItemsPanel panel;
    panel.resize(400, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    const QRect banjo = item(panel, QStringLiteral("BanjoItem"))->geometry();
    const QRect ukulele = item(panel, QStringLiteral("UkuleleItem"))->geometry();
    const QRect mandolin = item(panel, QStringLiteral("MandolinItem"))->geometry();
    // Rows 1 and 2 begin at the left margin; row 3 has free space on both sides.
    QCOMPARE(banjo.left(), ukulele.left());
    // 8 leaves room for the layout's margin.
    QVERIFY(banjo.left() <= 8);
    QVERIFY(ukulele.top() > banjo.bottom() && mandolin.top() > ukulele.bottom());
    // The cell is the button with its caption under it.
    QRect cell = mandolin;
    // Joins the button with its caption, so a caption wider than the button widens the cell.
    for (QLabel* caption : panel.findChildren<QLabel*>(QStringLiteral("SimpleText"))) {
        if (caption->text() == QLatin1String("Mandolin"))
            cell |= caption->geometry();
    }
    // QRect::right() is left + width - 1, hence the extra 1: with the panel 400 wide and the cell
    // ending at 230, rightSpace is 169.
    const int leftSpace = cell.left(), rightSpace = panel.width() - 1 - cell.right();
    QVERIFY(leftSpace > 60 && rightSpace > 60);
    // The two gaps may differ by at most 6 px; the message shows both.
    QVERIFY2(qAbs(leftSpace - rightSpace) <= 6, qPrintable(QStringLiteral("%1 %2").arg(leftSpace).arg(rightSpace)));
}

ARPELIO_TEST_MAIN(TestItemsPanel)
#include "tst_ItemsPanel.moc"
