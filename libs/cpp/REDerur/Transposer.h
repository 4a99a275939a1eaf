#pragma once

#include <QFrame>
#include <QStringList>

class QPushButton;

namespace REDerur {

class ChordsButtonsPanel;
class ChordsTabBar;

// The row of chord tabs under the chord view. A tab's text is the root text, a
// line feed and the quality text. A click on a tab selects its chord on the
// buttons panel and, with the sound switch on, asks the page to play it.
class Transposer : public QFrame
{
    Q_OBJECT

public:
    explicit Transposer(QWidget* parent = nullptr);

    void setButtonsPanel(ChordsButtonsPanel* panel);

    // The tab texts from the first tab to the last.
    QStringList chords() const;
    // Replaces the row; the first tab becomes current. Selects and plays nothing.
    void setChords(const QStringList& chords);
    // The current tab, -1 for an empty row.
    int currentIndex() const;
    void setCurrentIndex(int index);

    // Reads "TransposerSoundOn" (default true) into the sound switch.
    void reloadSoundState();
    // Re-reads the favourites from the settings; the row has no Favorites menu yet.
    void rebuildFavoritesMenu();

    ChordsTabBar* chordRow() const;
    QPushButton* soundButton() const;

signals:
    void play();

public slots:
    void slotSoundClicked();
    void slotTabClicked();
    void slotChordsCountChanged(int count);

private:
    ChordsTabBar* m_chordRow = nullptr;
    ChordsButtonsPanel* m_buttonsPanel = nullptr;
    QPushButton* m_soundButton = nullptr;
};

} // namespace REDerur
