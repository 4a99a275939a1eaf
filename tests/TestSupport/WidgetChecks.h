#pragma once

#include <QRect>
#include <QStringList>

class QFileDialog;
class QImage;

namespace ArpelioTest {

// The screen cropper's and measurer's instruction box in a rendering over a
// blue desktop: the rows and columns its dark fill crosses for more than a
// few pixels (the rim round letters darkens only a few). Empty when none.
QRect instructionBox(const QImage& image);

// The titles of the shown columns of a file dialog's detail view that are
// narrower than their title or end beyond the view; shown counts the columns.
QStringList cutFileDialogColumns(QFileDialog& dialog, int* shown = nullptr);

} // namespace ArpelioTest
