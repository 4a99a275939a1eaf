/*
 * Holds the stateless steps shared by the fretted boards. A click goes from widget pixels into the
 * 800 by 194 frame: its truncated position picks the reference points whose boxes hold it, and the
 * pixel's centre picks the nearest of them, whose MIDI note becomes a board spelling such as
 * "C4#". That spelling converts to picture keys, signal names with a sign, and sample paths. The
 * rest masks a marker for training, keeps a board's height in proportion, paints picture and
 * marker, and builds the two exclusive mode buttons.
 */
#include "NoteBoardHelper.h"

#include "QMWidgets/App.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>
#include <QtMath>

#include <map>

namespace REDerur {

bool NoteBoardHelper::hitTest(int x, int y, const QPoint& click)
{
    // A point at (100, 50) takes clicks from x 84 to 115 and y 45 to 54: 32 by 10 frame pixels.
    return click.x() >= x - 16 && click.x() <= x + 15 && click.y() >= y - 5 && click.y() <= y + 4;
}

QPoint NoteBoardHelper::clickPosition(const QMouseEvent* event)
{
    const QPointF position = event->localPos();
    // Halves go up even below zero: 3.5 becomes 4, -3.5 becomes -3.
    return QPoint(qFloor(position.x() + 0.5), qFloor(position.y() + 0.5));
}

QPoint NoteBoardHelper::framePosition(int x, int y, const QWidget* board)
{
    // On a 400 by 97 board, (150, 40) maps to (300, 80).
    const double fx = double(x) * frameWidth / board->width();
    const double fy = double(y) * frameHeight / board->height();
    return QPoint(int(std::trunc(fx)), int(std::trunc(fy)));
}

QPointF NoteBoardHelper::frameCentre(int x, int y, const QWidget* board)
{
    // On the same board, pixel (150, 40) has its centre at (301, 81).
    return QPointF((x + 0.5) * frameWidth / board->width(), (y + 0.5) * frameHeight / board->height());
}

const std::vector<FrettedBoardTable::Point>& NoteBoardHelper::testOrder(const FrettedBoardTable& table)
{
    // Computed once per table and kept for the process; map nodes don't move on insertion, so
    // returned references stay valid.
    static std::map<const FrettedBoardTable*, std::vector<FrettedBoardTable::Point>> orders;
    auto found = orders.find(&table);
    if (found == orders.end())
        found = orders.emplace(&table, table.pointsInTestOrder()).first;
    return found->second;
}

QString NoteBoardHelper::noteAt(const FrettedBoardTable& table, int x, int y, const QWidget* board,
    const std::function<bool(int, int, const QPoint&)>& hitTest)
{
    const QPoint frame = framePosition(x, y, board);
    const QPointF centre = frameCentre(x, y, board);
    const FrettedBoardTable::Point* nearest = nullptr;
    double nearestDistance = 0.0;
    for (const FrettedBoardTable::Point& point : testOrder(table)) {
        // The truncated frame position decides which boxes are hit; the centre only ranks them.
        if (!hitTest(point.x, point.y, frame))
            continue;
        const double dx = centre.x() - point.x;
        const double dy = centre.y() - point.y;
        const double distance = dx * dx + dy * dy;
        // Strict less-than keeps the earlier point on a tie. With the centre at (301, 81) and
        // points at (290, 80) and (310, 80) both hit, the distances are 122 and 82, so (310, 80)
        // wins.
        if (!nearest || distance < nearestDistance) {
            nearest = &point;
            nearestDistance = distance;
        }
    }
    return nearest ? boardNote(nearest->note) : QString();
}

QString NoteBoardHelper::pictureKey(const QString& note, int sign)
{
    if (note.isEmpty())
        return QString();
    const QChar letter = note.at(0);
    const QString octave = note.mid(1, 1);
    // Only the one character after the letter is read as the octave; when it is missing or not a
    // digit, only the neighbouring octaves fall back to 0, so ("B", 1) gives "C1".
    const int number = octave.isEmpty() || !octave.at(0).isDigit() ? 0 : octave.at(0).digitValue();
    const QString below = QString::number(number - 1);
    const QString above = QString::number(number + 1);
    switch (letter.unicode()) {
    // A flat C crosses down an octave: ("C4", -1) gives "B3"; E sharp to F and F flat to E stay in
    // the same octave.
    case 'C': return sign < 0 ? QStringLiteral("B") + below : sign == 0 ? QStringLiteral("C") + octave : QStringLiteral("Cd") + octave;
    case 'D': return sign < 0 ? QStringLiteral("Cd") + octave : sign == 0 ? QStringLiteral("D") + octave : QStringLiteral("Dd") + octave;
    case 'E': return sign < 0 ? QStringLiteral("Dd") + octave : sign == 0 ? QStringLiteral("E") + octave : QStringLiteral("F") + octave;
    case 'F': return sign < 0 ? QStringLiteral("E") + octave : sign == 0 ? QStringLiteral("F") + octave : QStringLiteral("Fd") + octave;
    case 'G': return sign < 0 ? QStringLiteral("Fd") + octave : sign == 0 ? QStringLiteral("G") + octave : QStringLiteral("Gd") + octave;
    case 'A': return sign < 0 ? QStringLiteral("Gd") + octave : sign == 0 ? QStringLiteral("A") + octave : QStringLiteral("Ad") + octave;
    case 'B': return sign < 0 ? QStringLiteral("Ad") + octave : sign == 0 ? QStringLiteral("B") + octave : QStringLiteral("C") + above;
    // Any other letter keeps its octave and ignores the sign.
    default: return QString(letter) + octave;
    }
}

QString NoteBoardHelper::pictureSpelling(const QString& boardNote)
{
    int sign = 0;
    const QString name = signalNote(boardNote, &sign);
    // A natural passes through unchanged: "E2" stays "E2".
    return sign ? name.left(1) + QLatin1Char('d') + name.mid(1) : name;
}

QString NoteBoardHelper::signalNote(const QString& boardNote, int* sign)
{
    *sign = boardNote.endsWith(QLatin1Char('#')) ? 1 : 0;
    return boardNote.left(2);
}

QString NoteBoardHelper::samplePath(const QString& instrument, const QString& boardNote)
{
    int sign = 0;
    const QString name = signalNote(boardNote, &sign);
    // ("Guitar", "F2#") gives the resources directory followed directly by "guitar_440_Fd2.mp3",
    // with no separator added here.
    return QMWidgets::App::instance()->resourcesDir() + instrument.toLower() + QStringLiteral("_440_") + name.left(1)
        + (sign ? QStringLiteral("d") : QString()) + name.mid(1, 1) + QStringLiteral(".mp3");
}

QString NoteBoardHelper::boardNote(int note)
{
    return QString::fromLatin1(FrettedBoardTable::letter(note)) + QString::number(FrettedBoardTable::octave(note))
        + (FrettedBoardTable::isSharp(note) ? QStringLiteral("#") : QString());
}

QPixmap NoteBoardHelper::maskForTraining(const QPixmap& marker, QRandomGenerator& random)
{
    // The start column is drawn modulo the width: nothing to mask without one.
    if (marker.width() <= 0)
        return QPixmap();
    const double ratio = QMWidgets::App::instance()->devicePixelRatio();
    // ARGB32 lets each scan line be read as QRgb values below.
    QImage image = marker.toImage().convertToFormat(QImage::Format_ARGB32);
    // Columns are pixels, whatever ratio the picture's name gave it.
    image.setDevicePixelRatio(1.0);
    const int width = image.width();
    const int height = image.height();
    const int start = int(random.bounded(quint32(width)));
    auto isMarker = [](QRgb pixel) { return qBlue(pixel) > 50 || qRed(pixel) > 50; };

    // The hit of the last row that has one wins, leftward first.
    int column = -1;
    for (int y = 0; y < height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = start; x >= 0; --x) {
            if (isMarker(line[x])) {
                column = x;
                break;
            }
        }
    }
    // A leftward hit at column 0 is treated like no hit: the search runs rightward from the same
    // start, again keeping the last row's hit.
    if (column <= 0) {
        for (int y = 0; y < height; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = start; x < width; ++x) {
                if (isMarker(line[x])) {
                    column = x;
                    break;
                }
            }
        }
    }

    // Column 300 at ratio 2 keeps columns 220 to 379; columns before 220 and from 380 on are
    // cleared.
    const int left = int(std::trunc(column - 40 * ratio));
    const int right = int(std::trunc(column + 40 * ratio));
    {
        QPainter painter(&image);
        // Source mode writes the transparent colour in; the default blending would leave the
        // pixels unchanged.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 0));
        // A band reaching past an edge clears nothing on that side.
        if (left > 0)
            painter.drawRect(0, 0, left, height);
        if (right < width)
            painter.drawRect(right, 0, width - right, height);
    }
    QPixmap masked = QPixmap::fromImage(image);
    masked.setDevicePixelRatio(1.0 / ratio);
    return masked;
}

