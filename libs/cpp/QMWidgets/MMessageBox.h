/*
 * Declares the modal message box dialog and its static helpers. A caller can build an MMessageBox
 * with an icon type, title, text and a set of standard buttons, then run exec itself. A caller can
 * also use one of the four static helpers, which fix the type and delete the box afterwards. Each
 * slot ends the dialog with one standard button's value. The slots are public, so other signals
 * can also close the box with a chosen answer.
 */
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QPixmap>

class QLabel;

namespace QMWidgets {

// The toolkit's modal message box: type 1 information, 2 warning, 3 critical,
// 4 question; exec() returns the pressed QMessageBox::StandardButton, 0 on Escape.
class MMessageBox : public QDialog
{
    Q_OBJECT

public:
    MMessageBox(int type, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                QWidget* parent = nullptr);

    // Returns the style's pixmap for types 1 to 4 and a null pixmap for every other value.
    static QPixmap standardIcon(int type);

    // Each runs a new box and deletes it again; the result is the pressed button or 0.
    static int information(QWidget* parent, const QString& title, const QString& text,
                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int warning(QWidget* parent, const QString& title, const QString& text,
                       QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                       QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int critical(QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static int question(QWidget* parent, const QString& title, const QString& text,
                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

public slots:
    void slotOk();
    void slotCancel();
    void slotYes();
    void slotNo();
    void slotAbort();
    void slotRetry();
    void slotIgnore();
    void slotYesAll();
    void slotNoAll();

private:
    // Shared by the four public helpers. The caller's parent becomes the parent of the temporary
    // box.
    static int run(int type, QWidget* parent, const QString& title, const QString& text,
                   QMessageBox::StandardButtons buttons);

    QLabel* m_textLabel = nullptr;
    QLabel* m_iconLabel = nullptr;
};

} // namespace QMWidgets
