/*
 * The style-sheet editor's text area: a dark-coloured, fixed-pitch text edit with a
 * CssSyntaxHighlighter on its document. Loading asks for a path, reads at most maxFileSize bytes
 * and takes the file only if it decodes as UTF-8. The file name and window title change only when
 * a load succeeds. Saving writes the plain text as UTF-8 through MTools::FileWriter, and Save
 * falls back to Save As while no name is known. Each failure shows a warning.
 */
#include "CssDoc.h"

#include "CssSyntaxHighlighter.h"
#include "MTools/FileWriter.h"
#include "QMWidgets/BoundedFile.h"
#include "QMWidgets/FileDialog.h"
#include "QMWidgets/MMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTextCodec>

namespace QMWidgets {

CssDoc::CssDoc(QWidget* parent)
    : QTextEdit(parent)
{
    // The highlighter is parented to the document, so it lives as long as the text does.
    new CssSyntaxHighlighter(document());
    applyLook();
}

void CssDoc::applyLook()
{
    QFont font(QStringLiteral("Lucida Console"), 12, 50, false);
    font.setStyleHint(QFont::TypeWriter);
    // Where that face is missing, the system's fixed-pitch face; the font
    // configuration resolves "monospace" on Linux.
    if (!QFontDatabase().families().contains(font.family(), Qt::CaseInsensitive)) {
        const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setFamily(QFontInfo(fixed).fixedPitch() ? fixed.family() : QStringLiteral("monospace"));
        font.setFixedPitch(true);
    }
    document()->setDefaultFont(font);
    setStyleSheet(QStringLiteral("QTextEdit{background: #000060; color: yellow;}"));
}

QString CssDoc::fileName() const
{
    return m_fileName;
}

void CssDoc::slotLoad()
{
    const QString path = FileDialog::getOpenFileName(this, QString(), QString(), QString());
    // An empty path means the dialog was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    QString error;
    const QByteArray data = readBoundedFile(path, maxFileSize, &error);
    QString text;
    if (error.isEmpty()) {
        QTextCodec::ConverterState state;
        text = QTextCodec::codecForName("UTF-8")->toUnicode(data.constData(), data.size(), &state);
        // Any byte sequence that is not valid UTF-8 counts as an invalid character and refuses the
        // whole file.
        if (state.invalidChars > 0)
            error = tr("The file is not UTF-8 text.");
    }
    if (!error.isEmpty()) {
        MMessageBox::warning(this, tr("Open"),
            tr("Could not open %1:\n%2").arg(QDir::toNativeSeparators(path), error));
        return;
    }
    // Reached only without an error, so a failed load keeps the old text and file name.
    setPlainText(text);
    m_fileName = path;
    emit changeWindowTitle(m_fileName);
}

void CssDoc::slotSave()
{
    if (m_fileName.isEmpty()) {
        slotSaveAs();
        return;
    }
    if (writeTo(m_fileName))
        emit changeWindowTitle(m_fileName);
}

void CssDoc::slotSaveAs()
{
    const QString path = FileDialog::getSaveFileName(this, tr("Save As"), m_fileName, QString());
    if (path.isEmpty())
        return;
    // The new name is taken only once the file is written.
    if (writeTo(path)) {
        m_fileName = path;
        emit changeWindowTitle(m_fileName);
    }
}

bool CssDoc::writeTo(const QString& path)
{
    QString error;
    if (MTools::FileWriter::write(path, toPlainText().toUtf8(), &error))
        return true;
    MMessageBox::warning(this, tr("Save"),
        tr("Could not save %1:\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

} // namespace QMWidgets
