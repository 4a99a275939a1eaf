#pragma once

#include "ChordBaseView.h"

namespace REDerur {

// The chord as a fretboard diagram: nut at the left, first string at the
// bottom; the piano picture for the piano.
class ChordStandardView : public ChordBaseView
{
    Q_OBJECT

public:
    explicit ChordStandardView(QWidget* parent = nullptr);

    virtual void drawStringedChord(QPainter* painter);
    virtual void drawPianoChord(QPainter* painter);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace REDerur
