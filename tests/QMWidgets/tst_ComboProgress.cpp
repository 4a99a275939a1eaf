/*
 * Checks the ComboProgress widget: which of its label, progress bar and Stop button are shown as
 * percentages and Stop presses arrive, and what value and stopped flag it reports. It also checks
 * how the Stop button is set up, and that the button draws visibly inside the widget at two
 * widths. The view helper reduces the three children's hidden states to one word, so each step of
 * a sequence can be compared against a table.
 */
#include "TestMain.h"

#include "QMWidgets/ComboProgress.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

using QMWidgets::ComboProgress;

// Each private slot is a separate test; stopButtonShows runs once for each row that
// stopButtonShows_data adds.
class TestComboProgress : public QObject
{
    Q_OBJECT

private slots:
    void sequence();
    void stopButton();
    void stopButtonShows_data();
    void stopButtonShows();
};

namespace {

// "label" or "bar" from what is not hidden; anything else is a fault.
QString view(ComboProgress& c)
{
    const bool label = !c.label()->isHidden();
    const bool bar = !c.findChild<QProgressBar*>()->isHidden();
    const bool stop = !c.findChild<QPushButton*>()->isHidden();
    if (label && !bar && !stop)
        return QStringLiteral("label");
    // The bar and the Stop button must appear together; a bar without Stop, or all three hidden,
    // counts as mixed.
    if (!label && bar && stop)
        return QStringLiteral("bar");
    return QStringLiteral("mixed");
}

} // namespace

void TestComboProgress::sequence()
{
    ComboProgress c;
    c.show();
    // Before any progress arrives, the widget shows only the label, is not stopped and reports
    // value -1.
    QCOMPARE(view(c), QStringLiteral("label"));
    QCOMPARE(c.isStopped(), false);
    QCOMPARE(c.value(), -1);

    // Each step either sets a percentage or presses Stop, then gives the expected view, value and
    // stopped flag.
    const struct
    {
        int percent;
        bool stopFirst;
        const char* view;
        int value;
        bool stopped;
    } steps[] = {
        {0, false, "bar", 0, false},
        {40, false, "bar", 40, false},
        {100, false, "label", 40, false},
        {60, false, "bar", 60, false},
        {-1, true, "label", 60, true}, // Stop pressed during progress
        {50, false, "bar", 50, false},
        {-5, false, "bar", 50, false}, // out of range: the bar keeps its value
        {250, false, "label", 50, false},
    };
    // The steps run in order on one widget, so each expectation builds on the ones before it:
    // after 100 the label returns while value stays at 40, and after 60 the bar comes back with
    // value 60.
    for (const auto& step : steps) {
        if (step.stopFirst)
            c.findChild<QPushButton*>()->click();
        else
            c.slotSetProgress(step.percent);
        // Names the step in failure messages, for example "after 40" or "after Stop".
        const QString where = QStringLiteral("after %1").arg(step.stopFirst ? QStringLiteral("Stop") : QString::number(step.percent));
        QVERIFY2(view(c) == QLatin1String(step.view), qPrintable(where + QStringLiteral(": ") + view(c)));
        QVERIFY2(c.value() == step.value, qPrintable(where));
        // A new percentage after Stop clears the flag again: the 50 step that follows the Stop
        // step expects false.
        QVERIFY2(c.isStopped() == step.stopped, qPrintable(where));
    }
}

void TestComboProgress::stopButton()
{
    ComboProgress c;
    auto* stop = c.findChild<QPushButton*>();
    QCOMPARE(stop->objectName(), QStringLiteral("ComboProgressStop"));
    QCOMPARE(stop->toolTip(), QStringLiteral("Stop"));
    QCOMPARE(stop->size(), QSize(20, 20));
    QVERIFY(stop->isFlat());
    QVERIFY(stop->text().isEmpty());
    // Stop while idle only sets the flag.
    c.slotStopPressed();
    QVERIFY(c.isStopped());
    QCOMPARE(view(c), QStringLiteral("label"));
}

void TestComboProgress::stopButtonShows_data()
{
    // A roomy and a narrow width; the narrow row checks that the button still fits when space is
    // short.
    QTest::addColumn<int>("width");
    QTest::newRow("roomy") << 320;
    QTest::newRow("narrow") << 60;
}

// While work is in progress the user sees a Stop button: inside the combo and
// drawing more than the empty ground a flat button without text draws.
void TestComboProgress::stopButtonShows()
{
    QFETCH(int, width);
    QWidget window;
    // Parented to a window that is shown, so the grab below renders the button as laid out at this
    // width.
    auto* c = new ComboProgress(&window);
    c->resize(width, 24);
    // A progress of 40 switches the combo to its bar view, which is when the Stop button is
    // visible.
    c->slotSetProgress(40);
    window.resize(width, 24);
    window.show();
    // Waiting for exposure makes sure layout and painting have happened before geometry is read
    // and the button is grabbed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* stop = c->findChild<QPushButton*>();
    QVERIFY(stop->isVisible());
    // The button's geometry is in the combo's coordinates, so it must lie within the combo's own
    // rect; the failure message prints its x, y, width and height.
    QVERIFY2(c->rect().contains(stop->geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
        .arg(stop->x()).arg(stop->y()).arg(stop->width()).arg(stop->height())));

    // A flat, textless button of the same size in the same window, and so with the same style,
    // gives the image of an empty button to compare against.
    QPushButton empty(&window);
    empty.setFlat(true);
    empty.setFixedSize(stop->size());
    const QImage drawn = stop->grab().toImage();
    QVERIFY(drawn != empty.grab().toImage());
    // The glyph stands out from its ground: a clear step in brightness.
    int darkest = 255;
    int lightest = 0;
    // qGray maps each pixel to 0..255, so darkest starts at the top of that range and lightest at
    // the bottom.
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            darkest = qMin(darkest, qGray(drawn.pixel(x, y)));
            lightest = qMax(lightest, qGray(drawn.pixel(x, y)));
        }
    }
    // The glyph counts as visible only if more than 80 gray levels separate the darkest and
    // lightest pixels; the message prints both.
    QVERIFY2(lightest - darkest > 80, qPrintable(QStringLiteral("%1..%2").arg(darkest).arg(lightest)));
}

ARPELIO_TEST_MAIN(TestComboProgress)
#include "tst_ComboProgress.moc"
