// The piano chord pictures, one pair per key string of the piano table (one
// character per key class C to B, "0" pressed in either octave, "X" not):
// "a_" + key string + ".png", the keyboard C3 to B4 with the chord's keys
// marked, and "b_" + key string + ".png", the chord as tablature with one line
// per octave and the note names where the keys lie. The upper quarter stays
// free for the chord name the views write over the picture.

#include "PictureSet.h"

#include "REDerur/_tables/PianoChordTable.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

namespace {

using REDerur::PianoChordTable;

constexpr int kWidth = 400;
constexpr int kHeight = 200;
constexpr int kTop = 54; // below the name banner
constexpr int kKeys = PianoChordTable::valuesPerChord;

const char* const kNoteNames[12] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
// Position of each key class among the seven white keys of an octave; black
// keys sit on the line between the white key named and the next one.
const double kWhitePlace[12] = {0, 1, 1, 2, 2, 3, 4, 4, 5, 5, 6, 6};
const bool kBlack[12] = {false, true, false, true, false, false, true, false, true, false, true, false};

const QColor kMarkWhite(255, 196, 92);
const QColor kMarkBlack(230, 126, 20);
const QColor kInk(40, 40, 40);

QString keyString(unsigned keys)
{
    QString text(12, QLatin1Char('X'));
    for (int key = 0; key < kKeys; ++key) {
        if (keys & (1u << key))
            text[key % 12] = QLatin1Char('0');
    }
    return text;
}

QFont labelFont(int pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

QImage whiteCanvas()
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Two octaves of keys, the pressed ones coloured and named.
QImage drawKeyboard(unsigned keys)
{
    QImage image = whiteCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double left = 10, right = kWidth - 10, bottom = kHeight - 18;
    const double whiteWidth = (right - left) / 14.0;
    const double blackWidth = whiteWidth * 0.6, blackHeight = (bottom - kTop) * 0.6;

    auto keyRect = [&](int key) {
        const int keyClass = key % 12, octave = key / 12;
        const double x = left + (octave * 7 + kWhitePlace[keyClass]) * whiteWidth;
        if (kBlack[keyClass])
            return QRectF(x + whiteWidth - blackWidth / 2, kTop, blackWidth, blackHeight);
        return QRectF(x, kTop, whiteWidth, bottom - kTop);
    };

    p.setFont(labelFont(11));
    for (int pass = 0; pass < 2; ++pass) {
        const bool black = pass == 1;
        for (int key = 0; key < kKeys; ++key) {
            if (kBlack[key % 12] != black)
                continue;
            const QRectF r = keyRect(key);
            const bool pressed = keys & (1u << key);
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(pressed ? (black ? kMarkBlack : kMarkWhite) : (black ? kInk : QColor(Qt::white)));
            p.drawRoundedRect(r, 2, 2);
            if (!pressed)
                continue;
            // A dot near the key's front edge and the note's name above it.
            const double dot = black ? blackWidth * 0.55 : whiteWidth * 0.5;
            const QPointF centre(r.center().x(), r.bottom() - dot);
            p.setPen(Qt::NoPen);
            p.setBrush(black ? QColor(Qt::white) : kInk);
            p.drawEllipse(centre, dot / 2, dot / 2);
            p.setPen(black ? QColor(Qt::white) : kInk);
            const QRectF label(r.left() - 4, centre.y() - dot - 16, r.width() + 8, 14);
            p.drawText(label, Qt::AlignCenter, QLatin1String(kNoteNames[key % 12]));
        }
    }
    // The octave's first key named under the keyboard.
    p.setPen(QColor(120, 120, 120));
    p.setFont(labelFont(10));
    for (int octave = 0; octave < 2; ++octave) {
        const QRectF r = keyRect(octave * 12);
        p.drawText(QRectF(r.left() - 4, bottom + 2, r.width() + 8, 14), Qt::AlignCenter, QStringLiteral("C%1").arg(3 + octave));
    }
    return image;
}

// One line per octave, the upper octave on top, closed by a double bar at the
// left; each pressed key's name stands on its octave's line where the key
// lies within the octave.
QImage drawTablature(unsigned keys)
{
    QImage image = whiteCanvas();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const double left = 40, right = kWidth - 20;
    const double lineY[2] = {kTop + 100.0, kTop + 40.0}; // octave 3, octave 4
    p.setPen(QPen(kInk, 2));
    for (double y : lineY)
        p.drawLine(QPointF(left, y), QPointF(right, y));
    p.drawLine(QPointF(left, lineY[1]), QPointF(left, lineY[0]));
    p.drawLine(QPointF(left + 5, lineY[1]), QPointF(left + 5, lineY[0]));

    p.setFont(labelFont(13));
    p.setPen(QColor(120, 120, 120));
    for (int octave = 0; octave < 2; ++octave)
        p.drawText(QRectF(0, lineY[octave] - 10, left - 6, 20), Qt::AlignRight | Qt::AlignVCenter, QString::number(3 + octave));

    p.setFont(labelFont(16));
    const double step = (right - left - 28) / 12.0;
    for (int key = 0; key < kKeys; ++key) {
        if (!(keys & (1u << key)))
            continue;
        const QPointF centre(left + 16 + (key % 12 + 0.5) * step, lineY[key / 12]);
        const QRectF box(centre.x() - 17, centre.y() - 13, 34, 26);
        p.setPen(QPen(kMarkBlack, 1.5));
        p.setBrush(kBlack[key % 12] ? kMarkBlack : kMarkWhite);
        p.drawRoundedRect(box, 6, 6);
        p.setPen(kBlack[key % 12] ? QColor(Qt::white) : kInk);
        p.drawText(box, Qt::AlignCenter, QLatin1String(kNoteNames[key % 12]));
    }
    return image;
}

QStringList generatePianoChordPictures(const QString& outputDir)
{
    // Chords sharing a key string share their pictures; should their keys
    // differ, the pictures mark every key any of them presses.
    QMap<QString, unsigned> keysOfString;
    QStringList order;
    for (int index = 0; index < PianoChordTable::chordCount; ++index) {
        const unsigned keys = PianoChordTable::keys[index];
        const QString name = keyString(keys);
        if (!keysOfString.contains(name))
            order.append(name);
        keysOfString[name] |= keys;
    }
    const QDir dir(outputDir);
    QStringList files;
    for (const QString& name : order) {
        const QString keyboard = QStringLiteral("a_") + name + QStringLiteral(".png");
        const QString tablature = QStringLiteral("b_") + name + QStringLiteral(".png");
        drawKeyboard(keysOfString.value(name)).save(dir.filePath(keyboard)); // a failed write is reported by the caller
        drawTablature(keysOfString.value(name)).save(dir.filePath(tablature));
        files << keyboard << tablature;
    }
    return files;
}

} // namespace

PICTURE_SET(pianoChordPictures, generatePianoChordPictures);
