#pragma once

#include <QDialog>
#include <QLineEdit>

class QSpinBox;
class QStackedWidget;
class QPushButton;

namespace QMWidgets {

// Asks for one line of text (mode 1) or one integer (mode 0) in the
// application's own style.
class InputDialog : public QDialog
{
    Q_OBJECT

public:
    // flags and extra are accepted for the statics' sake and not applied.
    InputDialog(const QString& labelText, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags(),
        int extra = 0, int inputMode = 1);

    void setInputMode(int mode);
    int inputMode() const;
    QSpinBox* spinBox() const;
    QLineEdit* lineEdit() const;

    // The field's text is returned also after Cancel; *ok tells which.
    static QString getText(QWidget* parent, const QString& title, const QString& label,
        QLineEdit::EchoMode echo = QLineEdit::Normal, const QString& text = QString(), bool* ok = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());
    // A value outside min..max opens clamped to the nearer bound.
    static int getInt(QWidget* parent, const QString& title, const QString& label, int value = 0,
        int min = -2147483647, int max = 2147483647, int step = 1, bool* ok = nullptr,
        Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void accept() override;
    void reject() override;

private:
    QSpinBox* m_intEdit = nullptr;
    QLineEdit* m_textEdit = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    int m_mode = 0;
};

} // namespace QMWidgets
