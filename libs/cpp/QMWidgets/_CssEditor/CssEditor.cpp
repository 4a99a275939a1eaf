/*
 * Builds the style-sheet editor window around a CssDoc. The File menu and tool bar load, save and
 * apply the sheet; the Help menu shows an about box and clears the application's sheet. Apply sets
 * the document's text as the application-wide style sheet and then restores the editor's own look.
 * The CssDoc reports file name changes through changeWindowTitle, which becomes the window title.
 * SetInfo walks all top-level windows and puts class and object names in front of the tool tips of
 * named widgets.
 */
#include "CssEditor.h"

#include "CssDoc.h"
#include "QMWidgets/App.h"

#include <QAction>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QToolBar>

namespace QMWidgets {

namespace {

// The tool tip with the widget's class and object name in front.
void labelWidget(QWidget* w)
{
    // Each call puts the names in front again, so running SetInfo twice repeats them.
    w->setToolTip(QString::fromLatin1(w->metaObject()->className()) + QLatin1Char('\n') + w->objectName()
        + QLatin1Char('\n') + w->toolTip());
}

} // namespace

CssEditor::CssEditor(QWidget* parent)
    : QMainWindow(parent)
{
    // Opened without a parent and not kept by its opener.
    setAttribute(Qt::WA_DeleteOnClose);
    QMenu* fileMenu = new QMenu(tr("&File"), this);
    QMenu* helpMenu = new QMenu(tr("&Help"), this);
    // Created without a parent; setCentralWidget below hands it to the window.
    m_doc = new CssDoc;

    QAction* open = fileMenu->addAction(tr("&Open..."), m_doc, &CssDoc::slotLoad);
    open->setShortcut(QKeySequence(QStringLiteral("CTRL+O"), QKeySequence::NativeText));
    QAction* save = fileMenu->addAction(tr("&Save"), m_doc, &CssDoc::slotSave);
    save->setShortcut(QKeySequence(QStringLiteral("CTRL+S"), QKeySequence::NativeText));
    QAction* setInfo = fileMenu->addAction(tr("&SetInfo"), this, &CssEditor::slotApplyToolTipsInfo);
    setInfo->setShortcut(QKeySequence(QStringLiteral("CTRL+I"), QKeySequence::NativeText));
    QAction* apply = fileMenu->addAction(tr("&Apply"), this, &CssEditor::slotApply);
    apply->setShortcut(QKeySequence(QStringLiteral("CTRL+A"), QKeySequence::NativeText));
    fileMenu->addAction(tr("S&ave As..."), m_doc, &CssDoc::slotSaveAs);
    fileMenu->addSeparator();
    QAction* about = helpMenu->addAction(tr("&About"), this, &CssEditor::slotAbout);
    about->setShortcut(QKeySequence(Qt::Key_F1));
    QAction* reset = helpMenu->addAction(tr("&Reset"), this, &CssEditor::slotReset);
    reset->setShortcut(QKeySequence(Qt::Key_R));

    menuBar()->addMenu(fileMenu);
    menuBar()->addMenu(helpMenu);

    QToolBar* operations = new QToolBar(tr("Operations"));
    operations->setObjectName(QStringLiteral("Operations"));
    for (QAction* action : {open, save, apply, reset, setInfo})
        operations->addAction(action);
    addToolBar(Qt::TopToolBarArea, operations);

    setCentralWidget(m_doc);
    connect(m_doc, &CssDoc::changeWindowTitle, this, &CssEditor::slotChangeWindowTitle);
    statusBar()->showMessage(tr("Ready"), 2000);
}

CssDoc* CssEditor::document() const
{
    return m_doc;
}

void CssEditor::slotApply()
{
    qApp->setStyleSheet(m_doc->toPlainText());
    // Runs after the application sheet is set, so the editor's own font and colours are put back
    // over whatever the new sheet sets.
    m_doc->applyLook();
}

void CssEditor::slotAbout()
{
    QMessageBox::about(this, tr("About"), tr("CSS Style Editor"));
}

void CssEditor::slotReset()
{
    // An empty sheet returns widgets to the plain style, while the editor keeps the sheet that
    // applyLook set on it.
    qApp->setStyleSheet(QString());
}

void CssEditor::slotChangeWindowTitle(const QString& title)
{
    setWindowTitle(title);
}

void CssEditor::slotApplyToolTipsInfo()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window)
            continue;
        if (!window->objectName().isEmpty())
            labelWidget(window);
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        for (QWidget* w : children) {
            // The editor's text area and everything inside it are skipped, as are widgets without
            // an object name.
            if (w == m_doc || App::isChildWidget(w, m_doc) || w->objectName().isEmpty())
                continue;
            labelWidget(w);
        }
    }
}

} // namespace QMWidgets
