#pragma once

#include "ChordBaseView.h"

namespace REDerur {

// The chord as one column of tablature, last string on top; the piano
// picture for the piano.
class ChordTabView : public ChordBaseView
{
    Q_OBJECT

public:
    explicit ChordTabView(QWidget* parent = nullptr);

    virtual void drawStringedChord(QPainter* painter);
    virtual void drawPianoChord(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace REDerur
