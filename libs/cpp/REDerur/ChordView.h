#pragma once

#include <QFrame>
#include <QString>
#include <QVector>

class QPushButton;

namespace REDerur {

class ChordStandardView;
class ChordTabView;
class ChordPhotoView;

// Shows one chord three ways: the play button and the instrument picture in a
// narrow column, the diagram above the tablature, and the photograph.
class ChordView : public QFrame
{
    Q_OBJECT

public:
    explicit ChordView(QWidget* parent = nullptr);

    // Hands the id to the diagram, tablature and photo views and names the
    // instrument label "InstrumentLabel_" + id (40 x 105). No repaint.
    void setInstrument(const QString& id);
    // Hands the chord to the diagram, tablature and photo views, which repaint.
    void setChord(int index, const QVector<int>& fingering, const QString& name);

    QString instrument() const;
    ChordStandardView* diagramView() const;
    ChordTabView* tabView() const;
    ChordPhotoView* photoView() const;
    QPushButton* playButton() const;
    QFrame* instrumentLabel() const;

signals:
    void play();

private:
    ChordStandardView* m_diagramView = nullptr;
    ChordTabView* m_tabView = nullptr;
    ChordPhotoView* m_photoView = nullptr;
    QFrame* m_instrumentLabel = nullptr;
    QPushButton* m_playButton = nullptr;
    QFrame* m_optionsFrame = nullptr;
    QString m_instrument;
};

} // namespace REDerur
