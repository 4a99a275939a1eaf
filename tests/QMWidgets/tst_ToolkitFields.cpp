/*
 * Tests four toolkit widgets. EmailEdit enables its two send buttons only for addresses of a
 * certain shape and passes its text in its send signals. CheckButton emits on and off signals when
 * its checked state changes. AniSwitch has fixed handle sizes, animated state changes and a setup
 * that takes effect only once. SearchFilter has a clear button, clears on Escape and paints a hint
 * and an icon. AniSwitch moves its handle asynchronously, so handle positions are awaited with
 * QTRY_COMPARE while state and signal counts are checked directly. SearchFilter painting is
 * checked by sampling a grabbed image for pixels near white or amber.
 */
#include "TestMain.h"

#include "QMWidgets/AniSwitch.h"
#include "QMWidgets/CheckButton.h"
#include "QMWidgets/EmailEdit.h"
#include "QMWidgets/SearchFilter.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

using QMWidgets::AniSwitch;
using QMWidgets::CheckButton;
using QMWidgets::EmailEdit;
using QMWidgets::SearchFilter;

namespace {

// A switch of the given size, set up, its machine started.
AniSwitch* makeSwitch(QWidget* parent, const QSize& size, bool withIcon, bool on)
{
    auto* s = new AniSwitch(parent);
    s->resize(size);
    // The size is applied before setup. switchSecondSetupIgnored shows that a resize followed by a
    // second setup changes nothing.
    s->setup(withIcon, on);
    return s;
}

QPushButton* area(const AniSwitch& s, const char* name)
{
    // The on and off areas are push buttons found by objectName, or nullptr when missing.
    return s.findChild<QPushButton*>(QLatin1String(name));
}

// Both edges of the rectangle are included, since QRect's right() and bottom() are inclusive.
// Returns on the first pixel whose red, green and blue each lie within tolerance of c; alpha is
// ignored.
bool hasColourNear(const QImage& image, const QRect& r, const QColor& c, int tolerance)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (qAbs(p.red() - c.red()) <= tolerance && qAbs(p.green() - c.green()) <= tolerance
                && qAbs(p.blue() - c.blue()) <= tolerance)
                return true;
        }
    return false;
}

} // namespace

class TestToolkitFields : public QObject
{
    Q_OBJECT

private slots:
    void emailButtons_data();
    void emailButtons();
    void emailTypedLetterByLetter();
    void emailSetTextSameText();
    void emailSignals();
    void checkButtonReportsChanges();
    void switchSizes_data();
    void switchSizes();
    void switchSecondSetupIgnored();
    void switchStartsOn();
    void switchHandleClick();
    void switchAreasInverted();
    void switchSilentWithCurrentState();
    void switchBeforeSetup();
    void searchClearButton();
    void searchEscapeInWindow();
    void searchHintAndIcon();
};

void TestToolkitFields::emailButtons_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    // These rows fix the validation: one letter or five letters after the last dot fail, two to
    // four letters pass, a dotted-number host passes, and any blank or a missing @ fails.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("one letter after the dot") << "a@b.c" << false;
    QTest::newRow("two letters") << "a@b.co" << true;
    QTest::newRow("four letters") << "first.last@mail.info" << true;
    QTest::newRow("five letters") << "a@b.infos" << false;
    QTest::newRow("digits") << "me@10.0.0.1" << true;
    QTest::newRow("trailing blank") << "a@b.co " << false;
    QTest::newRow("no at") << "ab.co" << false;
    QTest::newRow("blank inside") << "a b@c.de" << false;
}

void TestToolkitFields::emailButtons()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    EmailEdit e;
    // Invalid text is kept as set, and both buttons always share one enabled state.
    e.setText(text);
    QCOMPARE(e.text(), text);
    QCOMPARE(e.emailButton()->isEnabled(), enabled);
    QCOMPARE(e.eCardButton()->isEnabled(), enabled);
}

void TestToolkitFields::emailTypedLetterByLetter()
{
    EmailEdit e;
    QCOMPARE(e.eCardButton()->objectName(), QStringLiteral("CardEditButton"));
    QCOMPARE(e.emailButton()->toolTip(), QStringLiteral("Send an email"));
    QCOMPARE(e.emailButton()->size(), QSize(24, 24));
    QSignalSpy changes(&e, &EmailEdit::textChanged);
    const QString address = QStringLiteral("ann@host.org");
    QString firstValid;
    for (const QChar c : address) {
        QTest::keyClick(e.lineEdit(), c.toLatin1());
        if (firstValid.isEmpty() && e.emailButton()->isEnabled())
            firstValid = e.text();
    }
    QCOMPARE(firstValid, QStringLiteral("ann@host.or"));
    // One textChanged is emitted per typed character, 12 in all.
    QCOMPARE(changes.count(), address.size());
    QTest::keyClick(e.lineEdit(), ' ');
    QVERIFY(!e.emailButton()->isEnabled());
}

