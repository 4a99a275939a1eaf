#pragma once

#include <QFrame>
#include <QMap>
#include <QPixmap>

namespace REDerur {

// An 88-key keyboard, A0 (key 1) to C8 (key 88): a click names the key under
// it, marks it, announces it and sounds its sample; a note set from outside
// is only marked. No training and no mode buttons.
class PianoBoard : public QFrame
{
    Q_OBJECT

public:
    explicit PianoBoard(QWidget* parent = nullptr);

    // The key's note under a click in widget coordinates ("A0", "A0#"), "" for none.
    QString noteAt(int x, int y);

    // Test seams.
    QString currentKey() const;
    QMap<QString, QString> pictureMap() const;

signals:
    void noteChanged(const QString& note, int sign);

public slots:
    void slotSetNote(const QString& note, int sign);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString m_currentKey;
    QPixmap m_keyboardPicture;
    float m_pictureAspect = 0.0f;
    QMap<QString, QString> m_pictureMap;
};

} // namespace REDerur
