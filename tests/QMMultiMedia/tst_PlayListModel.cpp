/*
 * Tests PlayListModel, a list model of file paths, through its headers, roles, edit rules and the
 * durations it fills in later. initTestCase writes two WAV tones of 1.2 s and 2.3 s and a .wav
 * file of text bytes into one folder, and names a fourth file that is never created. Durations
 * arrive asynchronously and are awaited with QTRY macros. Each one is announced by dataChanged
 * naming only the duration role.
 */
#include "TestMain.h"

#include "QMMultiMedia/PlayListModel.h"
#include "SoundFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>

using QMMultiMedia::PlayListModel;

class TestPlayListModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void headers();
    void roles();
    void editing();
    void durationsFilled();
    void appendAndFolder();

private:
    QString m_dir;
    // Shows as 00:00:01 in the duration role, since whole seconds are checked.
    QString m_short;  // 1.2 s
    QString m_long;   // 2.3 s
    QString m_missing;
    QString m_garbage;
};

void TestPlayListModel::initTestCase()
{
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    m_dir = ArpelioTest::TestEnvironment::current()->root() + QStringLiteral("/list");
    QVERIFY(QDir().mkpath(m_dir));
    m_short = m_dir + QStringLiteral("/b short.wav");
    // Named so that sorting by name gives "a long", "b short", "c garbage".
    m_long = m_dir + QStringLiteral("/a long.wav");
    m_missing = m_dir + QStringLiteral("/missing.wav");
    m_garbage = m_dir + QStringLiteral("/c garbage.wav");
    QVERIFY(ArpelioSound::writeWav(m_short, ArpelioSound::sineTone(440, 1200, 0.3)));
    QVERIFY(ArpelioSound::writeWav(m_long, ArpelioSound::sineTone(440, 2300, 0.3)));
    QFile garbage(m_garbage);
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    // 2048 'x' bytes: a .wav name with no audio inside, so probing finds no duration.
    garbage.write(QByteArray(2048, 'x'));
}

void TestPlayListModel::headers()
{
    PlayListModel model;
    // Every horizontal section gives the same title, even section 7 beyond the single column.
    for (int section : {0, 1, 7})
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), QStringLiteral("Number"));
    // Vertical headers give the section number as text, counting from 0.
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("0"));
    QCOMPARE(model.headerData(12, Qt::Vertical).toString(), QStringLiteral("12"));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

void TestPlayListModel::roles()
{
    PlayListModel model;
    model.setList({m_short});
    QCOMPARE(model.rowCount(), 1);
    const QModelIndex row = model.index(0);
    QCOMPARE(model.data(row, Qt::DisplayRole).toString(), QStringLiteral("b short.wav"));
    QCOMPARE(model.data(row, Qt::EditRole).toString(), QStringLiteral("b short.wav"));
    // UserRole + 1 is the file's modification time, +3 the full path and +4 the duration. +2 gives
    // nothing.
    QCOMPARE(model.data(row, Qt::UserRole + 1).toDateTime(), QFileInfo(m_short).lastModified());
    QVERIFY(!model.data(row, Qt::UserRole + 2).isValid());
    QCOMPARE(model.data(row, Qt::UserRole + 3).toString(), m_short);
    // Only the type is checked, since probing may still be running.
    QCOMPARE(model.data(row, Qt::UserRole + 4).userType(), int(QMetaType::QTime));
    QVERIFY(!model.data(row, Qt::DecorationRole).isValid());
    QVERIFY(!model.data(QModelIndex(), Qt::DisplayRole).isValid());
    QVERIFY(model.flags(row) & Qt::ItemIsEditable);
    QVERIFY(!(model.flags(QModelIndex()) & Qt::ItemIsEditable));
}

void TestPlayListModel::editing()
{
    PlayListModel model;
    model.setList({m_short, m_long});
    QSignalSpy changed(&model, &PlayListModel::dataChanged);
    const QModelIndex second = model.index(1);
    // Only EditRole on a valid index is accepted. DisplayRole and the root index are refused with
    // no signal.
    QVERIFY(!model.setData(second, m_missing, Qt::DisplayRole));
    QVERIFY(!model.setData(QModelIndex(), m_missing, Qt::EditRole));
    QCOMPARE(model.data(second, Qt::UserRole + 3).toString(), m_long);
    QCOMPARE(changed.count(), 0);
    // An accepted edit replaces the path, even with a missing file, and sends one dataChanged for
    // that row.
    QVERIFY(model.setData(second, m_missing, Qt::EditRole));
    QCOMPARE(model.data(second, Qt::UserRole + 3).toString(), m_missing);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().at(0).toModelIndex(), second);
}

void TestPlayListModel::durationsFilled()
{
    PlayListModel model;
    QSignalSpy changed(&model, &PlayListModel::dataChanged);
    // Short, missing, garbage, long: only the first and last rows can get a length.
    model.setList({m_short, m_missing, m_garbage, m_long});
    // Unknown until probed: no row claims 00:00:00.
    for (int row = 0; row < 4; ++row)
        QVERIFY(!model.data(model.index(row), PlayListModel::DurationRole).toTime().isValid());
    // The rows are probed in turn, so the last one filled means all were tried.
    QTRY_VERIFY_WITH_TIMEOUT(model.data(model.index(3), PlayListModel::DurationRole).toTime().isValid(), 30000);
    QCOMPARE(model.data(model.index(0), PlayListModel::DurationRole).toTime(), QTime(0, 0, 1));
    QCOMPARE(model.data(model.index(3), PlayListModel::DurationRole).toTime(), QTime(0, 0, 2));
    QVERIFY(!model.data(model.index(1), PlayListModel::DurationRole).toTime().isValid());
    QVERIFY(!model.data(model.index(2), PlayListModel::DurationRole).toTime().isValid());
    // One signal per row whose length was found. The missing and garbage rows send none.
    QCOMPARE(changed.count(), 2);
    for (const QList<QVariant>& signal : qAsConst(changed))
        QCOMPARE(signal.at(2).value<QVector<int>>(), QVector<int>{PlayListModel::DurationRole});
}

void TestPlayListModel::appendAndFolder()
{
    PlayListModel model;
    QSignalSpy reset(&model, &PlayListModel::modelReset);
    // Three files match, since the missing one was never written. Row 0 is the long tone, so rows
    // follow name order.
    model.setFolder(QDir(m_dir), {QStringLiteral("*.wav")});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.data(model.index(0), Qt::UserRole + 3).toString(), m_long);
    model.appendList({});
    // After setFolder and an empty append, one reset has been seen in all. The non-empty append
    // adds a second.
    QCOMPARE(reset.count(), 1);
    model.appendList({m_short});
    QCOMPARE(reset.count(), 2);
    QCOMPARE(model.rowCount(), 4);
    // The appended short tone at row 3 is probed too, and the earlier rows keep their lengths.
    QTRY_VERIFY_WITH_TIMEOUT(model.data(model.index(3), PlayListModel::DurationRole).toTime().isValid(), 30000);
    QCOMPARE(model.data(model.index(3), PlayListModel::DurationRole).toTime(), QTime(0, 0, 1));
    QCOMPARE(model.data(model.index(0), PlayListModel::DurationRole).toTime(), QTime(0, 0, 2));
}

ARPELIO_TEST_MAIN(TestPlayListModel)

#include "tst_PlayListModel.moc"
