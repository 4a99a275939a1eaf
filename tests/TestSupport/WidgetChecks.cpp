#include "WidgetChecks.h"

#include <QAbstractItemModel>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QTreeView>
#include <QVector>

namespace ArpelioTest {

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
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {QStringLiteral("no detail view")};
    QHeaderView* header = view->header();
    for (int i = 0; i < header->count(); ++i) {
        if (header->isSectionHidden(i))
            continue;
        ++count;
        const QString title = view->model()->headerData(i, Qt::Horizontal).toString();
        const int end = header->sectionViewportPosition(i) + header->sectionSize(i);
        if (header->sectionSize(i) < header->fontMetrics().horizontalAdvance(title) || end > header->viewport()->width())
            cut << QStringLiteral("%1: %2 wide, ends at %3 of %4")
                       .arg(title)
                       .arg(header->sectionSize(i))
                       .arg(end)
                       .arg(header->viewport()->width());
    }
    if (shown)
        *shown = count;
    return cut;
}

} // namespace ArpelioTest
