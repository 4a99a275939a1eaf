#include "Metronome.h"

#include "MetronomeBeats.h"
#include "MetronomeControls.h"
#include "MetronomeSound.h"
#include "MetronomeStyle.h"
#include "QMMultiMedia/NativeAudioPlayer.h"
#include "QMWidgets/App.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace REDerur {

namespace {

const QString kTick = QStringLiteral("tick.wav");
const QString kBell = QStringLiteral("bell.wav");
constexpr qint64 kMs = 1000000;
// The timer is aimed a little ahead of each grid point: a tick that comes
// early costs nothing (the face waits for its sound), one that comes late
// shows the face late. It is re-aimed once its deadline leaves the window.
constexpr qint64 kAimLeadNs = 8 * kMs;
constexpr qint64 kAimEarliestNs = 15 * kMs;
constexpr qint64 kAimLatestNs = 1 * kMs;
// Above this a repaint was held up, not slow.
constexpr qint64 kMaxRepaintDelayNs = 20 * kMs;

MetronomeSchedule::Sound soundOfFile(const QString& fileName)
{
    return fileName == kBell ? MetronomeSchedule::Bell : MetronomeSchedule::Tick;
}

} // namespace

Metronome::Metronome(QWidget* parent)
    : QFrame(parent)
    , m_controls(nullptr)
    , m_beats(nullptr)
    , m_soundDir(QMWidgets::App::instance()->resourcesDir())
{
    initMetronomeResources();
    // Lets listeners of soundStarted() queue or record it.
    qRegisterMetaType<QMMultiMedia::NativeAudioPlayer*>();
    setObjectName(QStringLiteral("Metronome"));

    m_beats = new MetronomeBeats;
    m_controls = new MetronomeControls;
    m_beats->slotSetBeats(m_controls->beatsCount());

    connect(m_controls, &MetronomeControls::beatsCountChanged, m_beats, &MetronomeBeats::slotSetBeats);
    connect(m_controls, &MetronomeControls::visibleTickChanged, this, &Metronome::slotVisibleTickChanged);
    connect(m_controls, &MetronomeControls::audibleTickChanged, this, &Metronome::slotAudibleTickChanged);
    connect(m_controls, &MetronomeControls::intervalChanged, this, &Metronome::slotTickIntervalChanged);
    connect(&m_timer, &QTimer::timeout, this, &Metronome::slotTick);
    // The stream's thread sounds the coming beats from the bar they are in.
    connect(m_controls, &MetronomeControls::beatsCountChanged, this, [this] { publishPattern(); });

    m_showTimer.setSingleShot(true);
    m_showTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_showTimer, &QTimer::timeout, this, &Metronome::showBeat);
    m_aimTimer.setSingleShot(true);
    m_aimTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_aimTimer, &QTimer::timeout, this, [this] {
        m_timer.start();
        if (m_aimTicks)
            slotTick();
    });

    // A coarse timer may fire up to 5 % of the interval off its deadline.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(false);
    for (const QString& sound : {kTick, kBell})
        m_schedule.setSamples(soundOfFile(sound), MetronomeSound::loadWav(m_soundDir + sound));
    m_sound = new MetronomeSound(&m_schedule);
    m_streamed = m_sound->start();
    if (!m_streamed)
        delete std::exchange(m_sound, nullptr);
    for (const QString& sound : {kTick, kBell}) {
        if (!isStreamed(sound))
            prepareSound(sound);
    }
    slotTickIntervalChanged(m_controls->tempo());

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    inner->addStretch(23);
    inner->addWidget(m_controls);
    inner->addStretch(1);

    auto* controlsBox = new QHBoxLayout;
    controlsBox->setContentsMargins(0, 0, 0, 0);
    controlsBox->setSpacing(0);
    controlsBox->addStretch(1);
    controlsBox->addLayout(inner);
    controlsBox->addStretch(1);

    auto* beatsBox = new QHBoxLayout;
    beatsBox->addStretch(1);
    beatsBox->addWidget(m_beats);
    beatsBox->addStretch(1);

    auto* box = new QVBoxLayout(this);
    box->addLayout(beatsBox);
    box->addLayout(controlsBox);
}

// Players still sounding delete themselves; the prepared ones are children.
// The output stream and its thread end before the schedule they read.
Metronome::~Metronome()
{
    m_timer.stop();
    delete std::exchange(m_sound, nullptr);
}

MetronomeControls* Metronome::controls() const
{
    return m_controls;
}

MetronomeBeats* Metronome::beats() const
{
    return m_beats;
}

QTimer* Metronome::timer()
{
    return &m_timer;
}

QPixmap Metronome::currentFace() const
{
    return m_face;
}

void Metronome::useMediaPlayers()
{
    delete std::exchange(m_sound, nullptr);
    m_streamed = false;
    for (const QString& sound : {kTick, kBell}) {
        if (!m_preparedPlayers.value(sound))
            prepareSound(sound);
    }
}

void Metronome::detachOutput()
{
    delete std::exchange(m_sound, nullptr);
    m_streamed = true;
}

