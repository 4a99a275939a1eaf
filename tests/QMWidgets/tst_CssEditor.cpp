/*
 * Drives CssEditor through its menu and toolbar actions. It checks the initial setup, opening and
 * saving style sheets as UTF-8, and the behaviour when file operations fail, are cancelled or are
 * refused. It also covers applying and resetting the application style sheet, SetInfo tooltips,
 * the About box and self-deletion on close. File dialogs are answered by the Dialogs helper, which
 * replaces the FileDialog runner for its lifetime, and message boxes by ModalAnswerer objects, so
 * no test waits for input. The cleanup slot clears the application sheet after each test, because
 * Apply changes global state that later tests would otherwise inherit.
 */
#include "TestMain.h"
#include "ModalAnswerer.h"
#include "SmallDisk.h"

#include "QMWidgets/FileDialog.h"
#include "QMWidgets/_CssEditor/CssDoc.h"
#include "QMWidgets/_CssEditor/CssEditor.h"

#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

using QMWidgets::App;
using QMWidgets::CssDoc;
using QMWidgets::CssEditor;
using QMWidgets::FileDialog;

namespace {

// Answers every file dialog with the path (or cancels with an empty one) and
// counts the dialogs and their accept modes.
struct Dialogs
{
    // The runner lambda captures this, so a Dialogs object must outlive every dialog it answers;
    // the destructor removes the runner again.
    explicit Dialogs(const QString& answer = QString())
    {
        path = answer;
        // The lambda reads path each time a dialog runs, so a test can change path between actions
        // and the next dialog gets the new answer.
        FileDialog::setRunner([this](QFileDialog& d) {
            modes << d.acceptMode();
            if (path.isEmpty())
                return int(QDialog::Rejected);
            // The answer is selected in the dialog before it reports Accepted, so the dialog holds
            // the chosen file when it returns.
            d.selectFile(path);
            return int(QDialog::Accepted);
        });
    }
    // Restoring a default Runner on destruction keeps later dialogs from calling the lambda of a
    // destroyed object.
    ~Dialogs() { FileDialog::setRunner(FileDialog::Runner()); }
    QString path;
    // One entry per dialog shown, in order, so a test can tell whether, how often and in which
    // mode the editor asked.
    QList<QFileDialog::AcceptMode> modes;
};

// Searches every QAction under the editor, in menus and on the toolbar alike, by exact text
// including the "&" mnemonic; returns nullptr when none matches.
QAction* action(CssEditor& editor, const QString& text)
{
    const QList<QAction*> actions = editor.findChildren<QAction*>();
    for (QAction* a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file yields a marker that no expected content equals, so a comparison fails
    // instead of matching an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& data)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Holds characters outside Latin-1, both in a comment and in a quoted font name, so decoding or
// encoding with anything but UTF-8 changes the text.
const QString kSheet = QString::fromUtf8("/* Überschrift — ✓ */\nQLabel#Title { font-family: \"Noto Sans ÄÖÜ\"; }\n");

} // namespace

class TestCssEditor : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void newEditor();
    void utf8RoundTrip();
    void saveWithoutNameRunsSaveAs();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void fullDiskKeepsOldFile();
    void deviceWrittenInPlace();
    void badFilesAreNotLoaded_data();
    void badFilesAreNotLoaded();
    void cancelledDialogsChangeNothing();
    void applyAndReset();
    void typingIsNotAShortcut();
    void setInfoLabelsNamedWidgets();
    void about();
    void slotOpensEditorThatFreesItself();
};

void TestCssEditor::cleanup()
{
    qApp->setStyleSheet(QString());
}

void TestCssEditor::newEditor()
{
    CssEditor editor;
    // The editor deletes itself on close; each test turns this off because its editor lives on the
    // stack.
    QVERIFY(editor.testAttribute(Qt::WA_DeleteOnClose));
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    CssDoc* doc = editor.document();
    QCOMPARE(editor.centralWidget(), doc);
    QVERIFY(doc->toPlainText().isEmpty());
    // The text area carries its own widget style sheet, separate from the application sheet.
    QCOMPARE(doc->styleSheet(), QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
    QCOMPARE(doc->document()->defaultFont().pointSize(), 12);
    // Fixed pitch as drawn (some faces do not declare it).
    const QFontMetrics metrics(doc->document()->defaultFont());
    QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
    // No file is loaded yet, so the title is empty.
    QCOMPARE(editor.windowTitle(), QString());
    QCOMPARE(editor.statusBar()->currentMessage(), QStringLiteral("Ready"));

    QStringList menus;
    const QList<QAction*> bar = editor.menuBar()->actions();
    for (QAction* a : bar)
        menus << a->text();
    QCOMPARE(menus, QStringList({QStringLiteral("&File"), QStringLiteral("&Help")}));
    QStringList file;
    const QList<QAction*> fileActions = bar.at(0)->menu()->actions();
    for (QAction* a : fileActions)
        file << (a->isSeparator() ? QStringLiteral("|") : a->text() + QLatin1Char(' ') + a->shortcut().toString());
    QCOMPARE(file, QStringList({QStringLiteral("&Open... Ctrl+O"), QStringLiteral("&Save Ctrl+S"),
                       QStringLiteral("&SetInfo Ctrl+I"), QStringLiteral("&Apply Ctrl+A"),
                       QStringLiteral("S&ave As... "), QStringLiteral("|")}));
    // About and Reset are not in the File menu, which is why action() searches the whole editor.
    QCOMPARE(action(editor, QStringLiteral("&About"))->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(action(editor, QStringLiteral("&Reset"))->shortcut(), QKeySequence(Qt::Key_R));

    auto* tools = editor.findChild<QToolBar*>();
    QCOMPARE(tools->windowTitle(), QStringLiteral("Operations"));
    QCOMPARE(editor.toolBarArea(tools), Qt::TopToolBarArea);
    QStringList onBar;
    const QList<QAction*> toolActions = tools->actions();
    for (QAction* a : toolActions)
        onBar << a->text();
    // The toolbar holds five actions, Reset and SetInfo among them, but not Save As or About.
    QCOMPARE(onBar, QStringList({QStringLiteral("&Open..."), QStringLiteral("&Save"), QStringLiteral("&Apply"),
                        QStringLiteral("&Reset"), QStringLiteral("&SetInfo")}));
}

void TestCssEditor::utf8RoundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    write(path, kSheet.toUtf8());
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    {
        // The Dialogs object is scoped, so its runner is removed once Open has run.
        Dialogs dialogs(path);
        action(editor, QStringLiteral("&Open..."))->trigger();
        QCOMPARE(dialogs.modes, QList<QFileDialog::AcceptMode>({QFileDialog::AcceptOpen}));
    }
    // Text equal to kSheet shows that the bytes were decoded as UTF-8.
    QCOMPARE(editor.document()->toPlainText(), kSheet);
    QCOMPARE(editor.windowTitle(), path);

    const QString edited = kSheet + QString::fromUtf8("QPushButton { color: #ff0000; } /* Ωμέγα */");
    editor.document()->setPlainText(edited);
    Dialogs dialogs;
    action(editor, QStringLiteral("&Save"))->trigger();
    QVERIFY(dialogs.modes.isEmpty()); // a known name is written without asking
    // The file must hold the edited text as UTF-8, byte for byte.
    QCOMPARE(readAll(path), edited.toUtf8());
}

void TestCssEditor::saveWithoutNameRunsSaveAs()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.qss"));
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    editor.document()->setPlainText(kSheet);
    Dialogs dialogs(path);
    // With no file name, Save shows a dialog in save mode, and the chosen path becomes both the
    // title and the document's file name.
    action(editor, QStringLiteral("&Save"))->trigger();
    QCOMPARE(dialogs.modes, QList<QFileDialog::AcceptMode>({QFileDialog::AcceptSave}));
    QCOMPARE(readAll(path), kSheet.toUtf8());
    QCOMPARE(editor.windowTitle(), path);
    QCOMPARE(editor.document()->fileName(), path);

    // Save As always asks, and moves the name on.
    const QString other = dir.filePath(QStringLiteral("other.qss"));
    dialogs.path = other;
    action(editor, QStringLiteral("S&ave As..."))->trigger();
    // A second dialog was shown even though the document already had a name.
    QCOMPARE(dialogs.modes.size(), 2);
    QCOMPARE(editor.windowTitle(), other);
    QCOMPARE(readAll(other), kSheet.toUtf8());
}

void TestCssEditor::failedSaveKeepsEverything_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("save to the loaded file") << false;
    QTest::newRow("save as into a missing folder") << true;
}

