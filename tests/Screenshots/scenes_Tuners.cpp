// The tuners' window: the explorer beside each instrument page, and its menus.

#include "Scene.h"

#include "REDerur/Tuners/BassGuitarTuner.h"
#include "REDerur/Tuners/ModesPanel.h"
#include "REDerur/Tuners/TuneButton.h"
#include "REDerur/Tuners/TunersMainPage.h"

#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>

namespace {

using ArpelioTest::Scene;
using ArpelioTest::Shot;

// The window on the page of one explorer button, clicked as the user does.
REDerur::TunersMainPage* tunersOn(const QString& button)
{
    // The window is built with false here; the tuners_no_explorer scene builds it with true. The
    // named button must exist among the window's children, since the result of findChild is
    // clicked directly.
    auto* window = new REDerur::TunersMainPage(nullptr, false);
    window->findChild<QPushButton*>(button)->click();
    return window;
}

REDerur::TunerBasePage* currentPage(REDerur::TunersMainPage* window)
{
    // Takes the first QStackedWidget found in the window as the page stack and casts its current
    // widget statically, so that widget has to be a TunerBasePage.
    return static_cast<REDerur::TunerBasePage*>(window->findChild<QStackedWidget*>()->currentWidget());
}

// A header button's menu on the page on show.
Shot headerMenu(const QString& text)
{
    auto* window = tunersOn(QStringLiteral("ViolinButton"));
    // The first button whose text equals the given text or starts with it is used, so a label that
    // begins with A4: and goes on with more text still matches; if none matches, the window is
    // shown without a menu.
    for (QPushButton* button : currentPage(window)->modesPanel()->findChildren<QPushButton*>())
        if (button->text() == text || button->text().startsWith(text))
            return {window, button->menu(), nullptr};
    return {window, nullptr, nullptr};
}

// Five strings in repeat mode, the low B checked.
Shot bassFiveStrings()
{
    auto* window = tunersOn(QStringLiteral("BassGuitarButton"));
    auto* page = static_cast<REDerur::BassGuitarTuner*>(currentPage(window));
    // Order matters: five strings first, then repeat mode on the window, then a click on the first
    // string's button, so the click lands in the five-string layout.
    page->slot5Strings();
    window->slotSetRepeatMode(true);
    page->button(0)->click();
    return {window, nullptr, nullptr};
}

QList<Scene> tunerScenes()
{
    QList<Scene> all;
    // Eleven instruments, each giving one scene; for BassGuitar the button is BassGuitarButton and
    // the scene tuners_bassguitar.
    for (const char* name : {"Guitar", "BassGuitar", "Ukulele", "Banjo", "Violin", "Viola", "Cello", "DoubleBass",
                             "Mandolin", "Balalaika", "Dombra"}) {
        const QString button = QLatin1String(name) + QStringLiteral("Button");
        // The button name is captured by value, so each lambda keeps its own copy after the loop's
        // variable is gone.
        all.append({QStringLiteral("tuners_") + QString::fromLatin1(name).toLower(), [button] { return Shot{tunersOn(button), nullptr, nullptr}; }});
    }
    all.append({QStringLiteral("tuners_bassguitar_five_strings_repeat"), bassFiveStrings});
    all.append({QStringLiteral("tuners_no_explorer"), [] { return Shot{new REDerur::TunersMainPage(nullptr, true), nullptr, nullptr}; }});
    all.append({QStringLiteral("tuners_pitch_menu"), [] { return headerMenu(QStringLiteral("A4:")); }});
    all.append({QStringLiteral("tuners_app_menu"), [] { return headerMenu(QStringLiteral("App")); }});
    all.append({QStringLiteral("tuners_more_menu"), [] { return headerMenu(QStringLiteral("More")); }});
    return all;
}

} // namespace

SCREENSHOT_SCENES(tuners, tunerScenes);