MetronomeSchedule* Metronome::schedule()
{
    return &m_schedule;
}

void Metronome::setClock(const std::function<qint64()>& clock)
{
    m_clock = clock;
}

qint64 Metronome::now() const
{
    return m_clock ? m_clock() : MetronomeSound::now();
}

// The timer keeps the whole milliseconds; the grid has the exact interval.
void Metronome::slotTickIntervalChanged(int bpm)
{
    if (bpm <= 0)
        return;
    m_aimTimer.stop();
    m_timer.stop();
    m_timer.setInterval(60000 / bpm);
    m_timer.start();
    m_beatNumber = 0;
    m_schedule.setGrid(now(), 60000 * kMs / bpm);
    publishPattern();
}

void Metronome::slotTick()
{
    const bool timed = m_timer.isActive();
    if (timed) {
        m_aimTimer.stop();
        // A GUI thread held past whole beats gets one tick for them: the
        // beats it missed are counted, so face and sound stay on one beat.
        const qint64 due = (now() - m_schedule.gridTime(0)) / std::max<qint64>(1, m_schedule.gridTime(1) - m_schedule.gridTime(0));
        while (m_beatNumber + 1 < due)
            advance();
    }
    advance();
    showWhenHeard();
    if (timed)
        aimTimer();
}

void Metronome::advance()
{
    ++m_beatNumber;
    beat(true);
    ++m_tickCount;
    publishPattern();
}

void Metronome::publishPattern()
{
    m_schedule.setPattern(m_beatNumber + 1, m_barPosition, m_controls->beatsCount(), m_audible);
}

// The face and the lamp of the beat change when the stream plays it: they
// are asked for the time a repaint takes before that.
void Metronome::showWhenHeard()
{
    if (m_showTimer.isActive())
        showBeat();
    const qint64 heardAt = m_streamed ? m_schedule.placement(m_beatNumber).heardAt : -1;
    const qint64 wait = heardAt - m_repaintDelay - now();
    if (heardAt < 0 || wait < kMs / 2)
        showBeat();
    else
        m_showTimer.start(int((wait + kMs / 2) / kMs));
}

void Metronome::showBeat()
{
    m_showTimer.stop();
    m_shownAt = now();
    m_face = m_beatFace;
    if (m_beatLamp >= 0)
        m_beats->highlightBeat(std::exchange(m_beatLamp, -1));
    update();
}

// Restarts the timer so that its next deadline falls just ahead of the next
// grid point: at the moment a whole interval before that when it is still to
// come, else right then, with the tick the restart passes over.
void Metronome::aimTimer()
{
    const qint64 at = now();
    const qint64 next = m_schedule.gridTime(m_beatNumber + 1);
    const qint64 deadline = at + qint64(m_timer.remainingTime()) * kMs;
    if (deadline >= next - kAimEarliestNs && deadline <= next - kAimLatestNs)
        return;
    const qint64 target = next - kAimLeadNs;
    const qint64 restart = target - qint64(m_timer.interval()) * kMs;
    m_aimTicks = restart <= at;
    const qint64 wait = m_aimTicks ? target - at : restart - at;
    m_aimTimer.start(int(std::max<qint64>(0, wait) / kMs));
}

void Metronome::slotVisibleTickChanged(bool on)
{
    m_visible = !on;
    m_beats->setVisible(m_visible);
    beat(false);
    publishPattern();
    showBeat();
}

void Metronome::slotAudibleTickChanged(bool on)
{
    m_audible = !on;
    beat(false);
    publishPattern();
    showBeat();
}

void Metronome::beat(bool advance)
{
    const int n = m_controls->beatsCount();
    if (n == 0) {
        tick(advance);
        return;
    }
    if (m_barPosition >= n) {
        m_barPosition = 0;
        if (m_visible)
            m_beatFace = m_audible ? beatPixmap() : muteBeatPixmap();
        else
            m_beatFace = m_audible ? eyesClosedPixmap() : eyesClosedMutePixmap();
        if (advance && m_audible)
            playSound(kBell);
    }
    m_beatLamp = m_barPosition;
    if (m_barPosition != 0)
        tick(advance);
    if (advance)
        ++m_barPosition;
}

void Metronome::tick(bool advance)
{
    const bool even = m_tickCount % 2 == 0;
    if (!m_visible)
        m_beatFace = m_audible ? eyesClosedPixmap() : eyesClosedMutePixmap();
    else if (m_audible)
        m_beatFace = even ? eyesRightPixmap() : baseEyesLeftPixmap();
    else
        m_beatFace = even ? muteEyesRightPixmap() : muteEyesLeftPixmap();
    if (advance && m_audible)
        playSound(kTick);
}

bool Metronome::isStreamed(const QString& fileName)
{
    return m_streamed && m_schedule.hasSamples(soundOfFile(fileName));
}

