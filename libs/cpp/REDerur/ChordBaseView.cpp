/*
 * Holds the chord, fingering and instrument that the chord views share, and supplies the drawing
 * helpers they paint with. setChord stores its values and repaints, but setInstrument only stores,
 * so a new instrument shows once the next repaint happens. Painting starts from the white fill in
 * paintEvent. Subclasses then draw the fitted pictures, the piano banner and the chord name
 * through the protected helpers, which read the stored state. A left-button press records where a
 * drag starts; a move past the platform's drag distance renders the view into a pixmap and drags
 * it out. appendLineOnce stands alone and works on files in the application data directory.
 */
#include "ChordBaseView.h"

#include "QMWidgets/App.h"

#include <QApplication>
#include <QDrag>
#include <QFile>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace REDerur {

// A file that is missing or cannot be opened reads as empty, so the line is appended. The check is
// a plain substring search for line plus a line feed, so a longer line that ends in the same text
// also counts as present.
void appendLineOnce(const QString& fileName, const QString& line)
{
    const QString path = QMWidgets::App::instance()->dataDir(true) + fileName;
    QString text;
    QFile in(path);
    if (in.open(QIODevice::ReadOnly)) {
        QByteArray bytes = in.readAll();
        // Only the text before the first NUL byte takes part in the check.
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        text = QString::fromUtf8(bytes);
        in.close();
    }
    if (text.contains(line + QLatin1Char('\n')))
        return;
    QFile out(path);
    if (out.open(QIODevice::Append))
        out.write((line + QLatin1Char('\n')).toLatin1());
}

ChordBaseView::ChordBaseView(QWidget* parent)
    : QWidget(parent)
{
    setToolTip(tr("Drag&Drop this picture to any editor"));
}

void ChordBaseView::setChord(int index, const QVector<int>& fingering, const QString& name)
{
    m_chordIndex = index;
    m_chordName = name;
    m_fingering = fingering;
    update();
}

void ChordBaseView::setInstrument(const QString& id)
{
    m_instrument = id;
}

int ChordBaseView::chordIndex() const
{
    return m_chordIndex;
}

QString ChordBaseView::chordName() const
{
    return m_chordName;
}

QVector<int> ChordBaseView::fingering() const
{
    return m_fingering;
}

QString ChordBaseView::instrument() const
{
    return m_instrument;
}

QString ChordBaseView::pianoKeyString() const
{
    return pianoKeyString(m_fingering);
}

QString ChordBaseView::pianoKeyString(const QVector<int>& fingering)
{
    // All twelve keys start as X. Values at positions 0 to 23 fold onto key i % 12, so positions 3
    // and 15 both mark the fourth key, and positions from 24 on are never read. Example: [0, -1,
    // -1, -1, 0] gives "0XXX0XXXXXXX".
    QString keys(12, QLatin1Char('X'));
    const int count = qMin(fingering.size(), 24);
    for (int i = 0; i < count; ++i) {
        if (fingering[i] == 0)
            keys[i % 12] = QLatin1Char('0');
    }
    return keys;
}

QString ChordBaseView::chordPicturePath(const QString& fileName)
{
    return QStringLiteral(":/") + QMWidgets::App::instance()->resourcePrefix()
        + QStringLiteral("_resources/imgs/Chords/") + fileName;
}

bool ChordBaseView::isPiano() const
{
    return m_instrument == QLatin1String("piano");
}

void ChordBaseView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void ChordBaseView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_dragStart = event->pos();
    QWidget::mousePressEvent(event);
}

void ChordBaseView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        // Comparing the manhattan length with the platform's start distance keeps a plain click
        // from starting a drag.
        if ((event->pos() - m_dragStart).manhattanLength() > QApplication::startDragDistance())
            startDrag();
    }
    QWidget::mouseMoveEvent(event);
}

QPixmap ChordBaseView::renderPixmap() const
{
    QPixmap pixmap(size());
    // render is non-const, hence the cast. Painting the view into a pixmap of its own size
    // captures what is on screen, with background and children.
    const_cast<ChordBaseView*>(this)->render(&pixmap, QPoint(), QRegion(),
                                             QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return pixmap;
}

void ChordBaseView::startDrag()
{
    // The QDrag takes ownership of the mime data. exec blocks until the drop ends and offers only
    // a copy.
    QMimeData* data = new QMimeData;
    const QPixmap pixmap = renderPixmap();
    data->setImageData(pixmap.toImage());
    QDrag* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    drag->exec(Qt::CopyAction);
}

void ChordBaseView::drawFittedPicture(QPainter* painter, const QString& path) const
{
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    // Scaling happens in device pixels so the picture stays sharp, then it is drawn back at
    // logical size. Example: a 200 x 100 view at ratio 2 targets 400 x 200; a 300 x 300 picture
    // becomes 200 x 200 and is shown as 100 x 100 at left 50, top 0.
    const double ratio = QMWidgets::App::instance()->devicePixelRatio();
    const QSize target(int(width() * ratio), int(height() * ratio));
    const QPixmap scaled = picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const int shownWidth = int(scaled.width() / ratio);
    const int shownHeight = int(scaled.height() / ratio);
    const int left = int((width() - scaled.width() / ratio) * 0.5);
    const int top = int((height() - scaled.height() / ratio) * 0.5);
    painter->drawPixmap(QRect(left, top, shownWidth, shownHeight), scaled);
}

void ChordBaseView::drawPianoPicture(QPainter* painter, const QString& prefix) const
{
    drawFittedPicture(painter, chordPicturePath(prefix + pianoKeyString() + QStringLiteral(".png")));

    // The banner is as wide as the name and one line of the name font tall, centred at the top. It
    // is drawn before the name so the name sits on top of it.
    const QFontMetrics metrics(nameFont());
    const int textWidth = metrics.horizontalAdvance(m_chordName);
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(255, 255, 255, 220));
    painter->drawRect(QRect((width() - textWidth) / 2, 0, textWidth, metrics.height()));
    painter->restore();

    drawChordName(painter);
}

QFont ChordBaseView::nameFont() const
{
    // The font grows with the view: a height of 140 gives 140 / 7 + 7 = 27 pixels.
    return fontOfSize(height() / 7 + 7);
}

QFont ChordBaseView::fontOfSize(int pixelSize) const
{
    QFont font = this->font();
    font.setPixelSize(qMax(1, pixelSize));
    return font;
}

void ChordBaseView::drawChordName(QPainter* painter) const
{
    painter->setFont(nameFont());
    // The pen width is height / 50 in whole pixels, so it is 0 for views under 50 pixels tall.
    painter->setPen(QPen(Qt::black, height() / 50));
    painter->drawText(rect(), Qt::AlignHCenter | Qt::AlignTop, m_chordName);
}

} // namespace REDerur
