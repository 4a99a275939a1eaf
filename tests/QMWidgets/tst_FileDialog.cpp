/*
 * Tests FileDialog's three static getters for opening one file, saving and opening several. With a
 * parent they build a QFileDialog, set it up from the arguments and pass it to the runner given to
 * setRunner; its return code decides whether the selection is handed out. Tests plug in runners
 * that inspect the dialog or fake an outcome. After each test cleanup restores the empty runner,
 * under which the real modal dialog runs and is answered from timers by FileDialogAnswerer or
 * ModalAnswerer. An open call without a parent bypasses the runner and runs the framework's own
 * dialog.
 */
#include "TestMain.h"
#include "ModalAnswerer.h"
#include "WidgetChecks.h"

#include "QMWidgets/FileDialog.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTemporaryDir>

using QMWidgets::FileDialog;

namespace {

enum Function { Open, Save, OpenMany };

// Calls one of the three functions; the single-file ones give a one-entry list.
QStringList call(Function f, QWidget* parent, const QString& dir, QString* selectedFilter,
    QFileDialog::Options options = QFileDialog::Options())
{
    const QString caption = QStringLiteral("Pick");
    // The double semicolon splits this into the two name filters compared in
    // ownDialogIsConfigured.
    const QString filter = QStringLiteral("Pictures (*.png);;Text (*.txt)");
    switch (f) {
    case Open: {
        const QString file = FileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter, options);
        return file.isEmpty() ? QStringList() : QStringList(file);
    }
    case Save: {
        const QString file = FileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter, options);
        return file.isEmpty() ? QStringList() : QStringList(file);
    }
    case OpenMany:
        return FileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter, options);
    }
    // Reached only with a value outside the enum.
    return QStringList();
}

// Answers the next modal file dialog with the given action, polling from the
// event loop; gives up (rejecting whatever is open) after the deadline.
class FileDialogAnswerer : public QObject
{
public:
    // Must exist before the blocking call: its timer then fires inside the modal dialog's event
    // loop, polling every 10 ms for up to 5 seconds.
    explicit FileDialogAnswerer(std::function<void(QFileDialog*)> action)
        : m_action(std::move(action))
    {
        m_deadline = QDateTime::currentMSecsSinceEpoch() + 5000;
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }

    // The dialog's options at the moment it was answered, for tests that check options were passed
    // through.
    QFileDialog::Options seenOptions;
    // Set once, so only the first visible file dialog receives the action.
    bool answered = false;

private:
    void poll()
    {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible() && !answered) {
            answered = true;
            seenOptions = dialog->options();
            m_action(dialog);
            // An answer the dialog refuses leaves it open: close it so nothing waits.
            if (dialog->isVisible())
                dialog->reject();
            m_timer.stop();
        } else if (QDateTime::currentMSecsSinceEpoch() > m_deadline) {
            m_timer.stop();
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    }

    std::function<void(QFileDialog*)> m_action;
    QTimer m_timer;
    qint64 m_deadline = 0;
};

// Types a path into the dialog's name field, as the user would.
void typeName(QFileDialog* d, const QString& path)
{
    // Looked up by object name; if the dialog has no such field nothing is typed and no name gets
    // selected.
    if (auto* field = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        field->setText(path);
}

void touch(const QString& path)
{
    // Creates an empty file. A failed QVERIFY returns from this helper only, but the test is still
    // recorded as failed.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// Registered so these types can serve as QTest data columns.
Q_DECLARE_METATYPE(Function)
Q_DECLARE_METATYPE(QFileDialog::FileMode)
Q_DECLARE_METATYPE(QFileDialog::AcceptMode)

class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void ownDialogIsConfigured_data();
    void ownDialogIsConfigured();
    void columnsFitTheView_data();
    void columnsFitTheView();
    void cancelGivesNothing_data();
    void cancelGivesNothing();
    void acceptedSelection();
    void realDialogCancelled();
    void realDialogModes();
    void withoutParentTheFrameworkDialogRuns();
};

void TestFileDialog::cleanup()
{
    // An empty runner lets the real dialog run, so no test's runner carries over into the next.
    FileDialog::setRunner(FileDialog::Runner());
}

void TestFileDialog::ownDialogIsConfigured_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::addColumn<QFileDialog::AcceptMode>("accept");
    QTest::newRow("open") << Open << QFileDialog::ExistingFile << QFileDialog::AcceptOpen;
    QTest::newRow("save") << Save << QFileDialog::AnyFile << QFileDialog::AcceptSave;
    QTest::newRow("open many") << OpenMany << QFileDialog::ExistingFiles << QFileDialog::AcceptOpen;
}

