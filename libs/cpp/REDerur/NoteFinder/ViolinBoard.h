#pragma once

#include "BoardBase.h"

namespace REDerur {

// The violin's fingerboard: E, A, D and G strings without frets, G3 to B5.
class ViolinBoard : public BoardBase
{
    Q_OBJECT

public:
    explicit ViolinBoard(QWidget* parent = nullptr);

    void fillNotes() override;
    QString noteAt(int x, int y) override;
};

} // namespace REDerur
