#include "app/LocalSocket.h"
#include <QFile>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zelt {

namespace {

constexpr int Backlog = 50;

// The socket address of path; none when the path does not fit in one.
std::optional<sockaddr_un> addressOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    return address;
}

Descriptor streamSocket(int flags = 0)
{
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | flags, 0));
}

bool bindTo(int descriptor, const sockaddr_un& address)
{
    return ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

// Waits for the connection to be ready for events (POLLIN or POLLOUT); false when the time ran out.
bool waitFor(int connection, short events, int milliseconds)
{
    pollfd watched{connection, events, 0};
    int ready = 0;
    do
        ready = ::poll(&watched, 1, milliseconds);
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

} // namespace

Descriptor ListenOnLocalSocket(const QString& path)
{
    const QByteArray target = QFile::encodeName(path);
    const auto address = addressOf(target);
    if (!address)
        return {};
    // Closed to others before it has a name: Linux makes the socket's file with the socket's own
    // mode. (No folder of its own is made and removed for it: removing one can wait for the disk.)
    Descriptor socket = streamSocket(SOCK_NONBLOCK);
    if (!socket.isValid() || ::fchmod(socket.get(), S_IRUSR | S_IWUSR) != 0)
        return {};
    ::unlink(target.constData()); // what a program that has ended left there
    if (!bindTo(socket.get(), *address))
        return {};
    if (::chmod(target.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket.get(), Backlog) != 0) {
        ::unlink(target.constData());
        return {};
    }
    return socket;
}

Descriptor AcceptLocalConnection(int listening)
{
    int accepted = -1;
    do
        accepted = ::accept4(listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    while (accepted < 0 && errno == EINTR);
    return Descriptor(accepted);
}

Descriptor ConnectToLocalSocket(const QString& path)
{
    const auto address = addressOf(QFile::encodeName(path));
    if (!address)
        return {};
    Descriptor socket = streamSocket();
    int connected = -1;
    if (socket.isValid()) {
        do
            connected = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address);
        while (connected < 0 && errno == EINTR);
    }
    return connected == 0 ? std::move(socket) : Descriptor();
}

bool PeerIsThisUser(int connection)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

bool WriteWithin(int connection, QByteArrayView bytes, int milliseconds)
{
    while (!bytes.isEmpty()) {
        if (!waitFor(connection, POLLOUT, milliseconds))
            return false;
        const ssize_t written = ::send(connection, bytes.data(), static_cast<size_t>(bytes.size()),
                                       MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && errno != EINTR && errno != EAGAIN)
            return false;
        if (written > 0)
            bytes = bytes.sliced(written);
    }
    return true;
}

std::optional<char> ReadByteWithin(int connection, int milliseconds)
{
    for (;;) {
        if (!waitFor(connection, POLLIN, milliseconds))
            return std::nullopt;
        char byte = 0;
        const ssize_t read = ::recv(connection, &byte, 1, MSG_DONTWAIT);
        if (read == 1)
            return byte;
        if (read == 0 || (errno != EINTR && errno != EAGAIN))
            return std::nullopt;
    }
}

} // namespace zelt
