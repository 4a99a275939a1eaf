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

    QMWidgets::App* app = QMWidgets::App::instance();
    resize(app->value(QLatin1String(kWidthKey), kDefaultSide).toInt(),
           app->value(QLatin1String(kHeightKey), kDefaultSide).toInt());
    QMWidgets::App::showHelpOnStart();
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
    QMWidgets::App* app = QMWidgets::App::instance();
    app->setValue(QLatin1String(kWidthKey), event->size().width());
    app->setValue(QLatin1String(kHeightKey), event->size().height());
    QFrame::resizeEvent(event);
}
