#pragma once

#include "BoardBase.h"

namespace REDerur {

// The five-string banjo's neck: D4, B3, G3 and D3 strings and the short G4 string, D3 to C6 sharp.
class BanjoBoard : public BoardBase
{
    Q_OBJECT

public:
    explicit BanjoBoard(QWidget* parent = nullptr);

    void fillNotes() override;
    QString noteAt(int x, int y) override;
};

} // namespace REDerur
