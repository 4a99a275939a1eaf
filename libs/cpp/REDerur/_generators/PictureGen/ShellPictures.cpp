// The pictures of the application shell: the page menu bar's buttons, the
// application menu's icons, the share and join buttons, the application's
// logo and the maker's logo.

#include "Look.h"
#include "PictureSet.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace {

// The shapes drawGlyph can draw. Mail is picked only for the email network's share and join
// buttons.
enum class Glyph { Help, More, Rate, MoreApps, Share, Join, Menu, Mail };

// Builds a closed five-pointed star as ten vertices that alternate between the outer and inner
// radius. It starts straight up at -π/2 and steps π/5 (36°) each time. With Rate's numbers the
// centre is (11, 11.8) and the outer radius 10.4, so the top point lands at y 1.4. The two lower
// points, at 54° below the horizontal, land at about y 20.2, so the star spans nearly the whole
// 22-unit box.
QPainterPath star(const QPointF& c, double outer, double inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF point = c + QPointF(r * std::cos(a), r * std::sin(a));
        // The first vertex opens the subpath; every later one is joined to it by a straight line.
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// One glyph in a 22 x 22 box at the origin, in the given colour; detail is the
// colour of the glyph's small second part.
void drawGlyph(QPainter& p, Glyph glyph, const QColor& color, const QColor& detail)
{
    // This is the default stroke for every glyph. The filled glyphs (More, MoreApps, Join) replace
    // it with NoPen, and the others change the pen only for their detail part.
    const QPen line(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    // Every case draws in the 22 x 22 box's own units; callers scale the painter to the size they
    // need.
    switch (glyph) {
    case Glyph::Help:
        p.drawEllipse(QPointF(11, 11), 9.6, 9.6);
        p.setFont(Look::font(14));
        p.drawText(QRectF(0, 0.5, 22, 22), Qt::AlignCenter, QStringLiteral("?"));
        break;
    case Glyph::More:
        // Three dots; the style sheet adds the menu's own arrow below.
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i) {
            // Only the middle of the three dots, at x 11, takes the detail colour; the outer dots
            // at x 4 and 18 use the main colour.
            p.setBrush(i == 1 ? detail : color);
            p.drawEllipse(QPointF(4 + 7 * i, 11), 2.6, 2.6);
        }
        break;
    case Glyph::Rate:
        // A thinner outline in the main colour around a fill in the detail colour.
        p.setPen(QPen(color, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(detail);
        p.drawPath(star(QPointF(11, 11.8), 10.4, 4.4));
        break;
    case Glyph::MoreApps:
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 4; ++i) {
            p.setBrush(i == 3 ? detail : color);
            // i % 2 picks the column and i / 2 the row, giving 8-unit squares at 2 and 12 on each
            // axis. Only i == 3, the bottom-right square, takes the detail colour.
            p.drawRoundedRect(QRectF(2 + 10 * (i % 2), 2 + 10 * (i / 2), 8, 8), 2, 2);
        }
        break;
    case Glyph::Share:
        // An arrow rising out of an open tray.
        p.drawPolyline(QPolygonF({QPointF(4, 11), QPointF(4, 19.5), QPointF(18, 19.5), QPointF(18, 11)}));
        p.setPen(QPen(detail, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(QPointF(11, 15), QPointF(11, 2.5));
        p.drawPolyline(QPolygonF({QPointF(6.5, 7), QPointF(11, 2.5), QPointF(15.5, 7)}));
        break;
    // The braces are needed because this case declares a local path.
    case Glyph::Join: {
        // A person and a plus sign.
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawEllipse(QPointF(8.5, 6.5), 4.2, 4.2);
        QPainterPath shoulders;
        shoulders.moveTo(0.8, 20.5);
        // One cubic curve rises from the left foot at (0.8, 20.5) over to the right foot at (16.2,
        // 20.5). closeSubpath then runs it back along the base to form a filled mound.
        shoulders.cubicTo(0.8, 13, 16.2, 13, 16.2, 20.5);
        shoulders.closeSubpath();
        p.drawPath(shoulders);
        p.setPen(QPen(detail, 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(18, 5), QPointF(18, 13));
        // The plus is centred at (18, 9) with arms 4 units long, so its horizontal arm reaches x
        // 22, the box's right edge.
        p.drawLine(QPointF(14, 9), QPointF(22, 9));
        break;
    }
    case Glyph::Menu:
        for (int i = 0; i < 3; ++i)
            p.drawLine(QPointF(3, 5 + 6 * i), QPointF(19, 5 + 6 * i));
        break;
    case Glyph::Mail:
        p.drawRoundedRect(QRectF(2, 5, 18, 13), 1.5, 1.5);
        p.setPen(QPen(detail, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The envelope's flap is a V from near the top corners down to (11, 12.5).
        p.drawPolyline(QPolygonF({QPointF(3, 6.5), QPointF(11, 12.5), QPointF(19, 6.5)}));
        break;
    }
}

// A menu bar button, 60 x 32: the glyph alone, or on a lit plate under the mouse.
void drawBarButton(QPainter& p, Glyph glyph, bool hover)
{
    // The plate is drawn before the translate and scale below, so its rectangle is in the button's
    // own 60 x 32 pixels.
    if (hover) {
        p.setPen(QPen(QColor(255, 255, 255, 80), 1.0));
        p.setBrush(QColor(255, 255, 255, 34));
        p.drawRoundedRect(QRectF(4.5, 1.5, 51, 29), 7, 7);
    }
    // A large glyph: the application menu shows the share and join pictures as small icons.
    p.translate(30 - 12.5, 16 - 12.5);
    // Translating first and then scaling by 25/22 turns the 22-unit box into a 25 x 25 square. Its
    // top-left corner is at (17.5, 3.5), so the glyph is centred on (30, 16). Swapping the two
    // calls would scale the offset as well.
    p.scale(25.0 / 22.0, 25.0 / 22.0);
    // When not hovered, both colours are inkDim, so the accent detail appears only on the hover
    // picture.
    drawGlyph(p, glyph, hover ? Look::ink : Look::inkDim, hover ? Look::accent : Look::inkDim);
}

// A menu icon, 16 x 16: the glyph made smaller, in the menus' light colours.
void drawMenuIcon(QPainter& p, Glyph glyph)
{
    // Scaling by 16/22 maps the glyph's 22-unit box onto the 16 x 16 icon, with no offset.
    p.scale(16.0 / 22.0, 16.0 / 22.0);
    drawGlyph(p, glyph, Look::ink, Look::accent);
}

// The feedback icon: a speech bubble with three dots inside it.
void drawBubble(QPainter& p)
{
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(1, 1.5, 14, 10), 3, 3);
    QPainterPath tail;
    tail.moveTo(4, 10);
    tail.lineTo(3.5, 14.5);
    tail.lineTo(8, 10.5);
    tail.closeSubpath();
    p.setPen(QPen(Look::outline, 0.8));
    p.setBrush(Look::ink);
    // The body and tail are united into one path, so the outline runs once around both and leaves
    // no seam where the tail joins the bubble.
    p.drawPath(bubble.united(tail));
    p.setPen(Qt::NoPen);
    p.setBrush(Look::accentDeep);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(5 + 3 * i, 6.5), 1.0, 1.0);
}

// The web page icon: a page with an accent title bar and three grey text lines.
void drawWebPage(QPainter& p)
{
    p.setPen(QPen(Look::outline, 0.8));
    p.setBrush(Look::ink);
    p.drawRoundedRect(QRectF(1, 2, 14, 12), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::accent);
    // The bar is inset 0.4 from the page's top-left border corner, so it leaves the 0.8-wide
    // outline visible.
    p.drawRect(QRectF(1.4, 2.4, 13.2, 2.8));
    p.setBrush(QColor(120, 120, 124));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(3, 7 + 2.2 * i, i == 2 ? 6 : 10, 1.1));
}

// The application's logo: a chord diagram, nut, strings and frets with the
// fingers as amber dots, on a dark rounded tile. Drawn on a 100 x 100 grid.
void drawLogo(QPainter& p)
{
    // A scale of 2.9 maps the 100-unit grid onto 290 pixels, the size app.png is written at.
    p.scale(2.9, 2.9);
    Look::drawPlate(p, QRectF(0, 0, 100, 100), 20, QColor(76, 76, 82), QColor(20, 20, 24), QColor(150, 150, 156), 2);
    Look::drawGlow(p, QRectF(2, 2, 96, 96), 18, QPointF(50, 30), 60, 60);

    // Strings run at x 26, 42, 58 and 74, 16 apart. The four frets fall at y 38.5, 53, 67.5 and
    // 82, 14.5 apart.
    const double left = 26, right = 74, top = 24, bottom = 82, step = (bottom - top) / 4, column = (right - left) / 3;
    p.setPen(QPen(Look::ivory, 3.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(left + column * i, top), QPointF(left + column * i, bottom));
    for (int k = 1; k <= 4; ++k)
        p.drawLine(QPointF(left, top + step * k), QPointF(right, top + step * k));
    p.setPen(QPen(Look::ivory, 8, Qt::SolidLine, Qt::RoundCap));
    // The nut is the top line redrawn 8 wide, over the string ends.
    p.drawLine(QPointF(left, top), QPointF(right, top));

    // Each dot's x is a string index and its y a count of fret steps, so .5 centres it between two
    // frets. For example, (0, 1.5) gives the point (26, 45.75), midway between the first and
    // second fret lines.
    for (const QPointF& dot : {QPointF(0, 1.5), QPointF(2, 0.5), QPointF(3, 2.5)}) {
        const QPointF c(left + column * dot.x(), top + step * dot.y());
        // The gradient's centre is shifted 2.5 up and to the left of the dot, so the dot looks lit
        // from the top left.
        QRadialGradient finger(c - QPointF(2.5, 2.5), 10);
        finger.setColorAt(0, QColor(255, 214, 140));
        finger.setColorAt(1, Look::accentDeep);
        p.setPen(QPen(Look::outline, 1.6));
        p.setBrush(finger);
        p.drawEllipse(c, 7.6, 7.6);
    }
}

// The same logo for 16 x 16 pixels, on the pixel grid: four strings, three
// frets, two fingers.
void drawAppIcon(QPainter& p)
{
    Look::drawPlate(p, QRectF(0, 0, 16, 16), 3, QColor(86, 86, 92), QColor(24, 24, 28), QColor(150, 150, 156));
    // Antialiasing is off so the 1-pixel strings and frets fill whole pixels instead of blurring.
    // It is switched back on before the round dots.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Look::ivory);
    p.drawRect(QRectF(3, 3, 10, 2));
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(3 + 3 * i, 5, 1, 8));
    for (int k = 0; k < 3; ++k)
        p.drawRect(QRectF(3, 7 + 3 * k, 10, 1));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setBrush(Look::accent);
    // A dot at x 6.5 sits on the second string's pixel column (6 to 7), and one at x 12.5 on the
    // fourth. Their y values, 9 and 12, fall between fret rows.
    p.drawEllipse(QPointF(6.5, 9), 2.0, 2.0);
    p.drawEllipse(QPointF(12.5, 12), 2.0, 2.0);
}

// The maker's logo for the about box's black strip: four tiles set as a
// diamond and the maker's name, in the strip's light blue.
void drawMakerLogo(QPainter& p)
{
    const QColor blues[4] = {QColor(0, 160, 224), QColor(90, 200, 246), QColor(0, 110, 170), QColor(0, 160, 224)};
    // save and restore keep the translation and 45° rotation from reaching the text drawn
    // afterwards.
    p.save();
    p.translate(13, 13);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(blues[i]);
        // The 2 x 2 grid of 7.5 squares with a 1-unit gap spans -8 to 8 around the origin. After
        // the rotation it is a diamond centred on (13, 13).
        p.drawRoundedRect(QRectF(-8 + 8.5 * (i % 2), -8 + 8.5 * (i / 2), 7.5, 7.5), 1.5, 1.5);
    }
    p.restore();
    QFont f = Look::font(14);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 2.2);
    p.setFont(f);
    p.setPen(QColor(0, 160, 224));
    p.drawText(QRectF(31, 0, 100, 26), Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("TESSARO"));
}

// A share or join button, 190 x 35: a plate with a round glyph badge on
// the left and the network's name.
void drawSocialButton(QPainter& p, Glyph glyph, const QString& name, bool hover)
{
    // Hovering lightens the plate, switches the edge to the accent colour and widens it from 1.0
    // to 1.6.
    Look::drawPlate(p, QRectF(0.5, 0.5, 189, 34), 8, hover ? Look::plateTop.lighter(135) : Look::plateTop,
        hover ? Look::plateBottom.lighter(150) : Look::plateBottom, hover ? Look::accent : Look::plateEdge,
        hover ? 1.6 : 1.0);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? Look::accent : Look::inkDim);
    p.drawEllipse(QPointF(19, 17.5), 12.5, 12.5);
    p.save();
    // Scaling by 0.75 makes the glyph 16.5 units wide. Shifting by half of that, 8.25, centres it
    // on the badge at (19, 17.5).
    p.translate(19 - 8.25, 17.5 - 8.25);
    p.scale(0.75, 0.75);
    // Both colours are the same dark grey, so the glyph's detail part does not stand out on the
    // badge.
    drawGlyph(p, glyph, QColor(36, 36, 38), QColor(36, 36, 38));
    p.restore();
    p.setPen(hover ? Look::ink : Look::inkDim);
    p.setFont(Look::font(15));
    p.drawText(QRectF(42, 0, 140, 35), Qt::AlignVCenter | Qt::AlignLeft, name);
}

QStringList generateShellPictures(const QString& dir)
{
    // Collects whatever each writePicture call returns, in the order the pictures are made.
    QStringList files;
    const struct
    {
        const char* name;
        Glyph glyph;
    } barButtons[] = {
        {"Help", Glyph::Help},
        {"More", Glyph::More},
        {"RateButton", Glyph::Rate},
        {"MoreAppsButton", Glyph::MoreApps},
        {"share", Glyph::Share},
        {"join", Glyph::Join},
        {"AppButton", Glyph::Menu},
    };
    // Each bar button yields two 60 x 32 pictures: the plain name and the name with _hover.
    for (const auto& button : barButtons) {
        const Glyph glyph = button.glyph;
        // Each lambda captures its own copy of the glyph, not the loop variable.
        files += Look::writePicture(dir, QLatin1String(button.name) + QStringLiteral(".png"), QSize(60, 32),
            [glyph](QPainter& p) { drawBarButton(p, glyph, false); });
        files += Look::writePicture(dir, QLatin1String(button.name) + QStringLiteral("_hover.png"), QSize(60, 32),
            [glyph](QPainter& p) { drawBarButton(p, glyph, true); });
    }

    // The 16 x 16 menu icons use the same glyphs as the bar buttons, drawn at menu size.
    files += Look::writePicture(dir, QStringLiteral("star.png"), QSize(16, 16),
        [](QPainter& p) { drawMenuIcon(p, Glyph::Rate); });
    files += Look::writePicture(dir, QStringLiteral("moreappsicon.png"), QSize(16, 16),
        [](QPainter& p) { drawMenuIcon(p, Glyph::MoreApps); });
    files += Look::writePicture(dir, QStringLiteral("feedback.png"), QSize(16, 16), drawBubble);
    files += Look::writePicture(dir, QStringLiteral("webpage.png"), QSize(16, 16), drawWebPage);
    files += Look::writePicture(dir, QStringLiteral("appicon.png"), QSize(16, 16),
        drawAppIcon);
    files += Look::writePicture(dir, QStringLiteral("app.png"), QSize(290, 290),
        drawLogo);
    files += Look::writePicture(dir, QStringLiteral("pix/tessarologo.png"), QSize(124, 26), drawMakerLogo);

    const struct
    {
        const char* network;
        const char* name;
    } networks[] = {
        {"facebook", "Facebook"},
        {"twitter", "Twitter"},
        {"vkontakte", "VKontakte"},
        {"email", "E-mail"},
    };
    for (const auto& network : networks) {
        const QString name = QLatin1String(network.name);
        // The email network takes the Mail glyph for both kinds. Its share and join pictures are
        // therefore drawn alike and differ only in file name.
        const bool mail = QLatin1String(network.network) == QLatin1String("email");
        for (const char* kind : {"share", "join"}) {
            const Glyph glyph = mail ? Glyph::Mail : (QLatin1String(kind) == QLatin1String("share") ? Glyph::Share : Glyph::Join);
            // The file name is the network key followed by the kind, such as emailshare.png and
            // emailshare_hover.png. With four networks, two kinds and two states, this loop writes
            // sixteen pictures.
            const QString file = QLatin1String(network.network) + QLatin1String(kind);
            files += Look::writePicture(dir, file + QStringLiteral(".png"), QSize(190, 35),
                [glyph, name](QPainter& p) { drawSocialButton(p, glyph, name, false); });
            files += Look::writePicture(dir, file + QStringLiteral("_hover.png"), QSize(190, 35),
                [glyph, name](QPainter& p) { drawSocialButton(p, glyph, name, true); });
        }
    }
    return files;
}

} // namespace

PICTURE_SET(shellPictures, generateShellPictures);
