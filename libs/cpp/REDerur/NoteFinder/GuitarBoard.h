#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>
#include <QRandomGenerator>
#include <QVector>

class QPushButton;

namespace REDerur {

// The six-string guitar's neck, E2 to D6: the board base's behaviour (click,
// marker, training, mode buttons) in a class of its own, with the guitar's
// range and click map built in and no minimum size.
class GuitarBoard : public QFrame
{
    Q_OBJECT

public:
    explicit GuitarBoard(QWidget* parent = nullptr);

    // The note under a click in widget coordinates ("E2", "F2#"), "" for none.
    QString noteAt(int x, int y);
    bool hitTest(const int& x, const int& y, const QPoint& click) const;
    QPixmap maskForTraining(const QPixmap& marker);
    // Checks "Training" in code, which emits nothing.
    void checkTrainingButton();
    bool isInTraining();

    // Test seams.
    QString currentPictureKey() const;
    QVector<QString> trainingNotes() const;
    QMap<QString, QString> pictureMap() const;

signals:
    void noteChanged(const QString& note, int sign);
    void traningSelected();
    void findNoteSelected();

public slots:
    void slotSetNote(const QString& note, int sign);
    void slotNextNote();
    void slotSetInTraining(bool inTraining);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_currentPictureKey;
    QPixmap m_boardPicture;
    float m_pictureAspect = 0.0f;
    QMap<QString, QString> m_pictureMap;
    QPushButton* m_trainingButton = nullptr;
    QVector<QString> m_trainingNotes;
    bool m_inTraining = false;
    // Training notes and mask columns, apart from the process-wide generator.
    QRandomGenerator m_random;
};

} // namespace REDerur
