// The pictures that the application style sheet gives the chord pages and
// the instrument chooser: chooser items in three states, instrument labels,
// the play button, the instruments button, panel grounds and small arrows.

#include "Instruments.h"
#include "Look.h"
#include "PictureSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

using Instruments::Kind;

struct Instrument
{
    Kind kind;
    const char* item;  // chooser item's object name
    const char* id;    // instrument id
};

const Instrument instruments[] = {
    {Kind::Banjo, "BanjoItem", "banjo"},
    {Kind::Balalaika, "BalalaikaItem", "balalaika"},
    {Kind::Piano, "PianoItem", "piano"},
    {Kind::Ukulele, "UkuleleItem", "ukulele"},
    {Kind::Guitar, "GuitarItem", "guitar"},
    {Kind::Bass, "BassItem", "bass"},
    {Kind::Mandolin, "MandolinItem", "mandolin"},
};

enum class State { Normal, Hover, Checked };

// A chooser item: a rounded tile with the instrument lying across it, head
// to the upper right; lighter under the mouse, lit and ringed when chosen.
void drawItem(QPainter& p, Kind kind, State state)
{
    const QRectF tile(1, 1, 62, 62);
    switch (state) {
    case State::Normal:
        Look::drawPlate(p, tile, 10, Look::plateTop, Look::plateBottom, QColor(20, 20, 20));
        break;
    case State::Hover:
        Look::drawPlate(p, tile, 10, Look::plateTop.lighter(135), Look::plateBottom.lighter(150), Look::ink);
        break;
    case State::Checked: {
        Look::drawPlate(p, tile, 10, QColor(112, 82, 40), QColor(48, 34, 18), Look::accent, 2.0);
        Look::drawGlow(p, tile.adjusted(2, 2, -2, -2), 8, QPointF(32, 32), 30, 90);
        break;
    }
    }
    // A soft highlight over the tile's upper half.
    Look::drawGloss(p, QRectF(3, 3, 58, 29), 8, 34);

    if (kind == Kind::Piano) {
        Instruments::drawKeyboard(p, QRectF(8, 17, 48, 30), 7);
        return;
    }
    // The ukulele is the smallest of the stringed instruments and looks it.
    const QRectF box = kind == Kind::Ukulele ? QRectF(11, 11, 42, 42) : QRectF(4, 4, 56, 56);
    Look::drawFitted(p, box, [kind](QPainter& q, double scale) {
        q.rotate(40);
        Instruments::draw(q, kind, QRectF(-50, -50, 100, 100), scale);
    });
}

// The play button: a round dark button with a triangle; brighter ring under
// the mouse, sunk with a lit triangle while pressed.
void drawPlay(QPainter& p, bool pressed, bool hover)
{
    const QPointF c(24, 24);
    QRadialGradient shadow(c + QPointF(0, 1.5), 23.5);
    shadow.setColorAt(0.85, QColor(0, 0, 0, 120));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(c + QPointF(0, 1.5), 23.5, 23.5);

    QLinearGradient ring(0, 2, 0, 46);
    ring.setColorAt(0, hover ? Look::ink : QColor(170, 170, 172));
    ring.setColorAt(1, hover ? Look::accent : QColor(60, 60, 62));
    p.setBrush(ring);
    p.drawEllipse(c, 22, 22);

    QLinearGradient face(0, 5, 0, 43);
    face.setColorAt(0, pressed ? QColor(24, 24, 26) : QColor(92, 92, 96));
    face.setColorAt(1, pressed ? QColor(70, 70, 74) : QColor(26, 26, 28));
    p.setBrush(face);
    p.drawEllipse(c, 19, 19);

    QPainterPath triangle;
    triangle.moveTo(19, 14);
    triangle.lineTo(35, 24);
    triangle.lineTo(19, 34);
    triangle.closeSubpath();
    p.translate(pressed ? 0.5 : 0, pressed ? 0.8 : 0);
    p.setPen(QPen(Look::outline, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(pressed ? Look::accent : (hover ? Look::ink : Look::inkDim));
    p.drawPath(triangle);
}

// The instruments button: a plate with four small instruments in a row and
// an arrow pointing down to the chooser.
void drawInstrumentsButton(QPainter& p)
{
    Look::drawPlate(p, QRectF(1, 2, 148, 36), 9, Look::plateTop, Look::plateBottom, Look::plateEdge);
    Look::drawGloss(p, QRectF(3, 3, 144, 17), 7, 40);

    Instruments::draw(p, Kind::Guitar, QRectF(10, 4, 22, 32));
    Instruments::draw(p, Kind::Banjo, QRectF(33, 4, 24, 32));
    Instruments::draw(p, Kind::Balalaika, QRectF(57, 4, 22, 32));
    Instruments::drawKeyboard(p, QRectF(82, 9, 32, 22), 5);

    QPainterPath arrow;
    arrow.moveTo(122, 16.5);
    arrow.lineTo(129, 24);
    arrow.lineTo(136, 16.5);
    p.setPen(QPen(Look::accent, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}

// A seamless dark tile: fine grain with a faint diagonal weave.
void drawGround(QPainter& p, int side, const QColor& base, int grain)
{
    p.fillRect(QRect(0, 0, side, side), base);
    quint32 seed = 0x2545F491u;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int d = int((seed >> 24) % (2 * grain + 1)) - grain;
            p.fillRect(QRect(x, y, 1, 1), d > 0 ? QColor(255, 255, 255, 4 * d) : QColor(0, 0, 0, -6 * d));
        }
    }
    p.setPen(QPen(QColor(255, 255, 255, 9), 1.0));
    for (int k = -side; k < side; k += 4)
        p.drawLine(QPointF(k, side), QPointF(k + side, 0));
}

// The menu bar's strip: a brushed band with a light top edge and, below
// the band, the bar's bottom padding as a shadow fading out.
void drawBar(QPainter& p, int width)
{
    QLinearGradient band(0, 0, 0, 44);
    band.setColorAt(0.0, QColor(96, 96, 98));
    band.setColorAt(0.5, QColor(58, 58, 60));
    band.setColorAt(1.0, QColor(34, 34, 36));
    p.fillRect(QRectF(0, 0, width, 44), band);
    p.fillRect(QRectF(0, 0, width, 1), QColor(150, 150, 152));
    p.fillRect(QRectF(0, 43, width, 1), QColor(14, 14, 14));
    QLinearGradient shade(0, 44, 0, 51);
    shade.setColorAt(0, QColor(0, 0, 0, 150));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(QRectF(0, 44, width, 7), shade);
}

// The list's ground: dark, a little lighter towards the top.
void drawListGround(QPainter& p)
{
    QLinearGradient g(0, 0, 0, 32);
    g.setColorAt(0, QColor(58, 58, 62));
    g.setColorAt(1, QColor(18, 18, 20));
    p.fillRect(QRectF(0, 0, 32, 32), g);
    QRadialGradient light(QPointF(16, 0), 26);
    light.setColorAt(0, QColor(255, 255, 255, 24));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, 32, 32), light);
}

