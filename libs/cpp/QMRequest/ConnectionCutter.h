#pragma once

#include <QSet>
#include <QUrl>

namespace QMRequest {

// Ends, under the network layer, the TCP connections this process opened to a
// URL's port since a given moment. Qt reads an unproxied HTTP connection in
// its network thread until the socket runs dry: a server that never ends a
// line and never pauses keeps that thread in one read loop, where neither an
// abort nor the end of the access manager reaches it. Shutting such a socket
// down ends the loop as a connection closed by the server would, and Qt then
// closes the connection itself.
// Linux only (it reads /proc/self/fd); elsewhere it finds nothing.
class ConnectionCutter
{
public:
    // Remembers the sockets open now; only those opened later are ever cut.
    void mark();
    // Cuts the connections opened since mark() to the URL's port (and to its
    // address, when the URL names one); returns how many.
    int cut(const QUrl& url) const;

private:
    QSet<quint64> m_known;
};

} // namespace QMRequest
