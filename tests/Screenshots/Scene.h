#pragma once

#include <QList>
#include <QString>

#include <functional>

class QMenu;
class QWidget;

namespace ArpelioTest {

// What a scene hands back: the window to picture, and the menu or the dialog
// over it to picture in its place, if any. A scene without a window is not
// built yet and is skipped.
struct Shot
{
    QWidget* window = nullptr;
    QMenu* menu = nullptr;
    QWidget* dialog = nullptr;
};

struct Scene
{
    QString name;
    std::function<Shot()> build;
};

// A group of scenes defined in a file of its own, registered at static
// initialisation: SCREENSHOT_SCENES(tuners, tunerScenes);
struct SceneGroup
{
    using Builder = QList<Scene> (*)();

    SceneGroup(const char* name, Builder builder);

    const char* name;
    Builder scenes;
    SceneGroup* next;

    static SceneGroup* first();
};

// Switches the program to a language ("de", "ru", "en") before a scene builds
// its widgets, whose texts are set when they are made.
void useLanguage(const QString& language);

// The same scene in German and in Russian, named "lang_<language>_<name>".
QList<Scene> inLanguages(const QString& name, const std::function<Shot()>& build);

} // namespace ArpelioTest

#define SCREENSHOT_SCENES(name, function) static ArpelioTest::SceneGroup sceneGroup_##name(#name, function)
