/*
 * Finds this process's sockets by their inodes under /proc/self/fd: mark stores the inodes open
 * now, and cut shuts down each other TCP socket whose peer has the URL's port and, when given, its
 * address. Inodes are compared rather than descriptor numbers, since a closed number can be reused
 * by a new socket.
 */
#include "ConnectionCutter.h"

#include <QHostAddress>

#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace QMRequest {

namespace {

// The inode of the socket behind a descriptor, 0 for anything else.
quint64 socketInode(int fd)
{
    char path[64];
    char link[64];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    // readlink writes no terminating zero, hence one byte kept for it; a socket reads as
    // "socket:[4711]", which gives inode 4711, while a regular file gives 0.
    const ssize_t length = readlink(path, link, sizeof link - 1);
    if (length <= 0)
        return 0;
    link[length] = '\0';
    if (std::strncmp(link, "socket:[", 8) != 0)
        return 0;
    return std::strtoull(link + 8, nullptr, 10);
}

template<typename Visit>
void forEachSocket(Visit visit)
{
    DIR* dir = opendir("/proc/self/fd");
    if (!dir)
        return;
    const int own = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        // Skips "." and "..", which hold no number, and the descriptor that the listing itself
        // holds open.
        if (end == entry->d_name || *end != '\0' || fd == own)
            continue;
        if (const quint64 inode = socketInode(int(fd)))
            visit(int(fd), inode);
    }
    closedir(dir);
}

// A TCP stream whose far end is the port (and the address, when not null).
bool goesTo(int fd, quint16 port, const QHostAddress& address)
{
    int type = 0;
    socklen_t typeLength = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_STREAM)
        return false;
    sockaddr_storage peer {};
    socklen_t peerLength = sizeof peer;
    if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLength) != 0)
        return false;
    if (peer.ss_family != AF_INET && peer.ss_family != AF_INET6)
        return false;
    const QHostAddress peerAddress(reinterpret_cast<const sockaddr*>(&peer));
    const quint16 peerPort = ntohs(peer.ss_family == AF_INET
                                       ? reinterpret_cast<const sockaddr_in*>(&peer)->sin_port
                                       : reinterpret_cast<const sockaddr_in6*>(&peer)->sin6_port);
    return peerPort == port && (address.isNull() || address.isEqual(peerAddress, QHostAddress::TolerantConversion));
}

} // namespace

void ConnectionCutter::mark()
{
    m_known.clear();
    forEachSocket([this](int, quint64 inode) { m_known.insert(inode); });
}

int ConnectionCutter::cut(const QUrl& url) const
{
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    if (port <= 0)
        return 0;
    const QHostAddress address(url.host());
    int count = 0;
    forEachSocket([&](int fd, quint64 inode) {
        if (m_known.contains(inode) || !goesTo(fd, quint16(port), address))
            return;
        // Checked again at the last moment: the descriptor may have been
        // closed and reused in the meantime.
        if (socketInode(fd) == inode && shutdown(fd, SHUT_RDWR) == 0)
            ++count;
    });
    return count;
}

} // namespace QMRequest
