#pragma once

#include <QDir>
#include <QList>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace QMMultiMedia {

// The process-wide play-list player: walks a list of local-file URLs through
// the single player, one entry after the other. Created on first use, never
// deleted.
class AudioListPlayer : public QObject
{
    Q_OBJECT

public:
    static AudioListPlayer* instance();

    // Stops, takes the list and plays its first entry; an empty list changes nothing.
    void setList(const QList<QUrl>& urls);
    void setFolder(const QDir& dir, const QStringList& nameFilters);
    void appendList(const QList<QUrl>& urls);

    // Position in the play order, and the list index it plays.
    int currentIndex() const;
    int currentListIndex() const;
    // The list index at position p of the play order; -1 outside it.
    int orderAt(int p) const;
    QList<QUrl> list() const;
    // Empty, or a null picture, while the list is empty.
    QUrl currentUrl() const;
    QString currentFileName() const;
    QPixmap currentCover() const;

    bool isShuffle() const;
    void setShuffle(bool on);
    bool isRepeat() const;
    void setRepeat(bool on);

    static void play(const QString& path);
    static void resume();
    static void stop();
    static void pause();
    static bool isPlaying();
    static bool isStopped();
    static bool isPaused();
    static bool isMuted();
    static double volume();

signals:
    void stopped();
    void finished();
    void nextTriggered();
    void previousTriggered();
    void listChanged();

public slots:
    static void setMuted(bool on);
    static void setVolume(double volume);
    void slotPlayNext();
    void slotPlayPrevious();
    void slotPlayFromList(const QUrl& url);
    void slotFinished();

private:
    AudioListPlayer();

    void rebuildOrder();
    void playCurrent();
    QUrl urlAt(int p) const;

    QList<QUrl> m_list;
    QList<int> m_order;
    int m_current;
    bool m_shuffle;
    bool m_repeat;
};

} // namespace QMMultiMedia
