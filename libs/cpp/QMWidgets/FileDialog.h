#pragma once

#include <QFileDialog>

#include <functional>

namespace QMWidgets {

// The toolkit's file-choosing functions, shaped like QFileDialog's static ones.
// With a parent they build and run a parented QFileDialog of their own; without
// one they forward to the framework's static function.
class FileDialog : public QFileDialog
{
    Q_OBJECT

public:
    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(),
        const QString& dir = QString(), const QString& filter = QString(), QString* selectedFilter = nullptr,
        Options options = Options());
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(),
        const QString& dir = QString(), const QString& filter = QString(), QString* selectedFilter = nullptr,
        Options options = Options());
    static QStringList getOpenFileNames(QWidget* parent = nullptr, const QString& caption = QString(),
        const QString& dir = QString(), const QString& filter = QString(), QString* selectedFilter = nullptr,
        Options options = Options());

    // Shares the detail view's width among the name, size and date columns,
    // the name taking what the others leave, so that none is cut off at the
    // view's edge.
    static void fitColumns(QFileDialog& dialog);

    // Runs the parented dialog in place of exec() and returns its result code;
    // lets tests answer it without a modal loop. An empty runner restores exec().
    using Runner = std::function<int(QFileDialog&)>;
    static void setRunner(const Runner& runner);
};

} // namespace QMWidgets