void TestCssEditor::failedSaveKeepsEverything()
{
    QFETCH(bool, saveAs);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    write(path, QByteArrayLiteral("QLabel {}"));
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    {
        // Opening sheet.qss first gives the document a file name that a failed save must keep.
        Dialogs dialogs(path);
        action(editor, QStringLiteral("&Open..."))->trigger();
    }
    editor.document()->setPlainText(kSheet);

    // Tests run as root, for whom a read-only folder is no obstacle: the
    // target is made unwritable by a folder in its place or a missing folder.
    QString target = dir.filePath(QStringLiteral("missing/new.qss"));
    // For a plain Save, the loaded file is replaced by a folder with the same path, so the target
    // keeps its name but cannot be written as a file.
    if (!saveAs) {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir().mkpath(path));
        target = path;
    }
    Dialogs dialogs(target);
    // The error box must be answered with Ok, and its text must name the target with native
    // separators.
    ArpelioTest::ModalAnswerer ok(QStringLiteral("Ok"));
    action(editor, saveAs ? QStringLiteral("S&ave As...") : QStringLiteral("&Save"))->trigger();
    QVERIFY2(ok.answered(), qPrintable(ok.error()));
    QVERIFY2(ok.seenText().contains(QDir::toNativeSeparators(target)), qPrintable(ok.seenText()));
    // After the failure, the title, file name and text are unchanged, and no file exists at the
    // target.
    QCOMPARE(editor.windowTitle(), path);
    QCOMPARE(editor.document()->fileName(), path);
    QCOMPARE(editor.document()->toPlainText(), kSheet);
    QVERIFY(!QFileInfo(target).isFile());
}

