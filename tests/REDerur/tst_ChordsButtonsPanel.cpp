/*
 * Qt Test cases for ChordsButtonsPanel. init builds and shows a fresh panel before every test
 * function and data row, and cleanup deletes it and clears the desktop-size override that
 * compactMargins sets. Tests find buttons by their visible text, then drive the panel with
 * simulated clicks or setChord calls. They check each chordChanged(int, QString) emission with a
 * QSignalSpy, and they check the set of checked buttons, the grid placement and the frame margins.
 */
#include "TestMain.h"

#include "REDerur/ChordsButtonsPanel.h"

#include <QGridLayout>
#include <QPushButton>
#include <QSignalSpy>

using REDerur::ChordsButtonsPanel;

class TestChordsButtonsPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsOnA();
    void clicks_data();
    void clicks();
    void setChord_data();
    void setChord();
    void hiddenQualityStaysInName();
    void buttonsAndLayout();
    void compactMargins_data();
    void compactMargins();

private:
    QPushButton* button(const QString& text) const;
    QString checkedTexts() const;

    // Owned by the test and replaced for each test function and data row, so no selection carries
    // over between rows.
    ChordsButtonsPanel* m_panel = nullptr;
};

void TestChordsButtonsPanel::init()
{
    m_panel = new ChordsButtonsPanel;
    m_panel->show();
    // Waiting for exposure makes sure the simulated mouse clicks reach a visible, laid-out widget.
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
}

void TestChordsButtonsPanel::cleanup()
{
    delete m_panel;
    m_panel = nullptr;
    // Passing an empty size clears the override, so later tests are not affected by the sizes used
    // in compactMargins.
    QMWidgets::App::instance()->setDesktopSizeOverride(QSize());
}

// Returns the first button whose text matches exactly, or nullptr. The empty string finds the
// quality button that has no text.
QPushButton* TestChordsButtonsPanel::button(const QString& text) const
{
    const QList<QPushButton*> buttons = m_panel->findChildren<QPushButton*>();
    for (QPushButton* candidate : buttons) {
        if (candidate->text() == text)
            return candidate;
    }
    return nullptr;
}

// Joins the text of each checked button, each wrapped in brackets, in findChildren order. For
// example, root A with the textless quality gives "[A][]".
QString TestChordsButtonsPanel::checkedTexts() const
{
    QStringList texts;
    const QList<QPushButton*> buttons = m_panel->findChildren<QPushButton*>();
    for (QPushButton* candidate : buttons) {
        if (candidate->isChecked())
            texts << QLatin1Char('[') + candidate->text() + QLatin1Char(']');
    }
    return texts.join(QString());
}

void TestChordsButtonsPanel::startsOnA()
{
    QCOMPARE(m_panel->chordName(), QStringLiteral("A"));
    QCOMPARE(m_panel->rootText(), QStringLiteral("A"));
    QCOMPARE(m_panel->qualityText(), QString());
    QCOMPARE(checkedTexts(), QStringLiteral("[A][]"));
}

void TestChordsButtonsPanel::clicks_data()
{
    // Buttons clicked in order, and the (index, name) each click emits.
    QTest::addColumn<QStringList>("sequence");
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("B b then m7") << QStringList{ "B b", "m7" } << QList<int>{ 33, 41 } << QStringList{ "B b", "B bm7" };
    QTest::newRow("G # then m") << QStringList{ "G #", "m" } << QList<int>{ 11, 12 } << QStringList{ "G #", "G #m" };
    // A quality picked first stays when the root changes afterwards, so each later name ends in
    // maj7.
    QTest::newRow("root keeps maj7") << QStringList{ "maj7", "D b", "E #" } << QList<int>{ 7, 73, 106 }
                                     << QStringList{ "Amaj7", "D bmaj7", "E #maj7" };
    // Clicking an already checked button still emits, so there are two identical emissions.
    QTest::newRow("checked again") << QStringList{ "A", "A" } << QList<int>{ 0, 0 } << QStringList{ "A", "A" };
    // The final "" clicks the textless quality button, which drops sus4 and gives back the plain
    // root name.
    QTest::newRow("back to major") << QStringList{ "F #", "sus4", "" } << QList<int>{ 121, 131, 121 }
                                   << QStringList{ "F #", "F #sus4", "F #" };
    QTest::newRow("C b and B #") << QStringList{ "C b", "m6", "B #" } << QList<int>{ 22, 27, 49 }
                                 << QStringList{ "C b", "C bm6", "B #m6" };
}

void TestChordsButtonsPanel::clicks()
{
    QFETCH(QStringList, sequence);
    QFETCH(QList<int>, indexes);
    QFETCH(QStringList, names);
    // The spy is attached before any click, so its count equals the number of clicks only if every
    // click emits exactly once.
    QSignalSpy spy(m_panel, SIGNAL(chordChanged(int, QString)));
    for (const QString& text : sequence) {
        QPushButton* target = button(text);
        // On failure, the message names the button text that could not be found.
        QVERIFY2(target, qPrintable(text));
        QTest::mouseClick(target, Qt::LeftButton);
    }
    QCOMPARE(spy.count(), sequence.size());
    for (int i = 0; i < spy.count(); ++i) {
        QCOMPARE(spy[i][0].toInt(), indexes[i]);
        QCOMPARE(spy[i][1].toString(), names[i]);
    }
    QCOMPARE(m_panel->chordName(), names.last());
}

