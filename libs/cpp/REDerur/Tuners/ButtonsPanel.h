#pragma once

#include <QFrame>
#include <QMap>

class QTimer;

namespace REDerur {

class TuneButton;

// The row of ten tone buttons at the bottom of a tuner page, with the repeat
// mode: while it is on, the one checked button plays again every second.
class ButtonsPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ButtonsPanel(QWidget* parent = nullptr);

    // The button with the id 0 to 9, else null.
    TuneButton* button(int id) const;

public slots:
    void slotSetRepeatMode(bool on);
    void slotClicked(bool checked);
    void slotTimeOut();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void resizeButtons(int panelWidth);

    QMap<int, TuneButton*> m_buttons;
    bool m_repeatMode = false;
    QTimer* m_repeatTimer;
};

} // namespace REDerur
