/*
 * Installs itself as the QDesktopServices handler for a fixed list of schemes and appends each URL
 * it is handed. Recorders form a stack through m_previous and s_active: destroying the newest
 * hands the schemes back to the one before it, or unsets them when none is left. Recorders must
 * therefore be destroyed in reverse order of creation.
 */
#include "UrlRecorder.h"

#include <QDesktopServices>

namespace ArpelioTest {

namespace {
UrlRecorder* s_active = nullptr;
// The empty entry registers the handler for URLs without a scheme.
const char* const kSchemes[] = { "http", "https", "mailto", "file", "" };

void registerFor(QObject* receiver)
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QLatin1String(scheme), receiver, "record");
}
}

UrlRecorder::UrlRecorder()
    : m_previous(s_active)
{
    s_active = this;
    registerFor(this);
}

UrlRecorder::~UrlRecorder()
{
    s_active = m_previous;
    // The previous recorder's URL list is untouched while it is shadowed; it simply starts
    // receiving again.
    if (m_previous) {
        registerFor(m_previous);
    } else {
        for (const char* scheme : kSchemes)
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
}

QList<QUrl> UrlRecorder::urls() const
{
    return m_urls;
}

QUrl UrlRecorder::last() const
{
    return m_urls.isEmpty() ? QUrl() : m_urls.last();
}

void UrlRecorder::clear()
{
    m_urls.clear();
}

void UrlRecorder::record(const QUrl& url)
{
    m_urls << url;
}

} // namespace ArpelioTest
