// The note finder's staff and panels: the note head ":/note.png", the clefs
// ":/violinkey.png" and ":/basskey.png" (squares the staff stretches over
// lines 8 to 16 and 16 to 20), the 37 x 37 accidental buttons in three states,
// and the side pictures of each instrument's panel (":/<x>left.jpg",
// ":/<x>right.jpg", the piano's as PNG), each with an "@2x" variant.

#include "Instruments.h"
#include "Look.h"
#include "PictureSet.h"
#include "StaffGlyphs.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <functional>

namespace {

const QColor kStaffInk(18, 18, 20);

// A filled head, a little tilted, filling a box of 1.83 by 1 (the staff
// draws it 2.2 / 1.2 line spacings wide and one high).
void drawHead(QPainter& p, const QSizeF& size)
{
    p.save();
    p.translate(size.width() / 2, size.height() / 2);
    p.rotate(-18);
    p.setPen(Qt::NoPen);
    p.setBrush(kStaffInk);
    p.drawEllipse(QPointF(0, 0), size.width() * 0.44, size.height() * 0.40);
    p.restore();
}

// The square spans eight line spacings; the G line is the fifth from its top.
void drawTrebleKey(QPainter& p, double side)
{
    const double space = side / 8.0;
    p.save();
    // The clef's tail reaches a little past three spaces under its G line.
    p.translate(1.6 * space, 5.0 * space);
    p.scale(0.96, 0.96);
    StaffGlyphs::drawTrebleClef(p, QPointF(0, 0), space, kStaffInk);
    p.restore();
}

// The square spans four line spacings; the F line is the first under its top.
void drawBassKey(QPainter& p, double side)
{
    const double space = side / 4.0;
    p.save();
    p.translate(0.8 * space, 1.0 * space);
    p.scale(0.9, 0.9);
    StaffGlyphs::drawBassClef(p, QPointF(0, 0), space, kStaffInk);
    p.restore();
}

enum class Sign { Flat, Sharp, Natural };
enum class State { Normal, Hover, Checked };

void drawSignButton(QPainter& p, Sign sign, State state)
{
    const QRectF tile(1, 1, 35, 35);
    switch (state) {
    case State::Normal:
        Look::drawPlate(p, tile, 7, Look::plateTop, Look::plateBottom, QColor(20, 20, 20));
        break;
    case State::Hover:
        Look::drawPlate(p, tile, 7, Look::plateTop.lighter(135), Look::plateBottom.lighter(150), Look::ink);
        break;
    case State::Checked:
        Look::drawPlate(p, tile, 7, QColor(112, 82, 40), QColor(48, 34, 18), Look::accent, 2.0);
        Look::drawGlow(p, tile.adjusted(2, 2, -2, -2), 6, tile.center(), 18, 90);
        break;
    }
    Look::drawGloss(p, QRectF(3, 3, 31, 15), 5, 30);
    const QColor ink = state == State::Checked ? Look::ink : Look::inkDim;
    const double space = 9.0;
    switch (sign) {
    case Sign::Flat: StaffGlyphs::drawAccidental(p, QPointF(18.0, 21.0), -1, space, ink); break;
    case Sign::Sharp: StaffGlyphs::drawAccidental(p, QPointF(18.5, 18.5), 1, space, ink); break;
    case Sign::Natural: StaffGlyphs::drawNatural(p, QPointF(18.5, 18.5), space, ink); break;
    }
}

QStringList generateStaffPictures(const QString& dir)
{
    QStringList files;
    const QSize head(88, 48);
    files += Look::writePicture(dir, QStringLiteral("note.png"), head, [head](QPainter& p) { drawHead(p, head); });
    files += Look::writePicture(dir, QStringLiteral("violinkey.png"), QSize(256, 256), [](QPainter& p) { drawTrebleKey(p, 256); });
    files += Look::writePicture(dir, QStringLiteral("basskey.png"), QSize(128, 128), [](QPainter& p) { drawBassKey(p, 128); });

    const struct {
        const char* name;
        Sign sign;
    } signs[] = {{"flatsign", Sign::Flat}, {"sharpsign", Sign::Sharp}, {"naturalsign", Sign::Natural}};
    const struct {
        const char* suffix;
        State state;
    } states[] = {{"", State::Normal}, {"_hover", State::Hover}, {"_checked", State::Checked}};
    for (const auto& sign : signs) {
        for (const auto& state : states) {
            const QString name = QLatin1String(sign.name) + QLatin1String(state.suffix) + QStringLiteral(".png");
            const Sign s = sign.sign;
            const State st = state.state;
            files += Look::writePicture(dir, name, QSize(37, 37), [s, st](QPainter& p) { drawSignButton(p, s, st); });
        }
    }
    return files;
}

// ---- side pictures ----

using Draw = std::function<void(QPainter&, const QRectF& box)>;

// The instrument lying aslant under a warm light on a dark ground, cut by
// the frame: the left picture shows it leaning right, the right one its
// mirror image. Drawn 260 x 420 at the given scale, so that the @2x variant
// has the same content with twice the detail.
QImage sidePicture(const Draw& draw, bool left, int scale)
{
    const QSize size(260, 420);
    QImage image(size * scale, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);
    QRadialGradient light(QPointF(left ? 120 : 140, 170), 330);
    light.setColorAt(0, QColor(74, 64, 54));
    light.setColorAt(0.55, QColor(34, 30, 27));
    light.setColorAt(1, QColor(10, 10, 10));
    p.fillRect(QRect(QPoint(0, 0), size), light);
    // Faint strings across the ground.
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 10 + 4 * i), 0.8 + 0.3 * i));
        p.drawLine(QPointF(-10, 330 + 12 * i), QPointF(270, 250 + 16 * i));
    }
    p.save();
    if (!left) {
        p.translate(size.width(), 0);
        p.scale(-1, 1);
    }
    p.translate(130, 210);
    p.rotate(16);
    p.translate(-130, -210);
    draw(p, QRectF(20, 10, 220, 400));
    p.restore();
    // A soft shade at the outer edge leads the eye to the staff.
    QLinearGradient shade(QPointF(0, 0), QPointF(size.width(), 0));
    shade.setColorAt(left ? 0.0 : 1.0, QColor(0, 0, 0, 120));
    shade.setColorAt(left ? 0.35 : 0.65, QColor(0, 0, 0, 0));
    p.fillRect(QRect(QPoint(0, 0), size), shade);
    return image;
}

