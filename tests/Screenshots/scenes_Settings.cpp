// The settings dialog with two pages, the update check's outcome dialogs,
// its wait label and the update indication.

#include "Scene.h"

#include "QMWidgets/SettingsDialog.h"
#include "QMWidgets/SettingsWidget.h"
#include "QMWidgets/UpdateIndicationDialog.h"
#include "QMWidgets/UpdaterDialog.h"
#include "QMWidgets/WaitLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QSlider>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// A page of a few fields; what it stores does not matter to the picture.
class SamplePage : public QMWidgets::SettingsWidget
{
public:
    // Each pair becomes one form row, label text first, in list order; the layout is installed on
    // the page as it is created, so the row widgets end up as the page's children and are deleted
    // with it.
    SamplePage(const QString& tag, const QList<QPair<QString, QWidget*>>& rows)
        : m_tag(tag)
    {
        auto* form = new QFormLayout(this);
        for (const auto& row : rows)
            form->addRow(row.first, row.second);
    }
    // Nothing is read or written: load ignores the node and save only returns an empty element
    // named after the tag, so the page's fields keep the values the scene set.
    void load(const QDomNode&) override {}
    QDomElement save(QDomDocument& document) override { return document.createElement(m_tag); }
    // Returns the same tag that save uses as the element name, so one string given to the
    // constructor names both.
    QString tagName() const override { return m_tag; }

private:
    QString m_tag;
};

Shot settingsDialog()
{
    auto* volume = new QSlider(Qt::Horizontal);
    // The range is set before the value, so 60 lies inside 0..100; the transparency slider below
    // likewise takes 35 within 0..60.
    volume->setRange(0, 100);
    volume->setValue(60);
    auto* mute = new QCheckBox;
    auto* instrument = new QComboBox;
    instrument->addItems({QStringLiteral("Guitar"), QStringLiteral("Banjo"), QStringLiteral("Piano")});
    // Both pages are registered through the dialog class itself, ahead of constructing the dialog
    // further down; each page is registered under the same string that the page returns as its tag
    // name.
    QMWidgets::SettingsDialog::registerSettingsWidget(QStringLiteral("Sound"),
        new SamplePage(QStringLiteral("Sound"), {{QStringLiteral("Volume"), volume}, {QStringLiteral("Mute"), mute},
                                                    {QStringLiteral("Instrument"), instrument}}));
    auto* transparency = new QSlider(Qt::Horizontal);
    transparency->setRange(0, 60);
    transparency->setValue(35);
    QMWidgets::SettingsDialog::registerSettingsWidget(QStringLiteral("Display"),
        new SamplePage(QStringLiteral("Display"), {{QStringLiteral("Transparency"), transparency}}));

    // The dialog is built only after both registrations.
    auto* dialog = new QMWidgets::SettingsDialog;
    dialog->resize(420, 300);
    // Only the window member is set, so render grabs the dialog itself with no menu or second
    // dialog over it.
    return {dialog, nullptr, nullptr};
}

// The flag picks the text and the picture together: true gives plain text broken by a newline,
// false gives HTML text centred with CENTER and BR.
Shot updaterDialog(bool newer)
{
    auto* dialog = new QMWidgets::UpdaterDialog;
    if (newer) {
        dialog->setText(QStringLiteral("The newer version of Ostrana is available.\nGo to the updates web page?"));
        // The pixmap is loaded from the Qt resource system; a path with no matching resource gives
        // a null pixmap.
        dialog->setPixmap(QPixmap(QStringLiteral(":/pix/update_available.png")));
    } else {
        dialog->setText(
            QStringLiteral("<CENTER>You are using the latest version available.<BR>Go to the updates web page?</CENTER>"));
        dialog->setPixmap(QPixmap(QStringLiteral(":/pix/update_not_available.png")));
    }
    return {dialog, nullptr, nullptr};
}

Shot indication()
{
    auto* dialog = new QMWidgets::UpdateIndicationDialog;
    dialog->setText(QStringLiteral("Checking for updates"));
    return {dialog, nullptr, nullptr};
}

Shot waitLabel()
{
    auto* label = new QMWidgets::WaitLabel(
        QStringLiteral("<H1><CENTER>Searching for the updates<BR>Please, wait ...</CENTER></H1>"));
    return {label, nullptr, nullptr};
}

// Scene builders take no arguments, so the two outcomes of updaterDialog are wrapped in lambdas
// that fix the flag.
QList<Scene> settingsScenes()
{
    return {
        {QStringLiteral("settings_dialog"), settingsDialog},
        {QStringLiteral("updater_dialog_newer"), [] { return updaterDialog(true); }},
        {QStringLiteral("updater_dialog_latest"), [] { return updaterDialog(false); }},
        {QStringLiteral("update_indication_dialog"), indication},
        {QStringLiteral("update_wait_label"), waitLabel},
    };
}

} // namespace

// Registers this list under the group name settings; the test sorts groups by name, so it comes
// first among settings, toolkit, tuners and viewers.
SCREENSHOT_SCENES(settings, settingsScenes);
