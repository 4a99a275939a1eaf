// Renders the program's windows, dialogs and menus offscreen with the
// application style sheet, on a normal and on a small screen, into PNG files
// of the build tree (screenshots/), so that they can be looked at after every
// build. To picture a further window, add a scene to scenes(), or register a
// group of scenes from a file of its own with SCREENSHOT_SCENES (Scene.h).

#include "Scene.h"
#include "TestMain.h"
#include "ScreenSize.h"

#include "ItemsPanel.h"
#include "MainPage.h"
#include "QMWidgets/AboutDialog.h"
#include "QMWidgets/AppMenu.h"
#include "QMWidgets/HelpDialog.h"
#include "QMWidgets/JoinDialog.h"
#include "QMWidgets/JoinReminderDialog.h"
#include "QMWidgets/MMessageBox.h"
#include "QMWidgets/PromoMenuBar.h"
#include "QMWidgets/RateReminderDialog.h"
#include "QMWidgets/TellDialog.h"
#include "QMWidgets/TellReminderDialog.h"
#include "QMWidgets/TranslationsManager.h"
#include "REDerur/ChordView.h"
#include "REDerur/ChordsMainPage.h"
#include "REDerur/ChordsButtonsPanel.h"
#include "REDerur/FavoritesDeleteDlg.h"
#include "REDerur/StyleSheet.h"
#include "REDerur/Transposer.h"
#include "REDerur/_tables/BalalaikaChordTable.h"
#include "REDerur/_tables/BanjoChordTable.h"
#include "REDerur/_tables/BassChordTable.h"
#include "REDerur/_tables/GuitarChordTable.h"
#include "REDerur/_tables/MandolinChordTable.h"
#include "REDerur/_tables/PianoChordTable.h"
#include "REDerur/_tables/UkuleleChordTable.h"

#include <QDir>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Head of a singly linked list of scene groups. Set to nullptr by constant initialisation, so it
// is already valid when group constructors in other files run during dynamic static
// initialisation.
ArpelioTest::SceneGroup* s_firstGroup = nullptr;
}

// Each new group links itself in front of the current head, so the list runs in reverse order of
// construction, an order that differs between files.
ArpelioTest::SceneGroup::SceneGroup(const char* groupName, Builder builder)
    : name(groupName)
    , scenes(builder)
    , next(s_firstGroup)
{
    s_firstGroup = this;
}

// Returns the head of the list, or nullptr if no group was constructed.
ArpelioTest::SceneGroup* ArpelioTest::SceneGroup::first()
{
    return s_firstGroup;
}

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// Seven chooser items; each gives a scene named main_ plus the name without its four-letter Item
// suffix, in lower case: BanjoItem becomes main_banjo.
const QStringList instrumentItems = {QStringLiteral("BanjoItem"), QStringLiteral("BalalaikaItem"),
    QStringLiteral("PianoItem"), QStringLiteral("UkuleleItem"), QStringLiteral("GuitarItem"), QStringLiteral("BassItem"),
    QStringLiteral("MandolinItem")};

// The program's window on the page of a chooser item, at its first size.
Shot mainWindow(const QString& item)
{
    MainPage* window = new MainPage;
    // An item with no page gives an empty Shot after the window is deleted, which render reports
    // as skipped.
    if (!window->page(item)) {
        delete window;
        return {};
    }
    window->slotItemChanged(item);
    window->setWindowTitle(QCoreApplication::applicationName());
    return {window, nullptr, nullptr};
}

