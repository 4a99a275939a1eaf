/*
 * Keeps a list of URLs and a play order of list indexes, with m_current as a position in that
 * order. Every move turns that position into a URL through orderAt and urlAt, then hands the local
 * file to the single AudioPlayer. When a medium ends, the player drives slotFinished, which moves
 * on to the next position. Past the last position it goes back to 0 and emits finished without
 * playing. The transport and volume calls pass straight through to AudioPlayer.
 */
#include "AudioListPlayer.h"

#include "AudioPlayer.h"
#include "ID3Info.h"

#include <QFileInfo>

namespace QMMultiMedia {

namespace {
AudioListPlayer* s_instance = nullptr;
}

AudioListPlayer::AudioListPlayer()
    : QObject(nullptr)
    , m_current(0)
    , m_shuffle(false)
    , m_repeat(false)
{
    AudioPlayer* player = AudioPlayer::instance();
    connect(player, &AudioPlayer::stopped, this, &AudioListPlayer::stopped);
    // Each end of a medium advances the list, so a list plays through without outside calls.
    connect(player, &AudioPlayer::finished, this, &AudioListPlayer::slotFinished);
}

AudioListPlayer* AudioListPlayer::instance()
{
    if (!s_instance)
        s_instance = new AudioListPlayer();
    return s_instance;
}

void AudioListPlayer::setList(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    AudioPlayer::instance()->stop();
    m_list = urls;
    m_current = 0;
    // The order is the identity, so a position equals its list index; three URLs give order [0, 1,
    // 2].
    rebuildOrder();
    playCurrent();
    emit nextTriggered();
}

void AudioListPlayer::setFolder(const QDir& dir, const QStringList& nameFilters)
{
    QList<QUrl> urls;
    const QStringList names = dir.entryList(nameFilters, QDir::Files);
    for (const QString& name : names)
        urls << QUrl::fromLocalFile(dir.absoluteFilePath(name));
    setList(urls);
}

void AudioListPlayer::appendList(const QList<QUrl>& urls)
{
    if (urls.isEmpty())
        return;
    // The new URLs go after the old ones. The current position is kept and nothing starts playing.
    m_list << urls;
    rebuildOrder();
    emit listChanged();
}

void AudioListPlayer::slotFinished()
{
    if (m_list.isEmpty())
        return;
    // With three entries, when position 2 ends, m_current becomes 3, which is at least 3, so it
    // goes back to 0 and finished is emitted with nothing playing.
    ++m_current;
    if (m_current >= m_order.size()) {
        m_current = 0;
        emit finished();
        return;
    }
    playCurrent();
    emit nextTriggered();
}

void AudioListPlayer::slotPlayNext()
{
    // At the last position, next does nothing; unlike slotFinished, it does not go back to the
    // start.
    if (m_current + 1 >= m_order.size())
        return;
    AudioPlayer::instance()->stop();
    ++m_current;
    playCurrent();
    emit nextTriggered();
}

void AudioListPlayer::slotPlayPrevious()
{
    if (m_current <= 0 || m_order.isEmpty())
        return;
    AudioPlayer::instance()->stop();
    --m_current;
    playCurrent();
    emit previousTriggered();
}

void AudioListPlayer::slotPlayFromList(const QUrl& url)
{
    // Searches forward from the entry after the current one first, so a URL listed twice plays at
    // its next occurrence. If the URL is in neither half, nothing changes.
    for (int p = m_current + 1; p < m_order.size(); ++p) {
        if (urlAt(p) == url) {
            m_current = p;
            playCurrent();
            emit nextTriggered();
            return;
        }
    }
    // Then searches backward from the entry before the current one; at position 2 it tries 1 and
    // then 0. The current entry itself is never matched.
    for (int p = qMin(m_current, m_order.size()) - 1; p >= 0; --p) {
        if (urlAt(p) == url) {
            m_current = p;
            playCurrent();
            emit previousTriggered();
            return;
        }
    }
}

int AudioListPlayer::currentIndex() const
{
    return m_current;
}

int AudioListPlayer::currentListIndex() const
{
    // Returns -1 while the list is empty, because orderAt rejects every position then.
    return orderAt(m_current);
}

int AudioListPlayer::orderAt(int p) const
{
    return p >= 0 && p < m_order.size() ? m_order.at(p) : -1;
}

QList<QUrl> AudioListPlayer::list() const
{
    return m_list;
}

QUrl AudioListPlayer::currentUrl() const
{
    return urlAt(m_current);
}

QString AudioListPlayer::currentFileName() const
{
    const QUrl url = currentUrl();
    // The name is taken from the URL's string form.
    return url.isEmpty() ? QString() : QFileInfo(url.toString()).fileName();
}

QPixmap AudioListPlayer::currentCover() const
{
    const QUrl url = currentUrl();
    // ID3Info picks the first readable picture in the file's folder, or the default cover if there
    // is none.
    return url.isEmpty() ? QPixmap() : ID3Info(url.toLocalFile()).cover();
}

bool AudioListPlayer::isShuffle() const
{
    return m_shuffle;
}

void AudioListPlayer::setShuffle(bool on)
{
    m_shuffle = on;
}

bool AudioListPlayer::isRepeat() const
{
    return m_repeat;
}

void AudioListPlayer::setRepeat(bool on)
{
    m_repeat = on;
}

void AudioListPlayer::play(const QString& path)
{
    // Plays once outside the list; the list position is left unchanged.
    AudioPlayer::instance()->play(path, false);
}

void AudioListPlayer::resume()
{
    AudioPlayer::instance()->resume();
}

void AudioListPlayer::stop()
{
    AudioPlayer::instance()->stop();
}

void AudioListPlayer::pause()
{
    AudioPlayer::instance()->pause();
}

bool AudioListPlayer::isPlaying()
{
    return AudioPlayer::instance()->isPlaying();
}

bool AudioListPlayer::isStopped()
{
    return AudioPlayer::instance()->isStopped();
}

bool AudioListPlayer::isPaused()
{
    return AudioPlayer::instance()->isPaused();
}

bool AudioListPlayer::isMuted()
{
    return AudioPlayer::instance()->isMuted();
}

double AudioListPlayer::volume()
{
    return AudioPlayer::instance()->volume();
}

void AudioListPlayer::setMuted(bool on)
{
    AudioPlayer::instance()->setMuted(on);
}

void AudioListPlayer::setVolume(double volume)
{
    AudioPlayer::instance()->setVolume(volume);
}

void AudioListPlayer::rebuildOrder()
{
    m_order.clear();
    for (int i = 0; i < m_list.size(); ++i)
        m_order << i;
}

void AudioListPlayer::playCurrent()
{
    const QUrl url = currentUrl();
    // An empty URL, from an empty list or a position outside the order, plays nothing.
    if (!url.isEmpty())
        AudioPlayer::instance()->play(url.toLocalFile(), false);
}

QUrl AudioListPlayer::urlAt(int p) const
{
    const int index = orderAt(p);
    // A list index outside m_list gives an empty URL rather than failing.
    return index >= 0 && index < m_list.size() ? m_list.at(index) : QUrl();
}

} // namespace QMMultiMedia