void TestCssEditor::fullDiskKeepsOldFile()
{
    // A 128 KiB scratch disk; where one cannot be made, the test is skipped and the reason is
    // given.
    ArpelioTest::SmallDisk disk(128 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    const QString path = disk.path() + QStringLiteral("/sheet.qss");
    write(path, QByteArrayLiteral("QLabel {}"));
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    {
        Dialogs dialogs(path);
        action(editor, QStringLiteral("&Open..."))->trigger();
    }
    // Smaller than the file buffer: all of it is written only when the file closes.
    const QString sheet = kSheet.repeated(100);
    QVERIFY(sheet.toUtf8().size() < 16384);
    editor.document()->setPlainText(sheet);
    const qint64 page = ArpelioTest::SmallDisk::pageSize();
    // needed rounds the UTF-8 size up to whole pages; for example, with 4096-byte pages, a
    // 9000-byte sheet needs 12288.
    const qint64 needed = (sheet.toUtf8().size() + page - 1) / page * page;
    // Free space grows one page at a time, from none to one page beyond what is needed, so the
    // step where the sheet first fits is crossed exactly once.
    for (qint64 free = 0; free <= needed + page; free += page) {
        // The old content is written back before each step, because a successful save replaced it.
        write(path, QByteArrayLiteral("QLabel {}"));
        QVERIFY(disk.setFree(free));
        QScopedPointer<ArpelioTest::ModalAnswerer> ok;
        // An answerer is set up only for steps short of space, where the save must report an
        // error.
        if (free < needed)
            ok.reset(new ArpelioTest::ModalAnswerer(QStringLiteral("Ok")));
        Dialogs dialogs;
        action(editor, QStringLiteral("&Save"))->trigger();
        // Short of space, the old file must survive whole; with room, it holds the new sheet in
        // full.
        QCOMPARE(readAll(path), free < needed ? QByteArrayLiteral("QLabel {}") : sheet.toUtf8());
        if (ok)
            QVERIFY2(ok->answered(), qPrintable(ok->error()));
        disk.release();
    }
}

void TestCssEditor::deviceWrittenInPlace()
{
    ArpelioTest::SmallDisk disk(64 * 1024);
    if (!disk.isActive())
        QSKIP(qPrintable(disk.reason()));
    // A null device made on the scratch disk serves as the Save As target.
    const QString device = disk.makeDevice(QStringLiteral("null"), ArpelioTest::SmallDisk::Device::Null);
    QVERIFY(!device.isEmpty());
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    editor.document()->setPlainText(kSheet);
    Dialogs dialogs(device);
    action(editor, QStringLiteral("S&ave As..."))->trigger();
    QCOMPARE(editor.document()->fileName(), device);
    // Still the device, not a file put in its place.
    QVERIFY(QFileInfo(device).exists() && !QFileInfo(device).isFile());
    // Reading the device back yields no bytes; a regular file holding the sheet would return its
    // content instead.
    QCOMPARE(readAll(device), QByteArray());
}

void TestCssEditor::badFilesAreNotLoaded_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing") << QByteArray() << false;
    // Valid sheet text apart from two bytes that make it invalid UTF-8.
    QTest::newRow("not UTF-8") << QByteArray("QLabel { color: \xff\xfe red; }") << true;
    // One byte past CssDoc::maxFileSize, made only of spaces, so the size alone causes the
    // refusal.
    QTest::newRow("one byte over the size limit") << QByteArray(int(CssDoc::maxFileSize) + 1, ' ') << true;
}

