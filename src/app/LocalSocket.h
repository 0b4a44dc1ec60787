#pragma once
// The local (Unix domain) stream sockets the running program and its later starts talk through,
// on the system's calls alone: a start loads no network library for them.
#include "app/Descriptor.h"
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace zelt {

// Listens on a socket made at path, which only this user can reach from the moment it appears;
// what was left at path (a file, the socket of a program that has ended) is replaced. None when it
// cannot be made (a name too long, a folder missing or closed, a folder under that name).
Descriptor ListenOnLocalSocket(const QString& path);
// A connection taken from a listening socket, not blocking; none when nobody is waiting.
Descriptor AcceptLocalConnection(int listening);
// A connection to the socket at path; none when nothing listens there.
Descriptor ConnectToLocalSocket(const QString& path);

// The process at the other end runs as this program's user.
bool PeerIsThisUser(int connection);

// Writes every byte within the time given (milliseconds); false when it could not.
bool WriteWithin(int connection, QByteArrayView bytes, int milliseconds);
// The next byte that arrives within the time given; none when the time ran out or the other end
// closed first.
std::optional<char> ReadByteWithin(int connection, int milliseconds);

} // namespace zelt
