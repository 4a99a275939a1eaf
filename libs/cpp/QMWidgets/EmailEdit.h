#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace QMWidgets {

// An e-mail address field with e-card and e-mail buttons that are enabled
// only while the text is a whole valid address. The owner does the sending.
class EmailEdit : public QWidget
{
    Q_OBJECT

public:
    explicit EmailEdit(QWidget* parent = nullptr);

    void setText(const QString& t);
    QString text() const;

    QLineEdit* lineEdit() const;
    QPushButton* eCardButton() const;
    QPushButton* emailButton() const;

signals:
    void sendEmail(const QString& address);
    void sendECard(const QString& address);
    void textChanged(const QString& text);

public slots:
    void slotSendEmail();
    void slotSendECard();
    void slotTextChanged();

private:
    void updateButtons();

    QLineEdit* m_lineEdit = nullptr;
    QPushButton* m_eCardButton = nullptr;
    QPushButton* m_emailButton = nullptr;
};

} // namespace QMWidgets
