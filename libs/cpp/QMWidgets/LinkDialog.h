#pragma once

#include <QDialog>

class QCheckBox;

namespace QMWidgets {

// Offers the video introduction on the maker's site; "ShowTutoralDialog"
// remembers whether the offer may be shown again.
class LinkDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LinkDialog(QWidget* parent = nullptr);

    // The tutorial page for a language: directly under the site root for
    // any English, in the language's folder otherwise.
    static QString tutorialUrl(const QString& language);

public slots:
    void slotGoToLink();
    void slotReject();
    void slotRememberToggled(bool checked);

private:
    QCheckBox* m_dontShowCheck = nullptr;
};

} // namespace QMWidgets
