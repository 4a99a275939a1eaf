/*
 * Tests the metronome's control panel and its row of beat lamps on their own, without the
 * metronome. The helpers reach child widgets by object name or by type. startAt sets a tempo and
 * selects its range while the tree's signals are blocked, so selecting the range does not reset
 * the tempo to the range's lower bound. Spies created after it record only what the action under
 * test emits, and emitted reads the first argument of each call as an int.
 */
#include "TestMain.h"

#include "REDerur/Metronome/MetronomeBeats.h"
#include "REDerur/Metronome/MetronomeControls.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

using REDerur::MetronomeBeats;
using REDerur::MetronomeControls;

namespace {

QString currentRange(const MetronomeControls& controls)
{
    const auto* list = controls.findChild<QTreeWidget*>();
    // Returns an empty string when the panel has no tree or no item is current.
    return list && list->currentItem() ? list->currentItem()->text(0) : QString();
}

QString tempoText(const MetronomeControls& controls)
{
    return controls.findChild<QLabel*>(QStringLiteral("TempoLabel"))->text();
}

QPushButton* button(const MetronomeControls& controls, const char* name)
{
    return controls.findChild<QPushButton*>(QLatin1String(name));
}

void chooseBeats(const MetronomeControls& controls, const QString& text)
{
    // Every action whose text matches is triggered; the menu texts are distinct, so at most one
    // fires.
    for (QAction* action : button(controls, "BeatCombo")->menu()->actions()) {
        if (action->text() == text)
            action->trigger();
    }
}

// The tempo and its range as if reached by the buttons, then quiet.
void startAt(MetronomeControls& controls, int bpm)
{
    controls.setTempo(bpm);
    auto* list = controls.findChild<QTreeWidget*>();
    list->blockSignals(true);
    controls.selectRangeItem(bpm);
    list->blockSignals(false);
}

QList<int> emitted(const QSignalSpy& spy)
{
    QList<int> values;
    for (const QList<QVariant>& call : spy)
        values << call.at(0).toInt();
    return values;
}

} // namespace

class tst_MetronomeControls : public QObject
{
    Q_OBJECT

private slots:
    void startsAtLargoInFourFour()
    {
        MetronomeControls controls;
        QCOMPARE(controls.objectName(), QStringLiteral("MetronomeControls"));
        QCOMPARE(tempoText(controls), QStringLiteral("38"));
        QCOMPARE(controls.tempo(), 38);
        QCOMPARE(currentRange(controls), QStringLiteral("Largo"));
        QCOMPARE(button(controls, "BeatCombo")->text(), QStringLiteral("4"));
        QCOMPARE(controls.beatsCount(), 4);
        QVERIFY(!button(controls, "VisibleTickButton")->isChecked());
        QVERIFY(!button(controls, "AudiableTickButton")->isChecked());
        QCOMPARE(button(controls, "VisibleTickButton")->toolTip(), QStringLiteral("Visible Tick"));
        QCOMPARE(button(controls, "AudiableTickButton")->toolTip(), QStringLiteral("Audiable Tick"));

        QStringList menu;
        for (QAction* action : button(controls, "BeatCombo")->menu()->actions())
            menu << action->text();
        // There is no entry for 1: 0 stands for no accent, and the counts run from 2 to 12.
        QCOMPARE(menu, QString("0 2 3 4 5 6 7 8 9 10 11 12").split(QLatin1Char(' ')));

        const auto* list = controls.findChild<QTreeWidget*>();
        QStringList ranges;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            ranges << list->topLevelItem(i)->text(0) + QLatin1Char(' ') + list->topLevelItem(i)->text(1);
        QCOMPARE(ranges, QStringList({"Largo 38-56", "Adagio 57-70", "Andante 71-96", "Moderato 97-108",
                                      "Allegro 109-168", "Presto 169-208"}));
    }

    void tempoButtons_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QByteArray>("press");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QList<int>>("intervals");

