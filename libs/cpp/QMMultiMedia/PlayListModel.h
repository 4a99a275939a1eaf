#pragma once

#include <QAbstractListModel>
#include <QDir>
#include <QList>
#include <QStringList>
#include <QTime>

namespace QMMultiMedia {

class NativeAudioPlayer;

// A list of media files for a view: file name, modification time, path and
// duration per row. Durations are probed one file after the other in the
// background; a row's duration is an invalid time until it is known.
class PlayListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles {
        ModifiedRole = Qt::UserRole + 1,
        PathRole = Qt::UserRole + 3,
        DurationRole = Qt::UserRole + 4,
    };

    explicit PlayListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setList(const QStringList& paths);
    void setFolder(const QDir& dir, const QStringList& nameFilters);
    void appendList(const QStringList& paths);

    // What the probe player knows of the file's length now: an invalid time
    // until the media framework has told it.
    QTime durationOf(const QString& path);

private slots:
    void slotProbed(qint64 ms);
    void slotProbeFailed();

private:
    // Probes the first row from the given one on that has no duration yet.
    void probeFrom(int row);
    void probeNextLater();

    QStringList m_paths;
    QList<QTime> m_durations;
    NativeAudioPlayer* m_probe; // for durationOf
    NativeAudioPlayer* m_scanner; // probes the rows in the background
    int m_probing; // row being probed, -1 while idle
    int m_probeSerial; // tells a probe's time-out from a later probe's
};

} // namespace QMMultiMedia
