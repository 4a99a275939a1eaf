/*
 * A frame with a row of chord tabs and buttons to add and remove chords, switch sound, transpose
 * every tab and manage named favourites. Chord texts come from the ChordsButtonsPanel given by
 * setButtonsPanel; without it, adding, transposing and selecting do nothing. Favourites live in
 * m_favorites: save and delete reload them from FavoritesStore, change one name, write them back
 * and rebuild the menu, which reloads them again. The sound state is kept in the App settings, and
 * the tab count decides which buttons are enabled.
 */
#include "Transposer.h"

#include "ChordNames.h"
#include "ChordsButtonsPanel.h"
#include "ChordsTabBar.h"
#include "FavoritesDeleteDlg.h"
#include "QMWidgets/App.h"
#include "QMWidgets/MMessageBox.h"
#include "Transposition.h"

#include <QAction>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

static void initFavoritesIcons()
{
    Q_INIT_RESOURCE(favoritesIcons);
}

namespace REDerur {

namespace {

// Settings key for the sound button's state; when the key is absent, it reads as on.
const char kSoundOnKey[] = "TransposerSoundOn";

// Whether the text is one of the chord names (a root text and a quality text).
bool isChordName(const QString& name)
{
    // A root that prefixes the name but leaves an unknown quality does not end the search, so a
    // longer or shorter root later in the list still gets its try.
    for (const QString& root : ChordNames::rootTexts()) {
        if (name.startsWith(root) && ChordNames::qualityOffset(name.mid(root.size())) >= 0)
            return true;
    }
    return false;
}

QIcon menuIcon(const char* resource)
{
    return QIcon(QPixmap(QLatin1String(resource)));
}

} // namespace

Transposer::Transposer(QWidget* parent)
    : QFrame(parent)
{
    initFavoritesIcons();
    setObjectName(QStringLiteral("Transposer"));

    // A parentless dialog held by m_deleteDialog and destroyed with it; each menu rebuild refills
    // its names.
    m_deleteDialog.reset(new FavoritesDeleteDlg(nullptr));

    // No parent yet: the layouts reparent it once they are set on their frame.
    m_chordRow = new ChordsTabBar(nullptr);
    m_chordRow->setMovable(true);
    m_chordRow->setUsesScrollButtons(true);
    connect(m_chordRow, &ChordsTabBar::tabClicked, this, &Transposer::slotTabClicked);
    // countChanged drives the enabling of the buttons and the save action.
    connect(m_chordRow, &ChordsTabBar::countChanged, this, &Transposer::slotChordsCountChanged);

    QPushButton* addButton = new QPushButton(QStringLiteral("+"));
    QPushButton* favoritesButton = new QPushButton(QStringLiteral("Favorites"));
    m_soundButton = new QPushButton(tr("Sound On"));
    m_transposeButton = new QPushButton(tr("Transpose"));
    m_removeButton = new QPushButton(QStringLiteral("-"));

    m_soundButton->setCheckable(true);
    // Must come after the button is created; it reads the stored state, which is on by default.
    reloadSoundState();

    connect(addButton, &QPushButton::clicked, this, &Transposer::slotAddChord);
    connect(m_removeButton, &QPushButton::clicked, this, &Transposer::slotRemoveChord);
    // clicked arrives after the checked state has toggled, so the slot reads the new state.
    connect(m_soundButton, &QPushButton::clicked, this, &Transposer::slotSoundClicked);

    for (QPushButton* button : { addButton, m_removeButton, m_transposeButton, favoritesButton, m_soundButton })
        button->setFlat(true);

    addButton->setObjectName(QStringLiteral("PushButtonAdd"));
    m_removeButton->setObjectName(QStringLiteral("PushButtonRemove"));
    for (QPushButton* button : { m_transposeButton, favoritesButton, m_soundButton }) {
        button->setObjectName(QStringLiteral("TransposerButton"));
        button->setFixedHeight(40);
    }
    addButton->setToolTip(tr("Add chord"));
    m_removeButton->setToolTip(tr("Remove selected chord"));
    addButton->setFixedSize(40, 40);
    m_removeButton->setFixedSize(40, 40);

    // Eleven steps up from the top, then eleven down.
    QMenu* transposeMenu = new QMenu(m_transposeButton);
    transposeMenu->setObjectName(QStringLiteral("TransposerMenu"));
    // transpose parses these entry texts back with Transposition::steps, so stepText and steps
    // must stay in agreement.
    for (int steps = Transposition::MaxSteps; steps >= 1; --steps)
        transposeMenu->addAction(Transposition::stepText(steps, true), this, &Transposer::slotTransposeD);
    for (int steps = 1; steps <= Transposition::MaxSteps; ++steps)
        transposeMenu->addAction(Transposition::stepText(steps, false), this, &Transposer::slotTransposeB);
    m_transposeButton->setMenu(transposeMenu);

    m_favoritesMenu = new QMenu(favoritesButton);
    m_favoritesMenu->setObjectName(QStringLiteral("FavoritesMenu"));
    // Runs before the count update below, which gives m_saveAction a value; it also needs
    // m_chordRow and the dialog to exist already.
    rebuildFavoritesMenu();
    favoritesButton->setMenu(m_favoritesMenu);

    QHBoxLayout* buttons = new QHBoxLayout;
    buttons->setSpacing(3);
    buttons->setContentsMargins(1, 1, 1, 1);
    buttons->addWidget(addButton);
    buttons->addSpacing(4);
    buttons->addWidget(m_removeButton);
    buttons->addSpacing(4);
    buttons->addWidget(m_soundButton);
    buttons->addStretch(1);
    buttons->addWidget(m_transposeButton);
    buttons->addStretch(1);
    buttons->addWidget(favoritesButton);

    QHBoxLayout* tabs = new QHBoxLayout;
    tabs->setSpacing(0);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->addWidget(m_chordRow);

    const bool small = QMWidgets::App::instance()->isSmallScreen();
    QFrame* inner = new QFrame(nullptr);
    inner->setObjectName(QStringLiteral("TransposerFrame"));
    QVBoxLayout* innerBox = new QVBoxLayout;
    // Small screens get 1-pixel spacing and margins instead of 3.
    const int innerSpace = small ? 1 : 3;
    innerBox->setSpacing(innerSpace);
    innerBox->setContentsMargins(innerSpace, innerSpace, innerSpace, innerSpace);
    innerBox->addLayout(buttons);
    innerBox->addLayout(tabs);
    inner->setLayout(innerBox);

    QHBoxLayout* box = new QHBoxLayout;
    if (small) {
        box->setSpacing(1);
        box->setContentsMargins(1, 1, 1, 1);
    }
    box->addWidget(inner);
    setLayout(box);

    // With no tabs yet, this disables transpose, remove, save and sound until a chord is added.
    slotChordsCountChanged(0);
}

// Defined here, where FavoritesDeleteDlg is a complete type, so the dialog's holder can delete it.
Transposer::~Transposer() = default;

void Transposer::setButtonsPanel(ChordsButtonsPanel* panel)
{
    // Not owned. Add, transpose and tab selection check it and do nothing while it is null.
    m_buttonsPanel = panel;
}

QStringList Transposer::chords() const
{
    QStringList texts;
    // The texts are returned as shown, including the newline between root and quality that
    // slotAddChord puts in.
    for (int i = 0; i < m_chordRow->count(); ++i)
        texts.append(m_chordRow->tabText(i));
    return texts;
}

void Transposer::setChords(const QStringList& chords)
{
    // The row is cleared first, so loading a favourite replaces the chords rather than appending
    // to them.
    slotNewFavorite();
    for (const QString& chord : chords)
        m_chordRow->addTab(chord);
}

int Transposer::currentIndex() const
{
    return m_chordRow->currentIndex();
}

void Transposer::setCurrentIndex(int index)
{
    m_chordRow->setCurrentIndex(index);
}

void Transposer::reloadSoundState()
{
    const bool on = QMWidgets::App::instance()->value(QLatin1String(kSoundOnKey), true).toBool();
    m_soundButton->setChecked(on);
    m_soundButton->setText(on ? tr("Sound On") : tr("Sound Off"));
}

void Transposer::transpose(QAction* action, bool up)
{
    if (!action)
        return;
    // A text that steps cannot parse gives a negative count, and nothing changes.
    const int steps = Transposition::steps(action->text(), up);
    if (steps < 0 || !m_buttonsPanel)
        return;
    for (int i = 0; i < m_chordRow->count(); ++i)
        m_chordRow->setTabText(i, Transposition::shiftChord(m_chordRow->tabText(i), steps, up));
}

void Transposer::loadFavorites()
{
    m_favorites = FavoritesStore::load();
}

bool Transposer::saveFavorites()
{
    // On failure the user is told and false is returned. Save and delete still rebuild the menu,
    // which reloads the stored map, so the unsaved change is dropped from memory too.
    if (FavoritesStore::save(m_favorites))
        return true;
    QMWidgets::MMessageBox::critical(this, tr("Error"),
                                     tr("The favorites could not be stored: the settings can not be written."),
                                     QMessageBox::Ok);
    return false;
}

void Transposer::rebuildFavoritesMenu()
{
    // Reloaded first, so the menu and the delete dialog list what is stored.
    loadFavorites();

    // The entries go later: this may run from one of them being triggered.
    const QList<QAction*> entries = m_favoritesMenu->actions();
    for (QAction* entry : entries) {
        m_favoritesMenu->removeAction(entry);
        // Only actions the menu owns are freed; removed actions owned elsewhere just leave the
        // menu.
        if (entry->parent() == m_favoritesMenu)
            entry->deleteLater();
    }

    m_favoritesMenu->addAction(menuIcon(":/new.png"), tr("&New"), this, &Transposer::slotNewFavorite);
    m_saveAction = m_favoritesMenu->addAction(menuIcon(":/save.png"), tr("&Save..."), this, &Transposer::slotSaveFavorite);
    // Saving needs at least one chord.
    m_saveAction->setEnabled(m_chordRow->count() > 0);
    m_favoritesMenu->addAction(menuIcon(":/delete.png"), tr("&Delete..."), this, &Transposer::slotDeleteFavorite);

    m_deleteDialog->clearNames();
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it)
        m_deleteDialog->addName(it.key());

