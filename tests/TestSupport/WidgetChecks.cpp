/*
 * Measures widgets and pictures for tests. It renders widgets onto a paint device whose engine
 * only records the text items drawn, scans file dialog views for cells and headers narrower than
 * their contents, finds a box of dark bluish pixels in an image, and computes contrast ratios from
 * colour luminance. drawnTexts, widestDrawnText and shortenedTexts rely on widget.render passing
 * each text run to TextRecorder::drawTextItem. The contrast helpers build on luminance and
 * contrastRatio.
 */
#include "WidgetChecks.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QListView>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTreeView>
#include <QVector>

#include <climits>
#include <cmath>

namespace ArpelioTest {

namespace {

// A paint engine that keeps the texts drawn on it and draws nothing.
class TextRecorder : public QPaintEngine
{
public:
    // Claims every feature, so QPainter passes operations straight to the engine.
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // Each drawing call succeeds and is discarded; only text items leave a trace.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // widest keeps the largest item width seen across all calls on this engine.
    void drawTextItem(const QPointF&, const QTextItem& item) override
    {
        texts << item.text();
        widest = qMax(widest, item.width());
    }
    Type type() const override { return QPaintEngine::User; }

    QStringList texts;
    qreal widest = 0;
};

class TextDevice : public QPaintDevice
{
public:
    explicit TextDevice(const QSize& size)
        : m_size(size)
    {
    }