float NoteBoardHelper::pictureAspect(const QPixmap& picture)
{
    if (picture.width() <= 0 || picture.height() <= 0)
        return float(frameWidth) / float(frameHeight);
    return float(picture.width()) / float(picture.height());
}

void NoteBoardHelper::fixHeight(QWidget* board, float aspect)
{
    // At width 800 and aspect 4.0 the height is fixed at 200, as both minimum and maximum.
    board->setFixedHeight(int(std::trunc(board->width() / aspect)));
}

void NoteBoardHelper::paint(QWidget* board, const QPixmap& picture, const QPixmap& marker)
{
    QPainter painter(board);
    // The picture is stretched to the whole rectangle, whatever its own proportions.
    painter.drawPixmap(board->rect(), picture);
    if (marker.isNull())
        return;
    const double ratio = QMWidgets::App::instance()->devicePixelRatio();
    // Board 400 by 100 at ratio 2 and a 1600 by 388 marker: the target is 800 by 200, the marker
    // becomes 800 by 194, then is drawn stretched to the 400 by 100 rectangle.
    const QPixmap scaled = marker.scaled(int(board->width() * ratio), int(board->height() * ratio), Qt::KeepAspectRatio,
        Qt::SmoothTransformation);
    painter.drawPixmap(board->rect(), scaled);
}

