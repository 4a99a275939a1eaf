#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QRandomGenerator>
#include <QStringList>
#include <QVector>

class QPushButton;

namespace REDerur {

class FrettedBoardTable;

// The clickable neck of a fretted or bowed instrument: a click names the note
// under it, marks it, announces it and sounds its sample. In training the
// board shows a random note of its range with the marker cut down to a narrow
// band and ignores clicks. Notes travel as the letter and octave ("C4") and a
// sign (negative flat, 0 natural, positive sharp); the board spells its own
// notes "C4#" and its pictures "Cd4".
class BoardBase : public QFrame
{
    Q_OBJECT

public:
    // Subclasses then call their fillNotes() and buildImageMap().
    BoardBase(const QString& instrument, QWidget* parent = nullptr);

    // The box from (x - 16, y - 5) to (x + 15, y + 4) holds the click.
    virtual bool hitTest(const int& x, const int& y, const QPoint& click) const;
    virtual QPixmap maskForTraining(const QPixmap& marker);
    // The range as picture keys and training notes.
    virtual void fillNotes() = 0;
    // The note under a click in widget coordinates, "" for none.
    virtual QString noteAt(int x, int y) = 0;

    void buildImageMap();
    // Checks "Training" in code, which emits nothing.
    void checkTrainingButton();
    bool isInTraining();

    // Test seams.
    QString currentPictureKey() const;
    QVector<QString> trainingNotes() const;
    QMap<QString, QString> pictureMap() const;

signals:
    void noteChanged(QString note, int sign);
    void traningSelected();
    void findNoteSelected();

public slots:
    void slotSetNote(QString note, int sign);
    void slotNextNote();
    void slotSetInTraining(bool inTraining);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // What fillNotes and noteAt of a board with a table do.
    void fillNotesFrom(const FrettedBoardTable& table);
    QString noteInTable(const FrettedBoardTable& table, int x, int y) const;

    QString m_currentPictureKey;
    QPixmap m_boardPicture;
    float m_pictureAspect = 0.0f;
    QMap<QString, QString> m_pictureMap;
    QPushButton* m_trainingButton = nullptr;
    bool m_inTraining = false;
    QString m_instrument;
    QStringList m_pictureKeys;
    QVector<QString> m_trainingNotes;

private:
    // Training notes and mask columns, apart from the process-wide generator.
    QRandomGenerator m_random;
};

} // namespace REDerur
