#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>
#include <QVector>

class QButtonGroup;
class QPushButton;

namespace REDerur {

// Makes a button flat, checkable and named "PanelButton" (the style sheet's hook).
void stylePanelButton(QPushButton* button);

// 21 root buttons and 11 quality buttons, one of each checked at all times.
// A click, or setChord, emits the chord of the checked buttons.
class ChordsButtonsPanel : public QFrame
{
    Q_OBJECT

public:
    explicit ChordsButtonsPanel(QWidget* parent = nullptr);

    // Checks the root the name starts with (kept when none) and the quality it
    // ends with (major when none), then emits chordChanged once with the name.
    void setChord(const QString& name);

    QString rootText() const;
    QString qualityText() const;
    QString chordName() const;

    // The chord index of a name, 131 for a text that names no chord.
    static int chordIndex(const QString& name);

    void hideMajor();
    void hideMinor();
    void hideAug();
    void hideDim();
    void hide6();
    void hideM6();
    void hide7();
    void hideM7();
    void hideMaj7();
    void hide9();
    void hideSus4();

signals:
    void chordChanged(int index, const QString& name);

public slots:
    void slotButtonClicked();

private:
    QPushButton* qualityButton(const QString& text) const;

    QVector<QPushButton*> m_rootButtons;
    QVector<QPushButton*> m_qualityButtons;
    QButtonGroup* m_rootGroup = nullptr;
    QButtonGroup* m_qualityGroup = nullptr;
    QStringList m_rootTexts;
};

} // namespace REDerur
