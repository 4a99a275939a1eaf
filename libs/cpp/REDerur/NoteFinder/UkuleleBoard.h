#pragma once

#include "BoardBase.h"

namespace REDerur {

// The ukulele's neck: A, E, C and G strings, C4 to C6.
class UkuleleBoard : public BoardBase
{
    Q_OBJECT

public:
    explicit UkuleleBoard(QWidget* parent = nullptr);

    void fillNotes() override;
    QString noteAt(int x, int y) override;
};

} // namespace REDerur