void TestFileDialog::ownDialogIsConfigured()
{
    QFETCH(Function, function);
    QFETCH(QFileDialog::FileMode, mode);
    QFETCH(QFileDialog::AcceptMode, accept);
    QTemporaryDir dir;
    QWidget parent;
    const QFileDialog::Options options = QFileDialog::DontConfirmOverwrite | QFileDialog::DontUseNativeDialog;
    struct Seen
    {
        QWidget* parent = nullptr;
        QString title, directory;
        QStringList filters;
        // Directory matches none of the expected modes, so a runner that never ran also fails the
        // mode check.
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QFileDialog::AcceptMode accept = QFileDialog::AcceptOpen;
        QFileDialog::Options options;
    } seen;
    // Records what the getter set up, then cancels so the getter returns at once.
    FileDialog::setRunner([&](QFileDialog& d) {
        seen = {d.parentWidget(), d.windowTitle(), d.directory().absolutePath(), d.nameFilters(), d.fileMode(),
            d.acceptMode(), d.options()};
        return int(QDialog::Rejected);
    });
    call(function, &parent, dir.path(), nullptr, options);
    QCOMPARE(seen.parent, &parent);
    QCOMPARE(seen.title, QStringLiteral("Pick"));
    QCOMPARE(seen.directory, dir.path());
    QCOMPARE(seen.filters, QStringList({QStringLiteral("Pictures (*.png)"), QStringLiteral("Text (*.txt)")}));
    QCOMPARE(seen.mode, mode);
    QCOMPARE(seen.accept, accept);
    QCOMPARE(seen.options, options);
}

void TestFileDialog::columnsFitTheView_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("560x360") << QSize(560, 360);
    QTest::newRow("900x500") << QSize(900, 500);
}

// In the detail view every column's title is whole and every column ends
// inside the view: nothing is cut off at its edge.
void TestFileDialog::columnsFitTheView()
{
    QFETCH(QSize, size);
    QTemporaryDir dir;
    touch(dir.filePath(QStringLiteral("a picture with a rather long name.png")));
    QWidget parent;
    QStringList faults;
    int columns = 0;
    // Column widths exist only once the dialog is laid out on screen, so the runner shows it at
    // the row's size and waits for exposure before measuring.
    FileDialog::setRunner([&](QFileDialog& d) {
        d.setViewMode(QFileDialog::Detail);
        d.resize(size);
        d.show();
        if (!QTest::qWaitForWindowExposed(&d))
            faults << QStringLiteral("not shown");
        faults << ArpelioTest::cutFileDialogColumns(d, &columns);
        return int(QDialog::Rejected);
    });
    call(Save, &parent, dir.path(), nullptr, QFileDialog::DontUseNativeDialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    // At least two columns were measured, so an empty fault list cannot come from a view with
    // nothing in it.
    QVERIFY(columns >= 2);
}

void TestFileDialog::cancelGivesNothing_data()
{
    QTest::addColumn<Function>("function");
    QTest::newRow("open") << Open;
    QTest::newRow("save") << Save;
    QTest::newRow("open many") << OpenMany;
}

void TestFileDialog::cancelGivesNothing()
{
    QFETCH(Function, function);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("a.png"));
    touch(file);
    QWidget parent;
    // A selection made before cancelling is not handed out.
    FileDialog::setRunner([&](QFileDialog& d) {
        d.selectFile(file);
        return int(QDialog::Rejected);
    });
    // A filter string left as it was shows that the getter does not write to it on cancel.
    QString selectedFilter = QStringLiteral("untouched");
    QCOMPARE(call(function, &parent, dir.path(), &selectedFilter), QStringList());
    QCOMPARE(selectedFilter, QStringLiteral("untouched"));
}

