#pragma once

#include <QFrame>
#include <QString>
#include <QVector>

class ItemsPanel;
class QStackedWidget;

namespace QMWidgets {
class PromoMenuBar;
}

namespace REDerur {
class ChordsMainPage;
}

// The program's window: a stack of instrument chord pages, one shown at a time,
// an instruments button on every page's menu bar that opens the chooser, and
// the window size kept in the settings ("Width", "Height", default 620).
class MainPage : public QFrame
{
    Q_OBJECT

public:
    explicit MainPage(QWidget* parent = nullptr);

    // A push button "InstrumentsButton" in the bar's centre that opens the chooser.
    void addInstrumentsButton(QMWidgets::PromoMenuBar* bar);

    ItemsPanel* itemsPanel() const;
    QStackedWidget* pageStack() const;
    // The page shown for a chooser item, none for an unknown item.
    REDerur::ChordsMainPage* page(const QString& item) const;

    // The size in the settings as stored, any side that is missing or no whole
    // number of int range read as the default; not yet bounded.
    static QSize storedSize();
    // The window size to open at or to store: at least the window's minimum and
    // at most the available screen, where the default size always fits.
    static QSize boundedSize(const QSize& wanted, const QSize& available, const QSize& minimum);

public slots:
    // Shows the page of the chooser item, carrying the visible page's chord,
    // transposer row and current tab over to it.
    void slotItemChanged(const QString& item);
    void slotIntrumentClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

    // Puts a page into the stack under its chooser item and sets up its menu bar:
    // the instruments button, "More Apps" and then the page's shop entries.
    void addPage(const QString& item, REDerur::ChordsMainPage* page);

private:
    struct PageEntry
    {
        QString item;
        REDerur::ChordsMainPage* page;
    };

    ItemsPanel* m_itemsPanel = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    QVector<PageEntry> m_pages;
};
