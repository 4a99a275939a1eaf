/*
 * Draws staff lines, clefs and a note head that follows the pointer, converting between pointer y,
 * step numbers and note names. Each paint pass finds the step under the stored point and draws the
 * head and the checked accidental there. When that step names a new note, it writes the label and
 * emits noteChanged. A press clears the current note and repaints at once, so the name is fresh
 * when the sample path is built from it and the accidental buttons. Resizing recomputes the
 * table-driven positions that slotShowNote uses and marks the clef and head pictures for rescaling
 * at the next paint.
 */
#include "NotesWidget.h"

#include "StaffPositions.h"

#include "QMMultiMedia/AudioPoolPlayer.h"
#include "QMWidgets/App.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <cstring>

// Q_INIT_RESOURCE must be called outside any namespace, hence this helper ahead of the REDerur
// namespace.
static void initStaffPictures()
{
    Q_INIT_RESOURCE(staffPictures);
}

namespace REDerur {

namespace {

// The index order gives the letter term of the step formula and matches the order of the solfege
// list.
const char letters[] = "CDEFGAB";

// Index of a note letter in letters, -1 for anything else.
int letterIndex(QChar letter)
{
    const ushort code = letter.unicode();
    // Only ASCII codes above zero reach strchr: a zero would match the terminator and give 7, and
    // a wider code would be cut to a char. 'G' gives 4.
    const char* found = code > 0 && code < 128 ? std::strchr(letters, char(code)) : nullptr;
    return found ? int(found - letters) : -1;
}

// The octave digit read as a number, 0 when it is none.
int octaveNumber(QChar digit)
{
    return digit.isDigit() ? digit.digitValue() : 0;
}

QPushButton* signButton(const char* objectName)
{
    QPushButton* button = new QPushButton;
    button->setFlat(true);
    button->setFixedSize(37, 37);
    button->setCheckable(true);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

} // namespace

NotesWidget::NotesWidget(QWidget* parent)
    : QFrame(parent)
{
    // The resource is registered once per process, by whichever instance is built first.
    static bool picturesLoaded = false;
    if (!picturesLoaded) {
        initStaffPictures();
        picturesLoaded = true;
    }

    QMMultiMedia::AudioPoolPlayer::instance()->setVolume(50);

    m_flatButton = signButton("FlatSignButton");
    m_sharpButton = signButton("SharpSignButton");
    m_naturalButton = signButton("NaturalSignButton");
    m_naturalButton->setChecked(true);
    connect(m_flatButton, &QPushButton::clicked, this, &NotesWidget::slotSetFlat);
    connect(m_sharpButton, &QPushButton::clicked, this, &NotesWidget::slotSetSharp);
    // A click on the checked button unchecks it before clicked is emitted; each slot then sets all
    // three states, so one button stays checked.
    connect(m_naturalButton, &QPushButton::clicked, this, &NotesWidget::slotSetNatural);

    // Tracking lets moves without a pressed button reach mouseMoveEvent, so the head follows the
    // pointer.
    setMouseTracking(true);

    m_solfege << tr("do") << tr("re") << tr("mi") << tr("fa") << tr("sol") << tr("la") << tr("si");

    m_noteLabel = new QLabel;
    m_noteLabel->setObjectName(QStringLiteral("NoteLabel"));

    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->setSpacing(2);
    buttons->addWidget(m_naturalButton);
    buttons->addWidget(m_sharpButton);
    buttons->addWidget(m_flatButton);
    QHBoxLayout* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addLayout(buttons);
    top->addStretch(1);
    top->addWidget(m_noteLabel);
    QVBoxLayout* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addLayout(top);
    layout->addStretch(1);
}

void NotesWidget::setScale(const float& scale)
{
    m_scale = scale;
}

void NotesWidget::setFirstLine(const int& line)
{
    m_firstLine = line;
}

void NotesWidget::setLineCount(const int& count)
{
    m_lineCount = count;
}

void NotesWidget::setLineOffset(const int& offset)
{
    m_lineOffset = offset;
}

void NotesWidget::setHideBassStaff(bool hide)
{
    m_hideBassStaff = hide;
}

void NotesWidget::setHideTrebleStaff(bool hide)
{
    m_hideTrebleStaff = hide;
}

void NotesWidget::setInstrument(const QString& instrument)
{
    m_instrument = instrument;
}

bool NotesWidget::isFlat() const
{
    return m_flatButton->isChecked();
}

bool NotesWidget::isSharp() const
{
    return m_sharpButton->isChecked();
}

bool NotesWidget::isNatural() const
{
    return m_naturalButton->isChecked();
}

int NotesWidget::lineCount() const
{
    return m_lineCount;
}

float NotesWidget::lineSpacing() const
{
    // No lines, no spacing (rather than a division by zero).
    if (m_lineCount <= 0)
        return 0.0f;
    // With height 540, scale 1 and 27 lines, u is 20 pixels.
    return float(height()) * m_scale / float(m_lineCount);
}

float NotesWidget::noteIndent() const
{
    return lineSpacing() / 1.2f;
}

float NotesWidget::ledgerHalfLength() const
{
    return lineSpacing() * 1.2f;
}

QPoint NotesWidget::notePosition(const QString& note) const
{
    return QPoint(10, m_notePositions.value(note, 0));
}

QString NotesWidget::currentNote() const
{
    return m_currentNote;
}

int NotesWidget::sign() const
{
    if (m_flatButton->isChecked())
        return -1;
    if (m_sharpButton->isChecked())
        return 1;
    return 0;
}

void NotesWidget::slotSetFlat()
{
    m_flatButton->setChecked(true);
    m_sharpButton->setChecked(false);
    m_naturalButton->setChecked(false);
}

void NotesWidget::slotSetSharp()
{
    m_flatButton->setChecked(false);
    m_sharpButton->setChecked(true);
    m_naturalButton->setChecked(false);
}

void NotesWidget::slotSetNatural()
{
    m_flatButton->setChecked(false);
    m_sharpButton->setChecked(false);
    m_naturalButton->setChecked(true);
}

void NotesWidget::setNoteLabel(const QString& note, const QString& solfege, int sign)
{
    QString prefix;
    if (sign == -1)
        prefix = QStringLiteral("<b>\u266D</b>");
    else if (sign == 1)
        prefix = QStringLiteral("#");
    // The sign prefixes both names: "E4" and "mi4" with -1 show a large ♭E4 over a small (♭mi4).
    m_noteLabel->setText(QStringLiteral("<CENTER><FONT SIZE=\"10\">") + prefix + note
        + QStringLiteral("</FONT><br><FONT SIZE=\"5\">(") + prefix + solfege + QStringLiteral(")</FONT></CENTER>"));
}

void NotesWidget::announceNote(const QString& note, const QString& solfege)
{
    const int s = sign();
    setNoteLabel(note, solfege, s);
    emit noteChanged(note, s);
}

int NotesWidget::stepAt(int y) const
{
    // Step k covers y from k*half - half/2 up to just below k*half + half/2: with u 20 and offset
    // 0, y 295 to 304 give 30 (C4) and y 294 gives 29. Zero spacing gives 59, one past the highest
    // step, which noteOfStep turns into no note.
    const float u = lineSpacing();
    const float half = u * 0.5f;
    if (!(half > 0.0f))
        return 59;
    // Step k is centred on k half spacings; either half of a line or space names it.
    return int(std::floor((float(y) + float(m_lineOffset) * u) / half + 0.5f));
}

QString NotesWidget::noteOfStep(int step)
{
    // Each octave owns seven steps, with C at its bottom step 58 - 7*octave and B at the top. Step
    // 30 falls in octave 4 at letters[0], giving C4, and 24 gives B4. Steps outside -4..58 match
    // no octave.
    for (int octave = 0; octave <= 8; ++octave) {
        if (step > 51 - 7 * octave && step <= 58 - 7 * octave)
            return QChar::fromLatin1(letters[58 - 7 * octave - step]) + QString::number(octave);
    }
    return QString();
}

int NotesWidget::stepOfNote(const QString& note)
{
    // Only a letter followed by one digit is accepted, so "C#4" and longer strings get 1000, far
    // outside the step range.
    if (note.size() != 2 || !note.at(1).isDigit())
        return 1000;
    const int letter = letterIndex(note.at(0));
    if (letter < 0)
        return 1000;
    return 58 - 7 * note.at(1).digitValue() - letter;
}

int NotesWidget::yInsideStep(int tableY, int step) const
{
    if (stepAt(tableY) == step)
        return tableY;
    // The constants lie anywhere from their line or space down to the next
    // one and scale with the height: one nearer the neighbour goes onto the
    // note's own line or space.
    const float u = lineSpacing();
    const float half = u * 0.5f;
    // The step's centre: with u 20 and offset 0, step 30 lies at y 300, and its neighbours 299 and
    // 301 absorb a rounding that lands on a boundary.
    const int middle = int(std::lround(step * half - float(m_lineOffset) * u));
    for (int y : {middle, middle - 1, middle + 1}) {
        if (stepAt(y) == step)
            return y;
    }
    return middle;
}

void NotesWidget::updateNotePositions()
{
    int count = 0;
    const StaffPositions::Entry* entries = StaffPositions::table(m_instrument, &count);
    // Table y values refer to a reference height and scale linearly: at twice that height each y
    // doubles before it is fitted into its step.
    const float factor = float(height()) / float(StaffPositions::referenceHeight);
    for (int i = 0; i < count; ++i) {
        const QString note = QLatin1String(entries[i].note);
        const int tableY = int(factor * float(entries[i].y));
        m_notePositions[note] = yInsideStep(tableY, stepOfNote(note));
    }
}

QString NotesWidget::spelledNote() const
{
    // A press that named nothing has no note to spell.
    if (m_currentNote.size() < 2)
        return QString();
    const QChar letter = m_currentNote.at(0);
    const QChar octave = m_currentNote.at(1);
    // A sharp moves to the next letter where no black key lies between: E sharp is F, and B sharp
    // is C of the next octave. Other letters take the "d" form, so C4 becomes Cd4.
    if (m_sharpButton->isChecked()) {
        if (letter == QLatin1Char('E'))
            return QStringLiteral("F") + octave;
        if (letter == QLatin1Char('B'))
            return QStringLiteral("C") + QString::number(octaveNumber(octave) + 1);
        return letter + QStringLiteral("d") + octave;
    }
    // A flat is written as the sharp of the letter below: D4 flat is Cd4, F4 flat is E4 and C4
    // flat is B3.
    if (m_flatButton->isChecked()) {
        switch (letter.unicode()) {
        case 'C': return QStringLiteral("B") + QString::number(octaveNumber(octave) - 1);
        case 'D': return QStringLiteral("Cd") + octave;
        case 'E': return QStringLiteral("Dd") + octave;
        case 'F': return QStringLiteral("E") + octave;
        case 'G': return QStringLiteral("Fd") + octave;
        case 'A': return QStringLiteral("Gd") + octave;
        case 'B': return QStringLiteral("Ad") + octave;
        default: return QString(letter);
        }
    }
    return m_currentNote;
}

QString NotesWidget::samplePath() const
{
    const QString spelled = spelledNote();
    if (spelled.isEmpty())
        return QString();
    // Instrument "Piano" and spelling Cd4 give the resources directory followed by
    // piano_440_Cd4.mp3.
    return QMWidgets::App::instance()->resourcesDir() + m_instrument.toLower() + QStringLiteral("_440_") + spelled
        + QStringLiteral(".mp3");
}

void NotesWidget::slotShowNote(const QString& note, int sign)
{
    // Anything but a note letter reads as the last syllable.
    const int letter = note.isEmpty() ? -1 : letterIndex(note.at(0));
    setNoteLabel(note, m_solfege.at(letter < 0 ? 6 : letter), sign);
    // The buttons follow the given sign, so the next paint draws the same accidental.
    if (sign == 0)
        slotSetNatural();
    else if (sign < 0)
        slotSetFlat();
    else
        slotSetSharp();

    const auto found = m_notePositions.constFind(note);
    // A note missing from the position table leaves the head where it was.
    if (found == m_notePositions.constEnd())
        return;
    // An x of 10 keeps the point away from (0, 0), which paintNote reads as no note.
    m_x = 10;
    m_y = found.value();
    // The next paint pass names the note and announces it.
    const bool blocked = blockSignals(true);
    update();
    blockSignals(blocked);
}

void NotesWidget::mousePressEvent(QMouseEvent* event)
{
    // Clearing makes paintNote announce the note again even when the pointer has not changed step.
    m_currentNote.clear();
    m_x = event->pos().x();
    m_y = event->pos().y();
    // The paint pass names the note before the sample is chosen.
    repaint();
    // repaint paints before it returns, unlike update, so m_currentNote is already set here.
    const QString path = samplePath();
    if (!path.isEmpty())
        QMMultiMedia::AudioPoolPlayer::instance()->play(path);
}

void NotesWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
}

void NotesWidget::mouseMoveEvent(QMouseEvent* event)
{
    m_x = event->pos().x();
    m_y = event->pos().y();
    QFrame::mouseMoveEvent(event);
    update();
}

void NotesWidget::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
}

