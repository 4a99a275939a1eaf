#pragma once

#include <QFrame>

class QStackedWidget;

namespace REDerur {

class ViolinTuner;
class ViolaTuner;
class CelloTuner;
class DoubleBassTuner;
class GuitarTuner;
class BassGuitarTuner;
class UkuleleTuner;
class BanjoTuner;
class BalalaikaTuner;
class MandolinTuner;
class DombraTuner;

// The tuners' window: the explorer, a separator and a stack of the eleven
// tuner pages. Building it sets the tuners' style sheet on the whole
// application; the window keeps its size under "Width" and "Height".
class TunersMainPage : public QFrame
{
    Q_OBJECT

public:
    explicit TunersMainPage(QWidget* parent = nullptr, bool hideExplorer = false);

    void hideCommonButtons();

    static QString tunersStyleSheet();
    // The shorter desktop side divided by n (at least 1).
    static int screenFraction(int n);

public slots:
    void slotShowViolin();
    void slotShowViola();
    void slotShowCello();
    void slotShowDoubleBass();
    void slotShowGuitar();
    void slotShowBassGuitar();
    void slotShowUkulele();
    void slotShowBanjo();
    void slotShowBalalaika();
    void slotShowMandolin();
    void slotShowDombra();
    void slotSetRepeatMode(bool on);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ViolinTuner* m_violin;
    ViolaTuner* m_viola;
    CelloTuner* m_cello;
    DoubleBassTuner* m_doubleBass;
    GuitarTuner* m_guitar;
    BassGuitarTuner* m_bassGuitar;
    UkuleleTuner* m_ukulele;
    BanjoTuner* m_banjo;
    BalalaikaTuner* m_balalaika;
    MandolinTuner* m_mandolin;
    DombraTuner* m_dombra;
    QStackedWidget* m_stack;
};

} // namespace REDerur
