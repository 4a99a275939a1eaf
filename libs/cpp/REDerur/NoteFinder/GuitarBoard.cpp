/*
 * Implements the guitar's neck as a stand-alone frame that repeats BoardBase's behaviour with the
 * guitar's fixed resource names. The constructor maps each training note of the guitar table to
 * its marker picture, clicks find a note through the guitar table, and paintEvent draws the mapped
 * marker. Unlike the base class, it fills the picture map in the constructor, and it looks samples
 * up under "guitar" while its pictures use "Guitar".
 */
#include "GuitarBoard.h"

#include "NoteBoardHelper.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/_tables/FrettedBoardTable.h"

#include <QMouseEvent>
#include <QPushButton>

// It sits outside the namespace, as Q_INIT_RESOURCE requires, and registers the same picture
// resource as the other boards.
static void initGuitarBoardPictures()
{
    Q_INIT_RESOURCE(noteBoardPictures);
}

namespace REDerur {

GuitarBoard::GuitarBoard(QWidget* parent)
    : QFrame(parent)
    , m_random(QRandomGenerator::global()->generate())
{
    // Registers the resource once per process from this class, however many guitar boards are
    // built.
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initGuitarBoardPictures();
        picturesLoaded = true;
    }

    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_boardPicture = QPixmap(QStringLiteral(":/Guitar_0@2x.jpg"));
    const FrettedBoardTable& table = FrettedBoardTable::guitar;
    for (int i = 0; i < table.trainingCount; ++i) {
        const QString note = QString::fromLatin1(table.trainingNotes[i]);
        const QString key = NoteBoardHelper::pictureSpelling(note);
        m_pictureMap[QStringLiteral(":/Guitar_%1.png").arg(key)] = QStringLiteral(":/Guitar_") + key + QStringLiteral("@2x.png");
        m_trainingNotes.append(note);
    }
    m_pictureAspect = NoteBoardHelper::pictureAspect(m_boardPicture);

    QPushButton* findNote = nullptr;
    m_trainingButton = NoteBoardHelper::createModeButtons(this, tr("Find Note"), tr("Training"), &findNote);
    connect(m_trainingButton, &QPushButton::clicked, this, &GuitarBoard::traningSelected);
    connect(findNote, &QPushButton::clicked, this, &GuitarBoard::findNoteSelected);
}

QString GuitarBoard::noteAt(int x, int y)
{
    // The lambda sends hit tests through the virtual hitTest, so an override applies.
    return NoteBoardHelper::noteAt(FrettedBoardTable::guitar, x, y, this,
        [this](int px, int py, const QPoint& frame) { return hitTest(px, py, frame); });
}

bool GuitarBoard::hitTest(const int& x, const int& y, const QPoint& click) const
{
    return NoteBoardHelper::hitTest(x, y, click);
}

QPixmap GuitarBoard::maskForTraining(const QPixmap& marker)
{
    return NoteBoardHelper::maskForTraining(marker, m_random);
}

void GuitarBoard::checkTrainingButton()
{
    m_trainingButton->setChecked(true);
}

bool GuitarBoard::isInTraining()
{
    return m_inTraining;
}

QString GuitarBoard::currentPictureKey() const
{
    return m_currentPictureKey;
}

QVector<QString> GuitarBoard::trainingNotes() const
{
    return m_trainingNotes;
}

QMap<QString, QString> GuitarBoard::pictureMap() const
{
    return m_pictureMap;
}

void GuitarBoard::slotSetNote(const QString& note, int sign)
{
    m_currentPictureKey = NoteBoardHelper::pictureKey(note, sign);
    update();
}

void GuitarBoard::slotNextNote()
{
    // bounded(n) gives an index from 0 to n-1 within the training notes.
    const QString note = m_trainingNotes.at(int(m_random.bounded(quint32(m_trainingNotes.size()))));
    int sign = 0;
    // A table spelling such as "C4#" becomes the name "C4" and a positive sign.
    const QString name = NoteBoardHelper::signalNote(note, &sign);
    slotSetNote(name, sign);
    emit noteChanged(name, sign);
}

void GuitarBoard::slotSetInTraining(bool inTraining)
{
    m_inTraining = inTraining;
}

void GuitarBoard::mousePressEvent(QMouseEvent* event)
{
    // In training a click reaches only the default handler and picks no note.
    if (m_inTraining) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint position = NoteBoardHelper::clickPosition(event);
    const QString note = noteAt(position.x(), position.y());
    if (note.isEmpty())
        return;
    int sign = 0;
    const QString name = NoteBoardHelper::signalNote(note, &sign);
    slotSetNote(name, sign);
    emit noteChanged(name, sign);
    // The sample is chosen by the table's spelling of the note.
    QMMultiMedia::AudioPoolPlayer::instance()->play(NoteBoardHelper::samplePath(QStringLiteral("guitar"), note));
}

void GuitarBoard::paintEvent(QPaintEvent*)
{
    QPixmap marker;
    if (!m_currentPictureKey.isEmpty()) {
        // A key outside the range finds no picture (and leaves an empty entry).
        const QString path = m_pictureMap[QStringLiteral(":/Guitar_%1.png").arg(m_currentPictureKey)];
        if (!path.isEmpty())
            marker = QPixmap(path);
        // In training the marker, whether or not a picture was found, is cut down by the mask.
        if (m_inTraining)
            marker = maskForTraining(marker);
    }
    NoteBoardHelper::paint(this, m_boardPicture, marker);
}

void GuitarBoard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The height follows the board picture's aspect taken in the constructor.
    NoteBoardHelper::fixHeight(this, m_pictureAspect);
}

} // namespace REDerur
