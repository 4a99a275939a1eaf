#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;

namespace QMWidgets {

// The outcome of an update check as a question: "Yes" opens the updates page
// in the browser. Carries the check box of the setting "checkupdates", which
// it writes as soon as it is toggled.
class UpdaterDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdaterDialog(QWidget* parent = nullptr);

    void setText(const QString& text);
    void setPixmap(const QPixmap& pixmap);

public slots:
    void slotCancel();
    void slotUpdate();
    void slotSetChecked(bool checked);

private:
    QCheckBox* checkBox = nullptr;
    QLabel* textLabel = nullptr;
    QLabel* pictureLabel = nullptr;
};

} // namespace QMWidgets
