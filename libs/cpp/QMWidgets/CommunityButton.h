#pragma once

#include <QPushButton>

namespace QMWidgets {

// A push button with a menu: "Share" through the application object, then the
// pages of five social sites, whose addresses the host sets.
class CommunityButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CommunityButton(QWidget* parent = nullptr);

    void setMoiMirUrl(const QString& url);
    void setXingUrl(const QString& url);
    void setFaceBookUrl(const QString& url);
    void setYouTubeUrl(const QString& url);
    void setTwitterUrl(const QString& url);

public slots:
    void slotFaceBook();
    void slotYouTube();
    void slotTwitter();
    void slotMoiMir();
    void slotXing();

private:
    QString m_faceBookUrl = QStringLiteral("");
    QString m_youTubeUrl = QStringLiteral("");
    QString m_twitterUrl = QStringLiteral("");
    QString m_moiMirUrl;
    QString m_xingUrl;
};

} // namespace QMWidgets
