#pragma once

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QString>

namespace REDerur {

// A snapshot of the trainer's results: one row per note key in the map's
// order with its own bar and its right and wrong counts, or a note that there
// is nothing to show.
class NotesLernReportDialog : public QDialog
{
    Q_OBJECT

public:
    NotesLernReportDialog(const QMap<QString, QPair<int, int>>& results, QWidget* parent = nullptr);
};

} // namespace REDerur