QPushButton* NoteBoardHelper::createModeButtons(QFrame* board, const QString& findNoteText, const QString& trainingText,
    QPushButton** findNote)
{
    // Made without a parent; the board's layout takes them over below.
    QPushButton* find = new QPushButton(findNoteText);
    QPushButton* training = new QPushButton(trainingText);
    training->setObjectName(QStringLiteral("DualButtonRight"));
    find->setObjectName(QStringLiteral("DualButtonLeft"));
    for (QPushButton* button : {find, training}) {
        button->setFlat(true);
        button->setMinimumHeight(32);
        button->setMinimumWidth(96);
        // Checkable, so the exclusive group can keep exactly one checked.
        button->setCheckable(true);
    }
    find->setChecked(true);

    // The group belongs to the board and goes with it.
    QButtonGroup* group = new QButtonGroup(board);
    group->addButton(training);
    group->addButton(find);
    group->setExclusive(true);

    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    buttons->addStretch(1);
    buttons->addWidget(find);
    buttons->addWidget(training);
    buttons->addStretch(1);
    QVBoxLayout* layout = new QVBoxLayout(board);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(0);
    layout->addLayout(buttons);
    // The stretch below holds the buttons at the top edge.
    layout->addStretch(1);

    *findNote = find;
    return training;
}

} // namespace REDerur