// The chooser over the window, the mouse resting on one item.
Shot chooser(const QString& hovered)
{
    MainPage* window = new MainPage;
    ItemsPanel* panel = window->itemsPanel();
    if (!hovered.isEmpty()) {
        QPushButton* item = panel->findChild<QPushButton*>(hovered);
        item->ensurePolished(); // the style sheet's hover look asks for hover events
        item->setAttribute(Qt::WA_UnderMouse, true);
        // A synthetic mouse move with no buttons at the item's centre, sent directly to the item.
        QMouseEvent move(QEvent::MouseMove, QRectF(item->rect()).center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(item, &move);
    }
    // The panel goes in the third member, so render shows and grabs the panel after the window
    // instead of the window.
    return {window, nullptr, panel};
}

// The More menu of the window's first page: "More Apps" and the shop.
Shot pageMoreMenu()
{
    MainPage* window = new MainPage;
    // qobject_cast gives nullptr if the first page is not a ChordsMainPage, and the result is used
    // without a check.
    auto* page = qobject_cast<REDerur::ChordsMainPage*>(window->pageStack()->currentWidget());
    return {window, page->findChild<QMWidgets::PromoMenuBar*>()->moreMenu(), nullptr};
}

template <typename Table>
QVector<int> firstChord()
{
    // Copies the first valuesPerChord entries of row 0 of the table's values array.
    return QVector<int>(Table::values[0], Table::values[0] + Table::valuesPerChord);
}

template <>
QVector<int> firstChord<REDerur::PianoChordTable>()
{
    // The piano table is read through value(0, k) rather than through a values array.
    QVector<int> keys;
    for (int k = 0; k < REDerur::PianoChordTable::valuesPerChord; ++k)
        keys << REDerur::PianoChordTable::value(0, k);
    return keys;
}

// A chord view of the instrument on the chord pages' ground.
Shot chordView(const QString& id, const QVector<int>& fingering)
{
    QFrame* page = new QFrame;
    page->setObjectName(QStringLiteral("MainPage"));
    QVBoxLayout* box = new QVBoxLayout(page);
    REDerur::ChordView* view = new REDerur::ChordView;
    view->setInstrument(id);
    // Chord index 0 with the given values and the name A.
    view->setChord(0, fingering, QStringLiteral("A"));
    box->addWidget(view);
    page->resize(620, 300);
    return {page, nullptr, nullptr};
}

Shot menuBar()
{
    QFrame* page = new QFrame;
    page->setObjectName(QStringLiteral("MainPage"));
    QVBoxLayout* box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    QMWidgets::PromoMenuBar* bar = new QMWidgets::PromoMenuBar;
    box->addWidget(bar);
    box->addStretch(1);
    page->resize(620, 80);
    return {page, nullptr};
}

Shot moreMenu()
{
    Shot shot = menuBar();
    // The bar is found again in the frame that menuBar built; its More Apps entry is added before
    // its menu is taken.
    QMWidgets::PromoMenuBar* bar = shot.window->findChild<QMWidgets::PromoMenuBar*>();
    bar->addMoreAppsEntry();
    shot.menu = bar->moreMenu();
    return shot;
}

Shot appMenu(bool independent)
{
    // The edition flag covers building the bar and the menu and is lowered before returning.
    ArpelioTest::setIndependent(independent);
    Shot shot = menuBar();
    // The menu is parented to the frame, so it is deleted together with the window.
    shot.menu = new QMWidgets::AppMenu(shot.window);
    ArpelioTest::setIndependent(false);
    return shot;
}

Shot slideShow()
{
    // As on the first start, with both buttons; cleanup() sets the setting back.
    QMWidgets::App::instance()->setValue(QStringLiteral("NeverShowItAgain"), false);
    QMWidgets::HelpDialog* dialog = new QMWidgets::HelpDialog;
    const QString resources = QMWidgets::App::instance()->resourcesDir();
    // Eight slides, ArpelioSlide0_en.jpg through ArpelioSlide7_en.jpg; the name is appended to
    // resourcesDir with no separator added.
    for (int k = 0; k < 8; ++k)
        dialog->addSlide(resources + QStringLiteral("ArpelioSlide%1_en.jpg").arg(k));
    return {dialog, nullptr};
}

Shot favoritesDelete()
{
    REDerur::FavoritesDeleteDlg* dialog = new REDerur::FavoritesDeleteDlg;
    dialog->addName(QStringLiteral("Blues in A"));
    dialog->addName(QStringLiteral("Campfire"));
    return {dialog, nullptr};
}

// The window with the example favourite in the transposer's row, the third
// tab current, and optionally one of the transposer's menus open.
Shot transposerRow(bool favoritesMenu, bool transposeMenu)
{
    MainPage* window = new MainPage;
    auto* transposer = window->pageStack()->currentWidget()->findChild<REDerur::Transposer*>();
    // The last entry of the favourites menu is triggered to load the example favourite before the
    // third tab is made current.
    transposer->favoritesMenu()->actions().last()->trigger();
    transposer->setCurrentIndex(2);
    // If both flags are set, the favourites menu wins.
    QMenu* menu = favoritesMenu ? transposer->favoritesMenu() : transposeMenu ? transposer->transposeButton()->menu() : nullptr;
    return {window, menu, nullptr};
}

// A row longer than the window, with the tab bar's scroll arrows.
Shot longTransposerRow()
{
    MainPage* window = new MainPage;
    auto* transposer = window->pageStack()->currentWidget()->findChild<REDerur::Transposer*>();
    QStringList chords;
    // Seven roots times two chords make fourteen tabs, each root and suffix split by a newline;
    // index 5 is C with 7 (A m7, A 7, B b m7, B b 7, C m7, C 7).
    for (const char* root : {"A", "B b", "C", "D", "E b", "F", "G"}) {
        chords << QString::fromLatin1(root) + QStringLiteral("\nm7");
        chords << QString::fromLatin1(root) + QStringLiteral("\n7");
    }
    transposer->setChords(chords);
    transposer->setCurrentIndex(5);
    return {window, nullptr, nullptr};
}

// The scenes of the other files, in the order of their group names, so the
// list does not depend on the order of static initialisation.
QList<Scene> registeredScenes()
{
    // The groups are collected from the list and sorted by name with qstrcmp, so settings,
    // toolkit, tuners and viewers come in that order.
    QList<ArpelioTest::SceneGroup*> groups;
    for (ArpelioTest::SceneGroup* group = ArpelioTest::SceneGroup::first(); group; group = group->next)
        groups << group;
    std::sort(groups.begin(), groups.end(),
        [](const ArpelioTest::SceneGroup* a, const ArpelioTest::SceneGroup* b) { return qstrcmp(a->name, b->name) < 0; });
    QList<Scene> all;
    for (const ArpelioTest::SceneGroup* group : groups)
        all += group->scenes();
    return all;
}

QList<Scene> scenes()
{
    QList<Scene> all;
    for (const QString& item : instrumentItems)
        all.append({QStringLiteral("main_") + item.chopped(4).toLower(), [item] { return mainWindow(item); }});
    all.append({QStringLiteral("chooser"), [] { return chooser(QString()); }});
    all.append({QStringLiteral("chooser_hover"), [] { return chooser(QStringLiteral("GuitarItem")); }});
    all.append({QStringLiteral("page_more_menu"), pageMoreMenu});
    all.append({QStringLiteral("transposer_row"), [] { return transposerRow(false, false); }});
    all.append({QStringLiteral("favorites_menu"), [] { return transposerRow(true, false); }});
    all.append({QStringLiteral("transposer_long_row"), longTransposerRow});
    all.append({QStringLiteral("transpose_menu"), [] { return transposerRow(false, true); }});
    // The index of a scene is its place in this list; render rebuilds the list and looks it up by
    // index, so the order must come out the same on every call.
    return all + QList<Scene>{
        {QStringLiteral("chordview_banjo"), [] { return chordView(QStringLiteral("banjo"), firstChord<REDerur::BanjoChordTable>()); }},
        {QStringLiteral("chordview_balalaika"),
            [] { return chordView(QStringLiteral("balalaika"), firstChord<REDerur::BalalaikaChordTable>()); }},
        {QStringLiteral("chordview_piano"), [] { return chordView(QStringLiteral("piano"), firstChord<REDerur::PianoChordTable>()); }},
        {QStringLiteral("chordview_ukulele"),
            [] { return chordView(QStringLiteral("ukulele"), firstChord<REDerur::UkuleleChordTable>()); }},
        {QStringLiteral("chordview_guitar"), [] { return chordView(QStringLiteral("guitar"), firstChord<REDerur::GuitarChordTable>()); }},
        {QStringLiteral("chordview_bass"), [] { return chordView(QStringLiteral("bass"), firstChord<REDerur::BassChordTable>()); }},
        {QStringLiteral("chordview_mandolin"),
            [] { return chordView(QStringLiteral("mandolin"), firstChord<REDerur::MandolinChordTable>()); }},
        {QStringLiteral("buttons_panel"), [] { return Shot{new REDerur::ChordsButtonsPanel, nullptr}; }},
        {QStringLiteral("menu_bar"), menuBar},
        {QStringLiteral("more_menu"), moreMenu},
        {QStringLiteral("app_menu_store"), [] { return appMenu(false); }},
        {QStringLiteral("app_menu_independent"), [] { return appMenu(true); }},
        {QStringLiteral("rate_reminder"), [] { return Shot{new QMWidgets::RateReminderDialog, nullptr}; }},
        {QStringLiteral("share_reminder"), [] { return Shot{new QMWidgets::TellReminderDialog, nullptr}; }},
        {QStringLiteral("join_reminder"), [] { return Shot{new QMWidgets::JoinReminderDialog, nullptr}; }},
        {QStringLiteral("share_dialog"), [] { return Shot{new QMWidgets::TellDialog, nullptr}; }},
        {QStringLiteral("join_dialog"), [] { return Shot{new QMWidgets::JoinDialog, nullptr}; }},
        {QStringLiteral("about"), [] { return Shot{new QMWidgets::AboutDialog, nullptr}; }},
        {QStringLiteral("message_box"),
            [] {
                return Shot{new QMWidgets::MMessageBox(4, QStringLiteral("ArpelioLite"),
                                QStringLiteral("Do you want to delete the favorite?"), QMessageBox::Yes | QMessageBox::No),
                    nullptr};
            }},
        {QStringLiteral("favorites_delete"), favoritesDelete},
        {QStringLiteral("slide_show"), slideShow},
    } + registeredScenes();
}

QString screenshotDir()
{
    // The directory comes from a macro given to the compiler as a string literal.
    return QStringLiteral(ARPELIO_SCREENSHOT_DIR);
}

} // namespace

