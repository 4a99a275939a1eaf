/*
 * Assembles the tuners' window and routes between its parts. The constructor installs the tuners'
 * style sheet application-wide, builds the explorer and the eleven pages, and stacks the pages. It
 * connects each explorer signal to the slot that shows its page, then lays out explorer, separator
 * and stack in a row. The explorer's repeat switch reaches all pages through slotSetRepeatMode,
 * and each resize writes the window size to "Width" and "Height", which the next construction
 * reads.
 */
#include "TunersMainPage.h"

#include "BalalaikaTuner.h"
#include "BanjoTuner.h"
#include "BassGuitarTuner.h"
#include "CelloTuner.h"
#include "DombraTuner.h"
#include "DoubleBassTuner.h"
#include "GuitarTuner.h"
#include "MandolinTuner.h"
#include "TunersExplorer.h"
#include "UkuleleTuner.h"
#include "ViolaTuner.h"
#include "ViolinTuner.h"

#include "QMWidgets/App.h"

#include <QFile>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QStackedWidget>

// Q_INIT_RESOURCE must be used outside any namespace, hence this free function; it runs on every
// call of tunersStyleSheet().
static void initTunersStyleSheet()
{
    Q_INIT_RESOURCE(TunersStyleSheet);
    // The explorer's background comes with the application sheet's pictures.
    Q_INIT_RESOURCE(sheetPictures);
}

namespace REDerur {

TunersMainPage::TunersMainPage(QWidget* parent, bool hideExplorer)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MainPage"));
    // Replaces the application's sheet for the rest of the run.
    QMWidgets::App::instance()->setStyleSheet(tunersStyleSheet());

    // Hiding the explorer leaves the separator and the stack in place; pages can then be switched
    // through the public show slots.
    TunersExplorer* explorer = new TunersExplorer(nullptr);
    if (hideExplorer)
        explorer->hide();

    // Created without parents; addWidget and setLayout below reparent the stack and the pages to
    // this window.
    m_stack = new QStackedWidget(nullptr);
    m_violin = new ViolinTuner(nullptr);
    m_viola = new ViolaTuner(nullptr);
    m_cello = new CelloTuner(nullptr);
    m_doubleBass = new DoubleBassTuner(nullptr);
    m_guitar = new GuitarTuner(nullptr);
    m_bassGuitar = new BassGuitarTuner(nullptr);
    m_ukulele = new UkuleleTuner(nullptr);
    m_banjo = new BanjoTuner(nullptr);
    m_balalaika = new BalalaikaTuner(nullptr);
    m_mandolin = new MandolinTuner(nullptr);
    m_dombra = new DombraTuner(nullptr);
    const QList<TunerBasePage*> stackOrder = {m_guitar, m_bassGuitar, m_ukulele, m_banjo, m_violin, m_viola,
                                              m_cello, m_doubleBass, m_balalaika, m_mandolin, m_dombra};
    for (TunerBasePage* page : stackOrder)
        m_stack->addWidget(page);

    // Each explorer button switches the stack to its page; pages are never destroyed, so a page
    // keeps its state when another is shown.
    connect(explorer, &TunersExplorer::showViolin, this, &TunersMainPage::slotShowViolin);
    connect(explorer, &TunersExplorer::showViola, this, &TunersMainPage::slotShowViola);
    connect(explorer, &TunersExplorer::showCello, this, &TunersMainPage::slotShowCello);
    connect(explorer, &TunersExplorer::showDoubleBass, this, &TunersMainPage::slotShowDoubleBass);
    connect(explorer, &TunersExplorer::showGuitar, this, &TunersMainPage::slotShowGuitar);
    connect(explorer, &TunersExplorer::showBassGuitar, this, &TunersMainPage::slotShowBassGuitar);
    connect(explorer, &TunersExplorer::showUkulele, this, &TunersMainPage::slotShowUkulele);
    connect(explorer, &TunersExplorer::showBanjo, this, &TunersMainPage::slotShowBanjo);
    connect(explorer, &TunersExplorer::showMandolin, this, &TunersMainPage::slotShowMandolin);
    connect(explorer, &TunersExplorer::showBalalaika, this, &TunersMainPage::slotShowBalalaika);
    connect(explorer, &TunersExplorer::showDombra, this, &TunersMainPage::slotShowDombra);
    connect(explorer, &TunersExplorer::repeatModeChangedTo, this, &TunersMainPage::slotSetRepeatMode);