void drawChevron(QPainter& p, bool right)
{
    QPainterPath chevron;
    const double tip = right ? 10.5 : 5.5;
    const double back = right ? 5.5 : 10.5;
    chevron.moveTo(back, 3);
    chevron.lineTo(tip, 8);
    chevron.lineTo(back, 13);
    p.setPen(QPen(Look::ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
}

void drawMenuIndicator(QPainter& p)
{
    QPainterPath triangle;
    triangle.moveTo(0, 0.5);
    triangle.lineTo(4, 0.5);
    triangle.lineTo(2, 3.5);
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Look::ink);
    p.drawPath(triangle);
}

QStringList generateSheetPictures(const QString& dir)
{
    QStringList files;
    for (const Instrument& instrument : instruments) {
        const QString item = QLatin1String(instrument.item);
        const Kind kind = instrument.kind;
        files += Look::writePicture(dir, item + QStringLiteral(".png"), QSize(64, 64),
            [kind](QPainter& p) { drawItem(p, kind, State::Normal); });
        files += Look::writePicture(dir, item + QStringLiteral("_hover.png"), QSize(64, 64),
            [kind](QPainter& p) { drawItem(p, kind, State::Hover); });
        files += Look::writePicture(dir, item + QStringLiteral("_checked.png"), QSize(64, 64),
            [kind](QPainter& p) { drawItem(p, kind, State::Checked); });
        // The chord view's instrument label, 40 x 105; the small ukulele stands smaller.
        const double height = kind == Kind::Ukulele ? 88 : 103;
        files += Look::writePicture(dir, QLatin1String(instrument.id) + QStringLiteral(".png"), QSize(40, 105),
            [kind, height](QPainter& p) {
                Look::drawFitted(p, QRectF(1, 104 - height, 38, height), [kind](QPainter& q, double scale) {
                    Instruments::draw(q, kind, QRectF(-50, -50, 100, 100), scale);
                });
            });
    }

    files += Look::writePicture(dir, QStringLiteral("Play.png"), QSize(48, 48),
        [](QPainter& p) { drawPlay(p, false, false); });
    files += Look::writePicture(dir, QStringLiteral("Play_hvr.png"), QSize(48, 48),
        [](QPainter& p) { drawPlay(p, false, true); });
    files += Look::writePicture(dir, QStringLiteral("Play_prs.png"), QSize(48, 48),
        [](QPainter& p) { drawPlay(p, true, false); });
    files += Look::writePicture(dir, QStringLiteral("Play_prs_hvr.png"), QSize(48, 48),
        [](QPainter& p) { drawPlay(p, true, true); });

    files += Look::writePicture(dir, QStringLiteral("InstrumentsButton.png"), QSize(150, 40), drawInstrumentsButton);
    files += Look::writePicture(dir, QStringLiteral("panelbackground.png"), QSize(48, 48),
        [](QPainter& p) { drawGround(p, 48, QColor(54, 54, 56), 2); });
    files += Look::writePicture(dir, QStringLiteral("background.png"), QSize(48, 48),
        [](QPainter& p) { drawGround(p, 48, QColor(38, 38, 40), 3); });
    files += Look::writePicture(dir, QStringLiteral("backgroundbar.png"), QSize(4, 51),
        [](QPainter& p) { drawBar(p, 4); });
    files += Look::writePicture(dir, QStringLiteral("I-kvadrat.png"), QSize(32, 32), drawListGround);
    files += Look::writePicture(dir, QStringLiteral("arrowright.png"), QSize(16, 16),
        [](QPainter& p) { drawChevron(p, true); });
    files += Look::writePicture(dir, QStringLiteral("arrowleft.png"), QSize(16, 16),
        [](QPainter& p) { drawChevron(p, false); });
    files += Look::writePicture(dir, QStringLiteral("spinbox_button2.png"), QSize(4, 4), drawMenuIndicator);
    return files;
}

// The ground of a menu whose window is not active, a file in the program's
// working directory rather than a resource.
QStringList generateMenuGround(const QString& dir)
{
    return Look::writePicture(dir, QStringLiteral("background.png"), QSize(48, 48),
        [](QPainter& p) { drawGround(p, 48, QColor(30, 30, 32), 3); });
}

} // namespace

PICTURE_SET(sheetPictures, generateSheetPictures);
PICTURE_SET(menuGround, generateMenuGround);
