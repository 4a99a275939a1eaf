#pragma once

#include <QFrame>

namespace QMWidgets {
class PromoMenuBar;
}

namespace REDerur {

class MusicShopBase;

// The frame every instrument page derives from: the page's menu bar, which the
// page lays out at its top, and the instrument's shop, whose links the More
// menu offers once the page's owner has called createShop.
class BaseMainPage : public QFrame
{
    Q_OBJECT

public:
    explicit BaseMainPage(QWidget* parent = nullptr);

    QMWidgets::PromoMenuBar* menuBar() const;
    MusicShopBase* shop() const;

    // Makes the instrument's shop (stored as the page's shop) and then calls
    // createShopMenu. Called once by the page's owner, never by the page itself.
    virtual void createShop() = 0;

    // Appends a separator, the five store entries, a separator and the
    // encyclopedia entry to the More menu. The entries read the shop when chosen.
    void createShopMenu();

public slots:
    void slotMustHave();
    void slotNiceToHave();
    void slotRead();
    void slotHear();
    void slotSee();
    void slotWikipedia();

protected:
    MusicShopBase* m_shop = nullptr;

private:
    void addShopEntry(const QString& icon, const QString& text, void (BaseMainPage::*slot)());
    void openLink(QString (MusicShopBase::*link)() const) const;

    QMWidgets::PromoMenuBar* m_menuBar = nullptr;
};

} // namespace REDerur
