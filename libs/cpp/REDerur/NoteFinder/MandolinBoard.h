#pragma once

#include "BoardBase.h"

namespace REDerur {

// The mandolin's neck: E, A, D and G courses, G3 to A6.
class MandolinBoard : public BoardBase
{
    Q_OBJECT

public:
    explicit MandolinBoard(QWidget* parent = nullptr);

    void fillNotes() override;
    QString noteAt(int x, int y) override;
};

} // namespace REDerur
