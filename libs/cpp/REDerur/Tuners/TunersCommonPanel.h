#pragma once

#include <QFrame>

class QHBoxLayout;
class QPushButton;

namespace REDerur {

// The tuners' header: the repeat switch, the reference-pitch button with its
// menu of ten pitches of A4, and the application menu. Writes "Pitch" and
// "Repeat"; reads them only when it is built.
class TunersCommonPanel : public QFrame
{
    Q_OBJECT

public:
    explicit TunersCommonPanel(QWidget* parent = nullptr);

    // Shows "A4:<hz>Hz" on the pitch button and stores "Pitch".
    void setPitch(int hz);

    // The stored "Pitch" when it is one of the menu's ten, else 440: only those
    // pitches have samples.
    static int storedPitch();

signals:
    void repeatModeChangedTo(bool on);

public slots:
    void slotSetPitch415();
    void slotSetPitch430();
    void slotSetPitch435();
    void slotSetPitch439();
    void slotSetPitch440();
    void slotSetPitch442();
    void slotSetPitch443();
    void slotSetPitch445();
    void slotSetPitch452();
    void slotSetPitch460();
    void slotAbout();
    void slotRepeatModeChanged(bool on);

protected:
    QHBoxLayout* m_row;
    QPushButton* m_pitchButton;
    QPushButton* m_repeatButton;
    QPushButton* m_appButton;
};

} // namespace REDerur
