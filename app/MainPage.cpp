#include "MainPage.h"

#include "ItemsPanel.h"
#include "QMWidgets/App.h"
#include "QMWidgets/PromoMenuBar.h"
#include "REDerur/BalalaikaChordsMainPage.h"
#include "REDerur/BanjoChordsMainPage.h"
#include "REDerur/BassChordsMainPage.h"
#include "REDerur/GuitarChordsMainPage.h"
#include "REDerur/MandolinChordsMainPage.h"
#include "REDerur/PianoChordsMainPage.h"
#include "REDerur/UkuleleChordsMainPage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QStackedWidget>

#include <climits>

namespace {

template <typename Page>
REDerur::ChordsMainPage* makePage()
{
    return new Page(nullptr);
}

struct PageSlot
{
    const char* item;
    REDerur::ChordsMainPage* (*make)();
};

// The stack in the chooser's reading order: banjo (shown at start), balalaika,
// piano, ukulele, guitar, bass, mandolin. The bass item shows the bass page.
const PageSlot kPages[] = {
    {"BanjoItem", makePage<REDerur::BanjoChordsMainPage>},
    {"BalalaikaItem", makePage<REDerur::BalalaikaChordsMainPage>},
    {"PianoItem", makePage<REDerur::PianoChordsMainPage>},
    {"UkuleleItem", makePage<REDerur::UkuleleChordsMainPage>},
    {"GuitarItem", makePage<REDerur::GuitarChordsMainPage>},
    {"BassItem", makePage<REDerur::BassChordsMainPage>},
    {"MandolinItem", makePage<REDerur::MandolinChordsMainPage>},
};

const char kWidthKey[] = "Width";
const char kHeightKey[] = "Height";
constexpr int kDefaultSide = 620;

// A stored side, the default when it is missing or no whole number of int
// range (read wide: a longer text would otherwise come back cut to another).
int storedSide(const char* key)
{
    bool ok = false;
    const qlonglong side = QMWidgets::App::instance()->value(QLatin1String(key), kDefaultSide).toLongLong(&ok);
    return ok && side >= INT_MIN && side <= INT_MAX ? int(side) : kDefaultSide;
}

} // namespace

MainPage::MainPage(QWidget* parent)
    : QFrame(parent)
{
    m_itemsPanel = new ItemsPanel(this);
    m_pageStack = new QStackedWidget;
    connect(m_itemsPanel, &ItemsPanel::itemChanged, this, &MainPage::slotItemChanged);

    for (const PageSlot& slot : kPages)
        addPage(QLatin1String(slot.item), slot.make());

    QHBoxLayout* box = new QHBoxLayout;
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    box->addWidget(m_pageStack);
    setLayout(box);

    // A damaged or far too large stored size must not open a window the screen
    // cannot show (its buffer alone could exhaust the memory).
    resize(boundedSize(storedSize(), QMWidgets::App::instance()->availableDesktopSize(), minimumSizeHint()));
    QMWidgets::App::showHelpOnStart();
}

QSize MainPage::storedSize()
{
    return QSize(storedSide(kWidthKey), storedSide(kHeightKey));
}

QSize MainPage::boundedSize(const QSize& wanted, const QSize& available, const QSize& minimum)
{
    const QSize lower = minimum.expandedTo(QSize(1, 1));
    // The default size is always allowed, so an unknown or tiny screen still
    // gets the usual window.
    const QSize upper = available.expandedTo(QSize(kDefaultSide, kDefaultSide)).expandedTo(lower);
    return wanted.expandedTo(lower).boundedTo(upper);
}

void MainPage::addPage(const QString& item, REDerur::ChordsMainPage* page)
{
    m_pageStack->addWidget(page);
    m_pages.append({item, page});

    QMWidgets::PromoMenuBar* bar = page->menuBar();
    bar->hideShareButton();
    bar->hideJoinButton();
    addInstrumentsButton(bar);
    bar->addMoreAppsEntry();
    page->createShop();
}

void MainPage::addInstrumentsButton(QMWidgets::PromoMenuBar* bar)
{
    QPushButton* button = new QPushButton;
    button->setFlat(true);
    button->setObjectName(QStringLiteral("InstrumentsButton"));
    button->setFixedSize(150, 40);
    bar->addCenterWidget(button);
    connect(button, &QPushButton::clicked, this, &MainPage::slotIntrumentClicked);
    bar->hideRateButton();
    bar->hideMoreAppsButton();
}

ItemsPanel* MainPage::itemsPanel() const
{
    return m_itemsPanel;
}

QStackedWidget* MainPage::pageStack() const
{
    return m_pageStack;
}

REDerur::ChordsMainPage* MainPage::page(const QString& item) const
{
    for (const PageEntry& entry : m_pages) {
        if (entry.item == item)
            return entry.page;
    }
    return nullptr;
}

void MainPage::slotItemChanged(const QString& item)
{
    QString chord = QStringLiteral("A");
    QStringList row;
    int tab = 0;
    if (auto* current = qobject_cast<REDerur::ChordsMainPage*>(m_pageStack->currentWidget())) {
        chord = current->chordName();
        row = current->transposerChords();
        tab = current->transposerIndex();
    }

    REDerur::ChordsMainPage* chosen = page(item);
    if (!chosen)
        return;
    chosen->setTransposerChords(row);
    chosen->setTransposerIndex(tab);
    chosen->reloadFavorites();
    chosen->setChord(chord);
    chosen->reloadSoundState();
    m_pageStack->setCurrentWidget(chosen);
}

void MainPage::slotIntrumentClicked()
{
    m_itemsPanel->exec();
}

void MainPage::resizeEvent(QResizeEvent* event)
{
    // Stored as the next start would open it: never beyond the screen.
    QMWidgets::App* app = QMWidgets::App::instance();
    const QSize size = boundedSize(event->size(), app->availableDesktopSize(), minimumSizeHint());
    app->setValue(QLatin1String(kWidthKey), size.width());
    app->setValue(QLatin1String(kHeightKey), size.height());
    QFrame::resizeEvent(event);
}