void TestToolkitFields::emailSetTextSameText()
{
    EmailEdit e;
    e.setText(QStringLiteral("a@b.co"));
    // The buttons are disabled by hand to see whether setting the same text checks them again.
    e.emailButton()->setEnabled(false);
    e.eCardButton()->setEnabled(false);
    QSignalSpy changes(&e, &EmailEdit::textChanged);
    // Setting the same text emits no textChanged but still enables both buttons again, so
    // validation runs even without a change.
    e.setText(QStringLiteral("a@b.co"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(e.emailButton()->isEnabled());
    QVERIFY(e.eCardButton()->isEnabled());
    e.setText(QStringLiteral("a@b.de"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("a@b.de"));
}

void TestToolkitFields::emailSignals()
{
    EmailEdit e;
    e.setText(QStringLiteral("x@y.com"));
    QSignalSpy mails(&e, &EmailEdit::sendEmail);
    QSignalSpy cards(&e, &EmailEdit::sendECard);
    // Each button emits only its own signal, once, carrying the current text.
    e.emailButton()->click();
    e.eCardButton()->click();
    QCOMPARE(mails.count(), 1);
    QCOMPARE(mails.at(0).at(0).toString(), QStringLiteral("x@y.com"));
    QCOMPARE(cards.count(), 1);
    QCOMPARE(cards.at(0).at(0).toString(), QStringLiteral("x@y.com"));
}

void TestToolkitFields::checkButtonReportsChanges()
{
    CheckButton b;
    QVERIFY(b.isCheckable());
    QVERIFY(!b.isChecked());
    QSignalSpy on(&b, &CheckButton::onClicked);
    QSignalSpy off(&b, &CheckButton::offClicked);
    // The click turns the button on and emits onClicked. Setting true again changes nothing and
    // emits nothing, while setting false emits offClicked. So the signals follow changes of the
    // checked state, not just clicks.
    b.click();
    b.setChecked(true); // no change: nothing
    b.setChecked(false);
    QCOMPARE(on.count(), 1);
    QCOMPARE(off.count(), 1);
}

void TestToolkitFields::switchSizes_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QSize>("handle");
    // On a switch 100 wide, the handle is 40 wide with an icon and 50 without. The icon is 20×20
    // either way, and it is hidden when not wanted.
    QTest::newRow("with icon") << true << QSize(40, 20);
    QTest::newRow("without icon") << false << QSize(50, 20);
}

void TestToolkitFields::switchSizes()
{
    QFETCH(bool, withIcon);
    QFETCH(QSize, handle);
    QWidget window;
    AniSwitch* s = makeSwitch(&window, QSize(100, 20), withIcon, false);
    window.show();
    QCOMPARE(s->handle()->size(), handle);
    QCOMPARE(s->icon()->size(), QSize(20, 20));
    QCOMPARE(s->icon()->isVisibleTo(s), withIcon);
    QCOMPARE(s->handle()->objectName(), QStringLiteral("AniSwitchHandler"));
    QCOMPARE(s->icon()->objectName(), QStringLiteral("AniSwitchIcon"));
    QVERIFY(area(*s, "AniSwitchOnArea") && area(*s, "AniSwitchOffArea"));
}

void TestToolkitFields::switchSecondSetupIgnored()
{
    QWidget window;
    AniSwitch* s = makeSwitch(&window, QSize(100, 20), true, false);
    QPushButton* handle = s->handle();
    // After the first setup, a later resize and setup keep the same handle at 40×20, exactly one
    // CheckButton child, and the off state.
    s->resize(300, 40);
    s->setup(false, true);
    QCOMPARE(s->handle(), handle);
    QCOMPARE(handle->size(), QSize(40, 20));
    QCOMPARE(s->findChildren<CheckButton*>().size(), 1);
    QVERIFY(!s->isOn());
}

void TestToolkitFields::switchStartsOn()
{
    QWidget window;
    auto* s = new AniSwitch(&window);
    s->resize(100, 20);
    // The spy is attached before setup so that it catches the single toggled(true), which arrives
    // asynchronously when the switch starts on.
    QSignalSpy toggled(s, &AniSwitch::toggled);
    s->setup(true, true);
    QTRY_COMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QVERIFY(s->isOn());
    // With an icon, on puts the handle at x=40 and off at x=0.
    QCOMPARE(s->handle()->pos(), QPoint(40, 0));
}

void TestToolkitFields::switchHandleClick()
{
    QWidget window;
    AniSwitch* s = makeSwitch(&window, QSize(100, 20), true, false);
    window.show();
    // The zero wait lets queued start-up events run before the first click.
    QTest::qWait(0);
    QSignalSpy toggled(s, &AniSwitch::toggled);
    s->handle()->click();
    QTRY_COMPARE(s->handle()->pos(), QPoint(40, 0));
    QVERIFY(s->isOn());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    s->handle()->click();
    QTRY_COMPARE(s->handle()->pos(), QPoint(0, 0));
    QVERIFY(!s->isOn());
    QCOMPARE(toggled.count(), 2);
}

void TestToolkitFields::switchAreasInverted()
{
    QWidget window;
    AniSwitch* s = makeSwitch(&window, QSize(100, 20), false, false);
    window.show();
    QSignalSpy toggled(s, &AniSwitch::toggled);
    // Off: the handle covers the on area; the off area shows and switches on.
    area(*s, "AniSwitchOffArea")->click();
    // The state changes at once on the click; only the handle is animated. Without an icon the on
    // position is x=50.
    QVERIFY(s->isOn());
    QTRY_COMPARE(s->handle()->pos(), QPoint(50, 0));
    area(*s, "AniSwitchOnArea")->click();
    QVERIFY(!s->isOn());
    QTRY_COMPARE(s->handle()->pos(), QPoint(0, 0));
    QCOMPARE(toggled.count(), 2);
}

void TestToolkitFields::switchSilentWithCurrentState()
{
    QWidget window;
    AniSwitch* s = makeSwitch(&window, QSize(100, 20), true, false);
    // Set on before the machine has started: it starts in the on state
    // instead of setting off again.
    QSignalSpy first(s, &AniSwitch::toggled);
    s->setOn(true);
    QTRY_COMPARE(s->handle()->pos(), QPoint(40, 0));
    // The short wait gives a second toggled a chance to arrive, and the count must still be 1.
    QTest::qWait(10);
    QCOMPARE(first.count(), 1);
    QVERIFY(s->isOn());
    QSignalSpy toggled(s, &AniSwitch::toggled);
    // setOn(true) and slotSetOn while already on emit nothing and leave the handle in place.
    // slotSetOff emits at once, before the handle has moved.
    s->setOn(true);
    s->slotSetOn();
    QTest::qWait(50);
    QCOMPARE(toggled.count(), 0);
    QCOMPARE(s->handle()->pos(), QPoint(40, 0));
    s->slotSetOff();
    QCOMPARE(toggled.count(), 1);
    QTRY_COMPARE(s->handle()->pos(), QPoint(0, 0));
}

void TestToolkitFields::switchBeforeSetup()
{
    AniSwitch s;
    s.setOn(true); // nothing to switch yet
    QVERIFY(!s.isOn());
}

void TestToolkitFields::searchClearButton()
{
    QWidget window;
    auto* field = new SearchFilter(&window);
    QCOMPARE(field->objectName(), QStringLiteral("SearchFilter"));
    // The clear button is a fixed 16×16.
    QCOMPARE(field->clearButton()->size(), QSize(16, 16));
    // Not shown yet, so never "visible": the button is judged by being hidden.
    QVERIFY(field->clearButton()->isHidden());
    // The button shows for any non-empty text and hides as soon as the text is empty again.
    QTest::keyClick(field, 'a');
    QVERIFY(!field->clearButton()->isHidden());
    QTest::keyClick(field, 'b');
    QVERIFY(!field->clearButton()->isHidden());
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(field->clearButton()->isHidden());
    field->setText(QStringLiteral("abc"));
    // Clicking clear empties the text and hides the button.
    field->clearButton()->click();
    QVERIFY(field->text().isEmpty());
    QVERIFY(field->clearButton()->isHidden());
}

void TestToolkitFields::searchEscapeInWindow()
{
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* field = new SearchFilter;
    auto* other = new QLineEdit;
    box->addWidget(field);
    box->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    field->setText(QStringLiteral("chord"));
    other->setFocus();
    // Escape pressed in another widget of the same window still clears the filter, so the filter
    // does not need focus to react.
    QTest::keyClick(other, Qt::Key_Escape);
    QVERIFY(field->text().isEmpty());
    QVERIFY(field->clearButton()->isHidden());
}

void TestToolkitFields::searchHintAndIcon()
{
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* field = new SearchFilter;
    field->setFixedSize(200, 24);
    // The ground stays dark so that the white hint shows.
    field->setStyleSheet(QStringLiteral("QLineEdit { background: black; border: none; }"));
    auto* other = new QLineEdit;
    box->addWidget(field);
    box->addWidget(other);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // The hint area is near the left edge. The icon area covers the rightmost 24 pixels of the
    // 200-pixel field, x 176 to 199.
    const QRect hint(5, 0, 60, 24);
    const QRect icon(176, 0, 24, 24);
    const QColor amber(242, 169, 59);

    other->setFocus();
    QImage unfocused = field->grab().toImage();
    QVERIFY(hasColourNear(unfocused, hint, Qt::white, 30));
    QVERIFY(hasColourNear(unfocused, icon, amber, 40));
    // The band between 100 and 169 must contain no amber, so amber appears only in the icon area.
    QVERIFY(!hasColourNear(unfocused, QRect(100, 0, 70, 24), amber, 40));

    field->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QImage focused = field->grab().toImage();
    // When focused and empty, the hint disappears but the icon stays.
    QVERIFY(!hasColourNear(focused, hint, Qt::white, 30));
    QVERIFY(hasColourNear(focused, icon, amber, 40));

    field->setText(QStringLiteral("x"));
    // Any text hides the icon.
    QVERIFY(!hasColourNear(field->grab().toImage(), icon, amber, 40));
}

ARPELIO_TEST_MAIN(TestToolkitFields)
#include "tst_ToolkitFields.moc"
