#pragma once

#include <QFrame>

namespace QMWidgets {

// Invitation to follow the maker, with one button per social network and one for mail;
// each opens the maker's join page for this application and network.
class JoinWidget : public QFrame
{
    Q_OBJECT

public:
    explicit JoinWidget(QWidget* parent = nullptr);

public slots:
    void slotFaceBookClicked();
    void slotTwitterClicked();
    void slotVKontakteClicked();
    void slotEmailClicked();

private:
    void openJoinPage(const QString& network);

    QString m_urlTemplate;
};

} // namespace QMWidgets