void NotesWidget::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
}

void NotesWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Positions scale with the height, so they are rebuilt here; the pictures are rescaled at the
    // next paint.
    updateNotePositions();
    m_clefsNeedScaling = true;
    m_headNeedsScaling = true;
}

void NotesWidget::paintEvent(QPaintEvent* event)
{
    {
        // The painter lives in this block, so it has ended before QFrame::paintEvent paints the
        // frame with its own.
        QPainter painter(this);
        const float u = lineSpacing();
        const float ledger = ledgerHalfLength();
        const float lift = float(m_lineOffset) * u;
        const float middle = float(width()) / 2.0f;
        // The five lines of each staff span the full width unless that staff is hidden; any other
        // line, including 15 for middle C, is a short ledger of 2.4 spacings centred on the
        // widget.
        for (int i = m_firstLine; i < m_lineCount; ++i) {
            const float y = float(i) * u - lift;
            const bool treble = i >= 10 && i <= 14 && !m_hideTrebleStaff;
            const bool bass = i >= 16 && i <= 20 && !m_hideBassStaff;
            if (treble || bass)
                painter.drawLine(QLineF(0.0, y, width(), y));
            else
                painter.drawLine(QLineF(middle + ledger, y, middle - ledger, y));
        }

        const int trebleSide = int(8.0f * u);
        const int trebleTop = int(8.0f * u - lift);
        const int bassSide = int(4.0f * u);
        const int bassTop = int(16.0f * u - lift);
        if (m_clefsNeedScaling) {
            // Scaled to the device pixel ratio times the side, so high-DPI screens get a sharp
            // picture, then drawn into the logical square.
            const double ratio = QMWidgets::App::instance()->devicePixelRatio();
            auto scaled = [ratio](const QString& path, int side) {
                const int pixels = int(ratio * side);
                const QPixmap picture(path);
                if (picture.isNull() || pixels <= 0)
                    return QPixmap();
                return picture.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            };
            if (!m_hideTrebleStaff)
                m_trebleClef = scaled(QStringLiteral(":/violinkey.png"), trebleSide);
            if (!m_hideBassStaff)
                m_bassClef = scaled(QStringLiteral(":/basskey.png"), bassSide);
            m_clefsNeedScaling = false;
        }
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (!m_hideTrebleStaff && !m_trebleClef.isNull())
            painter.drawPixmap(QRect(0, trebleTop, trebleSide, trebleSide), m_trebleClef);
        if (!m_hideBassStaff && !m_bassClef.isNull())
            painter.drawPixmap(QRect(0, bassTop, bassSide, bassSide), m_bassClef);

        paintNote(painter);
    }
    QFrame::paintEvent(event);
}

