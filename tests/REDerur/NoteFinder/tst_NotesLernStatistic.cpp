/*
 * Tests the learning-statistic widgets: the bar that paints the share of right and wrong answers,
 * the panel that keeps totals, per-key results and count labels, and the report dialog. Bars are
 * read back from grabs: picture counts green and red columns in one pixel row, looks for
 * near-white text and notes whether anything differs from the background. The report is reached
 * through the panel's Full Report button, answered by a modal answerer, and by building the dialog
 * directly. The look tests apply the application's style sheet, and cleanup clears it again.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "WidgetChecks.h"

#include "REDerur/NoteFinder/NotesLernBar.h"
#include "REDerur/NoteFinder/NotesLernReportDialog.h"
#include "REDerur/NoteFinder/NotesLernStatistic.h"
#include "REDerur/StyleSheet.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

using namespace REDerur;

using Results = QMap<QString, QPair<int, int>>;
// Registered so the map of key names to right and wrong counts can be a Qt Test data column.
Q_DECLARE_METATYPE(Results)

namespace {

// Painted columns of one pixel row: how many lean green, how many red, and
// whether any white (the percentage) shows in the middle rows.
struct BarPicture
{
    int green = 0;
    int red = 0;
    bool text = false;
    // Blank stays true only while every pixel equals the background colour.
    bool blank = true;
};

BarPicture picture(NotesLernBar* bar)
{
    const QImage image = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The top-right pixel is the background, since the painted width is cut down and leaves the
    // last column bare.
    const QRgb background = image.pixel(image.width() - 1, 0);
    BarPicture seen;
    for (int x = 0; x < image.width(); ++x) {
        // A channel must lead the other by more than 30 to count, so greys count as neither.
        const QColor c = image.pixelColor(x, 1);
        if (c.green() > c.red() + 30)
            ++seen.green;
        else if (c.red() > c.green() + 30)
            ++seen.red;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p != background)
                seen.blank = false;
            // Text is looked for away from the top and bottom three rows, as a pixel with all
            // channels above 240.
            if (y > 2 && y < image.height() - 3 && qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240)
                seen.text = true;
        }
    }
    return seen;
}

QStringList labelTexts(const QWidget* widget)
{
    QStringList texts;
    const auto labels = widget->findChildren<QLabel*>();
    for (const QLabel* label : labels)
        texts << label->text();
    return texts;
}

} // namespace

class TestNotesLernStatistic : public QObject
{
    Q_OBJECT

private slots:
    void barWidths_data();
    void barWidths();
    void panelCountsAndLabels();
    void resultsPerKey();
    void resetEmptiesTheRun();
    void report_data();
    void report();
    void reportBarsCarryTheCounts();
    void reportBarsLineUp_data();
    void reportBarsLineUp();
    void emptyReportTextClearOfItsLabel();
    void reportCountsStandOutOnTheirTiles_data();
    void reportCountsStandOutOnTheirTiles();
    void cleanup();
};

void TestNotesLernStatistic::barWidths_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("wrong");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("red");
    QTest::addColumn<bool>("text");

    // At 200 pixels: a third is 66.67, the rest 133.33, both cut down, so the
    // last column stays unpainted.
    QTest::newRow("nothing answered") << 0 << 0 << 0 << 0 << false;
    // One right in three gives 66 green and 133 red columns, 199 of the 200.
    QTest::newRow("33 percent") << 1 << 2 << 66 << 133 << true;
    QTest::newRow("100 percent") << 5 << 0 << 200 << 0 << true;
    // Nothing answered paints no percentage, but 0 percent still shows one.
    QTest::newRow("0 percent") << 0 << 4 << 0 << 200 << true;
}

void TestNotesLernStatistic::barWidths()
{
    QFETCH(int, right);
    QFETCH(int, wrong);
    QFETCH(int, green);
    QFETCH(int, red);
    QFETCH(bool, text);

    NotesLernBar bar;
    QCOMPARE(bar.objectName(), QStringLiteral("NotesLernBar"));
    // The bar sets its height of 24 itself; the test only fixes the width.
    QCOMPARE(bar.height(), 24);
    // Padding to the right shows the background beside the painted width.
    bar.setFixedWidth(200);
    bar.setRight(right);
    bar.setWrong(wrong);
    QCOMPARE(bar.right(), right);
    QCOMPARE(bar.wrong(), wrong);

    const BarPicture seen = picture(&bar);
    QCOMPARE(seen.green, green);
    QCOMPARE(seen.red, red);
    QCOMPARE(seen.text, text);
    // The bar is blank exactly when no answer has been given.
    QCOMPARE(seen.blank, right + wrong == 0);
}

void TestNotesLernStatistic::panelCountsAndLabels()
{
    NotesLernStatistic panel;
    QCOMPARE(labelTexts(&panel), (QStringList{"<FONT COLOR='#64F064'>Right:0</FONT>", "<FONT COLOR='#FFBEBE'>Wrong:0</FONT>"}));
    NotesLernBar* bar = panel.findChild<NotesLernBar*>();
    QVERIFY(bar);
    QVERIFY(picture(bar).blank);

    panel.addRight();
    panel.addWrong();
    panel.addWrong();
    QCOMPARE(panel.rightCount(), 1);
    QCOMPARE(panel.wrongCount(), 2);
    QCOMPARE(bar->right(), 1);
    QCOMPARE(bar->wrong(), 2);
    QCOMPARE(labelTexts(&panel), (QStringList{"<FONT COLOR='#64F064'>Right:1</FONT>", "<FONT COLOR='#FFBEBE'>Wrong:2</FONT>"}));
    // The totals and the per-key results are kept apart.
    QVERIFY(panel.results().isEmpty());

    // findChild takes the first push button, which must be Full Report.
    QPushButton* report = panel.findChild<QPushButton*>();
    QCOMPARE(report->text(), QStringLiteral("Full Report"));
    QCOMPARE(report->objectName(), QStringLiteral("PushButton"));
}

void TestNotesLernStatistic::resultsPerKey()
{
    NotesLernStatistic panel;
    panel.addResult(QStringLiteral("C"), {1, 0});
    panel.addResult(QStringLiteral("C"), {0, 1});
    // A key's first result is taken as it is, whatever its size.
    panel.addResult(QStringLiteral("F#"), {2, 3});
    panel.addResult(QStringLiteral("F#"), {0, 1});
    // Results add up per key: C gets 1 right and 1 wrong, F# 2 + 0 right and 3 + 1 wrong.
    QCOMPARE(panel.results(), (Results{{"C", {1, 1}}, {"F#", {2, 4}}}));
    // addResult leaves the totals untouched.
    QCOMPARE(panel.rightCount(), 0);
    QCOMPARE(panel.wrongCount(), 0);
}

void TestNotesLernStatistic::resetEmptiesTheRun()
{
    NotesLernStatistic panel;
    panel.addRight();
    panel.addWrong();
    panel.addResult(QStringLiteral("A"), {1, 1});
    // reset clears totals, per-key results, labels and bar together.
    panel.reset();
    QCOMPARE(panel.rightCount(), 0);
    QCOMPARE(panel.wrongCount(), 0);
    QVERIFY(panel.results().isEmpty());
    QCOMPARE(labelTexts(&panel), (QStringList{"<FONT COLOR='#64F064'>Right:0</FONT>", "<FONT COLOR='#FFBEBE'>Wrong:0</FONT>"}));
    QVERIFY(picture(panel.findChild<NotesLernBar*>()).blank);
}

void TestNotesLernStatistic::report_data()
{
    QTest::addColumn<Results>("results");
    QTest::addColumn<QString>("text");

    // The map is in string order, so A comes before C# and G; each key gives its name, right count
    // and wrong count on separate lines.
    QTest::newRow("keys in string order")
        << Results{{"C#", {1, 0}}, {"A", {0, 2}}, {"G", {3, 1}}}
        << "A\n<FONT COLOR='#00FF00'>0</FONT>\n<FONT COLOR='#FFBEBE'>2</FONT>\n"
           "C#\n<FONT COLOR='#00FF00'>1</FONT>\n<FONT COLOR='#FFBEBE'>0</FONT>\n"
           "G\n<FONT COLOR='#00FF00'>3</FONT>\n<FONT COLOR='#FFBEBE'>1</FONT>";
    // With no results the report shows one centred heading instead.
    QTest::newRow("no results") << Results{} << "<CENTER><H2>No report data is available</H2></CENTER>";
    // The key's name is shown as it stands, never as markup.
    QTest::newRow("plain key name") << Results{{"<b>x</b>", {0, 0}}}
                                    << "<b>x</b>\n<FONT COLOR='#00FF00'>0</FONT>\n<FONT COLOR='#FFBEBE'>0</FONT>";
}

void TestNotesLernStatistic::report()
{
    QFETCH(Results, results);
    QFETCH(QString, text);

    NotesLernStatistic panel;
    for (auto it = results.cbegin(); it != results.cend(); ++it)
        panel.addResult(it.key(), it.value());

    ArpelioTest::ModalAnswerer ok(QStringLiteral("Ok"));
    QTest::mouseClick(panel.findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY2(ok.answered(), qPrintable(ok.error()));
    QCOMPARE(ok.seenText(), text);
    QCOMPARE(ok.seenButtons(), QStringList{"Ok"});
    // The report box has an empty window title.
    QCOMPARE(ok.seenTitle(), QString());
    // The dialog is gone once it has been answered.
    QVERIFY(panel.findChildren<QDialog*>().isEmpty());

    // Built directly, every label whose text is a key name must be plain text, so markup in a name
    // is shown literally.
    NotesLernReportDialog direct(results);
    const auto keyLabels = direct.findChildren<QLabel*>();
    for (const QLabel* label : keyLabels) {
        if (results.contains(label->text()))
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestNotesLernStatistic::reportBarsCarryTheCounts()
{
    NotesLernReportDialog dialog(Results{{"B", {4, 1}}, {"A#", {0, 3}}});
    QVERIFY(dialog.minimumWidth() >= 300);
    QList<QPair<int, int>> bars;
    const auto found = dialog.findChildren<NotesLernBar*>();
    for (const NotesLernBar* bar : found) {
        bars.append({bar->right(), bar->wrong()});
        QCOMPARE(bar->minimumWidth(), 175);
    }
    // Bars follow key order, A# before B, each carrying its key's counts.
    QCOMPARE(bars, (QList<QPair<int, int>>{{0, 3}, {4, 1}}));

    QPushButton* ok = dialog.findChild<QPushButton*>();
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    // open shows the dialog without blocking, so the click can reach Ok.
    dialog.open();
    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestNotesLernStatistic::reportBarsLineUp_data()
{
    QTest::addColumn<Results>("results");
    Results all;
    for (const char* key : {"A", "A#", "B", "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#"})
        all.insert(QLatin1String(key), {1, 0});
    // Two keys get larger counts so that count labels differ in width.
    all["C#"] = {12, 3};
    all["F"] = {0, 1};
    QTest::newRow("the trainer's twelve keys") << all;
    QTest::newRow("names and counts of different widths")
        << Results{{"A", {1, 0}}, {"C#", {120, 7}}, {"F", {3, 1000}}, {"<b>wide key</b>", {0, 0}}};
}

// Under the application's style sheet, every bar of the report starts and
// ends where the others do, whatever the width of its key's name and counts.
void TestNotesLernStatistic::reportBarsLineUp()
{
    QFETCH(Results, results);
    applyStyleSheet();
    NotesLernReportDialog dialog(results);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto bars = dialog.findChildren<NotesLernBar*>();
    QCOMPARE(bars.size(), results.size());
    // Positions are mapped into dialog coordinates so that bars in different layout cells can be
    // compared.
    const QRect first(bars.first()->mapTo(&dialog, QPoint()), bars.first()->size());
    for (const NotesLernBar* bar : bars) {
        const QRect place(bar->mapTo(&dialog, QPoint()), bar->size());
        QCOMPARE(place.left(), first.left());
        QCOMPARE(place.right(), first.right());
    }
    // The names stand left of the bars, the counts right of them, neither touching.
    const auto labels = dialog.findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        const QRect place(label->mapTo(&dialog, QPoint()), label->size());
        // Each label must stand more than 2 pixels clear of the bars' column on one side.
        QVERIFY2(place.right() + 2 < first.left() || place.left() > first.right() + 2, qPrintable(label->text()));
    }
}

// The text saying there is nothing to report keeps clear of its label's
// rounded edge on every side.
void TestNotesLernStatistic::emptyReportTextClearOfItsLabel()
{
    applyStyleSheet();
    NotesLernReportDialog dialog(Results{});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto labels = dialog.findChildren<QLabel*>();
    QCOMPARE(labels.size(), 1);
    const QImage image = labels.first()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QRect text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels brighter than grey 150 count as text; their bounding rectangle grows by
            // union.
            if (qGray(image.pixel(x, y)) > 150)
                text |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY(!text.isEmpty());
    // The text must start at least 4 pixels inside each edge of the label.
    const int gap = 4;
    QVERIFY2(text.left() >= gap && text.top() >= gap && text.right() < image.width() - gap
            && text.bottom() < image.height() - gap,
        qPrintable(QStringLiteral("text at %1,%2 %3x%4 in a label of %5x%6")
                       .arg(text.x())
                       .arg(text.y())
                       .arg(text.width())
                       .arg(text.height())
                       .arg(image.width())
                       .arg(image.height())));
}

void TestNotesLernStatistic::reportCountsStandOutOnTheirTiles_data()
{
    QTest::addColumn<int>("column");
    // Grid column 2 holds the right counts, column 3 the wrong ones.
    QTest::newRow("right counts") << 2;
    QTest::newRow("wrong counts") << 3;
}

// Opened from the trainer's panel, as the program opens it, under the
// application's style sheet, every count of the report reads at 4.5:1 or more
// against the lightest part of its tile's gradient beneath it.
void TestNotesLernStatistic::reportCountsStandOutOnTheirTiles()
{
    QFETCH(int, column);
    applyStyleSheet();
    NotesLernStatistic panel;
    // Three keys give three grid rows, with counts of one to four digits.
    NotesLernReportDialog dialog(Results{{"A", {0, 1}}, {"C#", {12, 30}}, {"G", {1000, 8}}}, &panel);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* grid = dialog.findChild<QGridLayout*>();
    QVERIFY(grid);
    QCOMPARE(grid->rowCount(), 3);
    for (int row = 0; row < grid->rowCount(); ++row) {
        QLayoutItem* item = grid->itemAtPosition(row, column);
        auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
        QVERIFY(label);
        const QString text = label->text();
        const QRect area(label->mapTo(&dialog, QPoint()), label->size());
        // The same tile without its text is the ground; its size is held so
        // that nothing moves.
        label->setFixedSize(label->size());
        QImage withText(dialog.size(), QImage::Format_RGB32);
        dialog.render(&withText);
        label->setText(QString());
        QImage withoutText(dialog.size(), QImage::Format_RGB32);
        dialog.render(&withoutText);
        label->setText(text);
        // The label must not have moved, or the two renders would not show the same tile.
        QCOMPARE(QRect(label->mapTo(&dialog, QPoint()), label->size()), area);
        const double contrast = ArpelioTest::textContrastOnGround(withText.copy(area), withoutText.copy(area));
        // The threshold is 4.5:1, reported with two decimals on failure.
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 reads at %2:1").arg(text).arg(contrast, 0, 'f', 2)));
    }
}

void TestNotesLernStatistic::cleanup()
{
    // Clears the style sheet so it does not carry into the next test.
    qApp->setStyleSheet(QString());
}

ARPELIO_TEST_MAIN(TestNotesLernStatistic)
#include "tst_NotesLernStatistic.moc"
