#pragma once

#include <QDialog>
#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

class QTabWidget;

namespace QMWidgets {

class SettingsWidget;

// The settings window: one tab per page of the process-wide registry, with
// Ok, Apply and Cancel, and the settings of every page saved to and loaded
// from one XML file (".ostranasettings").
//
// The registry does not own the pages; a page that is a tab of the dialog is
// destroyed with it. Destroyed pages are skipped everywhere and forgotten when
// the next page is registered, so a later dialog shows only living pages.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // Files larger than this are refused when loading.
    static constexpr qint64 MaximumFileSize = 4 * 1024 * 1024;

    explicit SettingsDialog(QWidget* parent = nullptr);

    // Pages are listed in registration order (the tabs) and visited in
    // ascending name order (apply, save, load). Register each name once.
    static void registerSettingsWidget(const QString& name, QWidget* page);

    // Hands every child element of root, in document order, to the pages
    // whose tag name it carries.
    static void loadPages(const QDomNode& root);

public slots:
    void slotOk();
    void slotApply();
    void slotLoadSettings();
    void slotSaveSettings();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    // The settings of every page under the root "Settings", as UTF-8 with an XML declaration.
    static QByteArray settingsFileContents();
    // The complete elements of an XML text up to its first error; error is
    // set to a readable description of that error, or left empty.
    static QDomDocument readLeniently(const QByteArray& data, QString* error);
    bool writeFile(const QString& path, const QByteArray& contents);
    void loadFile(const QString& path);
    static QList<QPointer<SettingsWidget>> pagesByName();

    static QMap<QString, QPointer<QWidget>> settingsWidgets;
    static QStringList settingsWidgetNames;

    bool uiBuilt = false;
    QTabWidget* tabWidget = nullptr;
};

} // namespace QMWidgets