void TestFileDialog::acceptedSelection()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.png"));
    const QString b = dir.filePath(QStringLiteral("b.png"));
    touch(a);
    touch(b);
    QWidget parent;

    FileDialog::setRunner([&](QFileDialog& d) {
        d.selectFile(a);
        return int(QDialog::Accepted);
    });
    QCOMPARE(FileDialog::getOpenFileName(&parent, QString(), dir.path()), a);
    // The save getter hands out the same selected file when the dialog is accepted.
    QCOMPARE(FileDialog::getSaveFileName(&parent, QString(), dir.path()), a);

    FileDialog::setRunner([&](QFileDialog& d) {
        // Quoted names select several files at once; they resolve against the dialog's directory,
        // giving a and then b.
        d.selectFile(QStringLiteral("\"a.png\" \"b.png\""));
        return int(QDialog::Accepted);
    });
    QCOMPARE(FileDialog::getOpenFileNames(&parent, QString(), dir.path()), QStringList({a, b}));

    // Accepted with nothing selected: nothing to hand out.
    FileDialog::setRunner([](QFileDialog&) { return int(QDialog::Accepted); });
    QCOMPARE(FileDialog::getOpenFileName(&parent, QString(), dir.path()), QString());
    QCOMPARE(FileDialog::getOpenFileNames(&parent, QString(), dir.path()), QStringList());
}

void TestFileDialog::realDialogCancelled()
{
    QWidget parent;
    QTemporaryDir dir;
    // Presses Cancel on the real save dialog; seenTitle shows that the caption reached it.
    ArpelioTest::ModalAnswerer cancel(QStringLiteral("Cancel"));
    QString selectedFilter = QStringLiteral("untouched");
    QCOMPARE(FileDialog::getSaveFileName(&parent, QStringLiteral("Save Picture"), dir.path(), QStringLiteral("*.png"),
                 &selectedFilter),
        QString());
    QVERIFY2(cancel.answered(), qPrintable(cancel.error()));
    QCOMPARE(cancel.seenTitle(), QStringLiteral("Save Picture"));
    QCOMPARE(selectedFilter, QStringLiteral("untouched"));
}

void TestFileDialog::realDialogModes()
{
    QWidget parent;
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("new.png"));
    const QString existing = dir.filePath(QStringLiteral("old.png"));
    touch(existing);
    // Builds an action that types the path and accepts; accept is virtual, so the file dialog's
    // own check of the typed name still runs.
    const auto typing = [](const QString& path) {
        return [path](QFileDialog* d) {
            typeName(d, path);
            static_cast<QDialog*>(d)->accept();
        };
    };

    // Saving takes a name that does not exist yet; opening refuses it.
    {
        FileDialogAnswerer answer(typing(fresh));
        QCOMPARE(FileDialog::getSaveFileName(&parent, QString(), dir.path()), fresh);
        QVERIFY(answer.answered);
    }
    {
        FileDialogAnswerer answer(typing(fresh));
        // Opening a name that does not exist brings up a message naming it, which is answered with
        // OK. The file dialog stays open and FileDialogAnswerer then rejects it, so nothing is
        // returned.
        ArpelioTest::ModalAnswerer notFound(QStringLiteral("OK"));
        QCOMPARE(FileDialog::getOpenFileName(&parent, QString(), dir.path()), QString());
        QVERIFY(answer.answered);
        QVERIFY2(notFound.answered(), qPrintable(notFound.error()));
        QVERIFY2(notFound.seenText().contains(QStringLiteral("new.png")), qPrintable(notFound.seenText()));
    }
    // With the overwrite question switched off, an existing name is taken at once.
    {
        FileDialogAnswerer answer(typing(existing));
        QCOMPARE(FileDialog::getSaveFileName(&parent, QString(), dir.path(), QString(), nullptr,
                     QFileDialog::DontConfirmOverwrite),
            existing);
        QVERIFY(answer.answered);
        QVERIFY(answer.seenOptions.testFlag(QFileDialog::DontConfirmOverwrite));
    }
}

void TestFileDialog::withoutParentTheFrameworkDialogRuns()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.txt"));
    touch(file);
    // Must stay false: without a parent the runner is bypassed.
    bool ranOwn = false;
    FileDialog::setRunner([&](QFileDialog&) {
        ranOwn = true;
        return int(QDialog::Rejected);
    });
    FileDialogAnswerer answer([&](QFileDialog* d) {
        d->selectNameFilter(QStringLiteral("Text (*.txt)"));
        typeName(d, file);
        static_cast<QDialog*>(d)->accept();
    });
    QString selectedFilter;
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly;
    // The chosen name filter is written back, and the ReadOnly option reached the framework
    // dialog.
    QCOMPARE(call(Open, nullptr, dir.path(), &selectedFilter, options), QStringList(file));
    QVERIFY(answer.answered);
    QVERIFY(!ranOwn);
    QCOMPARE(selectedFilter, QStringLiteral("Text (*.txt)"));
    QVERIFY(answer.seenOptions.testFlag(QFileDialog::ReadOnly));
}

ARPELIO_TEST_MAIN(TestFileDialog)
#include "tst_FileDialog.moc"
