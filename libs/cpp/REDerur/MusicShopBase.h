#pragma once

#include <QObject>
#include <QString>

namespace REDerur {

// Six web links for one instrument: five pages of a store front (must have,
// nice to have, read, hear, see) and the encyclopedia article. The shop of each
// instrument fills them in its constructor; the links never change afterwards.
class MusicShopBase : public QObject
{
    Q_OBJECT

public:
    explicit MusicShopBase(QObject* parent = nullptr);

    QString mustHaveUrl() const;
    QString niceToHaveUrl() const;
    QString readUrl() const;
    QString hearUrl() const;
    QString seeUrl() const;
    QString wikipediaUrl() const;

protected:
    // Sets the links for the country of the system locale: first the default set
    // (the United States store front, the English article), then the country's
    // own set where it has one. The instrument names the store front's pages.
    void fillLinks(const QString& instrument, const QString& englishArticle, const QString& frenchArticle,
                   const QString& germanArticle);

    QString m_mustHaveUrl;
    QString m_niceToHaveUrl;
    QString m_readUrl;
    QString m_hearUrl;
    QString m_seeUrl;
    QString m_wikipediaUrl;

private:
    void setShopLinks(const QString& storeFront, const QString& instrument);
};

} // namespace REDerur
