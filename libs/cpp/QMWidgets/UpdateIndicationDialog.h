#pragma once

#include <QDialog>

class QLabel;
class QMovie;
class QTimer;

namespace QMWidgets {

// A small translucent window with the loading animation and a text that
// accepts itself ten seconds after each showing, unless hidden first.
class UpdateIndicationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateIndicationDialog(QWidget* parent = nullptr);

    void setText(const QString& text);

public slots:
    void slotTimeOut();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QLabel* movieLabel = nullptr;
    QLabel* textLabel = nullptr;
    QMovie* movie = nullptr;
    QTimer* timer = nullptr;
};

} // namespace QMWidgets
