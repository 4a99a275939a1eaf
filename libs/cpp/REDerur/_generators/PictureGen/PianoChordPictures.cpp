// The piano chord pictures, one pair per key string of the piano table (one
// character per key class C to B, "0" pressed in either octave, "X" not):
// "a_" + key string + ".png", the keyboard C3 to B4 with the chord's keys
// coloured and named under it, and "b_" + key string + ".png", the chord as a
// pianist reads it on a grand staff. Both spell the keys as the deciding chord
// of that key string reads them (PianoSpelling::decidingChord). The views fit the pictures into
// about 260 x 125 pixels, so the texts are drawn large; the upper band stays
// free for the chord name the views write over the picture.

#include "Look.h"
#include "PictureSet.h"
#include "StaffGlyphs.h"

#include "REDerur/_tables/PianoChordTable.h"
#include "REDerur/_tables/PianoSpelling.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace {

using REDerur::PianoChordTable;
using REDerur::PianoSpelling;
using Note = PianoSpelling::Note;

constexpr int kWidth = 800;
constexpr int kHeight = 400;
constexpr double kTop = 92; // below the name banner
constexpr int kKeys = PianoChordTable::valuesPerChord;

// Position of each key class among the seven white keys of an octave; black
// keys sit on the line between the white key named and the next one.
const double kWhitePlace[12] = {0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6};
const bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};
const char kLetters[] = "CDEFGAB";

const QColor kMarkWhite(255, 190, 80);
const QColor kMarkBlack(226, 120, 16);
const QColor kInk(30, 30, 30);
const QColor kGrey(110, 110, 110);

QImage whiteCanvas()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// "E" and a flat sign, "F" and a sharp, in the pictures' typeface.
QString spelledName(const Note& note)
{
    QString text = QString(QLatin1Char(kLetters[note.letter]));
    const QChar sign = note.accidental < 0 ? QChar(0x266D) : QChar(0x266F);
    for (int i = 0; i < std::abs(note.accidental); ++i)
        text += sign;
    return text;
}

// ---- "a_": the keyboard ----

QImage drawKeyboard(unsigned keys, const std::vector<Note>& notes)
{
    QImage image = whiteCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double left = 8, right = kWidth - 8, bottom = 316;
    const double whiteWidth = (right - left) / 14.0;
    const double blackWidth = whiteWidth * 0.62, blackHeight = (bottom - kTop) * 0.6;

    auto keyRect = [&](int key) {
        const int keyClass = key % 12, octave = key / 12;
        const double x = left + (octave * 7 + kWhitePlace[keyClass]) * whiteWidth;
        if (kBlack[keyClass])
            return QRectF(x + whiteWidth - blackWidth / 2, kTop, blackWidth, blackHeight);
        return QRectF(x, kTop, whiteWidth, bottom - kTop);
    };

    for (int pass = 0; pass < 2; ++pass) {
        const bool black = pass == 1;
        for (int key = 0; key < kKeys; ++key) {
            if (kBlack[key % 12] != black)
                continue;
            const QRectF r = keyRect(key);
            const bool pressed = keys & (1u << key);
            p.setPen(QPen(kInk, 2.4));
            p.setBrush(pressed ? (black ? kMarkBlack : kMarkWhite) : (black ? kInk : QColor(Qt::white)));
            p.drawRoundedRect(r, 4, 4);
        }
    }
    // The octave's first key named on the key itself.
    p.setFont(Look::font(34));
    for (int octave = 0; octave < 2; ++octave) {
        const QRectF r = keyRect(octave * 12);
        p.setPen(kGrey);
        p.drawText(QRectF(r.left(), r.bottom() - 42, r.width(), 38), Qt::AlignCenter, QStringLiteral("C%1").arg(3 + octave));
    }

    // The pressed keys' names under the keyboard, each under its key; a name
    // that would touch the one before it steps down a row.
    p.setFont(Look::font(44));
    const QFontMetricsF metrics(p.font());
    double lastRight[2] = {-1e9, -1e9};
    for (const Note& note : notes) {
        const QRectF r = keyRect(note.key);
        const QString text = spelledName(note);
        const double width = metrics.horizontalAdvance(text) + 8;
        const int row = r.center().x() - width / 2 < lastRight[0] ? 1 : 0;
        const QRectF box(r.center().x() - width / 2, bottom + 4 + row * 40, width, 50);
        lastRight[row] = box.right();
        p.setPen(QPen(kMarkBlack, 3));
        p.drawLine(QPointF(r.center().x(), bottom - 2), QPointF(r.center().x(), box.top() + 6));
        p.setPen(kInk);
        p.drawText(box, Qt::AlignCenter, text);
    }
    return image;
}

