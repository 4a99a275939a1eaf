#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace ArpelioTest {

// Takes over QDesktopServices::openUrl for http, https, mailto, file and URLs
// without a scheme, so that tests record what would open instead of opening it.
// The newest recorder in scope receives the URLs.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> urls() const;
    QUrl last() const;
    void clear();

public slots:
    void record(const QUrl& url);

private:
    QList<QUrl> m_urls;
    UrlRecorder* m_previous = nullptr;
};

} // namespace ArpelioTest
