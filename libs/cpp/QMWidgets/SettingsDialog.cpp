/*
 * Keeps a process-wide registry of settings pages and shows them as tabs of a dialog built on its
 * first show. Apply, Ok, saving and loading all go through pagesByName, which yields the living
 * pages in ascending name order as guarded pointers, so a page destroyed meanwhile is skipped.
 * Saving gathers one element per page under a root Settings element and writes it as UTF-8.
 * Loading reads the file leniently and hands each top-level element to the pages whose tag it
 * carries. It then warns of parse errors and of claimed tags that occur more than once.
 */
#include "SettingsDialog.h"

#include "App.h"
#include "BoundedFile.h"
#include "FileDialog.h"
#include "MMessageBox.h"
#include "SettingsWidget.h"
#include "WidgetStyle.h"
#include "MTools/FileWriter.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QXmlStreamReader>

namespace QMWidgets {

// Keyed by tab name; a guard turns null when its page is destroyed, and the map's ascending key
// order is the order pages are visited in.
QMap<QString, QPointer<QWidget>> SettingsDialog::settingsWidgets;
// Registration order, used only for the order of the tabs.
QStringList SettingsDialog::settingsWidgetNames;

namespace {

const QString kSuffix = QStringLiteral(".ostranasettings");
const QString kFilter = QStringLiteral("*.ostranasettings");

// Without an application instance the screen counts as large, and the bottom buttons are laid out
// in a row.
bool smallScreen()
{
    const App* app = App::instance();
    return app && app->isSmallScreen();
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QCoreApplication::applicationName() + tr(" Settings"));
}

void SettingsDialog::registerSettingsWidget(const QString& name, QWidget* page)
{
    // A page destroyed with an earlier dialog leaves a null guard; forgetting
    // it here keeps a name registered again from being listed twice.
    for (auto it = settingsWidgets.begin(); it != settingsWidgets.end();) {
        if (it.value().isNull()) {
            settingsWidgetNames.removeAll(it.key());
            it = settingsWidgets.erase(it);
        } else {
            ++it;
        }
    }
    settingsWidgets[name] = page;
    settingsWidgetNames.append(name);
}

QList<QPointer<SettingsWidget>> SettingsDialog::pagesByName()
{
    QList<QPointer<SettingsWidget>> pages;
    // Entries whose guard is null or whose widget is not a SettingsWidget are left out, since
    // qobject_cast of a null pointer yields null.
    for (auto it = settingsWidgets.cbegin(); it != settingsWidgets.cend(); ++it) {
        if (auto* page = qobject_cast<SettingsWidget*>(it.value().data()))
            pages << page;
    }
    return pages;
}

void SettingsDialog::showEvent(QShowEvent* event)
{
    // Built once, on the first show: pages registered after that never become tabs of this dialog.
    if (!uiBuilt) {
        buildUi();
        uiBuilt = true;
    }
    QDialog::showEvent(event);
}

void SettingsDialog::buildUi()
{
    tabWidget = new QTabWidget;
    // Tabs follow registration order; names whose page is gone are skipped.
    for (const QString& name : qAsConst(settingsWidgetNames)) {
        if (QWidget* page = settingsWidgets.value(name))
            tabWidget->addTab(page, name);
    }

    auto* ok = new QPushButton(tr("&Ok"));
    auto* apply = new QPushButton(tr("&Apply"));
    auto* cancel = new QPushButton(tr("&Cancel"));
    auto* save = new QPushButton;
    auto* load = new QPushButton;
    setObjectNameAndToolTip(save, QStringLiteral("StorageBrowserSS"), tr("Save the Settings"));
    setObjectNameAndToolTip(load, QStringLiteral("StorageBrowserLS"), tr("Load the Settings"));

    stylePushButton(ok);
    stylePushButton(apply);
    stylePushButton(cancel);
    styleIconButton(load);
    styleIconButton(save);

    connect(save, &QPushButton::clicked, this, &SettingsDialog::slotSaveSettings);
    connect(load, &QPushButton::clicked, this, &SettingsDialog::slotLoadSettings);
    connect(apply, &QPushButton::clicked, this, &SettingsDialog::slotApply);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::slotOk);
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::reject);

    // On a small screen Ok, Apply and Cancel are stacked one under the other.
    auto* bottom = new QBoxLayout(smallScreen() ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->setSpacing(2);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(apply);
    bottom->addWidget(cancel);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(2);
    top->addWidget(save);
    top->addWidget(load);
    top->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(7, 7, 7, 7);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addWidget(tabWidget);
    layout->addLayout(bottom);
}

