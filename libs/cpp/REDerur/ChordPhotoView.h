#pragma once

#include "ChordBaseView.h"

namespace REDerur {

// The photograph of the chord's fingering on the instrument, fitted to the
// view over a dark background; only the background where none exists.
class ChordPhotoView : public ChordBaseView
{
    Q_OBJECT

public:
    explicit ChordPhotoView(QWidget* parent = nullptr);

    // id + "_" + one value per string ("X" for a string not played) + ".jpg";
    // the piano writes its key string in place of the values.
    static QString photoFileName(const QString& id, const QVector<int>& fingering);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace REDerur
