#include "FileDialog.h"

#include "App.h"

#include <QAbstractProxyModel>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTreeView>

namespace QMWidgets {

namespace {

enum Column { NameColumn, SizeColumn, TypeColumn, DateColumn };

// Writes the detail view's sizes and dates in the view's locale: the file
// system model writes its dates in the system's, whatever the language.
class LocalDetailsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        QModelIndex source = index;
        const QAbstractItemModel* model = index.model();
        if (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model)) {
            source = proxy->mapToSource(index);
            model = proxy->sourceModel();
        }
        const auto* files = qobject_cast<const QFileSystemModel*>(model);
        if (!files || !source.isValid())
            return;
        if (index.column() == DateColumn)
            option->text = option->locale.toString(files->lastModified(source), QLocale::ShortFormat);
        else if (index.column() == SizeColumn && !files->isDir(source))
            option->text = option->locale.formattedDataSize(files->size(source));
    }
};

FileDialog::Runner& runner()
{
    static FileDialog::Runner r;
    return r;
}

// Builds, configures and runs the parented dialog; the selection when accepted.
QStringList runOwnDialog(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
    QFileDialog::FileMode mode, bool save, QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setFileMode(mode);
    if (save)
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(options);
    FileDialog::fitColumns(dialog);
    const int result = runner() ? runner()(dialog) : dialog.exec();
    if (result != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

// The size and the date as wide as their widest shown entry or their title.
// The header's own measure of a title keeps room for a sort mark on every
// column, which leaves the name too little beside two short columns.
void fitDetails(QTreeView* view)
{
    QHeaderView* header = view->header();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 16;
    for (int column : {SizeColumn, DateColumn}) {
        const QString title = view->model()->headerData(column, Qt::Horizontal).toString();
        const int entries = static_cast<QAbstractItemView*>(view)->sizeHintForColumn(column);
        header->resizeSection(column, qMax(header->fontMetrics().horizontalAdvance(title) + margins, entries));
    }
}

} // namespace

void FileDialog::fitColumns(QFileDialog& dialog)
{
    // The framework's own dialog names its detail view; a native one has none.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    // The framework's texts follow the application's language; its numbers and
    // dates follow the dialog's locale.
    if (App* app = App::instance())
        dialog.setLocale(QLocale(app->language()));
    auto* details = new LocalDetailsDelegate(view);
    view->setItemDelegateForColumn(SizeColumn, details);
    view->setItemDelegateForColumn(DateColumn, details);

    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    // The type repeats what the icon and the name's ending tell; without it
    // the name keeps room beside the size and the date.
    header->hideSection(TypeColumn);
    // Measured again as the folder's entries and their details arrive.
    QAbstractItemModel* model = view->model();
    const auto fit = [view] { fitDetails(view); };
    QObject::connect(model, &QAbstractItemModel::rowsInserted, view, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, view, fit);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, view, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, view, fit);
    fit();

    // The sidebar as wide as its widest entry, up to a third of the dialog:
    // the splitter keeps the width it had in a language of shorter names.
    if (auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"))) {
        sidebar->ensurePolished();
        const int widest = static_cast<QAbstractItemView*>(sidebar)->sizeHintForColumn(0);
        if (widest > 0)
            sidebar->setMinimumWidth(qMin(widest + 2 * sidebar->frameWidth() + 4, dialog.width() / 3));
    }
}

void FileDialog::setRunner(const Runner& r)
{
    runner() = r;
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, Options options)
{
    if (!parent)
        return QFileDialog::getOpenFileName(nullptr, caption, dir, filter, selectedFilter, options);
    const QStringList files = runOwnDialog(parent, caption, dir, filter, ExistingFile, false, options);
    return files.isEmpty() ? QString() : files.first();
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, Options options)
{
    if (!parent)
        return QFileDialog::getSaveFileName(nullptr, caption, dir, filter, selectedFilter, options);
    const QStringList files = runOwnDialog(parent, caption, dir, filter, AnyFile, true, options);
    return files.isEmpty() ? QString() : files.first();
}

QStringList FileDialog::getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, Options options)
{
    if (!parent)
        return QFileDialog::getOpenFileNames(nullptr, caption, dir, filter, selectedFilter, options);
    return runOwnDialog(parent, caption, dir, filter, ExistingFiles, false, options);
}

} // namespace QMWidgets
