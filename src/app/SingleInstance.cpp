#include "app/SingleInstance.h"
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>
#include <functional>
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

// One later start's connection, read as its bytes arrive: a whole message is answered and its
// path told; anything else, or nothing whole in time, is dropped unanswered.
class Peer : public QObject {
public:
    using Told = std::function<void(const QString& path)>;

    Peer(Descriptor connection, QObject* parent, Told told)
        : QObject(parent), m_connection(std::move(connection)),
          m_readable(m_connection.get(), QSocketNotifier::Read, this), m_told(std::move(told))
    {
        connect(&m_readable, &QSocketNotifier::activated, this, [this] {
            if (const auto path = readMessage())
                answer(*path);
        });
        QTimer::singleShot(SlowPeerMilliseconds, this, [this] { drop(); });
    }

private:
    // The path once the whole message is in; none before, and none (the peer dropped) when the
    // bytes cannot be a message or the other end has gone.
    std::optional<QByteArray> readMessage()
    {
        char chunk[4096];
        const ssize_t read = ::recv(m_connection.get(), chunk, sizeof chunk, MSG_DONTWAIT);
        if (read <= 0) {
            if (read == 0 || (errno != EAGAIN && errno != EINTR))
                drop();
            return std::nullopt;
        }
        m_bytes.append(chunk, read);
        if (m_bytes.size() < LengthBytes)
            return std::nullopt;
        const quint32 length = qFromBigEndian<quint32>(m_bytes.constData());
        if (length > LongestPath) {
            drop();
            return std::nullopt;
        }
        if (m_bytes.size() < LengthBytes + static_cast<qsizetype>(length))
            return std::nullopt;
        return m_bytes.sliced(LengthBytes, length);
    }

    void answer(const QByteArray& path)
    {
        const bool taken = acceptablePath(path);
        const char reply = taken ? Taken : Refused;
        WriteWithin(m_connection.get(), QByteArrayView(&reply, 1), ConnectMilliseconds);
        drop();
        if (taken)
            m_told(QFile::decodeName(path));
    }

    void drop()
    {
        m_readable.setEnabled(false);
        m_connection.reset();
        deleteLater();
    }

    Descriptor m_connection;
    QSocketNotifier m_readable;
    Told m_told;
    QByteArray m_bytes;
};

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), m_name(name), m_lock(name + QStringLiteral(".lock"))
{
}

SingleInstance::~SingleInstance()
{
    stopListening();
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
    const Descriptor connection = ConnectToLocalSocket(m_name);
    if (!connection.isValid())
        return Sent::NoListener;
    if (!PeerIsThisUser(connection.get()) || !WriteWithin(connection.get(), message(file), ConnectMilliseconds))
        return Sent::NotTaken;
    return ReadByteWithin(connection.get(), AnswerMilliseconds) == Taken ? Sent::Taken : Sent::NotTaken;
}

bool SingleInstance::listen()
{
    // The lock is held: a socket left under the name belongs to a program that has ended, and the
    // new one takes its place.
    m_listening = ListenOnLocalSocket(m_name);
    if (!m_listening.isValid()) {
        m_lock.unlock();
        return false;
    }
    m_incoming = new QSocketNotifier(m_listening.get(), QSocketNotifier::Read, this);
    connect(m_incoming, &QSocketNotifier::activated, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    for (Descriptor connection = AcceptLocalConnection(m_listening.get()); connection.isValid();
         connection = AcceptLocalConnection(m_listening.get())) {
        if (PeerIsThisUser(connection.get()))
            new Peer(std::move(connection), this, [this](const QString& path) { emit fileReceived(path); });
    }
}

void SingleInstance::stopListening()
{
    if (!m_listening.isValid())
        return;
    delete m_incoming;
    m_incoming = nullptr;
    m_listening.reset();
    QFile::remove(m_name);
}

} // namespace zelt
