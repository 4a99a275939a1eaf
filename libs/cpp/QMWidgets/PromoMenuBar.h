#pragma once

#include <QFrame>

class QAction;
class QHBoxLayout;
class QMenu;
class QPushButton;
class QSignalMapper;

namespace QMWidgets {

class AppButton;

// The strip at the top of a page: the "More" menu button on the left, a centre
// box for the page's own widgets, and the introduction, share, join, more-apps,
// rate and application-menu buttons on the right. Its look comes from the
// application style sheet through the object names.
class PromoMenuBar : public QFrame
{
    Q_OBJECT

public:
    explicit PromoMenuBar(QWidget* parent = nullptr);

    // Hiding is one-way. The plain forms also hide the matching application-menu entry.
    void hideSupportPage();
    void hideIntro();
    void hideIntroButton();
    void hideMore();
    void hideMoreButton();
    void hideRate();
    void hideRateButton();
    void hideMoreApps();
    void hideMoreAppsButton();
    void hideShare();
    void hideShareButton();
    void hideJoin();
    void hideJoinButton();

    QMenu* moreMenu() const;
    void addApp(const QPixmap& icon, const QString& title, const QString& url);
    void addStoreApp(const QPixmap& icon, const QString& title, const QString& name, const QString& id);
    void addMoreMenuSeparator();
    // The action stays owned by the caller.
    void addMoreMenuAction(QAction* action);
    void addMoreAppsEntry();

    void addRightWidget(QWidget* widget);
    void addCenterWidget(QWidget* widget);

public slots:
    void slotCallUrl(const QString& url);

private:
    QMenu* m_moreMenu = nullptr;
    QSignalMapper* m_urlMapper = nullptr;
    QHBoxLayout* m_rightBox = nullptr;
    QHBoxLayout* m_centerBox = nullptr;
    QPushButton* m_introButton = nullptr;
    QPushButton* m_moreButton = nullptr;
    QPushButton* m_rateButton = nullptr;
    QPushButton* m_moreAppsButton = nullptr;
    QPushButton* m_shareButton = nullptr;
    QPushButton* m_joinButton = nullptr;
    AppButton* m_appButton = nullptr;
};

} // namespace QMWidgets
