// The metronome's pictures. The eight faces are whole opaque pictures on
// black, 1000 x 1000: a wooden metronome with a face whose eyes look left or
// right, an accent face for the first beat of a bar, closed eyes for the
// switched-off visible tick and a crossed speaker on the muted faces. The
// controls' buttons and the beat lamps are drawn at their size and at twice it.

#include "Look.h"
#include "PictureSet.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

// Side of each face in pixels; every face coordinate below is a fixed number laid out for this
// size.
constexpr int kFace = 1000;

// Left and Right move the pupils sideways. Accent enlarges the eyes, raises the pupils, and adds
// the body's glow and the open mouth. Closed draws lids with no eyeballs.
enum class Eyes { Left, Right, Accent, Closed };

// Mirror images about x = 500, at the same height, on the face plate.
const QPointF kLeftEye(390, 330);
const QPointF kRightEye(610, 330);

// A trapezoid from 390..610 at the top (y 60) to 140..860 at the foot (y 975).
QPainterPath bodyPath()
{
    QPainterPath body;
    body.moveTo(390, 60);
    body.lineTo(610, 60);
    body.lineTo(860, 975);
    body.lineTo(140, 975);
    body.closeSubpath();
    return body;
}

// With accent, the glow fills the whole square first, so only the black around the case is tinted.
// The case, plate, slot, rod and weight then follow in painting order.
void drawBody(QPainter& p, bool accent)
{
    if (accent) {
        // Accent's RGB with alpha falling from 200 at the centre to 70 at 0.55 of the 470 radius,
        // then to 0 at the edge.
        QRadialGradient glow(QPointF(500, 340), 470);
        glow.setColorAt(0.0, QColor(242, 169, 59, 200));
        glow.setColorAt(0.55, QColor(242, 169, 59, 70));
        glow.setColorAt(1.0, QColor(242, 169, 59, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRect(0, 0, kFace, kFace);
    }
    // Spans the case's widest extent, 140..860, so the dark rosewood sits at both sides and the
    // lighter mahogany in the middle.
    QLinearGradient wood(QPointF(140, 0), QPointF(860, 0));
    wood.setColorAt(0.0, Look::rosewood);
    wood.setColorAt(0.35, Look::mahogany);
    wood.setColorAt(0.65, Look::mahogany.lighter(120));
    wood.setColorAt(1.0, Look::rosewood);
    p.setPen(QPen(Look::outline, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(wood);
    p.drawPath(bodyPath());

    // The face plate and the pendulum's slot below it.
    QLinearGradient plate(QPointF(0, 140), QPointF(0, 560));
    plate.setColorAt(0.0, Look::cream);
    plate.setColorAt(1.0, Look::spruce);
    p.setPen(QPen(Look::rosewood, 5));
    p.setBrush(plate);
    // The plate, 262..738 by 150..570, holds both eyes at y 330 and the mouth near y 490.
    p.drawRoundedRect(QRectF(262, 150, 476, 420), 60, 60);
    p.setBrush(Look::hole);
    // The slot is drawn first, the rod over it from 930 to 650, then the weight at 700..750 on top
    // of the rod.
    p.drawRoundedRect(QRectF(470, 610, 60, 330), 24, 24);
    p.setPen(QPen(Look::metal, 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(500, 930), QPointF(500, 650));
    p.setPen(QPen(Look::outline, 3));
    p.setBrush(Look::metalDark);
    p.drawRoundedRect(QRectF(470, 700, 60, 50), 10, 10);
}

void drawEye(QPainter& p, const QPointF& centre, Eyes eyes)
{
    // An Accent eye has radii 82 by 100, others 72 by 86. Closed returns after its lid and lashes.
    const double rx = eyes == Eyes::Accent ? 82 : 72;
    const double ry = eyes == Eyes::Accent ? 100 : 86;
    if (eyes == Eyes::Closed) {
        QPainterPath lid;
        lid.moveTo(centre + QPointF(-rx, 0));
        lid.quadTo(centre + QPointF(0, 60), centre + QPointF(rx, 0));
        p.setPen(QPen(Look::outline, 14, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(lid);
        // Lashes at i = −1, 0, 1: roots 40 apart, the outer two 6 higher (18 against 24). Each
        // slants outward by i·14 over 30, so the middle one is straight.
        for (int i = -1; i <= 1; ++i) {
            const QPointF root = centre + QPointF(i * 40, 24 - std::abs(i) * 6);
            p.drawLine(root, root + QPointF(i * 14, 30));
        }
        return;
    }
    p.setPen(QPen(Look::outline, 8));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, rx, ry);
    // The pupil moves 34 left or right. Accent stays centred and sits 8 above the eye centre, the
    // others 12 below; a small white highlight goes up and left of it.
    double shift = 0;
    if (eyes == Eyes::Left)
        shift = -34;
    else if (eyes == Eyes::Right)
        shift = 34;
    const QPointF pupil = centre + QPointF(shift, eyes == Eyes::Accent ? -8 : 12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 26, 16));
    p.drawEllipse(pupil, 38, 42);
    p.setBrush(Qt::white);
    p.drawEllipse(pupil + QPointF(-12, -14), 10, 10);
}

void drawMouth(QPainter& p, Eyes eyes, bool muted)
{
    p.setPen(QPen(Look::outline, 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // muted is checked before the eyes, so a muted accent face gets the flat line, not the open
    // mouth.
    if (muted) {
        p.drawLine(QPointF(440, 490), QPointF(560, 490));
        return;
    }
    if (eyes == Eyes::Accent) {
        p.setPen(QPen(Look::outline, 8));
        p.setBrush(QColor(120, 30, 30));
        p.drawEllipse(QPointF(500, 490), 44, 40);
        return;
    }
    // A quadratic from (425,470) to (575,470) with its control at (500,535), sagging downward.
    QPainterPath smile;
    smile.moveTo(425, 470);
    smile.quadTo(500, 535, 575, 470);
    p.drawPath(smile);
}

// A speaker with a cross over it, on the forehead.
void drawMuteBadge(QPainter& p)
{
    // On the forehead at y 205, between the plate's top (150) and the eyes (330): a speaker left
    // of centre and a red cross from +14 to +50 right of it.
    const QPointF c(500, 205);
    p.setPen(QPen(Look::outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Look::metalDark);
    QPainterPath speaker;
    speaker.moveTo(c + QPointF(-46, -14));
    speaker.lineTo(c + QPointF(-28, -14));
    speaker.lineTo(c + QPointF(-4, -34));
    speaker.lineTo(c + QPointF(-4, 34));
    speaker.lineTo(c + QPointF(-28, 14));
    speaker.lineTo(c + QPointF(-46, 14));
    speaker.closeSubpath();
    p.drawPath(speaker);
    p.setPen(QPen(QColor(200, 40, 40), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(14, -20), c + QPointF(50, 20));
    p.drawLine(c + QPointF(50, -20), c + QPointF(14, 20));
}

QImage face(Eyes eyes, bool muted)
{
    // RGB32 filled with black, so these pictures are opaque and the ground outside the case stays
    // black.
    QImage image(kFace, kFace, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBody(p, eyes == Eyes::Accent);
    drawEye(p, kLeftEye, eyes);
    drawEye(p, kRightEye, eyes);
    drawMouth(p, eyes, muted);
    if (muted)
        drawMuteBadge(p);
    return image;
}

// A round plate with a glyph, for the controls' buttons.
void roundPlate(QPainter& p, const QSizeF& size, bool pressed)
{
    // Inset by 1 px each side so the edge stays inside the picture; a radius of half the width
    // makes a circle. For 44: 42 wide, radius 21.
    const QRectF r(1, 1, size.width() - 2, size.height() - 2);
    // Pressed swaps the gradient's ends and drops the gloss.
    Look::drawPlate(p, r, r.width() / 2, pressed ? Look::plateBottom : Look::plateTop,
                    pressed ? Look::plateTop : Look::plateBottom, Look::plateEdge);
    if (!pressed)
        Look::drawGloss(p, r.adjusted(3, 2, -3, -r.height() / 2), r.width() / 4, 60);
}

// up=true puts the tip on the right at 0.72 w, false puts it on the left at 0.28 w; the glyph
// turns accent when pressed.
void arrow(QPainter& p, const QSizeF& size, bool up, bool pressed)
{
    roundPlate(p, size, pressed);
    const double w = size.width();
    const double h = size.height();
    QPainterPath tri;
    if (up) {
        // For 44: (16.72,12.32), (31.68,22), (16.72,31.68).
        tri.moveTo(w * 0.38, h * 0.28);
        tri.lineTo(w * 0.72, h * 0.5);
        tri.lineTo(w * 0.38, h * 0.72);
    } else {
        tri.moveTo(w * 0.62, h * 0.28);
        tri.lineTo(w * 0.28, h * 0.5);
        tri.lineTo(w * 0.62, h * 0.72);
    }
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(pressed ? Look::accent : Look::ink);
    p.drawPath(tri);
}

void eyeGlyph(QPainter& p, const QSizeF& size, bool off)
{
    // off takes the pressed plate. The almond lid is built first, but drawn only when on.
    roundPlate(p, size, off);
    const QPointF c(size.width() / 2, size.height() / 2);
    QPainterPath lid;
    lid.moveTo(c + QPointF(-11, 0));
    lid.quadTo(c + QPointF(0, -11), c + QPointF(11, 0));
    lid.quadTo(c + QPointF(0, 11), c + QPointF(-11, 0));
    p.setPen(QPen(Look::ink, 1.6));
    p.setBrush(Qt::NoBrush);
    // Off shows a closed dim lid and a red slash and returns, drawing no almond or iris.
    if (off) {
        QPainterPath closed;
        closed.moveTo(c + QPointF(-11, 0));
        closed.quadTo(c + QPointF(0, 9), c + QPointF(11, 0));
        p.setPen(QPen(Look::inkDim, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(closed);
        p.setPen(QPen(QColor(220, 60, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-10, -10), c + QPointF(10, 10));
        return;
    }
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::accent);
    p.drawEllipse(c, 4.2, 4.2);
}

void speakerGlyph(QPainter& p, const QSizeF& size, bool off)
{
    roundPlate(p, size, off);
    // The centre moves 3 px left to leave room on the right for the waves or the cross.
    const QPointF c(size.width() / 2 - 3, size.height() / 2);
    QPainterPath speaker;
    speaker.moveTo(c + QPointF(-8, -4));
    speaker.lineTo(c + QPointF(-3, -4));
    speaker.lineTo(c + QPointF(3, -9));
    speaker.lineTo(c + QPointF(3, 9));
    speaker.lineTo(c + QPointF(-3, 4));
    speaker.lineTo(c + QPointF(-8, 4));
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(off ? Look::inkDim : Look::ink);
    p.drawPath(speaker);
    if (off) {
        p.setPen(QPen(QColor(220, 60, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(6, -5), c + QPointF(14, 5));
        p.drawLine(c + QPointF(14, -5), c + QPointF(6, 5));
        return;
    }
    p.setPen(QPen(Look::accent, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, so these arcs span −50° to +50°, opening right. Their
    // centres are 4 and 7 px right of c, with radii 6 and 11.
    p.drawArc(QRectF(c.x() - 2, c.y() - 6, 12, 12), -50 * 16, 100 * 16);
    p.drawArc(QRectF(c.x() - 4, c.y() - 11, 22, 22), -50 * 16, 100 * 16);
}

// A small metronome: the label of the beats-per-bar button beside it.
void metronomeGlyph(QPainter& p, const QSizeF& size)
{
    // No plate: a koa case in proportions of size, a pendulum leaning right from the bottom
    // middle, and a small weight on it.
    const double w = size.width();
    const double h = size.height();
    QPainterPath body;
    body.moveTo(w * 0.42, h * 0.16);
    body.lineTo(w * 0.58, h * 0.16);
    body.lineTo(w * 0.76, h * 0.84);
    body.lineTo(w * 0.24, h * 0.84);
    body.closeSubpath();
    p.setPen(QPen(Look::outline, 1.0));
    p.setBrush(Look::koa);
    p.drawPath(body);
    p.setPen(QPen(Look::ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.5, h * 0.78), QPointF(w * 0.66, h * 0.26));
    p.setBrush(Look::ink);
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(w * 0.56, h * 0.42, w * 0.09, h * 0.07));
}

void lamp(QPainter& p, const QSizeF& size, bool lit)
{
    const QPointF c(size.width() / 2, size.height() / 2);
    // The glass is 0.34 of the width (17 px for 50). Its highlight sits up and to the left.
    const double r = size.width() * 0.34;
    // A lit lamp adds a halo filling the whole picture and fading to transparent at its edge.
    if (lit) {
        QRadialGradient halo(c, size.width() / 2);
        halo.setColorAt(0.0, QColor(255, 200, 90, 220));
        halo.setColorAt(0.7, QColor(242, 169, 59, 90));
        halo.setColorAt(1.0, QColor(242, 169, 59, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(halo);
        p.drawEllipse(c, size.width() / 2, size.height() / 2);
    }
    QRadialGradient glass(c + QPointF(-r * 0.35, -r * 0.4), r * 1.4);
    glass.setColorAt(0.0, lit ? QColor(255, 244, 210) : QColor(110, 110, 112));
    glass.setColorAt(0.45, lit ? Look::accent : QColor(58, 58, 60));
    glass.setColorAt(1.0, lit ? Look::accentDeep : QColor(28, 28, 30));
    p.setPen(QPen(lit ? Look::accentDeep : Look::plateEdge, 1.2));
    p.setBrush(glass);
    p.drawEllipse(c, r, r);
}

// Fixed coordinates in the 10 by 6 picture's own units. The half-pixel insets put the top edge on
// pixel centres; the tip is at (5,5.5).
void menuArrow(QPainter& p)
{
    QPainterPath tri;
    tri.moveTo(0.5, 0.5);
    tri.lineTo(9.5, 0.5);
    tri.lineTo(5, 5.5);
    tri.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Look::ink);
    p.drawPath(tri);
}

QStringList generateMetronomePictures(const QString& dir)
{
    // Names relative to dir: the eight faces first, then the two names writePicture returns for
    // each control.
    QStringList files;
    // The names the metronome loads, spelt as it spells them.
    const struct {
        const char* name;
        Eyes eyes;
        bool muted;
    } faces[] = {
        {"BaseEyesLeft@2x.jpg", Eyes::Left, false},
        {"EyesRight@2x.png", Eyes::Right, false},
        {"Beat@2x.png", Eyes::Accent, false},
        {"MuteEyesLeft@2x.png", Eyes::Left, true},
        {"MuteEyesRight2x.png", Eyes::Right, true},
        {"MuteBeat@2x.png", Eyes::Accent, true},
        {"EyesClosed@2x.png", Eyes::Closed, false},
        {"EyesClosedMute@2x.png", Eyes::Closed, true},
    };
    for (const auto& f : faces) {
        // The faces bypass writePicture and are saved once at 1000 px under their listed names. A
        // .jpg name is saved as JPEG at quality 92, any other as PNG at the default quality (−1).
        const QString name = QString::fromLatin1(f.name);
        const bool jpeg = name.endsWith(QLatin1String(".jpg"));
        face(f.eyes, f.muted).save(QDir(dir).filePath(name), jpeg ? "JPG" : "PNG", jpeg ? 92 : -1);
        files << name;
    }

    // Logical sizes of the controls; writePicture also writes each at twice this size.
    const QSize button(44, 44);
    const QSize toggle(36, 36);
    files += Look::writePicture(dir, QStringLiteral("Metronome/TempoInc.png"), button,
                                [&](QPainter& p) { arrow(p, button, true, false); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/TempoIncPressed.png"), button,
                                [&](QPainter& p) { arrow(p, button, true, true); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/TempoDec.png"), button,
                                [&](QPainter& p) { arrow(p, button, false, false); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/TempoDecPressed.png"), button,
                                [&](QPainter& p) { arrow(p, button, false, true); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/VisibleTick.png"), toggle,
                                [&](QPainter& p) { eyeGlyph(p, toggle, false); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/VisibleTickOff.png"), toggle,
                                [&](QPainter& p) { eyeGlyph(p, toggle, true); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/AudibleTick.png"), toggle,
                                [&](QPainter& p) { speakerGlyph(p, toggle, false); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/AudibleTickOff.png"), toggle,
                                [&](QPainter& p) { speakerGlyph(p, toggle, true); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/BeatsPerBar.png"), toggle,
                                [&](QPainter& p) { metronomeGlyph(p, toggle); });
    const QSize lampSize(50, 50);
    files += Look::writePicture(dir, QStringLiteral("Metronome/BeatOn.png"), lampSize,
                                [&](QPainter& p) { lamp(p, lampSize, true); });
    files += Look::writePicture(dir, QStringLiteral("Metronome/BeatOff.png"), lampSize,
                                [&](QPainter& p) { lamp(p, lampSize, false); });
    // menuArrow takes no size, so it is passed in directly.
    files += Look::writePicture(dir, QStringLiteral("Metronome/MenuArrow.png"), QSize(10, 6), menuArrow);
    return files;
}

} // namespace

PICTURE_SET(metronomePictures, generateMetronomePictures);
