#pragma once

#include "FavoritesStore.h"

#include <QFrame>
#include <QScopedPointer>
#include <QStringList>

class QAction;
class QMenu;
class QPushButton;

namespace REDerur {

class ChordsButtonsPanel;
class ChordsTabBar;
class FavoritesDeleteDlg;

// The row of chord tabs under the chord view. A tab's text is the root text, a
// line feed and the quality text. A click on a tab selects its chord on the
// buttons panel and, with the sound switch on, asks the page to play it. The
// Transpose menu shifts the whole row; the Favorites menu stores named rows.
class Transposer : public QFrame
{
    Q_OBJECT

public:
    explicit Transposer(QWidget* parent = nullptr);
    ~Transposer() override;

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

    // Shifts every tab's root by the steps of a Transpose menu entry.
    void transpose(QAction* action, bool up);

    void loadFavorites();
    // False, after telling the user, when the settings could not be written.
    bool saveFavorites();
    // Re-reads the favourites and rebuilds the Favorites menu and the delete dialog.
    void rebuildFavoritesMenu();

    ChordsTabBar* chordRow() const;
    QPushButton* soundButton() const;
    QPushButton* transposeButton() const;
    QPushButton* removeButton() const;
    QAction* saveAction() const;
    QMenu* favoritesMenu() const;
    FavoritesDeleteDlg* deleteDialog() const;

signals:
    void play();

public slots:
    void slotSoundClicked();
    void slotTransposeD();
    void slotTransposeB();
    void slotNewFavorite();
    void slotSaveFavorite();
    void slotLoadFavorite();
    void slotDeleteFavorite();
    void slotTabClicked();
    void slotAddChord();
    void slotRemoveChord();
    void slotChordsCountChanged(int count);

private:
    ChordsTabBar* m_chordRow = nullptr;
    ChordsButtonsPanel* m_buttonsPanel = nullptr;
    QMenu* m_favoritesMenu = nullptr;
    FavoritesStore::Favorites m_favorites;
    QPushButton* m_transposeButton = nullptr;
    QAction* m_saveAction = nullptr;
    QPushButton* m_removeButton = nullptr;
    QPushButton* m_soundButton = nullptr;
    // Made once without a parent window and kept for the transposer's life.
    QScopedPointer<FavoritesDeleteDlg> m_deleteDialog;
};

} // namespace REDerur
