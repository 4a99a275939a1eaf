// The notes trainer in a run with answers counted, and its report.

#include "Scene.h"

#include "REDerur/NoteFinder/NotesLernReportDialog.h"
#include "REDerur/NoteFinder/NotesLernStatistic.h"
#include "REDerur/NoteFinder/NotesTrainerWidget.h"

#include <QPushButton>

#include <memory>

using ArpelioTest::Scene;
using ArpelioTest::Shot;

namespace {

// A run of 1 h 2 min 3 s with five answers, two of them wrong, on notes that
// come round in turn.
REDerur::NotesTrainerWidget* runningTrainer()
{
    auto* trainer = new REDerur::NotesTrainerWidget;
    trainer->setObjectName(QStringLiteral("MainPage"));
    trainer->setElapsedSource([] { return qint64(3723000); });
    const QStringList notes{"C4", "E4", "G4", "A4", "B4", "C4"};
    auto next = std::make_shared<int>(0);
    QObject::connect(trainer, &REDerur::NotesTrainerWidget::needNextNote, trainer, [trainer, notes, next] {
        trainer->setNote(notes.at(*next % notes.size()), 0);
        ++*next;
    });
    trainer->findChild<QPushButton*>(QStringLiteral("RoundButton"))->click();
    trainer->slotCClicked();
    trainer->slotEClicked();
    trainer->slotFClicked();
    trainer->slotAClicked();
    trainer->slotCDClicked();
    trainer->slotTimeOut();
    trainer->resize(420, 360);
    return trainer;
}

Shot report(bool empty)
{
    REDerur::NotesTrainerWidget* trainer = runningTrainer();
    auto* panel = trainer->findChild<REDerur::NotesLernStatistic*>();
    const auto results = empty ? QMap<QString, QPair<int, int>>() : panel->results();
    // A child of the panel, as the panel opens it: the panel's rules style its labels.
    return {trainer, nullptr, new REDerur::NotesLernReportDialog(results, panel)};
}

QList<Scene> notesTrainerScenes()
{
    return {
        {QStringLiteral("notes_trainer"), [] { return Shot{runningTrainer(), nullptr, nullptr}; }},
        {QStringLiteral("notes_trainer_report"), [] { return report(false); }},
        {QStringLiteral("notes_trainer_report_empty"), [] { return report(true); }},
    };
}

} // namespace

SCREENSHOT_SCENES(notesTrainer, notesTrainerScenes);
