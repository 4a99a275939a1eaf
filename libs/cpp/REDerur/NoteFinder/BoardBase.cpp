/*
 * Implements the common neck widget. The constructor loads the board picture and the mode buttons;
 * a subclass then fills the range from its table and maps picture keys to marker pictures. A
 * click, or slotNextNote in training, yields a note that slotSetNote turns into the marker key
 * paintEvent looks up. Drawing, hit boxes, masks and spellings are delegated to NoteBoardHelper.
 */
#include "BoardBase.h"

#include "NoteBoardHelper.h"
#include "QMMultiMedia/AudioPoolPlayer.h"
#include "REDerur/_tables/FrettedBoardTable.h"

#include <QMouseEvent>
#include <QPushButton>

static void initNoteBoardPictures()
{
    Q_INIT_RESOURCE(noteBoardPictures);
}

namespace REDerur {

BoardBase::BoardBase(const QString& instrument, QWidget* parent)
    : QFrame(parent)
    , m_instrument(instrument)
    , m_random(QRandomGenerator::global()->generate())
{
    // The static flag registers the shared picture resource once per process, however many boards
    // are built.
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initNoteBoardPictures();
        picturesLoaded = true;
    }

    setMinimumSize(800, 250);
    // The pool player is one instance for the process, and each new board sets its volume back to
    // 50.
    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);
    m_boardPicture = QPixmap(QStringLiteral(":/") + m_instrument + QStringLiteral("_0@2x.jpg"));
    buildImageMap();
    m_pictureAspect = NoteBoardHelper::pictureAspect(m_boardPicture);

    QPushButton* findNote = nullptr;
    // The helper returns the Training button and hands back Find Note through the out pointer;
    // both clicks are re-emitted as the board's own signals.
    m_trainingButton = NoteBoardHelper::createModeButtons(this, tr("Find Note"), tr("Training"), &findNote);
    connect(m_trainingButton, &QPushButton::clicked, this, &BoardBase::traningSelected);
    connect(findNote, &QPushButton::clicked, this, &BoardBase::findNoteSelected);
}

bool BoardBase::hitTest(const int& x, const int& y, const QPoint& click) const
{
    return NoteBoardHelper::hitTest(x, y, click);
}

QPixmap BoardBase::maskForTraining(const QPixmap& marker)
{
    return NoteBoardHelper::maskForTraining(marker, m_random);
}

void BoardBase::buildImageMap()
{
    for (const QString& key : qAsConst(m_pictureKeys)) {
        m_pictureMap[QStringLiteral(":/") + m_instrument + QStringLiteral("_%1.png").arg(key)] =
            QStringLiteral(":/") + m_instrument + QLatin1Char('_') + key + QStringLiteral("@2x.png");
    }
}

void BoardBase::checkTrainingButton()
{
    m_trainingButton->setChecked(true);
}

bool BoardBase::isInTraining()
{
    return m_inTraining;
}

QString BoardBase::currentPictureKey() const
{
    return m_currentPictureKey;
}

QVector<QString> BoardBase::trainingNotes() const
{
    return m_trainingNotes;
}

QMap<QString, QString> BoardBase::pictureMap() const
{
    return m_pictureMap;
}

void BoardBase::slotSetNote(QString note, int sign)
{
    m_currentPictureKey = NoteBoardHelper::pictureKey(note, sign);
    update();
}

void BoardBase::slotNextNote()
{
    if (m_trainingNotes.isEmpty())
        return;
    // bounded(n) returns 0 to n-1, so the index stays inside the list; the empty check above keeps
    // n from being 0.
    const QString note = m_trainingNotes.at(int(m_random.bounded(quint32(m_trainingNotes.size()))));
    int sign = 0;
    const QString name = NoteBoardHelper::signalNote(note, &sign);
    slotSetNote(name, sign);
    emit noteChanged(name, sign);
}

void BoardBase::slotSetInTraining(bool inTraining)
{
    m_inTraining = inTraining;
}

void BoardBase::mousePressEvent(QMouseEvent* event)
{
    // In training a click goes only to the default handler, so it neither picks nor sounds a note.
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
    // The sample is looked up by the instrument and the table's own spelling of the note, not by
    // the split name.
    QMMultiMedia::AudioPoolPlayer::instance()->play(NoteBoardHelper::samplePath(m_instrument, note));
}

void BoardBase::paintEvent(QPaintEvent*)
{
    QPixmap marker;
    if (!m_currentPictureKey.isEmpty()) {
        // A key outside the range finds no picture (and leaves an empty entry).
        const QString path = m_pictureMap[QStringLiteral(":/") + m_instrument + QStringLiteral("_%1.png").arg(m_currentPictureKey)];
        if (!path.isEmpty())
            marker = QPixmap(path);
        if (m_inTraining)
            marker = maskForTraining(marker);
    }
    NoteBoardHelper::paint(this, m_boardPicture, marker);
}

void BoardBase::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    NoteBoardHelper::fixHeight(this, m_pictureAspect);
}

void BoardBase::fillNotesFrom(const FrettedBoardTable& table)
{
    m_pictureKeys.clear();
    for (int i = 0; i < table.trainingCount; ++i) {
        const QString note = QString::fromLatin1(table.trainingNotes[i]);
        m_pictureKeys.append(NoteBoardHelper::pictureSpelling(note));
        m_trainingNotes.append(note);
    }
}

QString BoardBase::noteInTable(const FrettedBoardTable& table, int x, int y) const
{
    // The lambda routes the helper's hit tests through the virtual hitTest, so a subclass's
    // override applies.
    return NoteBoardHelper::noteAt(table, x, y, this,
        [this](int px, int py, const QPoint& frame) { return hitTest(px, py, frame); });
}

} // namespace REDerur
