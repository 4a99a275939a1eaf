/*
 * Checks RadioBox, which lets only one of its buttons be checked and keeps the checked one checked
 * when it is clicked again. It also checks UltraRadioBox, which opens a frameless popup window
 * listing its options as text buttons, hiding the current option from the list. ThreeOptions
 * builds a box with three single-coloured tool buttons, so rendering tells the options apart and
 * text buttons are found by their labels. The popup's opacity comes from a stored setting that the
 * opacity test writes or removes before building the box.
 */
#include "TestMain.h"

#include "QMWidgets/RadioBox.h"
#include "QMWidgets/UltraRadioBox.h"
#include "QMWidgets/UltraRadioBoxPopup.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

using QMWidgets::App;
using QMWidgets::RadioBox;
using QMWidgets::UltraRadioBox;
using QMWidgets::UltraRadioBoxPopup;

namespace {

// An option button painted in one colour, so its picture tells which it is.
QToolButton* option(const QColor& colour)
{
    // Auto-filled background plus the Button and Window palette roles make the button paint as one
    // colour. Its 40 by 30 size becomes the size of the box.
    auto* button = new QToolButton;
    button->resize(40, 30);
    button->setAutoFillBackground(true);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, colour);
    palette.setColor(QPalette::Window, colour);
    button->setPalette(palette);
    return button;
}

// The option buttons the popup lists right now, by their text buttons' texts.
QStringList listed(UltraRadioBox& box)
{
    QStringList texts;
    // findChildren searches recursively, so it reaches the text buttons inside the popup even
    // though the popup is a separate window. Sorting makes the result independent of creation
    // order.
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (!b->isHidden())
            texts << b->text();
    }
    texts.sort();
    return texts;
}

// The buttons are created by their default member initializers before the constructor body runs,
// so all three exist when addButton is called, even though box is declared first.
struct ThreeOptions
{
    ThreeOptions()
    {
        box.addButton(b1, QStringLiteral("One"));
        box.addButton(b2, QStringLiteral("Two"));
        box.addButton(b3, QStringLiteral("Three"));
    }
    UltraRadioBox box;
    QToolButton* b1 = option(Qt::red);
    QToolButton* b2 = option(Qt::green);
    QToolButton* b3 = option(Qt::blue);

    // The popup is a top-level window but still a QObject child of the box, so findChild locates
    // it.
    UltraRadioBoxPopup* popup() { return box.findChild<UltraRadioBoxPopup*>(); }
    QPushButton* textButton(const QString& text)
    {
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        for (QPushButton* b : buttons) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }
};

} // namespace

class TestRadioBox : public QObject
{
    Q_OBJECT

private slots:
    void radioBoxKeepsOneChecked();
    void popupListsTheOthers();
    void textButtonSelectsItsOption();
    void pressTogglesPopupWithStoredOpacity_data();
    void pressTogglesPopupWithStoredOpacity();
    void popupHidesOnDeactivation();
    void hoverPicture();
};

void TestRadioBox::radioBoxKeepsOneChecked()
{
    RadioBox box(QBoxLayout::TopToBottom);
    auto* a = new QPushButton(QStringLiteral("a"));
    auto* b = new QPushButton(QStringLiteral("b"));
    box.addButton(a);
    box.addButton(b);
    QVERIFY(a->isCheckable());
    // Each added button is made checkable and placed in the box's layout, which is built in the
    // direction given to the constructor.
    QCOMPARE(box.layout()->count(), 2);

    a->click();
    QVERIFY(a->isChecked());
    b->click();
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
    b->click(); // the checked button stays checked
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
    // Called without a sender, the slot changes nothing.
    box.slotButtonClicked();
    QVERIFY(b->isChecked());
}

// There is no current option until selectButton is called. Selecting in code must not emit
// buttonClicked. The selected option becomes checked and hidden, its text becomes the tooltip, and
// it drops out of the popup's list.
void TestRadioBox::popupListsTheOthers()
{
    ThreeOptions o;
    QCOMPARE(o.box.currentButton(), nullptr);
    QCOMPARE(o.box.size(), QSize(40, 30));
    QSignalSpy clicked(&o.box, &UltraRadioBox::buttonClicked);
    o.box.selectButton(o.b2);
    QCOMPARE(o.box.currentButton(), o.b2);
    QCOMPARE(o.box.toolTip(), QStringLiteral("Two"));
    QCOMPARE(listed(o.box), QStringList({QStringLiteral("One"), QStringLiteral("Three")}));
    QVERIFY(o.b2->isChecked());
    QVERIFY(o.b2->isHidden());
    QVERIFY(!o.b1->isHidden() && !o.b3->isHidden());
    QCOMPARE(clicked.count(), 0);

    // Hiding an option also removes its text button from the popup's list.
    o.box.setButtonVisible(o.b3, false);
    QCOMPARE(listed(o.box), QStringList({QStringLiteral("One")}));
    QVERIFY(o.b3->isHidden());
}

