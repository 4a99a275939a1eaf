// The introduction slides: eight pictures per language, each showing one
// thing the program does, in one look: a title band, a drawing on a card
// and a caption.

#include "PictureSet.h"

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVector>

#include <cmath>

namespace {

// Every layout constant and coordinate in this file is in pixels of the 800 x 600 slide.
const int Width = 800;
const int Height = 600;
// The card sits below the title band, which ends at y 96, and ends at y 452, just above the
// caption area that starts at 462. Each slide's drawing is placed relative to this rectangle.
const QRect CardRect(40, 118, 720, 334);
const QRect CaptionRect(56, 462, 688, 126);

const QColor Navy(0x22, 0x32, 0x4a);
const QColor NavySoft(0x4a, 0x5d, 0x78);
const QColor Orange(0xe8, 0x83, 0x3a);
const QColor Paper(0xf7, 0xf2, 0xe8);
const QColor PaperDark(0xec, 0xe3, 0xd2);
const QColor Line(0xcf, 0xc3, 0xae);
const QColor ButtonFace(0xf3, 0xee, 0xe4);
const QColor Wood(0x8a, 0x5a, 0x33);
const QColor WoodDark(0x5e, 0x3b, 0x20);

struct SlideText
{
    // Titles and captions are UTF-8 and are decoded with QString::fromUtf8 when drawn.
    const char* title;
    const char* caption;
};

struct Language
{
    // The code goes into each slide's file name.
    const char* code;
    // slides[i] supplies the title and caption for the picture drawn by Drawings[i].
    SlideText slides[8];
    // instruments[i] is the label under drawInstrument's drawing number i, so the order must match
    // that switch. Index 2 is the one shown as chosen.
    const char* instruments[7];
    // One name for each of slideFavourites' three rows, in order.
    const char* favourites[3];
};

// Chord and note names stay as the program writes them in every language.
const Language Languages[] = {
    { "en",
      { { "Choose an instrument",
          "Press the instruments button on the menu bar and pick banjo, balalaika, guitar, ukulele, piano, mandolin or bass." },
        { "Root and quality", "Click a root and a quality: the chord is shown at once." },
        { "Chord diagram",
          "The diagram shows where your fingers go: frets and strings, or the keys of the piano." },
        { "Tablature and photo",
          "The tablature gives the fret of every string; a photo shows the fingering where there is one." },
        { "Play the chord", "Press the play button to hear the chord: all strings sound together." },
        { "The transposer",
          "The transposer keeps a row of chords. Click a tab to see a chord and, with sound on, hear it." },
        { "Transpose a row", "Shift the whole row up or down by semitones with one click." },
        { "Favourites", "Store a row of chords under a name and load it again whenever you like." } },
      { "Banjo", "Balalaika", "Guitar", "Ukulele", "Piano", "Mandolin", "Bass" },
      { "My song", "Blues in A", "Campfire" } },
    { "de",
      { { "Instrument wählen",
          "Klicken Sie in der Menüleiste auf die Schaltfläche für Instrumente und wählen Sie Banjo, Balalaika, "
          "Gitarre, Ukulele, Klavier, Mandoline oder Bass." },
        { "Grundton und Akkordtyp", "Klicken Sie einen Grundton und einen Akkordtyp an: Der Akkord erscheint sofort." },
        { "Akkorddiagramm",
          "Das Diagramm zeigt, wohin die Finger gehören: Bünde und Saiten oder die Tasten des Klaviers." },
        { "Tabulatur und Foto",
          "Die Tabulatur nennt für jede Saite den Bund; ein Foto zeigt den Griff, wo es eines gibt." },
        { "Akkord abspielen",
          "Klicken Sie auf die Wiedergabetaste, um den Akkord zu hören: Alle Saiten erklingen gleichzeitig." },
        { "Der Transponierer",
          "Der Transponierer hält eine Reihe von Akkorden. Ein Klick auf einen Reiter zeigt den Akkord und spielt ihn bei "
          "eingeschaltetem Ton auch ab." },
        { "Eine Reihe transponieren",
          "Verschieben Sie die ganze Reihe mit einem Klick um Halbtöne nach oben oder unten." },
        { "Favoriten", "Speichern Sie eine Akkordreihe unter einem Namen und laden Sie sie jederzeit wieder." } },
      { "Banjo", "Balalaika", "Gitarre", "Ukulele", "Klavier", "Mandoline", "Bass" },
      { "Mein Lied", "Blues in A", "Lagerfeuer" } },
    { "ru",
      { { "Выберите инструмент",
          "Нажмите кнопку инструментов на панели меню и выберите нужный: от банджо и гитары до фортепиано." },
        { "Тоника и тип аккорда", "Выберите тонику и тип аккорда — аккорд сразу появится на экране." },
        { "Схема аккорда",
          "Схема показывает, куда ставить пальцы: лады и струны или клавиши фортепиано." },
        { "Табулатура и фото",
          "Табулатура указывает лад для каждой струны, а фотография показывает аппликатуру, если она есть." },
        { "Сыграйте аккорд",
          "Нажмите кнопку воспроизведения, чтобы услышать аккорд: все струны звучат одновременно." },
        { "Транспонер",
          "Транспонер хранит ряд аккордов. Нажмите на вкладку, чтобы увидеть аккорд, а при включённом звуке — и "
          "услышать его." },
        { "Транспонирование ряда", "Сдвигайте весь ряд вверх или вниз на полутоны одним нажатием." },
        { "Избранное", "Сохраните ряд аккордов под своим названием и загружайте его, когда захотите." } },
      { "Банджо", "Балалайка", "Гитара", "Укулеле", "Фортепиано", "Мандолина", "Бас" },
      { "Моя песня", "Блюз в ля", "У костра" } },
};

QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    // The size is set in pixels, so text sizes are measured in the slide image's pixels.
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The largest font, from the given size down, whose wrapped text fits the rectangle.
QFont fittingFont(const QString& text, const QRect& rect, int pixelSize, bool bold, int flags)
{
    // The loop shrinks the font one pixel at a time while the size is above 12. If nothing fits,
    // 12 is returned anyway and the text may overflow the rectangle. For example, a caption too
    // tall at 27 is measured again at 26, 25, and so on.
    for (; pixelSize > 12; --pixelSize) {
        const QFont f = font(pixelSize, bold);
        // Measuring with the same rectangle and wrap flags gives the height the text would take
        // once wrapped.
        const QRect needed = QFontMetrics(f).boundingRect(rect, flags, text);
        if (needed.width() <= rect.width() && needed.height() <= rect.height())
            return f;
    }
    return font(12, bold);
}

void drawText(QPainter& p, const QRect& rect, const QString& text, int pixelSize, const QColor& color,
              bool bold = false, int flags = Qt::AlignCenter)
{
    // TextWordWrap is added both for measuring and for drawing, so the font chosen fits the text
    // exactly as it is drawn.
    p.setFont(fittingFont(text, rect, pixelSize, bold, flags | Qt::TextWordWrap));
    p.setPen(color);
    p.drawText(rect, flags | Qt::TextWordWrap, text);
}

// A rounded button as the program's panels show it; a checked one is orange.
void drawButton(QPainter& p, const QRectF& rect, const QString& text, bool checked, int pixelSize = 20)
{
    p.setPen(QPen(checked ? Orange.darker(115) : Line, 1.5));
    p.setBrush(checked ? Orange : ButtonFace);
    p.drawRoundedRect(rect, 7, 7);
    p.setPen(checked ? Qt::white : Navy);
    p.setFont(font(pixelSize, true));
    p.drawText(rect, Qt::AlignCenter, text);
}

// A mouse pointer whose tip is at the given point.
void drawPointer(QPainter& p, const QPointF& tip)
{
    QPainterPath arrow;
    arrow.moveTo(tip);
    // The outline starts at the tip, runs 30 down the left edge, notches in, and goes out to the
    // tail at about (14 to 19, 35). It comes back to the right shoulder at (23, 21), and
    // closeSubpath returns it to the tip.
    arrow.lineTo(tip + QPointF(0, 30));
    arrow.lineTo(tip + QPointF(8, 23));
    arrow.lineTo(tip + QPointF(14, 36));
    arrow.lineTo(tip + QPointF(19, 34));
    arrow.lineTo(tip + QPointF(13, 21));
    arrow.lineTo(tip + QPointF(23, 21));
    arrow.closeSubpath();
    p.setPen(QPen(Navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
}

// Arcs of sound spreading to the right of a point.
void drawSoundArcs(QPainter& p, const QPointF& centre, int count, double firstRadius, double step)
{
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < count; ++i) {
        const double r = firstRadius + i * step;
        p.setPen(QPen(Orange, 5, Qt::SolidLine, Qt::RoundCap));
        // drawArc takes angles in sixteenths of a degree. Here each arc runs from -40° to +40°
        // around the 3 o'clock direction, so it opens to the right. slidePlay's call gives radii
        // 50, 72 and 94.
        p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
}

// A chord box: strings upright, frets across, the nut on top; -1 not played, 0 open.
void drawFretboard(QPainter& p, const QRectF& rect, const QVector<int>& frets, int fretCount)
{
    // String i is drawn i steps from the left. At least two entries are needed, since dx divides
    // by strings - 1.
    const int strings = frets.size();
    const double dx = rect.width() / (strings - 1);
    const double dy = rect.height() / fretCount;
    p.setPen(QPen(Navy, 2));
    for (int s = 0; s < strings; ++s)
        p.drawLine(QPointF(rect.left() + s * dx, rect.top()), QPointF(rect.left() + s * dx, rect.bottom()));
    for (int f = 1; f <= fretCount; ++f)
        p.drawLine(QPointF(rect.left(), rect.top() + f * dy), QPointF(rect.right(), rect.top() + f * dy));
    // The nut is 7 wide with flat caps and overhangs the outer strings by one pixel on each side.
    p.setPen(QPen(Navy, 7, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(rect.left() - 1, rect.top()), QPointF(rect.right() + 1, rect.top()));

    // The mute cross and open ring are 0.3 of the smaller spacing; both sit 22 pixels above the
    // nut.
    const double mark = qMin(dx, dy) * 0.3;
    for (int s = 0; s < strings; ++s) {
        const double x = rect.left() + s * dx;
        if (frets[s] < 0) {
            p.setPen(QPen(NavySoft, 3, Qt::SolidLine, Qt::RoundCap));
            const double y = rect.top() - 22;
            p.drawLine(QPointF(x - mark, y - mark), QPointF(x + mark, y + mark));
            p.drawLine(QPointF(x - mark, y + mark), QPointF(x + mark, y - mark));
        } else if (frets[s] == 0) {
            p.setPen(QPen(NavySoft, 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(x, rect.top() - 22), mark, mark);
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(Orange);
            // A fretted dot sits midway down its fret space. In slideRootAndQuality dy is 116 / 4
            // = 29, so fret 3 lands 72.5 below the nut.
            p.drawEllipse(QPointF(x, rect.top() + (frets[s] - 0.5) * dy), dx * 0.32, dx * 0.32);
        }
    }
}

// Two octaves of piano keys from C; pressed keys (0 = the first C) are orange.
void drawKeyboard(QPainter& p, const QRectF& rect, const QVector<int>& pressed)
{
    // The semitone of each white key within an octave, counted from C.
    static const int whiteSemitone[7] = { 0, 2, 4, 5, 7, 9, 11 };
    const int whiteKeys = 14;
    const double w = rect.width() / whiteKeys;
    for (int k = 0; k < whiteKeys; ++k) {
        // White key k counts semitones from the first C. For example, k = 8 is whiteSemitone[1] +
        // 12 = 14, the second octave's D.
        const int semitone = whiteSemitone[k % 7] + 12 * (k / 7);
        p.setPen(QPen(Navy, 1.5));
        p.setBrush(pressed.contains(semitone) ? Orange : Qt::white);
        p.drawRoundedRect(QRectF(rect.left() + k * w, rect.top(), w, rect.height()), 3, 3);
    }
    // Black keys are drawn after the white ones so they lie on top. Each follows white key k and
    // is one semitone above it. Keys after E (2) and B (6) are skipped, and k stops before the
    // last white key, so no black key hangs past the right edge.
    for (int k = 0; k < whiteKeys - 1; ++k) {
        const int inOctave = k % 7;
        if (inOctave == 2 || inOctave == 6)
            continue;
        const int semitone = whiteSemitone[inOctave] + 1 + 12 * (k / 7);
        p.setPen(QPen(Navy, 1.5));
        p.setBrush(pressed.contains(semitone) ? Orange.darker(120) : Navy);
        // Each black key is centred on the boundary between white keys k and k + 1 and is 0.6 of a
        // white key's width and height.
        p.drawRoundedRect(QRectF(rect.left() + (k + 1) * w - w * 0.3, rect.top(), w * 0.6, rect.height() * 0.6), 2, 2);
    }
}

// Six lines of tablature, highest string on top, with the fret of each string.
void drawTablature(QPainter& p, const QRectF& rect, const QVector<int>& frets)
{
    const int lines = frets.size();
    // Lines are spaced evenly from top to bottom, so at least two entries are needed.
    const double dy = rect.height() / (lines - 1);
    p.setPen(QPen(Navy, 2));
    for (int i = 0; i < lines; ++i)
        p.drawLine(QPointF(rect.left(), rect.top() + i * dy), QPointF(rect.right(), rect.top() + i * dy));
    p.setPen(QPen(Navy, 4));
    p.drawLine(rect.topLeft(), rect.bottomLeft());
    p.drawLine(rect.topRight(), rect.bottomRight());

    // "TAB" stacked over the middle lines, on its own white strip.
    const QRectF letterStrip(rect.left() + 14, rect.top() + dy * 0.75, dy * 0.7, dy * 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(letterStrip);
    p.setPen(Navy);
    p.setFont(font(int(dy * 0.6), true));
    const QString letters = QStringLiteral("TAB");
    for (int i = 0; i < letters.size(); ++i)
        p.drawText(QRectF(letterStrip.left(), letterStrip.top() + i * dy * 1.1 + dy * 0.1, letterStrip.width(), dy), Qt::AlignCenter,
                   letters.mid(i, 1));

    const double x = rect.left() + rect.width() * 0.62;
    p.setFont(font(int(dy * 0.75), true));
    for (int i = 0; i < lines; ++i) {
        // Line i shows entry lines - 1 - i, so the last entry is on top. With { -1, 3, 2, 0, 1, 0
        // } the lines read 0, 1, 0, 2, 3, x from top to bottom.
        const int fret = frets[lines - 1 - i];
        const QString text = fret < 0 ? QStringLiteral("x") : QString::number(fret);
        // A white box behind each number hides the tablature line running through it.
        const QRectF box(x - dy * 0.45, rect.top() + i * dy - dy * 0.45, dy * 0.9, dy * 0.9);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(box);
        p.setPen(fret < 0 ? NavySoft : Orange.darker(110));
        p.drawText(box, Qt::AlignCenter, text);
    }
}

// A framed snapshot of a neck with three fingertips on it.
void drawPhoto(QPainter& p, const QRectF& rect)
{
    p.save();
    p.translate(rect.center());
    // The whole photo is turned 4° about its own centre. Coordinates from here to the restore are
    // relative to that centre.
    p.rotate(4);
    const QRectF frame(-rect.width() / 2, -rect.height() / 2, rect.width(), rect.height());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is drawn first, offset by (6, 7), so the white frame covers all of it except the
    // lower-right edge.
    p.drawRect(frame.translated(6, 7));
    p.setBrush(Qt::white);
    p.setPen(QPen(Line, 1));
    p.drawRect(frame);

    // The picture is inset 12 pixels, leaving a white border as the photo's frame.
    const QRectF picture = frame.adjusted(12, 12, -12, -12);
    QLinearGradient dusk(picture.topLeft(), picture.bottomLeft());
    dusk.setColorAt(0, QColor(0x3b, 0x4a, 0x5e));
    dusk.setColorAt(1, QColor(0x1e, 0x26, 0x33));
    p.setPen(Qt::NoPen);
    p.setBrush(dusk);
    p.drawRect(picture);

    const QRectF neck(picture.left(), picture.top() + picture.height() * 0.28, picture.width(), picture.height() * 0.44);
    QLinearGradient wood(neck.topLeft(), neck.bottomLeft());
    wood.setColorAt(0, Wood);
    wood.setColorAt(0.5, Wood.lighter(115));
    wood.setColorAt(1, WoodDark);
    p.setBrush(wood);
    p.drawRect(neck);
    p.setPen(QPen(QColor(0xd8, 0xd8, 0xd0), 3));
    // Four fret lines divide the neck into five equal spaces.
    for (int f = 1; f < 5; ++f) {
        const double x = neck.left() + f * neck.width() / 5;
        p.drawLine(QPointF(x, neck.top()), QPointF(x, neck.bottom()));
    }
    for (int s = 0; s < 6; ++s) {
        const double y = neck.top() + (s + 0.5) * neck.height() / 6;
        // Each lower string is drawn 0.35 wider than the one above, from 1 up to 2.75.
        p.setPen(QPen(QColor(0xee, 0xe6, 0xc8), 1 + s * 0.35));
        p.drawLine(QPointF(neck.left(), y), QPointF(neck.right(), y));
    }
    // Fingertips of the C chord: first fret on B, second on D, third on A.
    const QColor skin(0xe9, 0xb8, 0x96);
    // x counts fret spaces, so .5 is the middle of a space. y counts string positions; strings sit
    // at (s + 0.5) of a sixth, so 1.5 is string 1. The centre is also shifted 10 pixels right,
    // toward the fret wire.
    const QPointF tips[3] = { { 0.5, 1.5 }, { 1.5, 3.5 }, { 2.5, 4.5 } };
    // Each finger's body runs picture.height downward and would spill over the white frame. The
    // clip cuts it off at the picture's edge, and clipping is switched off again before the
    // restore.
    p.setClipRect(picture);
    for (const QPointF& tip : tips) {
        const QPointF c(neck.left() + tip.x() * neck.width() / 5 + 10, neck.top() + tip.y() * neck.height() / 6);
        // A finger reaching up from below and leaning a little, with its nail at the tip.
        p.save();
        p.translate(c);
        p.rotate(-12);
        QLinearGradient flesh(-14, 0, 14, 0);
        flesh.setColorAt(0, skin.darker(118));
        flesh.setColorAt(0.45, skin.lighter(106));
        flesh.setColorAt(1, skin.darker(125));
        p.setPen(QPen(skin.darker(140), 1.2));
        p.setBrush(flesh);
        p.drawRoundedRect(QRectF(-14, -12, 28, picture.height()), 14, 14);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf6, 0xdc, 0xcb));
        p.drawEllipse(QRectF(-8, -9, 16, 12));
        p.restore();
    }
    p.setClipping(false);
    p.restore();
}

// Outline drawings of the instruments, fitted into a square.
void drawInstrument(QPainter& p, int which, const QRectF& box)
{
    p.save();
    p.translate(box.center());
    // Drawings are made in a 100-unit square around the box's centre. The pen width is divided by
    // the scale so the outline stays 2.5 pixels. For example, an 82-pixel box gives s = 0.82 and a
    // pen of about 3.05 units.
    const double s = box.width() / 100.0;
    p.scale(s, s);
    p.setPen(QPen(Navy, 2.5 / s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QBrush body(Wood.lighter(135));

    // Draws a neck as a bar of width w along the line from (x0, y0) to (x1, y1). A normal to the
    // line, shortened to w/2, gives the offset that widens both ends.
    auto neck = [&](double x0, double y0, double x1, double y1, double w) {
        QLineF l(x0, y0, x1, y1);
        QLineF n = l.normalVector();
        n.setLength(w / 2);
        const QPointF d = n.p2() - n.p1();
        QPolygonF poly({ l.p1() + d, l.p2() + d, l.p2() - d, l.p1() - d });
        p.setBrush(WoodDark.lighter(140));
        p.drawPolygon(poly);
    };
    // Every instrument is tilted by -35°; the piano case turns back by +35° so its keys stay
    // level.
    p.rotate(-35);
    switch (which) {
    case 0: // banjo: round drum with a long neck
        neck(0, 0, 0, -48, 8);
        p.setBrush(QColor(0xf4, 0xee, 0xe0));
        p.drawEllipse(QPointF(0, 20), 24, 24);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, 20), 18, 18);
        break;
    case 1: { // balalaika: triangle
        neck(0, 0, 0, -48, 7);
        QPolygonF tri({ QPointF(0, -6), QPointF(26, 40), QPointF(-26, 40) });
        p.setBrush(body);
        p.drawPolygon(tri);
        p.drawEllipse(QPointF(0, 18), 4, 4);
        break;
    }
    case 2:
    case 6: { // guitar and bass: waisted body; the bass longer in the neck
        const double top = which == 2 ? -46 : -50;
        neck(0, 0, 0, top, which == 2 ? 8 : 7);
        // k shrinks the bass's body to 0.9 of the guitar's.
        const double k = which == 2 ? 1.0 : 0.9;
        QPainterPath b;
        b.addEllipse(QPointF(0, 6 * k + 4), 15 * k, 14 * k);
        b.addEllipse(QPointF(0, 28 * k + 4), 20 * k, 18 * k);
        p.setBrush(which == 2 ? body : QBrush(Navy.lighter(170)));
        // simplified merges the two overlapping ellipses into one outline, with no inner arcs
        // showing.
        p.drawPath(b.simplified());
        p.setBrush(WoodDark);
        p.drawEllipse(QPointF(0, 12 * k + 4), 5, 5);
        break;
    }
    case 3: { // ukulele: a small guitar
        neck(0, 0, 0, -34, 7);
        QPainterPath b;
        b.addEllipse(QPointF(0, 8), 11, 10);
        b.addEllipse(QPointF(0, 24), 15, 13);
        p.setBrush(body);
        p.drawPath(b.simplified());
        p.setBrush(WoodDark);
        p.drawEllipse(QPointF(0, 12), 4, 4);
        break;
    }
    case 4: // piano: upright keys, drawn level
        p.rotate(35);
        // No keys are pressed, so this draws the keyboard alone.
        drawKeyboard(p, QRectF(-44, -26, 88, 52), {});
        break;
    case 5: { // mandolin: a teardrop
        neck(0, 0, 0, -44, 7);
        QPainterPath b;
        b.moveTo(0, -4);
        b.cubicTo(QPointF(28, 6), QPointF(26, 44), QPointF(0, 44));
        b.cubicTo(QPointF(-26, 44), QPointF(-28, 6), QPointF(0, -4));
        p.setBrush(body);
        p.drawPath(b);
        p.setBrush(WoodDark);
        p.drawEllipse(QPointF(0, 16), 5, 5);
        break;
    }
    }
    p.restore();
}

void slideInstruments(QPainter& p, const Language& lang)
{
    // A strip like the page menu bar, with the instruments button in the middle.
    const QRectF bar(CardRect.left() + 20, CardRect.top() + 16, CardRect.width() - 40, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(NavySoft);
    p.drawRoundedRect(bar, 8, 8);
    // The 190-pixel button is centred in the bar and labelled with instrument 2 plus a
    // down-pointing triangle.
    const QRectF chooser(bar.center().x() - 95, bar.top() + 6, 190, 32);
    drawButton(p, chooser, QString::fromUtf8(lang.instruments[2]) + QStringLiteral("  \u25BE"), true, 18);
    drawPointer(p, chooser.center() + QPointF(60, 6));

    const int cols = 4;
    const double tileW = 154;
    const double tileH = 118;
    const double gap = 12;
    // The seven instruments the chooser offers; a short last row is centred.
    const int count = 7;
    for (int i = 0; i < count; ++i) {
        const int row = i / cols;
        // Row 0 holds four tiles and row 1 the remaining three. Each row is centred on its own:
        // row 1 is 3 × 154 + 2 × 12 = 486 wide, so it starts at 400 − 243 = 157.
        const int inRow = qMin(cols, count - row * cols);
        const double left = CardRect.center().x() - (inRow * tileW + (inRow - 1) * gap) / 2;
        // The rows start 78 below the card's top, at 196 and 326. The second row ends at 444,
        // inside the card's bottom at 452.
        const QRectF tile(left + (i % cols) * (tileW + gap), CardRect.top() + 78 + row * (tileH + gap), tileW, tileH);
        // Tile 2 is highlighted, matching the instrument named on the chooser.
        const bool chosen = i == 2;
        p.setPen(QPen(chosen ? Orange : Line, chosen ? 3 : 1.5));
        p.setBrush(chosen ? QColor(0xfd, 0xed, 0xe0) : Paper);
        p.drawRoundedRect(tile, 10, 10);
        // The drawing takes an 82-pixel square at the top of the tile, leaving the bottom 32
        // pixels for the name.
        drawInstrument(p, i, QRectF(tile.center().x() - 41, tile.top() + 2, 82, 82));
        drawText(p, QRect(tile.left() + 4, tile.bottom() - 32, tile.width() - 8, 28),
                 QString::fromUtf8(lang.instruments[i]), 17, Navy, true);
    }
}

void slideRootAndQuality(QPainter& p, const Language&)
{
    const QStringList roots = { "A", "A\u266D", "B", "B\u266D", "C", "D", "D\u266D", "E", "E\u266D", "F", "G", "G\u266D" };
    const QStringList qualities = { "M", "m", "aug", "dim", "6", "m6", "7", "maj7", "m7", "9", "sus4" };
    const double gap = 6;
    const double rowWidth = CardRect.width() - 48;
    // With rowWidth 672, each of the 12 roots gets (672 − 66) / 12 = 50.5 pixels.
    double w = (rowWidth - (roots.size() - 1) * gap) / roots.size();
    for (int i = 0; i < roots.size(); ++i)
        drawButton(p, QRectF(CardRect.left() + 24 + i * (w + gap), CardRect.top() + 26, w, 50), roots[i], roots[i] == "C", 22);
    // w is reused for the 11 qualities, (672 − 60) / 11 ≈ 55.6 pixels each, and keeps that value
    // for the pointer below.
    w = (rowWidth - (qualities.size() - 1) * gap) / qualities.size();
    for (int i = 0; i < qualities.size(); ++i)
        drawButton(p, QRectF(CardRect.left() + 24 + i * (w + gap), CardRect.top() + 92, w, 50), qualities[i], qualities[i] == "7", 19);

    const double cx = CardRect.center().x();
    // The pointer's tip lands on quality button 6, "7", because w now holds the quality width.
    drawPointer(p, QPointF(CardRect.left() + 24 + 6 * (w + gap) + w * 0.6, CardRect.top() + 124));

    // The chosen chord, big, beside its diagram.
    p.setPen(Navy);
    p.setFont(font(84, true));
    p.drawText(QRectF(cx - 250, CardRect.top() + 170, 230, 140), Qt::AlignCenter, QStringLiteral("C7"));
    p.setPen(QPen(Orange, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(cx - 10, CardRect.top() + 240), QPointF(cx + 50, CardRect.top() + 240));
    p.drawLine(QPointF(cx + 38, CardRect.top() + 228), QPointF(cx + 50, CardRect.top() + 240));
    p.drawLine(QPointF(cx + 38, CardRect.top() + 252), QPointF(cx + 50, CardRect.top() + 240));
    // Fret list for the C7 shown beside it: first string muted, last one open, with four frets
    // drawn.
    drawFretboard(p, QRectF(cx + 90, CardRect.top() + 196, 150, 116), { -1, 3, 2, 3, 1, 0 }, 4);
}

void slideDiagram(QPainter& p, const Language&)
{
    const double top = CardRect.top() + 34;
    p.setPen(Navy);
    p.setFont(font(30, true));
    p.drawText(QRectF(CardRect.left() + 60, top, 220, 40), Qt::AlignCenter, QStringLiteral("C"));
    // The same C shape as on the next slide's tablature, here with five frets.
    drawFretboard(p, QRectF(CardRect.left() + 85, top + 78, 170, 196), { -1, 3, 2, 0, 1, 0 }, 5);

    p.setPen(Navy);
    p.drawText(QRectF(CardRect.left() + 340, top, 340, 40), Qt::AlignCenter, QStringLiteral("C"));
    // Semitones 0, 4 and 7 of the first octave, the C major triad's keys.
    drawKeyboard(p, QRectF(CardRect.left() + 330, top + 90, 360, 170), { 0, 4, 7 });
}

void slideTabAndPhoto(QPainter& p, const Language&)
{
    const double top = CardRect.top() + 40;
    p.setPen(Navy);
    p.setFont(font(30, true));
    p.drawText(QRectF(CardRect.left() + 40, top - 10, 280, 40), Qt::AlignCenter, QStringLiteral("C"));
    drawTablature(p, QRectF(CardRect.left() + 40, top + 60, 280, 200), { -1, 3, 2, 0, 1, 0 });
    drawPhoto(p, QRectF(CardRect.left() + 380, top + 10, 300, 240));
}

void slidePlay(QPainter& p, const Language&)
{
    const QPointF centre(CardRect.left() + 190, CardRect.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(Orange);
    p.drawEllipse(centre, 78, 78);
    // The play triangle sits a little right of the circle's centre, its point at +40 against its
    // base at -24.
    QPolygonF triangle({ centre + QPointF(-24, -38), centre + QPointF(-24, 38), centre + QPointF(40, 0) });
    p.setBrush(Qt::white);
    p.drawPolygon(triangle);
    drawPointer(p, centre + QPointF(30, 30));

    drawSoundArcs(p, centre + QPointF(60, 0), 3, 50, 22);

    // Strings, all ringing at once.
    const double left = CardRect.left() + 360;
    const double right = CardRect.right() - 40;
    for (int s = 0; s < 6; ++s) {
        const double y = CardRect.top() + 70 + s * 40;
        QPainterPath wave;
        wave.moveTo(left, y);
        // The envelope sin(tπ) is zero at both ends, so each string is pinned at its ends. The
        // inner sine gives string s 4 + s half-waves with amplitude 9 − s. For example, string 0
        // swings up to 9 pixels across 4 half-waves.
        for (double x = left; x <= right; x += 3) {
            const double t = (x - left) / (right - left);
            wave.lineTo(x, y + std::sin(t * M_PI) * (9 - s) * std::sin(t * M_PI * (4 + s)));
        }
        // The lines thin from 3.5 down to 1.5 for string 5, and the lower three use the softer
        // navy.
        p.setPen(QPen(s < 3 ? Navy : NavySoft, 3.5 - s * 0.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);
    }
}

// A tab of the transposer's row: rounded on top, the chord's root over its quality.
void drawChordTab(QPainter& p, const QRectF& rect, const QString& chord, bool current)
{
    // The path is not closed, so no line is stroked along the tab's bottom. There the row's
    // baseline from drawChordRow runs instead, while the fill still covers the whole tab.
    QPainterPath tab;
    tab.moveTo(rect.bottomLeft());
    tab.lineTo(rect.left(), rect.top() + 12);
    tab.quadTo(rect.topLeft(), rect.topLeft() + QPointF(12, 0));
    tab.lineTo(rect.right() - 12, rect.top());
    tab.quadTo(rect.topRight(), rect.topRight() + QPointF(0, 12));
    tab.lineTo(rect.bottomRight());
    p.setPen(QPen(current ? Orange.darker(115) : Line, 1.5));
    p.setBrush(current ? Orange : ButtonFace);
    p.drawPath(tab);
    p.setPen(current ? Qt::white : Navy);
    // The font is 36% of the tab's height: 25 pixels for drawChordRow's 70.
    p.setFont(font(int(rect.height() * 0.36), true));
    p.drawText(rect, Qt::AlignCenter, chord);
}

void drawChordRow(QPainter& p, double top, const QStringList& chords, int current)
{
    const double w = 120;
    const double gap = 6;
    // The row is centred on the card. Four 120-pixel tabs with 6-pixel gaps are 498 wide, so left
    // is 400 − 249 = 151.
    const double left = CardRect.center().x() - (chords.size() * w + (chords.size() - 1) * gap) / 2;
    for (int i = 0; i < chords.size(); ++i)
        drawChordTab(p, QRectF(left + i * (w + gap), top, w, 70), chords[i], i == current);
    p.setPen(QPen(Line, 3));
    // The baseline ends at the last tab's right edge plus the gap plus 14, which is 20 past it, so
    // it overhangs both ends by 20.
    p.drawLine(QPointF(left - 20, top + 70), QPointF(left + chords.size() * (w + gap) + 14, top + 70));
}

void slideTransposer(QPainter& p, const Language&)
{
    const QStringList row = { "C", "Am", "F", "G" };
    const double top = CardRect.top() + 120;
    // Tab 1, Am, is the current one. The fret list drawn below it is the usual open Am shape.
    drawChordRow(p, top, row, 1);
    drawPointer(p, QPointF(CardRect.center().x() - 50, top + 40));

    // A loudspeaker that is switched on.
    const QPointF speaker(CardRect.center().x() - 40, CardRect.top() + 60);
    QPolygonF cone({ speaker + QPointF(-22, -10), speaker + QPointF(-8, -10), speaker + QPointF(10, -28),
                     speaker + QPointF(10, 28), speaker + QPointF(-8, 10), speaker + QPointF(-22, 10) });
    p.setPen(QPen(Navy, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Navy);
    p.drawPolygon(cone);
    drawSoundArcs(p, speaker + QPointF(8, 0), 3, 16, 12);

    drawFretboard(p, QRectF(CardRect.center().x() - 60, top + 126, 120, 72), { -1, 0, 2, 2, 1, 0 }, 3);
}

void slideTranspose(QPainter& p, const Language&)
{
    // The lower row is the upper one moved up two semitones (C→D, Am→Bm, F→G, G→A), matching the
    // +2 between them.
    drawChordRow(p, CardRect.top() + 26, { "C", "Am", "F", "G" }, 0);
    drawChordRow(p, CardRect.top() + 234, { "D", "Bm", "G", "A" }, 0);

    const double cx = CardRect.center().x();
    const double mid = CardRect.top() + 167;
    drawButton(p, QRectF(cx - 150, mid - 24, 56, 48), QStringLiteral("\u2212"), false, 30);
    drawButton(p, QRectF(cx + 94, mid - 24, 56, 48), QStringLiteral("+"), true, 30);
    p.setPen(Navy);
    p.setFont(font(34, true));
    p.drawText(QRectF(cx - 80, mid - 26, 160, 52), Qt::AlignCenter, QStringLiteral("+2"));
    p.setPen(QPen(Orange, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The down arrows stand at 230 pixels either side of the centre, running from the upper row to
    // the lower one.
    for (double x : { cx - 230.0, cx + 230.0 }) {
        p.drawLine(QPointF(x, mid - 40), QPointF(x, mid + 40));
        p.drawLine(QPointF(x - 12, mid + 28), QPointF(x, mid + 40));
        p.drawLine(QPointF(x + 12, mid + 28), QPointF(x, mid + 40));
    }
    drawPointer(p, QPointF(cx + 128, mid + 6));
}

void slideFavourites(QPainter& p, const Language& lang)
{
    // A five-pointed star.
    const QPointF c(CardRect.left() + 150, CardRect.center().y());
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // These are the same ten alternating vertices as a five-pointed star, with an outer radius
        // of 92 and an inner radius of 40.
        const double r = i % 2 ? 40 : 92;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << c + QPointF(r * std::cos(a), r * std::sin(a));
    }
    p.setPen(QPen(Orange.darker(120), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Orange);
    p.drawPolygon(star);

    // The chord lists stay the same in every language; only the row names come from
    // lang.favourites.
    const QStringList rows = { "C, Am, F, G", "A7, D7, E7", "G, D, Em, C" };
    const QRectF list(CardRect.left() + 290, CardRect.top() + 40, 390, 254);
    for (int i = 0; i < 3; ++i) {
        // The rows are 76 tall and start 88 apart: 40, 128 and 216 below the list's top. They end
        // at 292, inside its 254-pixel height.
        const QRectF row(list.left(), list.top() + i * 88, list.width(), 76);
        const bool current = i == 0;
        p.setPen(QPen(current ? Orange : Line, current ? 3 : 1.5));
        p.setBrush(current ? QColor(0xfd, 0xed, 0xe0) : Paper);
        p.drawRoundedRect(row, 10, 10);
        drawText(p, QRect(row.left() + 18, row.top() + 6, row.width() - 36, 34), QString::fromUtf8(lang.favourites[i]),
                 22, Navy, true, Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRect(row.left() + 18, row.top() + 38, row.width() - 36, 30), rows[i], 20, NavySoft, false,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
}

using SlideDrawing = void (*)(QPainter&, const Language&);
// The position in this array is the slide's index. It pairs with Language::slides, so both must
// list the slides in the same order.
const SlideDrawing Drawings[8] = { slideInstruments, slideRootAndQuality, slideDiagram, slideTabAndPhoto,
                                   slidePlay,        slideTransposer,     slideTranspose, slideFavourites };

QImage drawSlide(const Language& lang, int index)
{
    // The format has no alpha channel; the paper gradient below paints every pixel before anything
    // else is drawn.
    QImage image(Width, Height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient paper(0, 0, 0, Height);
    paper.setColorAt(0, Paper);
    paper.setColorAt(1, PaperDark);
    p.fillRect(image.rect(), paper);

    // Title band with the slide's number.
    p.fillRect(QRect(0, 0, Width, 96), Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(Orange);
    p.drawEllipse(QPointF(60, 48), 28, 28);
    p.setPen(Qt::white);
    p.setFont(font(30, true));
    // The band shows index + 1, so the slides are numbered 1 to 8.
    p.drawText(QRectF(32, 20, 56, 56), Qt::AlignCenter, QString::number(index + 1));
    drawText(p, QRect(108, 12, Width - 130, 72), QString::fromUtf8(lang.slides[index].title), 38, Qt::white, true,
             Qt::AlignLeft | Qt::AlignVCenter);

    p.setPen(QPen(Line, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(CardRect), 18, 18);
    // The slide's own drawing comes after the card, so it lies on top of it.
    Drawings[index](p, lang);

    drawText(p, CaptionRect, QString::fromUtf8(lang.slides[index].caption), 27, Navy);
    return image;
}

QStringList generateSlides(const QString& outputDir)
{
    QStringList files;
    for (const Language& lang : Languages) {
        for (int i = 0; i < 8; ++i) {
            // The file name carries the 0-based index, not the 1-based number on the band,
            // followed by the language code. For example, index 3 in German ends in 3_de.jpg.
            const QString name = QStringLiteral("ArpelioSlide%1_%2.jpg").arg(i).arg(QLatin1String(lang.code));
            // Saved as JPEG at quality 92, in outputDir.
            drawSlide(lang, i).save(QDir(outputDir).filePath(name), "JPG", 92);
            files << name;
        }
    }
    // The names are relative to outputDir: eight slides for each of the three languages, 24 in
    // all.
    return files;
}

} // namespace

PICTURE_SET(slides, generateSlides);