void TestChordsButtonsPanel::setChord_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("checked");
    QTest::newRow("E b m") << "A" << "E bm" << 89 << "[E b][m]";
    QTest::newRow("D # m") << "A" << "D #m" << 89 << "[D #][m]";
    // H is not a root button, so the root D from the previous chord stays checked and only the
    // quality becomes 7. The signal still carries "H7" unchanged.
    QTest::newRow("unknown root kept") << "D9" << "H7" << 131 << "[D][7]";
    QTest::newRow("no quality gives major") << "Gm7" << "C #" << 66 << "[C #][]";
    QTest::newRow("dim over m") << "A" << "F #dim" << 124 << "[F #][dim]";
    // "Ab" (no space) matches no root and no quality, so [A][] is selected, yet the signal still
    // emits the input string.
    QTest::newRow("not a name still selects") << "A" << "Ab" << 131 << "[A][]";
    // An empty name keeps the earlier root E and clears the m quality.
    QTest::newRow("empty") << "Em" << "" << 131 << "[E][]";
}

void TestChordsButtonsPanel::setChord()
{
    QFETCH(QString, before);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(QString, checked);
    // The first call sets the starting state. The spy is created after it, so only the second
    // setChord is counted.
    m_panel->setChord(before);
    QSignalSpy spy(m_panel, SIGNAL(chordChanged(int, QString)));
    m_panel->setChord(name);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), index);
    QCOMPARE(spy[0][1].toString(), name);
    QCOMPARE(checkedTexts(), checked);
}

void TestChordsButtonsPanel::hiddenQualityStaysInName()
{
    m_panel->setChord(QStringLiteral("Cmaj7"));
    // Hiding the maj7 and m7 buttons must not clear a quality that is already selected.
    m_panel->hideMaj7();
    m_panel->hideM7();
    QVERIFY(button(QStringLiteral("maj7"))->isHidden());
    QVERIFY(button(QStringLiteral("m7"))->isHidden());
    QVERIFY(!button(QStringLiteral("7"))->isHidden());
    QCOMPARE(m_panel->qualityText(), QStringLiteral("maj7"));

    QSignalSpy spy(m_panel, SIGNAL(chordChanged(int, QString)));
    // A root click while the selected quality's button is hidden still adds that quality to the
    // emitted name.
    QTest::mouseClick(button(QStringLiteral("G")), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), 117);
    QCOMPARE(spy[0][1].toString(), QStringLiteral("Gmaj7"));
}

void TestChordsButtonsPanel::buttonsAndLayout()
{
    QCOMPARE(m_panel->objectName(), QStringLiteral("ChordsButtonsPanel"));
    const QList<QPushButton*> buttons = m_panel->findChildren<QPushButton*>();
    // 32 buttons: 3 rows of 7 roots plus 6 and 5 quality buttons.
    QCOMPARE(buttons.size(), 32);
    for (QPushButton* b : buttons) {
        QCOMPARE(b->objectName(), QStringLiteral("PanelButton"));
        QVERIFY(b->isFlat());
        QVERIFY(b->isCheckable());
    }

    const auto cell = [this](const char* frame, int row, int column) {
        QFrame* f = m_panel->findChild<QFrame*>(QLatin1String(frame));
        QGridLayout* grid = f ? qobject_cast<QGridLayout*>(f->layout()) : nullptr;
        QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
        QPushButton* b = item ? qobject_cast<QPushButton*>(item->widget()) : nullptr;
        return b ? b->text() : QStringLiteral("<none>");
    };
    const QStringList rootRows = { "A B C D E F G", "A b|B b|C b|D b|E b|F b|G b", "A #|B #|C #|D #|E #|F #|G #" };
    for (int row = 0; row < 3; ++row) {
        // Rows 1 and 2 are split on '|' because texts such as "A b" contain a space.
        const QStringList texts = row == 0 ? rootRows[0].split(' ') : rootRows[row].split('|');
        for (int column = 0; column < 7; ++column)
            QCOMPARE(cell("ChordButtonsFrame", row, column), texts[column]);
    }
    const QStringList qualityRows[2] = { { "", "m", "m6", "m7", "maj7", "aug" },
                                         { "<none>", "6", "7", "9", "dim", "sus4" } };
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 6; ++column)
            QCOMPARE(cell("ChordOptionsFrame", row, column), qualityRows[row][column]);
    }
}

void TestChordsButtonsPanel::compactMargins_data()
{
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<int>("frameMargin");
    QTest::newRow("large") << QSize(1280, 800) << 3;
    // A small desktop shrinks the frame margins from 3 to 1, while the spacing stays 3 in both
    // rows.
    QTest::newRow("small") << QSize(480, 479) << 1;
}

void TestChordsButtonsPanel::compactMargins()
{
    QFETCH(QSize, desktop);
    QFETCH(int, frameMargin);
    // The override is set before the local panel is built, because the panel made by init already
    // exists under the real desktop size.
    QMWidgets::App::instance()->setDesktopSizeOverride(desktop);
    ChordsButtonsPanel panel;
    for (const char* name : { "ChordButtonsFrame", "ChordOptionsFrame" }) {
        QFrame* frame = panel.findChild<QFrame*>(QLatin1String(name));
        QVERIFY(frame);
        QCOMPARE(frame->layout()->contentsMargins(), QMargins(frameMargin, frameMargin, frameMargin, frameMargin));
        QCOMPARE(frame->layout()->spacing(), 3);
    }
}

ARPELIO_TEST_MAIN(TestChordsButtonsPanel)
#include "tst_ChordsButtonsPanel.moc"
