/*
 * Lays out a start button, a clock and a one-octave row of twelve note keys, and judges each key
 * press against the note set from outside. The table keys drives each key: its label, its row, the
 * name its result is recorded under, its slot and the spellings it accepts. Start clears the
 * statistics, asks for a note, runs the half-second clock and enables the keys; Stop halts the
 * clock and disables them. Each judged press updates the totals, asks for the next note and then
 * records the result under the pressed key.
 */
#include "NotesTrainerWidget.h"

#include "NotesLernStatistic.h"

#include <QBoxLayout>
#include <QDebug>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace REDerur {

namespace {

// One way to write the pressed pitch: a note letter and a sign (-1 flat, 0 natural, 1 sharp),
// compared with what setNote received.
struct Spelling
{
    QChar letter;
    int sign;
};

// One note key: how it reads, where its answers are recorded and which
// spellings of a note it names. D, G and A have no second spelling.
struct Key
{
    const char* text;
    bool black;
    const char* resultKey;
    void (NotesTrainerWidget::*slot)();
    Spelling spellings[2];
    // Bounds the loop in answer, so an unused second entry is never read.
    int spellingCount;
};

// Ordered C to B by semitone, the order that the slots' indices and the black and white rows rely
// on. The texts are marked with the widget's context so that tr() in the constructor finds their
// translations. A key accepts each spelling of its pitch listed here: the C key is right for C
// natural and for B sharp, the F key for F and for E sharp.
const Key keys[12] = {
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "C\n(do)"), false, "C", &NotesTrainerWidget::slotCClicked,
        {{QLatin1Char('C'), 0}, {QLatin1Char('B'), 1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "C#\nD"), true, "C#", &NotesTrainerWidget::slotCDClicked,
        {{QLatin1Char('C'), 1}, {QLatin1Char('D'), -1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "D\n(re)"), false, "D", &NotesTrainerWidget::slotDClicked,
        {{QLatin1Char('D'), 0}, {}}, 1},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "D#\nE"), true, "D#", &NotesTrainerWidget::slotDDClicked,
        {{QLatin1Char('D'), 1}, {QLatin1Char('E'), -1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "E\n(mi)"), false, "E", &NotesTrainerWidget::slotEClicked,
        {{QLatin1Char('E'), 0}, {QLatin1Char('F'), -1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "F\n(fa)"), false, "F", &NotesTrainerWidget::slotFClicked,
        {{QLatin1Char('F'), 0}, {QLatin1Char('E'), 1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "F#\nG"), true, "F#", &NotesTrainerWidget::slotFDClicked,
        {{QLatin1Char('F'), 1}, {QLatin1Char('G'), -1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "G\n(sol)"), false, "G", &NotesTrainerWidget::slotGClicked,
        {{QLatin1Char('G'), 0}, {}}, 1},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "G#\nA"), true, "G#", &NotesTrainerWidget::slotGDClicked,
        {{QLatin1Char('G'), 1}, {QLatin1Char('A'), -1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "A\n(la)"), false, "A", &NotesTrainerWidget::slotAClicked,
        {{QLatin1Char('A'), 0}, {}}, 1},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "A#\nB"), true, "A#", &NotesTrainerWidget::slotADClicked,
        {{QLatin1Char('A'), 1}, {QLatin1Char('B'), -1}}, 2},
    {QT_TRANSLATE_NOOP("REDerur::NotesTrainerWidget", "B\n(si)"), false, "B", &NotesTrainerWidget::slotBClicked,
        {{QLatin1Char('B'), 0}, {QLatin1Char('C'), -1}}, 2},
};

// The flat sign, appended to each black key's text after its sharp and flat names.
const QChar flatSign(0x266D);

// Light, as the labels' ground is dark.
QString clockLabel(const QString& time)
{
    return QStringLiteral("<FONT COLOR='white'><H3>") + time + QStringLiteral("</H3></FONT>");
}

// One widget centred between two stretches.
QHBoxLayout* centredRow(QWidget* widget)
{
    QVBoxLayout* inner = new QVBoxLayout;
    inner->setContentsMargins(1, 1, 1, 1);
    inner->setSpacing(2);
    inner->addWidget(widget);
    QHBoxLayout* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    row->addLayout(inner);
    row->addStretch(1);
    return row;
}

// Each key row opens with a stretch and the caller adds the closing one, so the keys sit centred.
QHBoxLayout* keyRow()
{
    QHBoxLayout* row = new QHBoxLayout;
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(2);
    row->addStretch(1);
    return row;
}

} // namespace

