/*
 * Holds the paths and one QTime per row in step; every change that adds rows adds an invalid time
 * for each. One scanner player at a time loads the first row without a length, and its
 * durationChanged, its failed signal or a five-second time-out ends that row's probe and queues
 * the step to the next such row. m_probeSerial is raised at each start and each step, so a
 * time-out or queued step from an earlier probe does nothing.
 */
#include "PlayListModel.h"

#include "NativeAudioPlayer.h"

#include "MTools/DateFunctions.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTimer>

namespace QMMultiMedia {

namespace {
// A file whose length is not told within this is left without one.
constexpr int probeTimeoutMs = 5000;
}

PlayListModel::PlayListModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_probe(new NativeAudioPlayer(this))
    , m_scanner(nullptr)
    , m_probing(-1)
    , m_probeSerial(0)
{
}

int PlayListModel::rowCount(const QModelIndex& parent) const
{
    Q_UNUSED(parent)
    return m_paths.size();
}

QVariant PlayListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_paths.size())
        return QVariant();
    const QString& path = m_paths.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QFileInfo(path).fileName();
    case ModifiedRole:
        return QFileInfo(path).lastModified();
    case PathRole:
        return path;
    case DurationRole:
        // An invalid QTime here means the length is not known yet, or the row's probe failed or
        // timed out.
        return m_durations.at(index.row());
    default:
        return QVariant();
    }
}

bool PlayListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= m_paths.size() || role != Qt::EditRole)
        return false;
    // Only the path changes; the row's duration stays as it was.
    m_paths[index.row()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

QVariant PlayListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return tr("Number");
    return QString::number(section);
}

Qt::ItemFlags PlayListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = QAbstractListModel::flags(index);
    if (index.isValid())
        result |= Qt::ItemIsEditable;
    return result;
}

void PlayListModel::setList(const QStringList& paths)
{
    beginResetModel();
    m_durations.clear();
    m_paths = paths;
    // Example: three paths give three invalid times, and probing starts at row 0.
    for (int i = 0; i < m_paths.size(); ++i)
        m_durations << QTime();
    endResetModel();
    probeFrom(0);
}

void PlayListModel::setFolder(const QDir& dir, const QStringList& nameFilters)
{
    QStringList paths;
    const QStringList names = dir.entryList(nameFilters, QDir::Files);
    for (const QString& name : names)
        paths << dir.absoluteFilePath(name);
    setList(paths);
}

void PlayListModel::appendList(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    const int first = m_paths.size();
    beginResetModel();
    m_paths << paths;
    for (int i = 0; i < paths.size(); ++i)
        m_durations << QTime();
    endResetModel();
    // A running probe walks on past its own row into the appended ones, so only an idle model
    // starts one, at the first new row: with 4 rows and 2 appended, at row 4.
    if (m_probing < 0)
        probeFrom(first);
}

QTime PlayListModel::durationOf(const QString& path)
{
    m_probe->setFile(path);
    return MTools::timeFromMilliseconds(m_probe->duration());
}

void PlayListModel::probeFrom(int row)
{
    if (m_scanner) {
        // Disconnected first, so the stop and any late signal of the old scanner reach no slot
        // here.
        m_scanner->disconnect(this);
        m_scanner->stop();
        m_scanner->deleteLater();
        m_scanner = nullptr;
    }
    m_probing = -1;
    // Example: times [known, unknown, unknown] from row 0 set m_probing to 1; with no unknown time
    // left the model goes idle with no scanner.
    for (; row < m_durations.size(); ++row) {
        if (!m_durations.at(row).isValid()) {
            m_probing = row;
            break;
        }
    }
    if (m_probing < 0)
        return;
    // A media player tells a length only when it changes, so every file gets
    // a player of its own. It never sounds: volume 0, and paused, which loads
    // the file without playing it.
    m_scanner = new NativeAudioPlayer(this);
    m_scanner->setVolume(0);
    connect(m_scanner, &NativeAudioPlayer::durationChanged, this, &PlayListModel::slotProbed);
    connect(m_scanner, &NativeAudioPlayer::failed, this, &PlayListModel::slotProbeFailed);
    m_scanner->setFile(m_paths.at(row));
    m_scanner->pause();
    // Raising the serial makes any earlier time-out or queued step stale.
    const int serial = ++m_probeSerial;
    QTimer::singleShot(probeTimeoutMs, this, [this, serial] {
        if (serial == m_probeSerial)
            slotProbeFailed();
    });
}

void PlayListModel::slotProbed(qint64 ms)
{
    // A length of 0 or less is not taken as the answer; the probe waits for a later one or for the
    // time-out.
    if (m_probing < 0 || ms <= 0)
        return;
    m_durations[m_probing] = MTools::timeFromMilliseconds(ms);
    const QModelIndex changed = index(m_probing);
    emit dataChanged(changed, changed, {DurationRole});
    probeNextLater();
}

// The row keeps its invalid time and is not tried again.
void PlayListModel::slotProbeFailed()
{
    if (m_probing >= 0)
        probeNextLater();
}

// Not from inside the media player's own notification; a new list in between
// starts a probe of its own, and this one is dropped.
void PlayListModel::probeNextLater()
{
    // The row is done: no second length or late failure from this scanner may count for it.
    m_scanner->disconnect(this);
    const int serial = ++m_probeSerial;
    const int next = m_probing + 1;
    QMetaObject::invokeMethod(
        this,
        [this, serial, next] {
            if (serial == m_probeSerial)
                probeFrom(next);
        },
        Qt::QueuedConnection);
}

} // namespace QMMultiMedia
