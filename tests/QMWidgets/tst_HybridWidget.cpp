/*
 * Tests HybridWidget's switch between a normal top-level window and virtual-resolution mode, where
 * it is placed inside a container of the chosen size and shown through a VirtualResolutionWidget.
 * They also cover the non-modal settings dialog that drives that switch, the preset slider of
 * ResolutionSetupWidget, and the sizing slots of VirtualResolutionWidget. Most cases build a
 * Window first, so the hybrid widget starts shown at a known geometry that leaving virtual mode
 * can be checked against.
 */
#include "TestMain.h"

#include "QMWidgets/HybridWidget.h"
#include "QMWidgets/ResolutionSetupWidget.h"
#include "QMWidgets/VirtualResolutionDialog.h"
#include "QMWidgets/VirtualResolutionWidget.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

using QMWidgets::HybridWidget;
using QMWidgets::ResolutionSetupWidget;
using QMWidgets::VirtualResolutionDialog;
using QMWidgets::VirtualResolutionWidget;

namespace {

// Returns the first group whose title matches exactly, or nullptr, so callers check the result
// before using it.
ResolutionSetupWidget* group(QWidget* dialog, const QString& title)
{
    const QList<ResolutionSetupWidget*> groups = dialog->findChildren<ResolutionSetupWidget*>();
    for (ResolutionSetupWidget* g : groups) {
        if (g->title() == title)
            return g;
    }
    return nullptr;
}

// Expects at least two spin boxes and reads the first as width and the second as height, in the
// order findChildren returns them.
QSize boxes(ResolutionSetupWidget* g)
{
    const QList<QSpinBox*> spins = g->findChildren<QSpinBox*>();
    return QSize(spins.at(0)->value(), spins.at(1)->value());
}

QPushButton* button(QWidget* dialog, const QString& text)
{
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    for (QPushButton* b : buttons) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal is
// emitted by hand to reach the dialog's handler.
void chooseMode(VirtualResolutionDialog* dialog, int index)
{
    auto* modes = dialog->findChild<QComboBox*>();
    modes->setCurrentIndex(index);
    emit modes->activated(index);
}

// A normal window with one content widget, shown at a known place and size.
struct Window
{
    Window()
    {
        hybrid = new HybridWidget;
        hybrid->addWidget(new QLabel(QStringLiteral("content")));
        hybrid->setGeometry(120, 90, 400, 300);
        hybrid->show();
    }
    ~Window() { delete hybrid; }
    HybridWidget* hybrid = nullptr;
};

} // namespace

class TestHybridWidget : public QObject
{
    Q_OBJECT

private slots:
    void enterAndLeaveVirtualResolution();
    void setSizeOnlyInVirtualResolution();
    void fullScreenGoesToTheModesWindow();
    void titleInBothModes();
    void destroyedInVirtualResolution();
    void dialogPresetsAndSlider();
    void dialogApplyAndOk();
    void groupWithoutPresetsIgnoresItsSlider();
    void resolutionWidgetSizes();
};

void TestHybridWidget::enterAndLeaveVirtualResolution()
{
    Window w;
    VirtualResolutionWidget* scaled = w.hybrid->virtualResolutionWidget();
    QVERIFY(scaled->isHidden());
    w.hybrid->slotSetVirtualResolutionMode(true);
    QVERIFY(w.hybrid->isVirtualResolutionMode());
    QVERIFY(!w.hybrid->isWindow());
    QVERIFY(scaled->isVisible());
    QVERIFY(w.hybrid->isVisible());
    // Entering with no size set gives a 1280 x 800 virtual resolution, and the container that now
    // parents the widget has the same size.
    QCOMPARE(w.hybrid->geometry(), QRect(0, 0, 1280, 800));
    QCOMPARE(w.hybrid->parentWidget()->size(), QSize(1280, 800));
    QCOMPARE(scaled->virtualSize(), QSize(1280, 800));

    // Entering again changes nothing.
    w.hybrid->slotSetVirtualResolutionMode(true);
    QCOMPARE(w.hybrid->geometry(), QRect(0, 0, 1280, 800));

    w.hybrid->slotSetVirtualResolutionMode(false);
    QVERIFY(!w.hybrid->isVirtualResolutionMode());
    QVERIFY(w.hybrid->isWindow());
    QVERIFY(w.hybrid->isVisible());
    QVERIFY(scaled->isHidden());
    // Leaving moves the window to (50, 50) rather than back to its starting (120, 90), but keeps
    // its 400 x 300 size.
    QCOMPARE(w.hybrid->pos(), QPoint(50, 50));
    QCOMPARE(w.hybrid->size(), QSize(400, 300));
}

void TestHybridWidget::setSizeOnlyInVirtualResolution()
{
    Window w;
    // Outside virtual mode slotSetSize leaves the window alone and does not set a virtual size,
    // which stays invalid.
    w.hybrid->slotSetSize(QSize(640, 480));
    QCOMPARE(w.hybrid->size(), QSize(400, 300));
    QVERIFY(!w.hybrid->virtualResolutionWidget()->virtualSize().isValid());

    w.hybrid->slotSetVirtualResolutionMode(true);
    w.hybrid->slotSetSize(QSize(640, 480));
    QCOMPARE(w.hybrid->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(w.hybrid->virtualResolutionWidget()->virtualSize(), QSize(640, 480));
}

void TestHybridWidget::fullScreenGoesToTheModesWindow()
{
    Window w;
    w.hybrid->slotShowFullScreenMode(true);
    QVERIFY(w.hybrid->isFullScreen());
    w.hybrid->slotShowFullScreenMode(false);
    QVERIFY(!w.hybrid->isFullScreen());

    w.hybrid->slotSetVirtualResolutionMode(true);
    // In virtual mode full screen applies to the scaling widget, not to the hybrid widget, which
    // is now a child.
    w.hybrid->slotShowFullScreenMode(true);
    QVERIFY(w.hybrid->virtualResolutionWidget()->isFullScreen());
    w.hybrid->slotSetVirtualResolutionMode(false);
    // Not carried over to the normal window.
    QVERIFY(!w.hybrid->isFullScreen());
}

void TestHybridWidget::titleInBothModes()
{
    Window w;
    w.hybrid->setTitle(QStringLiteral("Board"));
    QCOMPARE(w.hybrid->windowTitle(), QStringLiteral("Board"));
    QCOMPARE(w.hybrid->virtualResolutionWidget()->windowTitle(), QStringLiteral("Board"));
}

void TestHybridWidget::destroyedInVirtualResolution()
{
    auto* hybrid = new HybridWidget;
    hybrid->show();
    hybrid->slotShowSettingsDialog();
    // The scaled widget, the container and the dialog must all be destroyed along with the hybrid
    // widget.
    QPointer<VirtualResolutionWidget> scaled = hybrid->virtualResolutionWidget();
    QPointer<QWidget> container = hybrid->parentWidget();
    QPointer<VirtualResolutionDialog> dialog = hybrid->settingsDialog();
    hybrid->slotSetVirtualResolutionMode(true);
    // Read again because entering virtual mode gives the widget a new parent.
    container = hybrid->parentWidget();
    QVERIFY(container);
    delete hybrid; // must not delete itself a second time through its container
    QVERIFY(!scaled);
    QVERIFY(!container);
    QVERIFY(!dialog);
}

void TestHybridWidget::dialogPresetsAndSlider()
{
    VirtualResolutionDialog dialog;
    ResolutionSetupWidget* resolution = group(&dialog, QStringLiteral("Virtual Resolution"));
    ResolutionSetupWidget* window = group(&dialog, QStringLiteral("Window Size"));
    QVERIFY(resolution && window);
    QVERIFY(window->isHidden());
    auto* slider = resolution->findChild<QSlider*>();
    QCOMPARE(slider->minimum(), 0);
    // Fourteen slider positions, one for each entry in the expected list below.
    QCOMPARE(slider->maximum(), 13);
    QCOMPARE(boxes(resolution), QSize(1024, 768));
    QCOMPARE(dialog.virtualResolution(), QSize(1024, 768));
    auto* modes = dialog.findChild<QComboBox*>();
    QCOMPARE(modes->itemText(0), QStringLiteral("Virtual Resolution Mode"));
    QCOMPARE(modes->itemText(1), QStringLiteral("Normal Model"));
    QCOMPARE(dialog.mode(), VirtualResolutionDialog::VirtualResolutionMode);
    auto* logo = dialog.findChildren<QLabel*>().value(0);
    QVERIFY(logo && !logo->pixmap(Qt::ReturnByValue).isNull());

    QSignalSpy changed(&dialog, &VirtualResolutionDialog::virtualResolutionChanged);
    const QList<QSize> expected = {{1024, 768}, {1152, 864}, {1280, 800}, {1280, 1024}, {1440, 900}, {1600, 1200},
        {1680, 1050}, {1920, 1200}, {1980, 1250}, {2048, 1536}, {2650, 1600}, {3840, 2400}, {4096, 3072},
        {5300, 3200}};
    // Position 5 is the sixth preset, 1600 x 1200, and moving the slider emits
    // virtualResolutionChanged once with it.
    slider->setValue(5);
    QCOMPARE(boxes(resolution), QSize(1600, 1200));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toSize(), QSize(1600, 1200));
    for (int i = 0; i < expected.size(); ++i) {
        slider->setValue(i);
        QCOMPARE(boxes(resolution), expected.at(i));
    }

    chooseMode(&dialog, 1);
    QCOMPARE(dialog.mode(), VirtualResolutionDialog::NormalMode);
    QVERIFY(!resolution->isEnabled());
    chooseMode(&dialog, 0);
    QVERIFY(resolution->isEnabled());
}

void TestHybridWidget::dialogApplyAndOk()
{
    Window w;
    w.hybrid->slotShowSettingsDialog();
    VirtualResolutionDialog* dialog = w.hybrid->settingsDialog();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    ResolutionSetupWidget* resolution = group(dialog, QStringLiteral("Virtual Resolution"));
    // Puts 1600 x 1200 in the boxes before Ok, so the later Apply shows whether Ok applied
    // anything.
    resolution->findChild<QSlider*>()->setValue(5);
    QSignalSpy apply(dialog, &VirtualResolutionDialog::changeVirtualResolution);
    QSignalSpy settings(dialog, &VirtualResolutionDialog::changeSettings);

    // Ok closes without applying.
    button(dialog, QStringLiteral("&Ok"))->click();
    QVERIFY(dialog->isHidden());
    QCOMPARE(apply.count() + settings.count(), 0);
    QVERIFY(!w.hybrid->isVirtualResolutionMode());

    // Apply takes the boxes' values, typed ones included.
    w.hybrid->slotShowSettingsDialog();
    // Showing the dialog again reuses the same dialog instead of making a new one.
    QCOMPARE(w.hybrid->settingsDialog(), dialog);
    // The second box is the height, so Apply sends the slider's width with the typed height: 1600
    // x 1000.
    resolution->findChildren<QSpinBox*>().at(1)->setValue(1000);
    button(dialog, QStringLiteral("&Apply"))->click();
    QCOMPARE(apply.count(), 1);
    QCOMPARE(apply.at(0).at(0).toSize(), QSize(1600, 1000));
    QCOMPARE(settings.count(), 1);
    QVERIFY(dialog->isVisible());
    QVERIFY(w.hybrid->isVirtualResolutionMode());
    QCOMPARE(w.hybrid->geometry(), QRect(0, 0, 1600, 1000));

    // "Normal Model" and Apply: back to the normal window.
    chooseMode(dialog, 1);
    button(dialog, QStringLiteral("&Apply"))->click();
    QVERIFY(!w.hybrid->isVirtualResolutionMode());
    QVERIFY(w.hybrid->isWindow());
    // Applying normal mode a second time while already normal keeps the widget in normal mode.
    button(dialog, QStringLiteral("&Apply"))->click();
    QVERIFY(!w.hybrid->isVirtualResolutionMode());
}

void TestHybridWidget::groupWithoutPresetsIgnoresItsSlider()
{
    ResolutionSetupWidget g;
    const QSize before = g.resolution();
    QSignalSpy changed(&g, &ResolutionSetupWidget::resolutionChanged);
    // A group with no presets ignores slider moves: no signal is emitted and the resolution stays
    // the same.
    g.findChild<QSlider*>()->setValue(5);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(g.resolution(), before);

    // A second preset leaves the boxes on the first, silently.
    g.addResolution(QSize(800, 600));
    g.addResolution(QSize(640, 480));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(g.resolution(), QSize(800, 600));
}

void TestHybridWidget::resolutionWidgetSizes()
{
    VirtualResolutionWidget scaled;
    auto* hosted = new QWidget;
    scaled.setWidget(hosted);
    scaled.resize(400, 250);
    scaled.show();
    scaled.slotSetSize(QSize(800, 500));
    QCOMPARE(hosted->size(), QSize(800, 500));
    QCOMPARE(scaled.virtualSize(), QSize(800, 500));
    // slotSetWidth writes a debug line with the new size; ignoring it keeps the test output clean.
    // The height stays at 500.
    QTest::ignoreMessage(QtDebugMsg, "Size1: QSize(1000, 500)");
    scaled.slotSetWidth(1000);
    QTest::ignoreMessage(QtDebugMsg, "Size2: QSize(1000, 700)");
    scaled.slotSetHeight(700);
    QCOMPARE(hosted->size(), QSize(1000, 700));
    // The scaling widget paints a green ground behind the hosted widget.
    QCOMPARE(scaled.palette().brush(QPalette::Active, scaled.backgroundRole()).color(), QColor(Qt::green));
    // instance() returns the same object on each call.
    QCOMPARE(VirtualResolutionWidget::instance(), VirtualResolutionWidget::instance());
}

ARPELIO_TEST_MAIN(TestHybridWidget)
#include "tst_HybridWidget.moc"
