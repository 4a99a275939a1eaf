// The note finder's pages: each with a note clicked on its board and shown on
// the staff, and each that trains with a training run under way.

#include "Scene.h"

#include "REDerur/NoteFinder/BalalaikaNotesFinderMainPage.h"
#include "REDerur/NoteFinder/BanjoNotesFinderMainPage.h"
#include "REDerur/NoteFinder/BassNotesFinderMainPage.h"
#include "REDerur/NoteFinder/DecoratedNotesWidget.h"
#include "REDerur/NoteFinder/GuitarNotesFinderMainPage.h"
#include "REDerur/NoteFinder/MandolinNotesFinderMainPage.h"
#include "REDerur/NoteFinder/NotesFinderPanel.h"
#include "REDerur/NoteFinder/NotesTrainerWidget.h"
#include "REDerur/NoteFinder/NotesWidget.h"
#include "REDerur/NoteFinder/PianoNotesFinderMainPage.h"
#include "REDerur/NoteFinder/UkuleleNotesFinderMainPage.h"
#include "REDerur/NoteFinder/ViolinNotesFinderMainPage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using ArpelioTest::Scene;
using ArpelioTest::Shot;

namespace {

void pressAt(QWidget* widget, const QPoint& at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

// The page on screen, so that its staff knows its size, with a note clicked
// on the board at a point of the board's 800 x 194 frame.
template<class Page>
Shot finderPage(const QPoint& frameClick)
{
    Page* page = new Page;
    page->createShop();
    page->resize(900, 680);
    page->show();
    QTest::qWaitForWindowExposed(page);
    QWidget* board = page->panel()->board();
    pressAt(board, QPoint(frameClick.x() * board->width() / 800, frameClick.y() * board->height() / 194));
    // The staff names the note in its paint pass; then its label takes the
    // width of the new text.
    page->panel()->staff()->staff()->repaint();
    QCoreApplication::processEvents();
    return {page, nullptr, nullptr};
}

// A training run after a few answers: the board shows the note to name,
// the trainer its counts and clock.
template<class Page>
Shot trainingPage()
{
    Page* page = new Page;
    page->createShop();
    page->resize(900, 680);
    page->show();
    QTest::qWaitForWindowExposed(page);
    QWidget* board = page->panel()->board();
    board->findChild<QPushButton*>(QStringLiteral("DualButtonRight"))->click();
    REDerur::NotesTrainerWidget* trainer = page->panel()->staff()->trainer();
    trainer->findChild<QPushButton*>(QStringLiteral("RoundButton"))->click();
    const QList<QPushButton*> keys = trainer->findChildren<QPushButton*>(QStringLiteral("Key"));
    for (int i = 0; i < keys.size() && i < 5; ++i)
        keys.at(i)->click();
    QCoreApplication::processEvents();
    return {page, nullptr, nullptr};
}

QList<Scene> noteFinderScenes()
{
    using namespace REDerur;
    return {
        {QStringLiteral("notefinder_piano"), [] { return finderPage<PianoNotesFinderMainPage>(QPoint(418, 90)); }},
        {QStringLiteral("notefinder_ukulele"), [] { return finderPage<UkuleleNotesFinderMainPage>(QPoint(340, 89)); }},
        {QStringLiteral("notefinder_ukulele_training"), [] { return trainingPage<UkuleleNotesFinderMainPage>(); }},
        {QStringLiteral("notefinder_guitar"), [] { return finderPage<GuitarNotesFinderMainPage>(QPoint(405, 103)); }},
        {QStringLiteral("notefinder_guitar_training"), [] { return trainingPage<GuitarNotesFinderMainPage>(); }},
        {QStringLiteral("notefinder_violin"), [] { return finderPage<ViolinNotesFinderMainPage>(QPoint(365, 77)); }},
        {QStringLiteral("notefinder_violin_training"), [] { return trainingPage<ViolinNotesFinderMainPage>(); }},
        {QStringLiteral("notefinder_bass"), [] { return finderPage<BassNotesFinderMainPage>(QPoint(358, 77)); }},
        {QStringLiteral("notefinder_bass_training"), [] { return trainingPage<BassNotesFinderMainPage>(); }},
        {QStringLiteral("notefinder_balalaika"), [] { return finderPage<BalalaikaNotesFinderMainPage>(QPoint(373, 71)); }},
        {QStringLiteral("notefinder_balalaika_training"), [] { return trainingPage<BalalaikaNotesFinderMainPage>(); }},
        {QStringLiteral("notefinder_banjo"), [] { return finderPage<BanjoNotesFinderMainPage>(QPoint(488, 112)); }},
        {QStringLiteral("notefinder_banjo_training"), [] { return trainingPage<BanjoNotesFinderMainPage>(); }},
        {QStringLiteral("notefinder_mandolin"), [] { return finderPage<MandolinNotesFinderMainPage>(QPoint(354, 97)); }},
        {QStringLiteral("notefinder_mandolin_training"), [] { return trainingPage<MandolinNotesFinderMainPage>(); }},
    };
}

} // namespace

SCREENSHOT_SCENES(noteFinder, noteFinderScenes);
