#pragma once

#include <QRect>
#include <QStringList>
#include <QtGlobal>

class QColor;
class QFileDialog;
class QImage;
class QWidget;

namespace ArpelioTest {

// The screen cropper's and measurer's instruction box in a rendering over a
// blue desktop: the rows and columns its dark fill crosses for more than a
// few pixels (the rim round letters darkens only a few). Empty when none.
QRect instructionBox(const QImage& image);

// The titles of the shown columns of a file dialog's detail view that are
// narrower than their title or end beyond the view, the size and date cells
// drawn shortened, the names drawn shortened while another column has room
// to spare, and the sidebar's entries drawn shortened; shown counts the columns.
QStringList cutFileDialogColumns(QFileDialog& dialog, int* shown = nullptr);

// The texts the widget and its children draw when rendered, in drawing order,
// one entry per run of one font: what the user reads, a shortened text with
// its ellipsis.
QStringList drawnTexts(QWidget& widget);

// The width of the widest run of text the widget and its children draw.
qreal widestDrawnText(QWidget& widget);

// The drawn texts that were shortened to fit (they hold an ellipsis).
QStringList shortenedTexts(QWidget& widget);

// The contrast ratio (1 to 21, as in the web's accessibility guidelines)
// between two colours.
double contrastRatio(const QColor& a, const QColor& b);

// The contrast of a text in a picture of it: between the picture's most
// frequent colour, its ground, and the colour furthest from it, the text's core.
double textContrast(const QImage& image);

// The contrast of a text on a ground that need not be even, such as a
// gradient, from two pictures of one place: with the text and with the text
// left out. The text's core, its drawn pixel furthest from the ground right
// beneath it, is held against the worst ground pixel within the text's
// extent, the one closest to the core. 1 when no text is drawn.
double textContrastOnGround(const QImage& withText, const QImage& withoutText);

} // namespace ArpelioTest
