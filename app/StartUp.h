#pragma once

#include <QString>
#include <QStringList>

namespace QMWidgets {
class App;
}

// The program's start-up once the application object exists, in a fixed order,
// and its event loop.
namespace StartUp {

// The language of the introduction slides: "en", "de" or "ru" as given, "en" for any other.
QString slideLanguage(const QString& language);

// "ArpelioSlide0_<lang>.jpg" to "ArpelioSlide7_<lang>.jpg" in the resources directory, in that order.
QStringList helpSlides(const QString& resourcesDir, const QString& language);

// Names the application, chooses the language, builds and shows the main
// window, schedules the reminders and runs the event loop; returns its result
// after the window is gone.
int run(QMWidgets::App& app);

} // namespace StartUp
