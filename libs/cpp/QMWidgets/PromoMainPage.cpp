#include "PromoMainPage.h"

#include "PromoMenuBar.h"

namespace QMWidgets {

PromoMainPage::PromoMainPage(QWidget* parent)
    : QFrame(parent)
    , m_menuBar(new PromoMenuBar)
{
}

// The bar is made without a parent; unless an owner adopted it, it goes with the page.
PromoMainPage::~PromoMainPage()
{
    if (m_menuBar && !m_menuBar->parent())
        delete m_menuBar;
}

PromoMenuBar* PromoMainPage::menuBar() const
{
    return m_menuBar;
}

} // namespace QMWidgets