// Pressing the box opens the popup. Clicking a text button there must emit buttonClicked once,
// make that option current, close the popup, and put the previous option back into the list.
void TestRadioBox::textButtonSelectsItsOption()
{
    ThreeOptions o;
    o.box.selectButton(o.b2);
    QSignalSpy clicked(&o.box, &UltraRadioBox::buttonClicked);
    o.box.show();
    QTest::mouseClick(&o.box, Qt::LeftButton);
    QVERIFY(o.popup()->isVisible());
    o.textButton(QStringLiteral("Three"))->click();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(o.box.currentButton(), o.b3);
    QCOMPARE(o.box.toolTip(), QStringLiteral("Three"));
    QCOMPARE(listed(o.box), QStringList({QStringLiteral("One"), QStringLiteral("Two")}));
    QVERIFY(o.popup()->isHidden());
    QVERIFY(o.b3->isChecked() && !o.b2->isChecked());
}

void TestRadioBox::pressTogglesPopupWithStoredOpacity_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<double>("opacity");
    // Without a stored value the popup opacity is 0.95, and a stored 50 gives 0.8.
    QTest::newRow("default") << QVariant() << 0.95;
    QTest::newRow("50") << QVariant(50) << 0.8;
}

void TestRadioBox::pressTogglesPopupWithStoredOpacity()
{
    QFETCH(QVariant, stored);
    QFETCH(double, opacity);
    const QString key = QStringLiteral("TransparencyParameters/UltraRadioPopups");
    // An invalid value removes the key, so the default is used. The key is removed under the
    // application name and a slash, the same path used for cleanup at the end.
    if (stored.isValid())
        App::instance()->setValue(key, stored);
    else
        App::instance()->settings()->remove(QCoreApplication::applicationName() + QLatin1Char('/') + key);

    QWidget window;
    ThreeOptions o;
    o.box.setParent(&window);
    // Placing the box at (20, 30) inside a window makes mapToGlobal differ from the window origin.
    // The popup must open exactly under the box's bottom-left corner.
    o.box.move(20, 30);
    window.show();
    UltraRadioBoxPopup* popup = o.popup();
    QVERIFY(popup->isWindow());
    // The mask keeps only the two flags, so other window flags on the popup do not affect the
    // comparison.
    QCOMPARE(popup->windowFlags() & (Qt::Window | Qt::FramelessWindowHint), Qt::Window | Qt::FramelessWindowHint);
    QSignalSpy performed(&o.box, &UltraRadioBox::actionPerformed);

    QTest::mouseClick(&o.box, Qt::LeftButton);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->pos(), o.box.mapToGlobal(QPoint(0, o.box.height())));
    QVERIFY(qAbs(popup->windowOpacity() - opacity) < 0.01);
    QTest::mouseClick(&o.box, Qt::LeftButton);
    QVERIFY(popup->isHidden());
    // actionPerformed fires on each press, both the one that opens the popup and the one that
    // closes it.
    QCOMPARE(performed.count(), 2);
    App::instance()->settings()->remove(QCoreApplication::applicationName() + QLatin1Char('/') + key);
}

void TestRadioBox::popupHidesOnDeactivation()
{
    ThreeOptions o;
    o.box.show();
    QTest::mouseClick(&o.box, Qt::LeftButton);
    QVERIFY(o.popup()->isVisible());
    // Sending WindowDeactivate straight to the popup hides it, with no real change of the active
    // window needed.
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(o.popup(), &deactivate);
    QVERIFY(o.popup()->isHidden());
}

void TestRadioBox::hoverPicture()
{
    ThreeOptions o;
    o.box.show();
    // Renders the box into an image and samples the pixel at (5, 5) to read which picture it
    // shows.
    const auto shown = [&] {
        QImage image(o.box.size(), QImage::Format_RGB32);
        o.box.render(&image);
        return image.pixelColor(5, 5);
    };
    const QColor before = shown();
    // Nothing current yet: hovering keeps the picture.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&o.box, &enter);
    QCOMPARE(shown(), before);

    o.box.selectButton(o.b1);
    const QColor normal = shown();
    // Entering and then leaving must bring back the normal picture of the current option.
    QApplication::sendEvent(&o.box, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&o.box, &leave);
    QCOMPARE(shown(), normal);
    // The arrow in the bottom-right corner is white.
    QImage image(o.box.size(), QImage::Format_RGB32);
    o.box.render(&image);
    // For the 40 by 30 box the sampled arrow pixel is at (40 - 10 + 4, 30 - 8 + 1) = (34, 23).
    QCOMPARE(image.pixelColor(o.box.width() - 10 + 4, o.box.height() - 8 + 1), QColor(Qt::white));
}

ARPELIO_TEST_MAIN(TestRadioBox)
#include "tst_RadioBox.moc"