// The stream's thread has mixed the sound onto the beat's grid point, or will:
// it is reported when the schedule holds it there. Else the sound's prepared
// player starts (or a new one when its file could not be loaded) and the next
// is prepared, off the beat's critical path.
void Metronome::playSound(const QString& fileName)
{
    const QString path = m_soundDir + fileName;
    if (isStreamed(fileName)) {
        if (m_schedule.placement(m_beatNumber).sound == soundOfFile(fileName))
            emit soundStarted(path, nullptr);
        return;
    }
    QMMultiMedia::NativeAudioPlayer* player = m_preparedPlayers.take(fileName);
    if (player) {
        player->setParent(nullptr);
        player->resume();
    } else {
        player = createPlayer(nullptr);
        player->play(path);
    }
    emit soundStarted(path, player);
    prepareSound(fileName);
}

void Metronome::prepareSound(const QString& fileName)
{
    QMMultiMedia::NativeAudioPlayer* player = createPlayer(this);
    // Loads the file and fills the pipeline, so that starting it later only unpauses it.
    player->setFile(m_soundDir + fileName);
    player->pause();
    m_preparedPlayers.insert(fileName, player);
}

// A player releases itself at the end of its sound, and also when its file is
// missing or unreadable: such a player never reaches the end.
QMMultiMedia::NativeAudioPlayer* Metronome::createPlayer(QObject* parent)
{
    auto* player = new QMMultiMedia::NativeAudioPlayer(parent);
    connect(player, &QMMultiMedia::NativeAudioPlayer::finished, player, &QObject::deleteLater);
    connect(player, &QMMultiMedia::NativeAudioPlayer::failed, player, &QObject::deleteLater);
    return player;
}

void Metronome::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    if (m_shownAt > 0) {
        const qint64 delay = std::clamp<qint64>(now() - m_shownAt, 0, kMaxRepaintDelayNs);
        m_repaintDelay += (delay - m_repaintDelay) / 8;
        m_shownAt = 0;
    }
    QPainter painter(this);
    painter.setBrush(Qt::black);
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRect(0, 0, width(), height()));
    drawCentered(painter, baseEyesLeftPixmap());
    drawCentered(painter, m_face);
}

void Metronome::resizeEvent(QResizeEvent* event)
{
    clearPixmapCache();
    QFrame::resizeEvent(event);
}

void Metronome::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    muteEyesLeftPixmap();
    muteEyesRightPixmap();
    muteBeatPixmap();
    eyesClosedPixmap();
    eyesClosedMutePixmap();
}

// Centred at every pixel ratio; a picture of r device pixels per pixel fills
// its size divided by r.
void Metronome::drawCentered(QPainter& painter, const QPixmap& pixmap)
{
    if (pixmap.isNull())
        return;
    const double ratio = QMWidgets::App::instance()->devicePixelRatio();
    QSize size = pixmap.size();
    if (ratio > 1.0)
        size = QSize(int(size.width() / ratio), int(size.height() / ratio));
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.drawPixmap(target, pixmap);
}

void Metronome::clearPixmapCache()
{
    for (QPixmap* cache : {&m_baseEyesLeft, &m_eyesRight, &m_beat, &m_muteEyesLeft, &m_muteEyesRight, &m_muteBeat,
                           &m_eyesClosed, &m_eyesClosedMute})
        *cache = QPixmap();
}

QPixmap Metronome::cachedPixmap(QPixmap& cache, const QString& path)
{
    if (!cache.isNull())
        return cache;
    const QPixmap loaded(path);
    if (loaded.isNull())
        return cache;
    const double ratio = QMWidgets::App::instance()->devicePixelRatio();
    const QSize size(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    cache = loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return cache;
}

QPixmap Metronome::baseEyesLeftPixmap()
{
    return cachedPixmap(m_baseEyesLeft, QStringLiteral(":/BaseEyesLeft@2x.jpg"));
}

QPixmap Metronome::eyesRightPixmap()
{
    return cachedPixmap(m_eyesRight, QStringLiteral(":/EyesRight@2x.png"));
}

QPixmap Metronome::beatPixmap()
{
    return cachedPixmap(m_beat, QStringLiteral(":/Beat@2x.png"));
}

QPixmap Metronome::muteEyesLeftPixmap()
{
    return cachedPixmap(m_muteEyesLeft, QStringLiteral(":/MuteEyesLeft@2x.png"));
}

QPixmap Metronome::muteEyesRightPixmap()
{
    return cachedPixmap(m_muteEyesRight, QStringLiteral(":/MuteEyesRight2x.png"));
}

QPixmap Metronome::muteBeatPixmap()
{
    return cachedPixmap(m_muteBeat, QStringLiteral(":/MuteBeat@2x.png"));
}

QPixmap Metronome::eyesClosedPixmap()
{
    return cachedPixmap(m_eyesClosed, QStringLiteral(":/EyesClosed@2x.png"));
}

QPixmap Metronome::eyesClosedMutePixmap()
{
    return cachedPixmap(m_eyesClosedMute, QStringLiteral(":/EyesClosedMute@2x.png"));
}

} // namespace REDerur