void SettingsDialog::slotOk()
{
    // Apply runs first so that closing with Ok keeps the pages' changes.
    slotApply();
    accept();
}

void SettingsDialog::slotApply()
{
    // Guarded: a page's apply may take another page with it.
    const QList<QPointer<SettingsWidget>> pages = pagesByName();
    for (const QPointer<SettingsWidget>& page : pages) {
        if (page)
            page->slotApply();
    }
}

QByteArray SettingsDialog::settingsFileContents()
{
    QDomDocument document{QString()};
    // Written as UTF-8, so the declaration says so.
    document.appendChild(document.createProcessingInstruction(QStringLiteral("xml"),
        QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = document.createElement(QStringLiteral("Settings"));
    document.appendChild(root);
    const QList<QPointer<SettingsWidget>> pages = pagesByName();
    for (const QPointer<SettingsWidget>& page : pages) {
        if (page)
            root.appendChild(page->save(document));
    }
    // Indented by one space per level.
    return document.toString(1).toUtf8();
}

void SettingsDialog::slotSaveSettings()
{
    const App* app = App::instance();
    const QString chosen = FileDialog::getSaveFileName(this, tr("Save Settings"),
        (app ? app->saveDir() : QDir::homePath()) + QStringLiteral("/Settings.ostranasettings"), kFilter);
    if (chosen.isEmpty())
        return;

    QString path = chosen;
    // For example "mine" becomes "mine.ostranasettings", while a name already ending in the suffix
    // is left as it is and no second question is asked.
    if (!path.endsWith(kSuffix))
        path += kSuffix;
    // The file dialog asked about the name as typed; the added suffix can
    // point at another file, which is not replaced without asking.
    bool write = true;
    if (path != chosen && QFileInfo::exists(path)) {
        write = MMessageBox::question(this, tr("Save Settings"),
                    tr("%1 already exists.\nDo you want to replace it?").arg(nativePath(path)),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes;
    }
    if (write)
        writeFile(path, settingsFileContents());

    // The name as chosen is passed on whether or not the file was written.
    if (App* a = App::instance())
        a->setSaveDir(chosen);
}

bool SettingsDialog::writeFile(const QString& path, const QByteArray& contents)
{
    QString error;
    if (MTools::FileWriter::write(path, contents, &error))
        return true;
    MMessageBox::warning(this, tr("Save Settings"),
        tr("The settings could not be saved to %1:\n%2").arg(nativePath(path), error));
    return false;
}

void SettingsDialog::slotLoadSettings()
{
    const App* app = App::instance();
    const QString chosen = FileDialog::getOpenFileName(this, tr("Load Settings"),
        (app ? app->settingsDir() : QDir::homePath()) + QStringLiteral("/ "), kFilter);
    if (chosen.isEmpty())
        return;
    loadFile(chosen);
    // Passed on even when loading reported a problem.
    if (App* a = App::instance())
        a->setSettingsDir(chosen);
}

QDomDocument SettingsDialog::readLeniently(const QByteArray& data, QString* error)
{
    // Made with a (blank) type name: a default-constructed document is null and takes no nodes.
    QDomDocument document{QString()};
    // The stream reader stops at the first error; since elements are appended when they start, the
    // tree then holds everything read before it.
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    // The element being read at each depth; the first is the document itself.
    QList<QDomNode> open {document};
    // The document element's child being read, removed again if it stays incomplete.
    QDomNode pending;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            QDomElement element = document.createElement(reader.qualifiedName().toString());
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute& attribute : attributes)
                element.setAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            open.last().appendChild(element);
            // Two open entries means the new element is a child of the document element, that is,
            // one page's settings.
            if (open.size() == 2)
                pending = element;
            open.append(element);
            break;
        }
        case QXmlStreamReader::EndElement:
            open.removeLast();
            if (open.size() == 2)
                pending = QDomNode();
            break;
        case QXmlStreamReader::Characters:
            // Text outside the document element and whitespace-only text, such as the indentation
            // saved files carry, are dropped.
            if (open.size() > 1 && !reader.isWhitespace()) {
                const QString text = reader.text().toString();
                if (reader.isCDATA())
                    open.last().appendChild(document.createCDATASection(text));
                else
                    open.last().appendChild(document.createTextNode(text));
            }
            break;
        case QXmlStreamReader::Comment:
            if (open.size() > 1)
                open.last().appendChild(document.createComment(reader.text().toString()));
            break;
        // Processing instructions, the document type and other tokens add nothing to the tree.
        default:
            break;
        }
    }
    if (reader.hasError()) {
        // For example, a file cut inside its third page element keeps the first two pages and
        // loses the third entirely, so no page loads half an element.
        if (!pending.isNull())
            pending.parentNode().removeChild(pending);
        if (error) {
            *error = tr("line %1, column %2: %3")
                         .arg(reader.lineNumber())
                         .arg(reader.columnNumber())
                         .arg(reader.errorString());
        }
    } else if (error) {
        // Cleared on success, since callers take an empty error to mean the text was read whole.
        error->clear();
    }
    return document;
}

