#pragma once

#include "BoardBase.h"

namespace REDerur {

// The balalaika's neck: the A string and two E strings, E4 to E6.
class BalalaikaBoard : public BoardBase
{
    Q_OBJECT

public:
    explicit BalalaikaBoard(QWidget* parent = nullptr);

    void fillNotes() override;
    QString noteAt(int x, int y) override;
};

} // namespace REDerur