QStringList generateNoteFinderSidePictures(const QString& dir)
{
    using Instruments::Kind;
    auto kind = [](Kind k) { return Draw([k](QPainter& p, const QRectF& box) { Instruments::draw(p, k, box); }); };
    const struct {
        const char* prefix;
        Draw draw;
        const char* format;
    } sides[] = {
        {"uku", kind(Kind::Ukulele), "jpg"},
        {"guitar", kind(Kind::Guitar), "jpg"},
        {"violin", Draw([](QPainter& p, const QRectF& box) { Instruments::drawViolin(p, box); }), "jpg"},
        {"bass", kind(Kind::Bass), "jpg"},
        {"balalaika", kind(Kind::Balalaika), "jpg"},
        {"banjo", kind(Kind::Banjo), "jpg"},
        {"mandolin", kind(Kind::Mandolin), "jpg"},
        {"piano", Draw([](QPainter& p, const QRectF& box) {
             // A stretch of keys running down the picture.
             p.save();
             p.translate(box.center());
             p.rotate(90);
             const QRectF keys(-box.height() / 2, -box.width() / 3, box.height(), box.width() * 2 / 3);
             Instruments::drawKeyboard(p, keys, 12);
             p.restore();
         }), "png"},
    };
    QStringList files;
    for (const auto& side : sides) {
        for (bool left : {true, false}) {
            // The plain picture and its variant for a device pixel ratio of 2.
            for (int scale : {1, 2}) {
                const QString name = QLatin1String(side.prefix) + (left ? QStringLiteral("left") : QStringLiteral("right"))
                    + (scale == 2 ? QStringLiteral("@2x.") : QStringLiteral(".")) + QLatin1String(side.format);
                sidePicture(side.draw, left, scale).save(QDir(dir).filePath(name), side.format, 90); // a failed write is reported by the caller
                files += name;
            }
        }
    }
    return files;
}

} // namespace

PICTURE_SET(staffPictures, generateStaffPictures);
PICTURE_SET(noteFinderSidePictures, generateNoteFinderSidePictures);