    m_favoritesMenu->addSeparator();
    // Each entry's text is the favourite's name; slotLoadFavorite finds the chords by that text.
    for (auto it = m_favorites.cbegin(); it != m_favorites.cend(); ++it)
        m_favoritesMenu->addAction(it.key(), this, &Transposer::slotLoadFavorite);
}

ChordsTabBar* Transposer::chordRow() const
{
    return m_chordRow;
}

QPushButton* Transposer::soundButton() const
{
    return m_soundButton;
}

QPushButton* Transposer::transposeButton() const
{
    return m_transposeButton;
}

QPushButton* Transposer::removeButton() const
{
    return m_removeButton;
}

QAction* Transposer::saveAction() const
{
    return m_saveAction;
}

QMenu* Transposer::favoritesMenu() const
{
    return m_favoritesMenu;
}

FavoritesDeleteDlg* Transposer::deleteDialog() const
{
    // Ownership stays with m_deleteDialog.
    return m_deleteDialog.data();
}

void Transposer::slotSoundClicked()
{
    const bool on = m_soundButton->isChecked();
    m_soundButton->setText(on ? tr("Sound On") : tr("Sound Off"));
    QMWidgets::App::instance()->setValue(QLatin1String(kSoundOnKey), on);
}

void Transposer::slotTransposeD()
{
    // The sender is the triggered menu entry; this slot shifts up, and slotTransposeB shifts down.
    transpose(qobject_cast<QAction*>(sender()), true);
}

