#include "FileDialog.h"

#include <QHeaderView>
#include <QTreeView>

namespace QMWidgets {

namespace {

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

} // namespace

void FileDialog::fitColumns(QFileDialog& dialog)
{
    // The framework's own dialog names its detail view; a native one has none.
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return;
    QHeaderView* header = view->header();
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // The type repeats what the icon and the name's ending tell; without it
    // the name keeps room beside the size and the date.
    header->hideSection(2);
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
