// The metronome page in its states: an ordinary beat, the accent, the muted
// and the closed-eyes faces, and the beats-per-bar menu.

#include "Scene.h"

#include "REDerur/Metronome/Metronome.h"
#include "REDerur/Metronome/MetronomeControls.h"
#include "REDerur/Metronome/MetronomeMainPage.h"

#include <QMenu>
#include <QPushButton>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// The page after `ticks` beats, with the given switches checked; the timer
// stands still, so the picture shows exactly that beat.
REDerur::MetronomeMainPage* page(int ticks, const QStringList& switchedOff = {})
{
    // Beats play no sound here.
    qputenv("QT_GSTREAMER_PLAYBIN_AUDIOSINK", "fakesink");
    auto* page = new REDerur::MetronomeMainPage;
    page->resize(736, 636);
    REDerur::Metronome* metronome = page->metronome();
    metronome->timer()->stop();
    metronome->useMediaPlayers();
    for (const QString& name : switchedOff)
        metronome->controls()->findChild<QPushButton*>(name)->setChecked(true);
    for (int i = 0; i < ticks; ++i)
        metronome->slotTick();
    return page;
}

QList<Scene> metronomeScenes()
{
    return {
        {QStringLiteral("metronome_page"), [] { return Shot{page(3), nullptr, nullptr}; }},
        {QStringLiteral("metronome_accent"), [] { return Shot{page(5), nullptr, nullptr}; }},
        {QStringLiteral("metronome_muted"), [] {
             return Shot{page(2, {QStringLiteral("AudiableTickButton")}), nullptr, nullptr};
         }},
        {QStringLiteral("metronome_closed"), [] {
             return Shot{page(2, {QStringLiteral("VisibleTickButton")}), nullptr, nullptr};
         }},
        {QStringLiteral("metronome_beats_menu"), [] {
             REDerur::MetronomeMainPage* p = page(2);
             return Shot{p, p->findChild<QPushButton*>(QStringLiteral("BeatCombo"))->menu(), nullptr};
         }},
    };
}

} // namespace

SCREENSHOT_SCENES(metronome, metronomeScenes);