class tst_Screenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // mkpath makes any missing parent directories and succeeds if the directory already
        // exists.
        QDir().mkpath(screenshotDir());
        // As at start-up: the share addresses decide which share and join buttons show.
        QMWidgets::App::instance()->setupMakerUrls();
        // No slide show opens over the windows on its own.
        QMWidgets::App::instance()->setValue(QStringLiteral("NeverShowItAgain"), true);
    }

    void cleanup()
    {
        // Runs after every data row: clears the style sheet, the desktop size override and the
        // language, and hides the slide show again, so one scene cannot change how the next one
        // looks.
        qApp->setStyleSheet(QString());
        QMWidgets::App::instance()->setDesktopSizeOverride(QSize());
        QMWidgets::TranslationsManager::instance()->setLanguage(QStringLiteral("en"));
        QMWidgets::App::instance()->setValue(QStringLiteral("NeverShowItAgain"), true);
    }

    void render_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("small");
        const QList<Scene> all = scenes();
        for (int i = 0; i < all.size(); ++i) {
            // Two rows for each scene, a normal and a small screen; the data tag later becomes the
            // file name, e.g. chooser and chooser_small.
            QTest::newRow(qPrintable(all[i].name)) << i << false;
            QTest::newRow(qPrintable(all[i].name + QStringLiteral("_small"))) << i << true;
        }
    }

    void render()
    {
        QFETCH(int, scene);
        QFETCH(bool, small);
        const Scene what = scenes().at(scene);
        ArpelioTest::ScreenSize screen(small);
        // Warnings are cleared before the sheet is applied and the scene is built, so the check at
        // the end sees only this scene's warnings.
        ArpelioTest::WarningFilter::clear();
        REDerur::applyStyleSheet();

        const Shot shot = what.build();
        // A null window, as from an unknown chooser item, skips the row rather than failing it.
        if (!shot.window)
            QSKIP("not built yet");
        // Owns the window from here on, so it is deleted when render returns, including an early
        // return from a failed QVERIFY.
        QScopedPointer<QWidget> window(shot.window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        // The picture is replaced by the dialog's and then by the menu's, so the last of window,
        // dialog and menu present is what gets saved.
        QImage picture = window->grab().toImage();
        if (shot.dialog) {
            shot.dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(shot.dialog));
            picture = shot.dialog->grab().toImage();
            shot.dialog->hide();
        }
        if (shot.menu) {
            // The menu pops up at the global position of point (10, 10) in the window.
            shot.menu->popup(window->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(shot.menu));
            picture = shot.menu->grab().toImage();
            shot.menu->hide();
        }
        QVERIFY(!picture.isNull());
        // A run at a scale factor of 2 writes its pictures beside the others.
        const QString scaled = qApp->devicePixelRatio() > 1.0 ? QStringLiteral("_x2") : QString();
        // For example chooser_small_x2.png at a device pixel ratio above 1, such as 1.5 or 2.
        const QString file = screenshotDir() + QLatin1Char('/') + QTest::currentDataTag() + scaled + QStringLiteral(".png");
        QVERIFY2(picture.save(file), qPrintable(file));

        // The sheet styles every widget of the scene without complaint.
        for (const QString& warning : ArpelioTest::WarningFilter::warnings())
            QVERIFY2(!warning.contains(QLatin1String("stylesheet"), Qt::CaseInsensitive)
                    && !warning.contains(QLatin1String("pixmap"), Qt::CaseInsensitive),
                qPrintable(warning));
    }
};

ARPELIO_TEST_MAIN(tst_Screenshots)
#include "tst_Screenshots.moc"
