// Renders the program's windows, dialogs and menus offscreen with the
// application style sheet, on a normal and on a small screen, into PNG files
// of the build tree (screenshots/), so that they can be looked at after every
// build. To picture a further window, add a scene to scenes().

#include "TestMain.h"
#include "ScreenSize.h"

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
#include "REDerur/ChordView.h"
#include "REDerur/ChordsButtonsPanel.h"
#include "REDerur/FavoritesDeleteDlg.h"
#include "REDerur/StyleSheet.h"
#include "REDerur/_tables/BalalaikaChordTable.h"
#include "REDerur/_tables/BanjoChordTable.h"
#include "REDerur/_tables/BassChordTable.h"
#include "REDerur/_tables/GuitarChordTable.h"
#include "REDerur/_tables/MandolinChordTable.h"
#include "REDerur/_tables/PianoChordTable.h"
#include "REDerur/_tables/UkuleleChordTable.h"

#include <QDir>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include <functional>

namespace {

// What a scene hands back: the window to picture, and the menu it opened, if any.
struct Shot
{
    QWidget* window = nullptr;
    QMenu* menu = nullptr;
};

struct Scene
{
    QString name;
    std::function<Shot()> build;
};

template <typename Table>
QVector<int> firstChord()
{
    return QVector<int>(Table::values[0], Table::values[0] + Table::valuesPerChord);
}

template <>
QVector<int> firstChord<REDerur::PianoChordTable>()
{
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
    view->setChord(0, fingering, QStringLiteral("A"));
    box->addWidget(view);
    page->resize(620, 300);
    return {page, nullptr};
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
    QMWidgets::PromoMenuBar* bar = shot.window->findChild<QMWidgets::PromoMenuBar*>();
    bar->addMoreAppsEntry();
    shot.menu = bar->moreMenu();
    return shot;
}

Shot appMenu(bool independent)
{
    ArpelioTest::setIndependent(independent);
    Shot shot = menuBar();
    shot.menu = new QMWidgets::AppMenu(shot.window);
    ArpelioTest::setIndependent(false);
    return shot;
}

Shot slideShow()
{
    QMWidgets::HelpDialog* dialog = new QMWidgets::HelpDialog;
    const QString resources = QMWidgets::App::instance()->resourcesDir();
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

QList<Scene> scenes()
{
    return {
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
    };
}

QString screenshotDir()
{
    return QStringLiteral(ARPELIO_SCREENSHOT_DIR);
}

} // namespace

class tst_Screenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QDir().mkpath(screenshotDir());
        // As at start-up: the share addresses decide which share and join buttons show.
        QMWidgets::App::instance()->setupMakerUrls();
    }

    void cleanup()
    {
        qApp->setStyleSheet(QString());
        QMWidgets::App::instance()->setDesktopSizeOverride(QSize());
    }

    void render_data()
    {
        QTest::addColumn<int>("scene");
        QTest::addColumn<bool>("small");
        const QList<Scene> all = scenes();
        for (int i = 0; i < all.size(); ++i) {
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
        ArpelioTest::WarningFilter::clear();
        REDerur::applyStyleSheet();

        const Shot shot = what.build();
        QScopedPointer<QWidget> window(shot.window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.data()));
        QImage picture = window->grab().toImage();
        if (shot.menu) {
            shot.menu->popup(window->mapToGlobal(QPoint(10, 10)));
            QVERIFY(QTest::qWaitForWindowExposed(shot.menu));
            picture = shot.menu->grab().toImage();
            shot.menu->hide();
        }
        QVERIFY(!picture.isNull());
        // A run at a scale factor of 2 writes its pictures beside the others.
        const QString scaled = qApp->devicePixelRatio() > 1.0 ? QStringLiteral("_x2") : QString();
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