void TestCssEditor::badFilesAreNotLoaded()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.qss"));
    if (exists)
        write(path, content);
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    // "kept" marks the old text, which a refused load must not replace.
    editor.document()->setPlainText(QStringLiteral("kept"));
    Dialogs dialogs(path);
    ArpelioTest::ModalAnswerer ok(QStringLiteral("Ok"));
    action(editor, QStringLiteral("&Open..."))->trigger();
    // Every bad file must bring up a message box, answered with Ok.
    QVERIFY2(ok.answered(), qPrintable(ok.error()));
    QCOMPARE(editor.document()->toPlainText(), QStringLiteral("kept"));
    // The title and file name stay empty, so the refused path is not adopted.
    QCOMPARE(editor.windowTitle(), QString());
    QCOMPARE(editor.document()->fileName(), QString());
}

void TestCssEditor::cancelledDialogsChangeNothing()
{
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    editor.document()->setPlainText(QStringLiteral("kept"));
    // A Dialogs object without a path rejects every dialog.
    Dialogs dialogs;
    for (const QString& text : {QStringLiteral("&Open..."), QStringLiteral("&Save"), QStringLiteral("S&ave As...")})
        action(editor, text)->trigger();
    // Three dialogs: Open, Save (there is no name yet, so it asks) and Save As.
    QCOMPARE(dialogs.modes.size(), 3);
    QCOMPARE(editor.document()->toPlainText(), QStringLiteral("kept"));
    QCOMPARE(editor.windowTitle(), QString());
    QCOMPARE(editor.document()->fileName(), QString());
}

void TestCssEditor::applyAndReset()
{
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    const QString sheet = QStringLiteral("QLabel { color: red; }");
    editor.document()->setPlainText(sheet);
    action(editor, QStringLiteral("&Apply"))->trigger();
    // Apply installs the document text as the application style sheet.
    QCOMPARE(qApp->styleSheet(), sheet);
    QLabel styled;
    // ensurePolished applies the application sheet to a new label without showing it, so its
    // palette reflects the rule.
    styled.ensurePolished();
    QCOMPARE(styled.palette().color(QPalette::WindowText), QColor(Qt::red));
    // The text area keeps its own sheet after Apply.
    QCOMPARE(editor.document()->styleSheet(), QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));

    // Reset clears only the application sheet; the text stays in the editor for a later Apply.
    action(editor, QStringLiteral("&Reset"))->trigger();
    QCOMPARE(qApp->styleSheet(), QString());
    QLabel plain;
    plain.ensurePolished();
    QVERIFY(plain.palette().color(QPalette::WindowText) != QColor(Qt::red));
    QCOMPARE(editor.document()->styleSheet(), QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
    QCOMPARE(editor.document()->toPlainText(), sheet);
}

