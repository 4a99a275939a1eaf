#pragma once

#include <QDialog>

class QPushButton;

namespace QMWidgets {

class HelpViewArea;

// The introduction: a modal slide show with "Never show on start" and "Close".
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);

    void addSlide(const QString& path);
    // False once the user chose never to show the introduction on start.
    static bool shouldShowOnStart();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

public slots:
    void slotReject();
    void slotNeverShowItAgain();

private:
    QPushButton* m_neverShowButton = nullptr;
    HelpViewArea* m_viewArea = nullptr;
};

} // namespace QMWidgets