void NotesWidget::paintNote(QPainter& painter)
{
    // (0, 0) means no point yet, before the first move, press or shown note.
    if (m_x == 0 && m_y == 0)
        return;
    const float u = lineSpacing();
    const float half = u * 0.5f;
    if (!(half > 0.0f))
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::black);

    const float lift = float(m_lineOffset) * u;
    const int step = stepAt(m_y);
    // The head starts half a spacing above the step's centre and is one spacing high: step 30 with
    // u 20 and no offset gives top 290, centred on 300.
    const float top = float(step) * half - lift - half;
    const int h = int(u);
    // Steps more than 1.2 head heights above the first drawn line are neither drawn nor named.
    if (top < float(m_firstLine) * u - lift - 1.2f * float(h))
        return;

    const float indent = u / 1.2f;
    // The head starts one indent left of the widget's middle, where the ledger lines are centred;
    // m_x plays no part in the drawing.
    const float left = float(width() / 2) - indent;
    const int w = int(indent * 2.2f);
    // Scaled once per resize to device pixels, like the clefs.
    if (m_headNeedsScaling) {
        const double ratio = QMWidgets::App::instance()->devicePixelRatio();
        const QPixmap picture(QStringLiteral(":/note.png"));
        const int pixelsWide = int(ratio * w);
        const int pixelsHigh = int(ratio * h);
        m_noteHead = picture.isNull() || pixelsWide <= 0 || pixelsHigh <= 0
            ? QPixmap()
            : picture.scaled(pixelsWide, pixelsHigh, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_headNeedsScaling = false;
    }
    if (!m_noteHead.isNull())
        painter.drawPixmap(QRect(int(left), int(top), w, h), m_noteHead);

    QString accidental;
    if (m_flatButton->isChecked())
        accidental = QStringLiteral("\u266D");
    else if (m_sharpButton->isChecked())
        accidental = QStringLiteral("#");
    const int pixelSize = int(1.5f * u);
    if (!accidental.isEmpty() && pixelSize > 0) {
        QFont font = this->font();
        font.setPixelSize(pixelSize);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The accidental sits 1.5 indents left of the head, with its baseline one spacing below
        // the head's top.
        painter.drawText(QPoint(int(left - 1.5f * indent), int(top + u)), accidental);
    }

    const QString name = noteOfStep(step);
    // Only a change to another note is announced; outside steps -4..58 the name is empty and the
    // label stays as it is.
    if (name.isEmpty() || name == m_currentNote)
        return;
    // The syllable takes the octave digit, so "E4" reads as "mi4".
    const QString solfege = m_solfege.at(letterIndex(name.at(0))) + name.at(1);
    m_currentNote = name;
    announceNote(name, solfege);
}

} // namespace REDerur