void SettingsDialog::loadFile(const QString& path)
{
    QString problem;
    const QByteArray data = readBoundedFile(path, MaximumFileSize, &problem);
    // Any reported problem, such as a file beyond MaximumFileSize, stops the load before parsing.
    if (!problem.isEmpty()) {
        MMessageBox::warning(this, tr("Load Settings"),
            tr("The settings could not be read from %1:\n%2").arg(nativePath(path), problem));
        return;
    }

    QString parseError;
    const QDomDocument document = readLeniently(data, &parseError);
    const QDomElement root = document.documentElement();
    // When nothing could be parsed the document element is null and no page is given anything.
    loadPages(root);

    // Elements no page claims belong to pages this build does not have (a
    // file of another edition, say): they are passed over without a word.
    QStringList tags;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    QStringList claimed;
    const QList<QPointer<SettingsWidget>> pages = pagesByName();
    for (const QPointer<SettingsWidget>& page : pages) {
        if (page)
            claimed << page->tagName();
    }
    QStringList repeated;
    for (const QString& tag : qAsConst(tags)) {
        // A tag counts as repeated only if some page claims it, and each is listed once. For tags
        // General, Colors, General this gives General alone.
        if (claimed.contains(tag) && tags.count(tag) > 1 && !repeated.contains(tag))
            repeated << tag;
    }

    QStringList report;
    if (!parseError.isEmpty()) {
        // No top-level element read means nothing reached any page, which the first message says;
        // otherwise the pages before the error were loaded.
        report << (tags.isEmpty()
                ? tr("%1 is not a readable settings file (%2). Nothing was loaded.").arg(nativePath(path), parseError)
                : tr("%1 is damaged (%2). Only the settings before that point were loaded.")
                      .arg(nativePath(path), parseError));
    }
    if (!repeated.isEmpty())
        report << tr("These settings occur more than once; the last of each was loaded: %1.")
                      .arg(repeated.join(QStringLiteral(", ")));
    // Both reports go into one warning, separated by a blank line.
    if (!report.isEmpty())
        MMessageBox::warning(this, tr("Load Settings"), report.join(QStringLiteral("\n\n")));
}

void SettingsDialog::loadPages(const QDomNode& root)
{
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QString tag = node.toElement().tagName();
        // Fetched again for each element, so a page destroyed by an earlier load is skipped; every
        // page carrying the tag receives the element.
        const QList<QPointer<SettingsWidget>> pages = pagesByName();
        for (const QPointer<SettingsWidget>& page : pages) {
            if (page && page->tagName() == tag)
                page->load(node);
        }
    }
}

} // namespace QMWidgets
