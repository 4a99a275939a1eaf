#pragma once

#include "BoardBase.h"

namespace REDerur {

// The bass guitar's neck: G, D, A and E strings, E1 to D4 sharp.
class BassBoard : public BoardBase
{
    Q_OBJECT

public:
    explicit BassBoard(QWidget* parent = nullptr);

    void fillNotes() override;
    QString noteAt(int x, int y) override;
};

} // namespace REDerur
