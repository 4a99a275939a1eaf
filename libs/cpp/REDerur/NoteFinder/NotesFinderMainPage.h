#pragma once

#include "REDerur/BaseMainPage.h"

namespace REDerur {

// What every note finder page shares: the menu bar above the instrument's panel.
// The instrument's page names itself, hands over its panel and opens its shop.
class NotesFinderMainPage : public BaseMainPage
{
    Q_OBJECT

protected:
    NotesFinderMainPage(const QString& name, QWidget* panel, QWidget* parent);

    QWidget* panelWidget() const;

private:
    QWidget* m_panel;
};

} // namespace REDerur