// ---- "b_": the grand staff ----

QImage drawStaff(const std::vector<Note>& notes)
{
    QImage image = whiteCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const double space = 21;
    const double trebleTop = kTop + 18;            // F5 line
    const double trebleBottom = trebleTop + 4 * space; // E4 line
    const double bassTop = trebleBottom + 4 * space;   // A3 line
    const double bassBottom = bassTop + 4 * space;     // G2 line
    const double left = 70, right = kWidth - 40;

    // Staff steps count diatonic letters from C0; a line every second step.
    auto step = [](const Note& n) { return n.octave * 7 + n.letter; };
    const int trebleBottomStep = 4 * 7 + 2; // E4
    const int bassBottomStep = 2 * 7 + 4;   // G2
    auto inTreble = [&](const Note& n) { return step(n) >= 4 * 7; }; // middle C and up
    auto yOf = [&](const Note& n) {
        return inTreble(n) ? trebleBottom - (step(n) - trebleBottomStep) * space / 2
                           : bassBottom - (step(n) - bassBottomStep) * space / 2;
    };

    p.setPen(QPen(kInk, 2.0));
    for (int i = 0; i < 5; ++i) {
        p.drawLine(QPointF(left, trebleTop + i * space), QPointF(right, trebleTop + i * space));
        p.drawLine(QPointF(left, bassTop + i * space), QPointF(right, bassTop + i * space));
    }
    // The system's line and brace on the left, a closing bar on the right.
    p.setPen(QPen(kInk, 3.0));
    p.drawLine(QPointF(left, trebleTop), QPointF(left, bassBottom));
    p.drawLine(QPointF(right, trebleTop), QPointF(right, bassBottom));
    {
        QPainterPath brace;
        const double x = left - 10, top = trebleTop, bottom = bassBottom, mid = (top + bottom) / 2;
        brace.moveTo(x, top);
        brace.cubicTo(x - 22, top + 30, x + 4, mid - 40, x - 18, mid);
        brace.cubicTo(x + 4, mid + 40, x - 22, bottom - 30, x, bottom);
        brace.cubicTo(x - 30, bottom - 30, x - 4, mid + 40, x - 22, mid);
        brace.cubicTo(x - 4, mid - 40, x - 30, top + 30, x, top);
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPath(brace);
    }
    StaffGlyphs::drawTrebleClef(p, QPointF(left + 42, trebleBottom - space), space, kInk);
    StaffGlyphs::drawBassClef(p, QPointF(left + 28, bassTop + space), space, kInk);

    // The chord: whole notes in one column; of two notes a step apart, the
    // upper one moves to the right of the column.
    const double column = left + (right - left) * 0.62;
    const double headWidth = 1.56 * space;
    std::vector<Note> sorted = notes;
    std::sort(sorted.begin(), sorted.end(), [&](const Note& a, const Note& b) { return step(a) < step(b); });
    std::vector<double> xs(sorted.size(), column);
    for (size_t i = 1; i < sorted.size(); ++i) {
        if (inTreble(sorted[i]) == inTreble(sorted[i - 1]) && step(sorted[i]) - step(sorted[i - 1]) == 1
            && xs[i - 1] == column)
            xs[i] = column + headWidth;
    }

    // Ledger lines for notes beyond a staff: middle C and the notes near it.
    p.setPen(QPen(kInk, 2.0));
    for (size_t i = 0; i < sorted.size(); ++i) {
        const Note& n = sorted[i];
        const int s = step(n);
        const double ledgerLeft = column - headWidth * 0.8, ledgerRight = xs[i] + headWidth * 0.8;
        if (inTreble(n)) {
            for (int ledger = trebleBottomStep - 2; ledger >= s; ledger -= 2) {
                const double y = trebleBottom - (ledger - trebleBottomStep) * space / 2;
                p.drawLine(QPointF(ledgerLeft, y), QPointF(ledgerRight, y));
            }
        } else {
            for (int ledger = bassBottomStep + 10; ledger <= s; ledger += 2) {
                const double y = bassBottom - (ledger - bassBottomStep) * space / 2;
                p.drawLine(QPointF(ledgerLeft, y), QPointF(ledgerRight, y));
            }
            for (int ledger = bassBottomStep - 2; ledger >= s; ledger -= 2) {
                const double y = bassBottom - (ledger - bassBottomStep) * space / 2;
                p.drawLine(QPointF(ledgerLeft, y), QPointF(ledgerRight, y));
            }
        }
    }
    for (size_t i = 0; i < sorted.size(); ++i)
        StaffGlyphs::drawNoteHead(p, QPointF(xs[i], yOf(sorted[i])), space, kInk);

    // Accidentals left of the column, from the top down; one that would touch
    // an accidental already placed within a sixth moves a column further left.
    struct Sign
    {
        double y;
        int accidental;
        int column;
    };
    std::vector<Sign> signs;
    for (size_t i = sorted.size(); i-- > 0;) {
        const Note& n = sorted[i];
        if (n.accidental == 0)
            continue;
        Sign sign{yOf(n), n.accidental, 0};
        for (bool clash = true; clash;) {
            clash = false;
            for (const Sign& other : signs) {
                if (other.column == sign.column && std::abs(other.y - sign.y) < 2.6 * space) {
                    clash = true;
                    ++sign.column;
                    break;
                }
            }
        }
        signs.push_back(sign);
    }
    auto signWidth = [&](int accidental) { return accidental < -1 ? 1.45 * space : 1.0 * space; };
    std::vector<double> columnRight;
    double edge = column - headWidth * 0.5 - 0.3 * space;
    for (int col = 0;; ++col) {
        double width = 0;
        for (const Sign& sign : signs) {
            if (sign.column == col)
                width = std::max(width, signWidth(sign.accidental));
        }
        if (width == 0)
            break;
        columnRight.push_back(edge);
        edge -= width + 0.2 * space;
    }
    for (const Sign& sign : signs)
        StaffGlyphs::drawAccidental(p, QPointF(columnRight[sign.column] - signWidth(sign.accidental) / 2, sign.y), sign.accidental, space, kInk);
    return image;
}

QStringList generatePianoChordPictures(const QString& outputDir)
{
    // One pair per key string; its deciding chord gives its keys and their
    // spelling (chords sharing a key string press the same keys).
    const QDir dir(outputDir);
    QStringList files;
    for (int index = 0; index < PianoChordTable::chordCount; ++index) {
        const std::string keyString = PianoSpelling::keyString(PianoChordTable::keys[index]);
        if (PianoSpelling::decidingChord(keyString) != index)
            continue;
        const std::vector<Note> notes = PianoSpelling::spell(index);
        const QString name = QString::fromStdString(keyString);
        const QString keyboard = QStringLiteral("a_") + name + QStringLiteral(".png");
        const QString staff = QStringLiteral("b_") + name + QStringLiteral(".png");
        drawKeyboard(PianoChordTable::keys[index], notes).save(dir.filePath(keyboard)); // a failed write is reported by the caller
        drawStaff(notes).save(dir.filePath(staff));
        files << keyboard << staff;
    }
    return files;
}

} // namespace

PICTURE_SET(pianoChordPictures, generatePianoChordPictures);