void TestCssEditor::typingIsNotAShortcut()
{
    // "&Reset" answers the plain R key: typed into the text it must stay a letter.
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    editor.show();
    // The window must be active for key events and shortcuts to reach it.
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    editor.document()->setFocus();
    const QString sheet = QStringLiteral("QLabel { color: red; }");
    // The sheet is set directly, so a Reset set off by the typed "r" would show up as an empty
    // sheet.
    qApp->setStyleSheet(sheet);
    QTest::keyClicks(editor.document(), QStringLiteral("r color"));
    QCOMPARE(editor.document()->toPlainText(), QStringLiteral("r color"));
    QCOMPARE(qApp->styleSheet(), sheet);

    // Elsewhere in the window the key resets the application's sheet.
    auto* tools = editor.findChild<QToolBar*>();
    // A QToolBar takes no focus by default, so its policy is raised to give the key a target
    // outside the text area.
    tools->setFocusPolicy(Qt::StrongFocus);
    tools->setFocus();
    QTest::keyClick(tools, Qt::Key_R);
    QCOMPARE(qApp->styleSheet(), QString());
}

void TestCssEditor::setInfoLabelsNamedWidgets()
{
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    QWidget named;
    named.setObjectName(QStringLiteral("Top"));
    auto* button = new QPushButton(&named);
    button->setObjectName(QStringLiteral("Go"));
    button->setToolTip(QStringLiteral("tip"));
    auto* nameless = new QPushButton(&named);
    nameless->setToolTip(QStringLiteral("own"));
    QWidget unnamed;
    unnamed.setToolTip(QStringLiteral("mine"));
    auto* inner = new QLabel(&unnamed);
    inner->setObjectName(QStringLiteral("Inner"));

    // Two runs show that each run adds the class and object name again in front of the tooltip:
    // "tip" first gets "QPushButton" and "Go" on lines before it, and the second run adds the same
    // two lines once more.
    for (int run = 0; run < 2; ++run)
        action(editor, QStringLiteral("&SetInfo"))->trigger();

    QCOMPARE(button->toolTip(), QStringLiteral("QPushButton\nGo\nQPushButton\nGo\ntip"));
    // A named widget with no tooltip gets the two lines for each run, ending in a newline.
    QCOMPARE(named.toolTip(), QStringLiteral("QWidget\nTop\nQWidget\nTop\n"));
    // Widgets without an object name keep their tooltips, whatever their parent is.
    QCOMPARE(nameless->toolTip(), QStringLiteral("own"));
    QCOMPARE(unnamed.toolTip(), QStringLiteral("mine"));
    // A named child of an unnamed parent is still labelled.
    QCOMPARE(inner->toolTip(), QStringLiteral("QLabel\nInner\nQLabel\nInner\n"));
    // The text area and its inner widgets are left alone.
    CssDoc* doc = editor.document();
    // The text area is given a name, so its empty tooltip shows that it is excluded, not that it
    // lacks a name.
    doc->setObjectName(QStringLiteral("Doc"));
    action(editor, QStringLiteral("&SetInfo"))->trigger();
    QCOMPARE(doc->toolTip(), QString());
    QCOMPARE(doc->viewport()->toolTip(), QString());
    QCOMPARE(doc->verticalScrollBar()->toolTip(), QString());
}

void TestCssEditor::about()
{
    CssEditor editor;
    editor.setAttribute(Qt::WA_DeleteOnClose, false);
    ArpelioTest::ModalAnswerer ok(QStringLiteral("OK"));
    action(editor, QStringLiteral("&About"))->trigger();
    QVERIFY2(ok.answered(), qPrintable(ok.error()));
    // The title and text of the answered box identify it as the editor's About box.
    QCOMPARE(ok.seenTitle(), QStringLiteral("About"));
    QVERIFY(ok.seenText().contains(QStringLiteral("CSS Style Editor")));
}

void TestCssEditor::slotOpensEditorThatFreesItself()
{
    // The application's slot creates the editor; the test finds it among the top-level widgets,
    // since it is not handed back here.
    App::instance()->slotShowCssEditor();
    CssEditor* editor = nullptr;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        if (auto* e = qobject_cast<CssEditor*>(w))
            editor = e;
    }
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    // It has no parent, so only its own close can free it.
    QCOMPARE(editor->parentWidget(), nullptr);
    // A QPointer becomes null when the editor is destroyed.
    QPointer<CssEditor> guard(editor);
    QVERIFY(editor->close());
    // Deletion on close goes through a deferred delete, so posted deferred deletes are delivered
    // before the guard is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard);
}

ARPELIO_TEST_MAIN(TestCssEditor)
#include "tst_CssEditor.moc"