    // The method is const yet returns the engine, hence the mutable member. Each device owns its
    // recorder, so texts from separate renders never mix.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    QStringList texts() const { return m_engine.texts; }
    qreal widest() const { return m_engine.widest; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            // Millimetres at 96 dpi, where 960 pixels span 254 mm: a width of 480 gives
            // 480*254/960 = 127 mm.
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextRecorder m_engine;
};

double luminance(const QColor& c)
{
    // Linearises each sRGB channel; the weights then sum to 1, so black gives 0 and white gives 1.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// Cells of the view's column whose drawn text needs more than the cell's width.
QStringList cutCells(QAbstractItemView& view, int column)
{
    QStringList cut;
    const QModelIndex root = view.rootIndex();
    // Only the direct children of the view's root are checked.
    for (int row = 0; row < view.model()->rowCount(root); ++row) {
        const QModelIndex index = view.model()->index(row, column, root);
        const QRect cell = view.visualRect(index);
        // Rows that are scrolled out of sight, or have no rectangle, are skipped, so only visible
        // cells are judged.
        if (!cell.isValid() || !view.viewport()->rect().intersects(cell))
            continue;
        const int needed = view.sizeHintForIndex(index).width();
        // A cell counts as cut when its text needs more than the cell, or when it would run past
        // the viewport's right edge. A need of 120 in a 100-wide cell gives "needs 120 of 100".
        if (needed > cell.width() || cell.left() + needed > view.viewport()->width())
            cut << QStringLiteral("\"%1\" needs %2 of %3").arg(index.data().toString()).arg(needed).arg(cell.width());
    }
    return cut;
}

} // namespace

QRect instructionBox(const QImage& image)
{
    QVector<int> rows(image.height());
    QVector<int> columns(image.width());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) < 8 && qGreen(c) < 8 && qBlue(c) >= 50 && qBlue(c) <= 68) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // A pixel joins the box when its row and its column both hold more than 20 matching
            // pixels. The box is the bounding rectangle of these crossings, starting from an empty
            // QRect. A solid 100x40 block of fill gives rows of 100 and columns of 40, so the box
            // is that block.
            if (rows[y] > 20 && columns[x] > 20)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

QStringList cutFileDialogColumns(QFileDialog& dialog, int* shown)
{
    QStringList cut;
    int count = 0;
    // Views are found by object name. Without the detail view nothing else is checked, and *shown
    // stays unset.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {QStringLiteral("no detail view")};
    QHeaderView* header = view->header();
    bool roomToSpare = false;
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        ++count;
        const QString title = view->model()->headerData(i, Qt::Horizontal).toString();
        // sectionViewportPosition accounts for horizontal scrolling, so end is where the column
        // stops inside the viewport.
        const int end = header->sectionViewportPosition(i) + header->sectionSize(i);
        // Compared with the bare title width, without padding or sort mark, so only a section
        // narrower than the text itself is reported here.
        if (header->sectionSize(i) < header->fontMetrics().horizontalAdvance(title) || end > header->viewport()->width())
            cut << QStringLiteral("%1: %2 wide, ends at %3 of %4")
                       .arg(title)
                       .arg(header->sectionSize(i))
                       .arg(end)
                       .arg(header->viewport()->width());
        // The first column is counted and its header checked, but its cells are judged after the
        // loop, and only when another column has room.
        if (i == 0)
            continue;
        for (const QString& cell : cutCells(*view, i))
            cut << title + QStringLiteral(": ") + cell;
        // The title with its padding and a sort mark, or the widest entry.
        const int titleNeeds = header->fontMetrics().horizontalAdvance(title) + 40;
        const int needed = qMax(titleNeeds, static_cast<QAbstractItemView*>(view)->sizeHintForColumn(i));
        // More than 4 pixels beyond the need counts as spare. If the title needs 60+40 = 100 and
        // the widest entry 90, a 105-pixel column is spare and a 104-pixel one is not.
        if (header->sectionSize(i) > needed + 4)
            roomToSpare = true;
    }
    // The name may be shortened only when the other columns leave it no more room.
    if (roomToSpare) {
        for (const QString& cell : cutCells(*view, 0))
            cut << view->model()->headerData(0, Qt::Horizontal).toString() + QStringLiteral(": ") + cell
                    + QStringLiteral(", while another column has room to spare");
    }
    // The sidebar is optional. Its entries are reported both for cells too narrow and for ellipses
    // actually drawn.
    if (auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        for (const QString& entry : cutCells(*sidebar, 0) + shortenedTexts(*sidebar))
            cut << QStringLiteral("sidebar: ") + entry;
    }
    if (shown)
        *shown = count;
    return cut;
}

QStringList drawnTexts(QWidget& widget)
{
    widget.ensurePolished();
    // A fresh device on each call, so the result covers only this render at the widget's current
    // size.
    TextDevice device(widget.size());
    widget.render(&device);
    return device.texts();
}

qreal widestDrawnText(QWidget& widget)
{
    widget.ensurePolished();
    TextDevice device(widget.size());
    widget.render(&device);
    return device.widest();
}

QStringList shortenedTexts(QWidget& widget)
{
    // Matches the one-character ellipsis, U+2026.
    return drawnTexts(widget).filter(QChar(0x2026));
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter luminance over the darker, each plus 0.05: white on black gives 1.05/0.05 = 21,
    // and equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

double textContrast(const QImage& image)
{
    // Alpha is forced to opaque, so pixels that differ only in alpha count as one colour.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    // When counts tie, the first colour met in hash order becomes the ground.
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    // Starts at 1, the ratio of a colour with itself, so an empty image returns 1.
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrastRatio(QColor(ground), QColor(it.key())));
    return best;
}

double textContrastOnGround(const QImage& withText, const QImage& withoutText)
{
    const QImage text = withText.convertToFormat(QImage::Format_RGB32);
    const QImage ground = withoutText.convertToFormat(QImage::Format_RGB32);
    // Pictures of different sizes cannot be compared pixel by pixel, so the result is 1, the
    // lowest ratio.
    if (text.size() != ground.size())
        return 1.0;
    // Anti-aliased edges blend the text into the ground; a fully covered
    // pixel, the core, differs most from what lies beneath it.
    QRect extent;
    QColor core;
    double coreContrast = 0.0;
    for (int y = 0; y < text.height(); ++y) {
        for (int x = 0; x < text.width(); ++x) {
            const QRgb drawn = text.pixel(x, y);
            const QRgb beneath = ground.pixel(x, y);
            // Pixels the text left unchanged are pure ground. Each changed pixel widens the extent
            // and may become the core.
            if (drawn == beneath)
                continue;
            extent |= QRect(x, y, 1, 1);
            const double contrast = contrastRatio(QColor(drawn), QColor(beneath));
            if (contrast > coreContrast) {
                coreContrast = contrast;
                core = QColor(drawn);
            }
        }
    }
    if (extent.isEmpty())
        return 1.0;
    // Starts at 21, the highest ratio. The ground is sampled over the whole bounding rectangle,
    // including pixels between letters.
    double worst = 21.0;
    for (int y = extent.top(); y <= extent.bottom(); ++y) {
        for (int x = extent.left(); x <= extent.right(); ++x)
            worst = qMin(worst, contrastRatio(core, QColor(ground.pixel(x, y))));
    }
    return worst;
}

} // namespace ArpelioTest