void Transposer::slotTransposeB()
{
    transpose(qobject_cast<QAction*>(sender()), false);
}

void Transposer::slotNewFavorite()
{
    // Removing the first tab until none remain empties the row whatever the count.
    while (m_chordRow->count() > 0)
        m_chordRow->removeTab(0);
}

void Transposer::slotSaveFavorite()
{
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("Save Favorite"), tr("Favorite's Name:"), QLineEdit::Normal,
                                               QString(), &ok);
    // Cancel leaves everything unchanged.
    if (!ok)
        return;
    if (name.isEmpty()) {
        QMWidgets::MMessageBox::warning(this, tr("Warning"), tr("Can not create the favorite without name"),
                                        QMessageBox::Ok);
        return;
    }
    // The store separates the name from the chords at the first ":".
    if (name.contains(QLatin1Char(':'))) {
        QMWidgets::MMessageBox::warning(this, tr("Warning"), tr("The favorite's name can not contain \":\""),
                                        QMessageBox::Ok);
        return;
    }
    // Favourites saved elsewhere since the menu was built are kept.
    loadFavorites();
    // A favourite with the same name is overwritten without asking.
    m_favorites.insert(name, chords());
    saveFavorites();
    rebuildFavoritesMenu();
}

void Transposer::slotLoadFavorite()
{
    const QAction* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // An entry whose name is not in the map loads nothing.
    const auto favorite = m_favorites.constFind(action->text());
    if (favorite != m_favorites.cend())
        setChords(favorite.value());
}

