/*
 * Shows a keyboard picture and turns clicks on it into notes: a click is scaled to the picture's
 * frame coordinates, matched against the PianoBoardTable bands to a key number from 1 up, named
 * through NoteBoardHelper, marked, emitted with noteChanged and sounded on the shared
 * AudioPoolPlayer. slotSetNote works the other way, from a note name and sign back to a key number
 * kept as text in m_currentKey. paintEvent draws the keyboard with the marker picture stored in
 * m_pictureMap under that number, and resizeEvent keeps the height tied to the picture's aspect.
 */
#include "PianoBoard.h"

#include "NoteBoardHelper.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/_tables/PianoBoardTable.h"

#include <QMouseEvent>

static void initPianoBoardPictures()
{
    Q_INIT_RESOURCE(pianoBoardPictures);
}

namespace REDerur {

PianoBoard::PianoBoard(QWidget* parent)
    : QFrame(parent)
{
    // A function-level static, so the resources are registered when the first board is built and
    // not again for later boards.
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initPianoBoardPictures();
        picturesLoaded = true;
    }

    // The player is a singleton, so each new board sets the volume to 50 for every sound played
    // through it.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_keyboardPicture = QPixmap(QStringLiteral(":/Piano_0@2x.jpg"));
    // Key and value are the same path, one entry per key number; paintEvent finds the marker by
    // building this key from m_currentKey.
    for (int key = 1; key <= PianoBoardTable::keyCount; ++key)
        m_pictureMap[QStringLiteral(":/Piano_%1.png").arg(key)] = QStringLiteral(":/Piano_") + QString::number(key) + QStringLiteral(".png");
    m_pictureAspect = NoteBoardHelper::pictureAspect(m_keyboardPicture);
}

QString PianoBoard::noteAt(int x, int y)
{
    // Unlike the necks, the keyboard keeps the frame position unrounded.
    const double fx = double(x) * NoteBoardHelper::frameWidth / width();
    const double fy = double(y) * NoteBoardHelper::frameHeight / height();
    int key = 0;
    // The lower band is tried first. Its entries carry the key number in [0] and the x range in
    // [1] and [2]. The upper band is indexed by key - 1 and holds only the range.
    if (fy >= PianoBoardTable::lowerTop && fy < PianoBoardTable::lowerBottom) {
        for (const auto& white : PianoBoardTable::lowerBand) {
            if (fx >= white[1] && fx < white[2]) {
                key = white[0];
                break;
            }
        }
    } else if (fy >= PianoBoardTable::upperTop && fy < PianoBoardTable::upperBottom) {
        for (int k = 1; k <= PianoBoardTable::keyCount; ++k) {
            if (fx >= PianoBoardTable::upperBand[k - 1][0] && fx < PianoBoardTable::upperBand[k - 1][1]) {
                key = k;
                break;
            }
        }
    }
    // A key of 0 means the point hit no key.
    return key ? NoteBoardHelper::boardNote(PianoBoardTable::midiNote(key)) : QString();
}

QString PianoBoard::currentKey() const
{
    return m_currentKey;
}

QMap<QString, QString> PianoBoard::pictureMap() const
{
    return m_pictureMap;
}

void PianoBoard::slotSetNote(const QString& note, int sign)
{
    const QChar letter = note.isEmpty() ? QChar() : note.at(0);
    const QChar octaveChar = note.size() > 1 ? note.at(1) : QChar();
    const int octave = octaveChar.isDigit() ? octaveChar.digitValue() : 0;
    int offset = 0;
    bool known = true;
    switch (letter.unicode()) {
    case 'C': offset = 4; break;
    case 'D': offset = 6; break;
    case 'E': offset = 8; break;
    case 'F': offset = 9; break;
    case 'G': offset = 11; break;
    case 'A': offset = 13; break;
    case 'B': offset = 15; break;
    default: known = false; break;
    }
    // Worked: "A0" with sign 0 gives 0 - 12 + 13 = 1, "C4" gives 48 - 12 + 4 = 40 and "C8" gives
    // 84 + 4 = 88. An unknown letter ignores the sign and lands on 12 * octave - 12, which clamps
    // to 1 for octave 0.
    int key = 12 * octave - 12 + offset + (known ? sign : 0);
    if (key <= 0)
        key = 1;
    m_currentKey = QString::number(key);
    update();
}

void PianoBoard::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = NoteBoardHelper::clickPosition(event);
    const QString note = noteAt(position.x(), position.y());
    if (note.isEmpty())
        return;
    int sign = 0;
    const QString name = NoteBoardHelper::signalNote(note, &sign);
    // The key is marked here before noteChanged goes out to the staff.
    slotSetNote(name, sign);
    emit noteChanged(name, sign);
    QMMultiMedia::AudioPoolPlayer::instance()->play(NoteBoardHelper::samplePath(QStringLiteral("piano"), note));
}

void PianoBoard::paintEvent(QPaintEvent*)
{
    QPixmap marker;
    if (!m_currentKey.isEmpty()) {
        // A key above 88 finds no picture (and leaves an empty entry).
        const QString path = m_pictureMap[QStringLiteral(":/Piano_%1.png").arg(m_currentKey)];
        if (!path.isEmpty())
            marker = QPixmap(path);
    }
    NoteBoardHelper::paint(this, m_keyboardPicture, marker);
}

void PianoBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    NoteBoardHelper::fixHeight(this, m_pictureAspect);
}

} // namespace REDerur
