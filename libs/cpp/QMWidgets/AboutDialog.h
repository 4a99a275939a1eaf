#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace QMWidgets {

// The about box: picture and info strip, swapped for the legal notices on demand.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    void showInfoPage(bool info);
    // The HTML of the info strip.
    static QString aboutText();

public slots:
    void slotLegalNoticesClicked();
    void slotOkClicked();

private:
    QLabel* m_logoLabel = nullptr;
    QTextBrowser* m_legalBrowser = nullptr;
    QLabel* m_infoLabel = nullptr;
    QPushButton* m_legalButton = nullptr;
};

} // namespace QMWidgets