void Transposer::slotDeleteFavorite()
{
    if (!m_deleteDialog->exec())
        return;
    const QString name = m_deleteDialog->selectedName();
    if (name.isEmpty())
        return;
    // No is the default button, so Enter keeps the favourite.
    const int answer = QMWidgets::MMessageBox::warning(
        this, tr("Warning"), tr("Remove the favorite:\n \"") + name + tr("\"?"), QMessageBox::Yes | QMessageBox::No,
        QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    // Reloaded first, so favourites stored elsewhere since the last load survive the write.
    loadFavorites();
    m_favorites.remove(name);
    saveFavorites();
    rebuildFavoritesMenu();
}

void Transposer::slotTabClicked()
{
    // A release over an empty row has no chord to select.
    if (m_chordRow->currentIndex() < 0)
        return;
    QString name = m_chordRow->tabText(m_chordRow->currentIndex());
    // A tab holding root, newline and quality becomes the root followed by the quality on one
    // line.
    name.remove(QLatin1Char('\n'));
    // A hand-edited favourite may hold a tab that names no chord.
    if (!m_buttonsPanel || !isChordName(name))
        return;
    m_buttonsPanel->setChord(name);
    // play is emitted only while sound is on.
    if (m_soundButton->isChecked())
        emit play();
}

void Transposer::slotAddChord()
{
    if (!m_buttonsPanel)
        return;
    // A two-line tab text, root above quality, which slotTabClicked joins again.
    m_chordRow->addTab(m_buttonsPanel->rootText() + QLatin1Char('\n') + m_buttonsPanel->qualityText());
}

void Transposer::slotRemoveChord()
{
    if (m_chordRow->currentIndex() >= 0)
        m_chordRow->removeTab(m_chordRow->currentIndex());
}

void Transposer::slotChordsCountChanged(int count)
{
    const bool any = count != 0;
    m_transposeButton->setEnabled(any);
    m_removeButton->setEnabled(any);
    // m_saveAction is null until the favourites menu is first built.
    if (m_saveAction)
        m_saveAction->setEnabled(any);
    m_soundButton->setEnabled(any);
}

} // namespace REDerur