        // Stepping up from 56 crosses into Adagio and reports 57 twice. Stepping down from 57 into
        // Largo reports once and keeps 56 rather than Largo's lower bound of 38. At the ends, 38
        // and 208, the tempo does not move, but the button still reports it once.
        QTest::newRow("up into the next range") << 56 << QByteArray("TempoIncButton") << 57 << "Adagio" << QList<int>{57, 57};
        QTest::newRow("down into the lower range") << 57 << QByteArray("TempoDecButton") << 56 << "Largo" << QList<int>{56};
        QTest::newRow("up within a range") << 99 << QByteArray("TempoIncButton") << 100 << "Moderato" << QList<int>{100};
        QTest::newRow("up at 208") << 208 << QByteArray("TempoIncButton") << 208 << "Presto" << QList<int>{208};
        QTest::newRow("down at 38") << 38 << QByteArray("TempoDecButton") << 38 << "Largo" << QList<int>{38};
    }

    void tempoButtons()
    {
        QFETCH(int, from);
        QFETCH(QByteArray, press);
        QFETCH(int, tempo);
        QFETCH(QString, range);
        QFETCH(QList<int>, intervals);

        MetronomeControls controls;
        startAt(controls, from);
        // The values this spy records equal the new tempo in beats per minute.
        QSignalSpy spy(&controls, &MetronomeControls::intervalChanged);
        QTest::mouseClick(button(controls, press.constData()), Qt::LeftButton);
        QCOMPARE(controls.tempo(), tempo);
        QCOMPARE(currentRange(controls), range);
        QCOMPARE(emitted(spy), intervals);
    }

    void choosingARangeSetsItsLowerBound()
    {
        MetronomeControls controls;
        auto* list = controls.findChild<QTreeWidget*>();
        QSignalSpy spy(&controls, &MetronomeControls::intervalChanged);
        // Row 3 is Moderato, so choosing it sets the tempo to its lower bound, 97, and reports it
        // once.
        list->setCurrentItem(list->topLevelItem(3));
        QCOMPARE(controls.tempo(), 97);
        QCOMPARE(emitted(spy), QList<int>{97});

        // By keyboard, one range down.
        list->setFocus();
        // The down key makes Allegro current, which sets 109 in the same way.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(currentRange(controls), QStringLiteral("Allegro"));
        QCOMPARE(controls.tempo(), 109);

        // The range already current: a tempo reached by stepping stays.
        startAt(controls, 99);
        QTest::mouseClick(button(controls, "TempoIncButton"), Qt::LeftButton);
        spy.clear();
        // Moderato is already current after the step from 99 to 100, so choosing it again neither
        // resets 100 to 97 nor emits.
        list->setCurrentItem(list->topLevelItem(3));
        QCOMPARE(controls.tempo(), 100);
        QVERIFY(spy.isEmpty());
    }

    void tempoThatIsNoNumber()
    {
        MetronomeControls controls;
        auto* label = controls.findChild<QLabel*>(QStringLiteral("TempoLabel"));
        label->setText(QStringLiteral("fast"));
        // tempo() reads the label, and text that is no number counts as 1000. The step buttons
        // then neither emit nor rewrite the label.
        QCOMPARE(controls.tempo(), 1000);
        QSignalSpy spy(&controls, &MetronomeControls::intervalChanged);
        controls.slotTempoInc();
        controls.slotTempoDec();
        QVERIFY(spy.isEmpty());
        QCOMPARE(label->text(), QStringLiteral("fast"));
    }

    void beatsMenu_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("shown");
        QTest::newRow("no accent") << "0" << 0;
        QTest::newRow("two") << "2" << 2;
        QTest::newRow("twelve") << "12" << 12;
    }

    void beatsMenu()
    {
        QFETCH(QString, choice);
        QFETCH(int, shown);

        MetronomeControls controls;
        MetronomeBeats beats;
        // The connection is made after construction, so the lamps are first set by hand to the
        // panel's starting count.
        beats.slotSetBeats(controls.beatsCount());
        connect(&controls, &MetronomeControls::beatsCountChanged, &beats, &MetronomeBeats::slotSetBeats);
        beats.show();
        QSignalSpy spy(&controls, &MetronomeControls::beatsCountChanged);
        chooseBeats(controls, choice);

        QCOMPARE(emitted(spy), QList<int>{shown});
        QCOMPARE(button(controls, "BeatCombo")->text(), choice);
        QCOMPARE(controls.beatsCount(), shown);
        QCOMPARE(beats.beatsCount(), shown);
        // Only the first lamps up to the chosen count are visible; with choice 0, none is.
        for (int i = 0; i < 12; ++i)
            QCOMPARE(beats.lamps().at(i)->isVisible(), i < shown);
    }

    void lamps()
    {
        MetronomeBeats beats;
        QCOMPARE(beats.objectName(), QStringLiteral("MetronomeBeats"));
        QCOMPARE(beats.lamps().size(), 12);
        // A disabled lamp is an unlit one, and every lamp starts unlit.
        for (QLabel* lamp : beats.lamps()) {
            QCOMPARE(lamp->objectName(), QStringLiteral("Beat"));
            QCOMPARE(lamp->size(), QSize(50, 50));
            QVERIFY(!lamp->isEnabled());
        }
        beats.slotSetBeats(4);
        beats.show();

        // Lamp 5 is lit though hidden; only one is lit at a time.
        beats.highlightBeat(2);
        beats.highlightBeat(5);
        for (int i = 0; i < 12; ++i)
            QCOMPARE(beats.lamps().at(i)->isEnabled(), i == 5);
        QVERIFY(!beats.lamps().at(5)->isVisible());

        // Index 12 is past the twelve lamps, so the call changes nothing and lamp 5 stays lit. A
        // count of 13 is likewise refused, which leaves 4 beats and lamp 4 hidden.
        beats.highlightBeat(12);
        QVERIFY(beats.lamps().at(5)->isEnabled());
        beats.slotSetBeats(13);
        QCOMPARE(beats.beatsCount(), 4);
        QVERIFY(!beats.lamps().at(4)->isVisible());
    }

    void toggles()
    {
        MetronomeControls controls;
        QSignalSpy visible(&controls, &MetronomeControls::visibleTickChanged);
        QSignalSpy audible(&controls, &MetronomeControls::audibleTickChanged);
        // Each click flips a toggle and emits its new checked state: the first click on a button
        // reports true and the second reports false.
        QTest::mouseClick(button(controls, "VisibleTickButton"), Qt::LeftButton);
        QTest::mouseClick(button(controls, "AudiableTickButton"), Qt::LeftButton);
        QTest::mouseClick(button(controls, "AudiableTickButton"), Qt::LeftButton);
        QCOMPARE(visible.size(), 1);
        QCOMPARE(visible.at(0).at(0).toBool(), true);
        QCOMPARE(audible.size(), 2);
        QCOMPARE(audible.at(0).at(0).toBool(), true);
        QCOMPARE(audible.at(1).at(0).toBool(), false);
    }
};

ARPELIO_TEST_MAIN(tst_MetronomeControls)
#include "tst_MetronomeControls.moc"
