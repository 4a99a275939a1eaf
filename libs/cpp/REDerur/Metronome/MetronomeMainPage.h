#pragma once

#include <QFrame>

namespace QMWidgets {
class PromoMenuBar;
}

namespace REDerur {

class Metronome;

// The metronome's page: the page menu bar, without its rate button, above the
// metronome, which beats from the page's construction on.
class MetronomeMainPage : public QFrame
{
    Q_OBJECT

public:
    explicit MetronomeMainPage(QWidget* parent = nullptr);

    QMWidgets::PromoMenuBar* menuBar() const;
    // Test seam.
    Metronome* metronome() const;

private:
    QMWidgets::PromoMenuBar* m_menuBar;
    Metronome* m_metronome;
};

} // namespace REDerur
