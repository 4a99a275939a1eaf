#pragma once

#include <QTextEdit>

namespace QMWidgets {

class CssSyntaxHighlighter;

// The style-sheet editor's text area: owns the file name and reads and writes
// the file as UTF-8 text.
class CssDoc : public QTextEdit
{
    Q_OBJECT

public:
    explicit CssDoc(QWidget* parent = nullptr);

    void applyLook();
    QString fileName() const;

    // Larger files are refused on loading.
    static const qint64 maxFileSize = 8 * 1024 * 1024;

signals:
    void changeWindowTitle(const QString& title);

public slots:
    void slotLoad();
    void slotSave();
    void slotSaveAs();

private:
    bool writeTo(const QString& path);

    QString m_fileName;
};

} // namespace QMWidgets
