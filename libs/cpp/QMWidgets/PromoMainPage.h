#pragma once

#include <QFrame>
#include <QPointer>

namespace QMWidgets {

class PromoMenuBar;

// A bare frame holding a page menu bar; it lays out nothing itself.
class PromoMainPage : public QFrame
{
    Q_OBJECT

public:
    explicit PromoMainPage(QWidget* parent = nullptr);
    ~PromoMainPage() override;

    PromoMenuBar* menuBar() const;

private:
    QPointer<PromoMenuBar> m_menuBar;
};

} // namespace QMWidgets
