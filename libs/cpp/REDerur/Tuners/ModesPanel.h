#pragma once

#include "TunersCommonPanel.h"

class QAction;
class QMenu;
class QSignalMapper;

namespace REDerur {

// A tuner page's header: the common buttons plus "Modes" (hidden unless a
// page gives it a menu) and "More" with the instrument's links.
class ModesPanel : public TunersCommonPanel
{
    Q_OBJECT

public:
    explicit ModesPanel(QWidget* parent = nullptr);

    void hideCommonButtons();
    QPushButton* modesButton() const;

    // Each link slot reads its address when it runs, so these may come
    // before or after buildLinksMenu().
    void setMustHaveUrl(const QString& url);
    void setNiceToHaveUrl(const QString& url);
    void setReadUrl(const QString& url);
    void setHearUrl(const QString& url);
    void setSeeUrl(const QString& url);
    void setWikipediaUrl(const QString& url);

    void buildLinksMenu();
    void addLinkRow(const QPixmap& icon, const QString& title, const QString& url);
    void addStoreRow(const QPixmap& icon, const QString& title, const QString& name, const QString& id);
    void addMenuSeparator();
    void addMenuAction(QAction* action);

public slots:
    void slotMustHave();
    void slotNiceToHave();
    void slotRead();
    void slotHear();
    void slotSee();
    void slotWikipedia();
    void slotCallUrl(const QString& url);

private:
    QPushButton* m_modesButton;
    QPushButton* m_moreButton;
    QMenu* m_moreMenu;
    QSignalMapper* m_linkMapper;
    QString m_mustHaveUrl;
    QString m_niceToHaveUrl;
    QString m_readUrl;
    QString m_hearUrl;
    QString m_seeUrl;
    QString m_wikipediaUrl;
};

} // namespace REDerur