    QFrame* separator = new QFrame(nullptr);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Raised);
    separator->setLineWidth(2);
    separator->setObjectName(QStringLiteral("MainSeparator"));

    QHBoxLayout* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(explorer);
    row->addWidget(separator);
    row->addWidget(m_stack);
    setLayout(row);

    QMWidgets::App* app = QMWidgets::App::instance();
    // The defaults are 736 by 636 on the first run; after that the size comes from the last values
    // resizeEvent stored.
    resize(app->value(QStringLiteral("Width"), 736).toInt(), app->value(QStringLiteral("Height"), 636).toInt());
    // Shown explicitly, to match the explorer's initially checked guitar button.
    m_stack->setCurrentWidget(m_guitar);
}

void TunersMainPage::hideCommonButtons()
{
    // The cast holds because the constructor adds only TunerBasePage pages to the stack.
    for (int i = 0; i < m_stack->count(); ++i)
        static_cast<TunerBasePage*>(m_stack->widget(i))->hideCommonButtons();
}

QString TunersMainPage::tunersStyleSheet()
{
    initTunersStyleSheet();
    QFile file(QStringLiteral(":/libs/cpp/REDerur/Tuners/TunersStyleSheet.qss"));
    // An unreadable resource yields an empty sheet, which clears the application's style sheet
    // rather than failing.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

int TunersMainPage::screenFraction(int n)
{
    // For example, a shorter side of 800 and n = 4 give 200; an n of 0 or below divides by 1 and
    // returns the whole side.
    return QMWidgets::App::instance()->minScreenSide() / qMax(1, n);
}

void TunersMainPage::slotShowViolin()
{
    m_stack->setCurrentWidget(m_violin);
}

void TunersMainPage::slotShowViola()
{
    m_stack->setCurrentWidget(m_viola);
}

void TunersMainPage::slotShowCello()
{
    m_stack->setCurrentWidget(m_cello);
}

void TunersMainPage::slotShowDoubleBass()
{
    m_stack->setCurrentWidget(m_doubleBass);
}

void TunersMainPage::slotShowGuitar()
{
    m_stack->setCurrentWidget(m_guitar);
}

void TunersMainPage::slotShowBassGuitar()
{
    m_stack->setCurrentWidget(m_bassGuitar);
}

void TunersMainPage::slotShowUkulele()
{
    m_stack->setCurrentWidget(m_ukulele);
}

void TunersMainPage::slotShowBanjo()
{
    m_stack->setCurrentWidget(m_banjo);
}

void TunersMainPage::slotShowBalalaika()
{
    m_stack->setCurrentWidget(m_balalaika);
}

void TunersMainPage::slotShowMandolin()
{
    m_stack->setCurrentWidget(m_mandolin);
}

void TunersMainPage::slotShowDombra()
{
    m_stack->setCurrentWidget(m_dombra);
}

void TunersMainPage::slotSetRepeatMode(bool on)
{
    // Hidden pages are set too, so every page repeats the same way whichever one is shown next.
    for (int i = 0; i < m_stack->count(); ++i)
        static_cast<TunerBasePage*>(m_stack->widget(i))->slotSetRepeatMode(on);
}

void TunersMainPage::resizeEvent(QResizeEvent* event)
{
    QMWidgets::App* app = QMWidgets::App::instance();
    app->setValue(QStringLiteral("Width"), event->size().width());
    app->setValue(QStringLiteral("Height"), event->size().height());
    QFrame::resizeEvent(event);
}

} // namespace REDerur
