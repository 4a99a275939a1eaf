// The note finder's boards, each with the marker of a clicked note.

#include "Scene.h"

#include "REDerur/NoteFinder/BalalaikaBoard.h"
#include "REDerur/NoteFinder/BanjoBoard.h"
#include "REDerur/NoteFinder/BassBoard.h"
#include "REDerur/NoteFinder/GuitarBoard.h"
#include "REDerur/NoteFinder/MandolinBoard.h"
#include "REDerur/NoteFinder/PianoBoard.h"
#include "REDerur/NoteFinder/UkuleleBoard.h"
#include "REDerur/NoteFinder/ViolinBoard.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

using ArpelioTest::Scene;
using ArpelioTest::Shot;

namespace {

// The board at the frame's size on a page, clicked at a point of the frame.
Shot boardPage(QWidget* board, const QPoint& click, bool training = false)
{
    // The page is named MainPage and holds the board in a vertical layout, which takes ownership
    // of it. The page goes back as the Shot's first field, and the other two fields stay null.
    QFrame* page = new QFrame;
    page->setObjectName(QStringLiteral("MainPage"));
    QVBoxLayout* box = new QVBoxLayout(page);
    box->addWidget(board);
    // The size is fixed before the press, so the click point is read against this 800 x 194 frame,
    // the one the scene list measures its points in.
    board->setFixedSize(800, 194);
    // Only a press is sent, with no release. It goes straight to the board through sendEvent, and
    // the page is never shown.
    QMouseEvent press(QEvent::MouseButtonPress, click, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &press);
    if (training) {
        // The drawn note, shown as the trainer shows it: clicks are ignored.
        REDerur::GuitarBoard* guitar = static_cast<REDerur::GuitarBoard*>(board);
        guitar->slotSetInTraining(true);
        guitar->checkTrainingButton();
        guitar->slotSetNote(QStringLiteral("C4"), 0);
    }
    // The page is 20 px wider and 20 px taller than the fixed board.
    page->resize(820, 214);
    return {page, nullptr, nullptr};
}

QList<Scene> noteBoardScenes()
{
    // GuitarBoard appears twice with the same click: once plain, and once with the trainer's note
    // set on it.
    return {
        {QStringLiteral("board_ukulele"), [] { return boardPage(new REDerur::UkuleleBoard, QPoint(340, 89)); }},
        {QStringLiteral("board_violin"), [] { return boardPage(new REDerur::ViolinBoard, QPoint(365, 77)); }},
        {QStringLiteral("board_bass"), [] { return boardPage(new REDerur::BassBoard, QPoint(358, 77)); }},
        {QStringLiteral("board_balalaika"), [] { return boardPage(new REDerur::BalalaikaBoard, QPoint(373, 71)); }},
        {QStringLiteral("board_banjo"), [] { return boardPage(new REDerur::BanjoBoard, QPoint(488, 112)); }},
        {QStringLiteral("board_mandolin"), [] { return boardPage(new REDerur::MandolinBoard, QPoint(354, 97)); }},
        {QStringLiteral("board_guitar"), [] { return boardPage(new REDerur::GuitarBoard, QPoint(405, 103)); }},
        {QStringLiteral("board_guitar_training"), [] { return boardPage(new REDerur::GuitarBoard, QPoint(405, 103), true); }},
        {QStringLiteral("board_piano"), [] { return boardPage(new REDerur::PianoBoard, QPoint(418, 90)); }},
    };
}

} // namespace

SCREENSHOT_SCENES(noteBoards, noteBoardScenes);
