#pragma once

#include <QWidget>

class QPushButton;
class QState;
class QStateMachine;

namespace QMWidgets {

class CheckButton;

// An animated on/off switch: a track with an "on" area at the left and an
// "off" area at the right, a handle sliding over one half, and an optional
// square icon at the left whose checked state is the switch's state.
class AniSwitch : public QWidget
{
    Q_OBJECT

public:
    explicit AniSwitch(QWidget* parent = nullptr);
    ~AniSwitch() override;

    // Builds the parts at the switch's current size; later calls do nothing.
    void setup(bool withIcon, bool on);
    bool isOn() const;

    CheckButton* icon() const;
    QPushButton* handle() const;
    QWidget* track() const;

signals:
    void toggled(bool on);

public slots:
    void slotSetOn();
    void slotSetOff();
    void setOn(bool b);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    CheckButton* m_icon = nullptr;
    QStateMachine* m_machine = nullptr;
    QPushButton* m_handle = nullptr;
    QWidget* m_track = nullptr;
    bool m_initialised = false;
    QState* m_offState = nullptr;
    QState* m_onState = nullptr;
};

} // namespace QMWidgets