NotesTrainerWidget::NotesTrainerWidget(QWidget* parent)
    : QFrame(parent)
{
    m_statistic = new NotesLernStatistic(this);
    m_timer = new QTimer(this);
    // Ticks twice a second, so the whole-second clock lags real time by at most half a second.
    m_timer->setInterval(500);
    connect(m_timer, &QTimer::timeout, this, &NotesTrainerWidget::slotTimeOut);

    for (const Key& key : keys) {
        QString text = tr(key.text);
        if (key.black)
            text += flatSign;
        m_keys.append(new QPushButton(text, this));
    }
    setKeysDisabled(true);

    m_timeLabel = new QLabel(clockLabel(QStringLiteral("00:00:00")), this);

    // Not translated until the first click.
    m_startButton = new QPushButton(QStringLiteral("Start"), this);
    m_startButton->setFlat(true);
    m_startButton->setFixedSize(64, 64);
    m_startButton->setObjectName(QStringLiteral("RoundButton"));
    m_startButton->setCheckable(true);
    connect(m_startButton, &QPushButton::clicked, this, &NotesTrainerWidget::slotStartClicked);

    for (int i = 0; i < m_keys.size(); ++i) {
        // styleKey also sets the name "PushButton"; the name set next replaces it, so the style
        // sheet sees Key or Keyd.
        styleKey(m_keys[i]);
        m_keys[i]->setObjectName(keys[i].black ? QStringLiteral("Keyd") : QStringLiteral("Key"));
        // The answer counts when the button goes down, not on release.
        connect(m_keys[i], &QPushButton::pressed, this, keys[i].slot);
    }

    QHBoxLayout* blackKeys = keyRow();
    QHBoxLayout* whiteKeys = keyRow();
    for (int i = 0; i < m_keys.size(); ++i) {
        if (keys[i].black) {
            blackKeys->addWidget(m_keys[i]);
            // The gap between the keys of E and F.
            if (i == 3)
                blackKeys->addSpacing(42);
        } else {
            whiteKeys->addWidget(m_keys[i]);
        }
    }
    blackKeys->addStretch(1);
    whiteKeys->addStretch(1);

    QVBoxLayout* box = new QVBoxLayout(this);
    box->setContentsMargins(1, 1, 1, 1);
    box->setSpacing(2);
    box->addWidget(m_statistic);
    box->addStretch(1);
    box->addLayout(centredRow(m_startButton));
    box->addLayout(centredRow(m_timeLabel));
    box->addStretch(1);
    box->addLayout(blackKeys);
    box->addLayout(whiteKeys);
}

void NotesTrainerWidget::setNote(const QString& note, int sign)
{
    m_note = note;
    m_sign = sign;
    qDebug().nospace() << "StrNote:" << note << "; " << sign;
}

bool NotesTrainerWidget::isStarted() const
{
    return m_startButton->isChecked();
}

void NotesTrainerWidget::setKeysDisabled(bool disabled)
{
    for (QPushButton* key : qAsConst(m_keys))
        key->setDisabled(disabled);
}

void NotesTrainerWidget::styleKey(QPushButton* key)
{
    key->setObjectName(QStringLiteral("PushButton"));
    key->setFlat(true);
    key->setFixedSize(44, 44);
}

// Rounds down to whole seconds and clamps negatives to zero: 3725000 ms gives 3725 s, shown as
// 01:02:05. Hours beyond 99 grow past two digits.
QString NotesTrainerWidget::clockText(qint64 elapsedMs)
{
    const qint64 seconds = qMax<qint64>(0, elapsedMs) / 1000;
    const QLatin1Char zero('0');
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, zero)
        .arg(seconds / 60 % 60, 2, 10, zero)
        .arg(seconds % 60, 2, 10, zero);
}

void NotesTrainerWidget::setElapsedSource(std::function<qint64()> source)
{
    m_elapsedSource = std::move(source);
}

void NotesTrainerWidget::slotStartClicked(bool checked)
{
    m_startButton->setText(checked ? tr("Stop") : tr("Start"));
    // Starting asks for a note, clears the previous run's statistics and restarts the elapsed time
    // from zero before the keys open.
    if (checked) {
        emit needNextNote();
        m_statistic->reset();
        m_startTime.start();
        m_timer->start();
        setKeysDisabled(false);
        emit trainingStarted(true);
    } else {
        // Stopping leaves the clock showing the run's last time and keeps the statistics for the
        // report.
        m_timer->stop();
        setKeysDisabled(true);
        emit trainingStarted(false);
    }
}

void NotesTrainerWidget::slotTimeOut()
{
    m_timeLabel->setText(clockLabel(clockText(elapsed())));
}

qint64 NotesTrainerWidget::elapsed() const
{
    // Before the first Start the timer is invalid, so the clock reads 0 rather than an undefined
    // value.
    if (m_elapsedSource)
        return m_elapsedSource();
    return m_startTime.isValid() ? m_startTime.elapsed() : 0;
}

void NotesTrainerWidget::answer(int index)
{
    // Covers calls to the slots while stopped; disabling the keys only blocks clicks.
    if (!isStarted())
        return;

    const Key& key = keys[index];
    bool right = false;
    // Right if any accepted spelling matches both the note's first letter and its sign. With note
    // "F4" and sign -1, the E key's spelling F flat matches, so it counts as right; the F key
    // matches neither F natural nor E sharp.
    for (int i = 0; i < key.spellingCount; ++i) {
        if (m_note.startsWith(key.spellings[i].letter) && m_sign == key.spellings[i].sign)
            right = true;
    }
    if (right)
        m_statistic->addRight();
    else
        m_statistic->addWrong();
    // The next note arrives before the emission returns; this answer is
    // already judged.
    emit needNextNote();
    // Recorded under the pressed key, not under the asked note, as one right or one wrong answer.
    m_statistic->addResult(QLatin1String(key.resultKey), right ? qMakePair(1, 0) : qMakePair(0, 1));
}

void NotesTrainerWidget::slotCClicked()
{
    // Each of the twelve slots below hands answer its own row of keys.
    answer(0);
}

void NotesTrainerWidget::slotCDClicked()
{
    answer(1);
}

void NotesTrainerWidget::slotDClicked()
{
    answer(2);
}

void NotesTrainerWidget::slotDDClicked()
{
    answer(3);
}

void NotesTrainerWidget::slotEClicked()
{
    answer(4);
}

void NotesTrainerWidget::slotFClicked()
{
    answer(5);
}

void NotesTrainerWidget::slotFDClicked()
{
    answer(6);
}

void NotesTrainerWidget::slotGClicked()
{
    answer(7);
}

void NotesTrainerWidget::slotGDClicked()
{
    answer(8);
}

void NotesTrainerWidget::slotAClicked()
{
    answer(9);
}

void NotesTrainerWidget::slotADClicked()
{
    answer(10);
}

void NotesTrainerWidget::slotBClicked()
{
    answer(11);
}

} // namespace REDerur
