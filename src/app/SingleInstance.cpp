#include "app/SingleInstance.h"
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <sys/socket.h>
#include <unistd.h>

namespace zelt {

namespace {

// A message is the path's length (4 bytes, big-endian) and the path's bytes as the file system
// names them; the answer is one byte, Taken or Refused.
constexpr char Taken = '1';
constexpr char Refused = '0';
constexpr qsizetype LengthBytes = 4;
constexpr quint32 LongestPath = 4096; // the longest path Linux opens
constexpr int ConnectMilliseconds = 1000;
constexpr int AnswerMilliseconds = 10000; // the running program may be busy opening a large file
constexpr int SlowPeerMilliseconds = 5000; // a peer that sends no whole message by then is dropped
// A program that holds the lock but does not listen yet is starting: it is asked again.
constexpr int Attempts = 20;
constexpr int AttemptMilliseconds = 100;

// The process at the other end of a local socket runs as this program's user.
bool peerIsThisUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == geteuid();
}

QByteArray message(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    QByteArray bytes(LengthBytes, '\0');
    qToBigEndian(static_cast<quint32>(path.size()), bytes.data());
    return bytes + path;
}

// What a later start of this program sends: an absolute path, nothing else.
bool acceptablePath(const QByteArray& path)
{
    return path.startsWith('/') && !path.contains('\0');
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_lock(name + QStringLiteral(".lock"))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

QString SingleInstance::DefaultName()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QString();
    return QDir(runtime).filePath(QStringLiteral("zelt-%1").arg(geteuid()));
}

SingleInstance::Start SingleInstance::start(const QString& file)
{
    if (m_name.isEmpty())
        return Start::Alone;
    for (int attempt = 1;; ++attempt) {
        if (!file.isEmpty()) {
            const Sent sent = send(file);
            if (sent == Sent::Taken)
                return Start::HandedOver;
            if (sent == Sent::NotTaken)
                return Start::Alone; // a program listens but did not take it: this one opens it
        }
        if (m_lock.tryLock())
            return listen() ? Start::Listening : Start::Alone;
        if (file.isEmpty() || attempt == Attempts)
            return Start::Alone;
        QThread::msleep(AttemptMilliseconds);
    }
}

SingleInstance::Sent SingleInstance::send(const QString& file) const
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(ConnectMilliseconds))
        return Sent::NoListener;
    if (!peerIsThisUser(socket.socketDescriptor()))
        return Sent::NotTaken;
    socket.write(message(file));
    if (!socket.waitForBytesWritten(ConnectMilliseconds))
        return Sent::NotTaken;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(AnswerMilliseconds))
            return Sent::NotTaken;
    }
    char answer = Refused;
    return socket.getChar(&answer) && answer == Taken ? Sent::Taken : Sent::NotTaken;
}

bool SingleInstance::listen()
{
    // The lock is held: a socket left there belongs to a program that has ended.
    QLocalServer::removeServer(m_name);
    if (m_server.listen(m_name))
        return true;
    m_lock.unlock();
    return false;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        QTimer::singleShot(SlowPeerMilliseconds, socket, [socket] { socket->abort(); });
        read(socket);
    }
}

void SingleInstance::read(QLocalSocket* socket)
{
    if (socket->bytesAvailable() < LengthBytes)
        return;
    const quint32 length = qFromBigEndian<quint32>(socket->peek(LengthBytes).constData());
    if (length > LongestPath) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < LengthBytes + length)
        return;
    socket->skip(LengthBytes);
    const QByteArray path = socket->read(length);
    const bool taken = acceptablePath(path);
    socket->putChar(taken ? Taken : Refused);
    socket->flush();
    socket->disconnectFromServer();
    if (taken)
        emit fileReceived(QFile::decodeName(path));
}

} // namespace zelt
