#include "quotation/QuotationStream.h"

#include "quotation/ContentKey.h"
#include "quotation/QuotationFile.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <semaphore>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelt {

namespace {

// Records read at a time: a chunk small enough to stay in the cache while it is hashed and
// decoded, large enough that the reads are few.
constexpr qsizetype ChunkRecords = 16;
// A short last read (less than half a record, or nothing) leaves the last record of the chunk
// before it where it was, which readRecords promises.
static_assert(ChunkRecords >= 2);
constexpr qsizetype ChunkBytes = ChunkRecords * RecordLength;
// Each chunk is hashed and handed over a few records at a time, so that what was just hashed is
// decoded while it is still in the processor's nearest cache.
constexpr qsizetype SliceBytes = 2 * RecordLength;
static_assert(ChunkBytes % SliceBytes == 0);
// A file this large is read a few chunks ahead by a thread of its own while the chunks before are
// hashed and decoded: the kernel's copy out of the page cache, half of a large load, then runs
// beside them on the other core. A smaller file is read in turn (a thread would cost more than it
// spares).
constexpr qint64 ReadAheadBytes = 8 * 1024 * 1024;
constexpr int ReadAheadChunks = 4;

QString fileNameOf(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

void setError(QString* error, const QString& text)
{
    if (error != nullptr)
        *error = text;
}

// Why the opened file is not read, or an empty text: it must be a regular file no larger than
// the program holds.
QString refusalOf(int fd, const QString& name)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return QStringLiteral("Não foi possível abrir o arquivo %1.").arg(name);
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("%1 é uma pasta, não um arquivo de cotação.").arg(name);
    if (!S_ISREG(status.st_mode))
        return QStringLiteral("%1 não é um arquivo comum e não pode ser aberto como cotação.").arg(name);
    if (status.st_size > LargestQuotationBytes)
        return QStringLiteral("O arquivo %1 é grande demais para ser aberto: tem %2 MB, e o limite é de %3 MB.")
            .arg(name)
            .arg(status.st_size / (1024 * 1024))
            .arg(LargestQuotationBytes / (1024 * 1024));
    return QString();
}

// Reads up to size bytes, as many as the file still has; -1 when a read fails.
qsizetype readUpTo(int fd, char* into, qsizetype size)
{
    qsizetype got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, into + got, static_cast<std::size_t>(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

// Reads the next chunk into `into`, counting it into total: its bytes (fewer than a chunk at the
// end of the file), or -1 when the read fails or the file has grown past the limit since it was
// opened.
qsizetype readChunk(int fd, char* into, qint64& total)
{
    const qsizetype got = readUpTo(fd, into, ChunkBytes);
    if (got < 0)
        return -1;
    total += got;
    return total > LargestQuotationBytes ? -1 : got;
}

} // namespace

std::optional<QuotationStream> QuotationStream::open(const QString& path, QString* error)
{
    const QString name = fileNameOf(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("Não foi possível abrir o arquivo %1.").arg(name));
        return std::nullopt;
    }
    const QString refusal = refusalOf(fd, name);
    if (!refusal.isEmpty()) {
        ::close(fd);
        setError(error, refusal);
        return std::nullopt;
    }
    struct stat status {};
    ::fstat(fd, &status);
    return QuotationStream(fd, name, status.st_size);
}

QuotationStream::QuotationStream(QuotationStream&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_name(std::move(other.m_name)), m_openedSize(other.m_openedSize),
      m_buffer(std::move(other.m_buffer)), m_bufferSize(std::exchange(other.m_bufferSize, 0)),
      m_recordCount(other.m_recordCount),
      m_contentKey(std::move(other.m_contentKey))
{
}

QuotationStream::~QuotationStream()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool QuotationStream::fail(QString* error) const
{
    setError(error, QStringLiteral("Não foi possível ler o arquivo %1.").arg(m_name));
    return false;
}

qint64 QuotationStream::readInTurn(const ChunkVisitor& take)
{
    qint64 total = 0;
    for (;;) {
        const qsizetype got = readChunk(m_fd, m_buffer.get(), total);
        if (got < 0)
            return -1;
        take(m_buffer.get(), got);
        if (got < ChunkBytes)
            return total; // the end of the file
    }
}

// The reader fills the chunks in turn and hands each over once it is read; a chunk is filled
// again only after it has been taken. The reader ends with the chunk that ends the file, or with a
// failed read, which it hands over as such.
qint64 QuotationStream::readAhead(const ChunkVisitor& take)
{
    // Room for the reader to be let go all at once (below) on top of the chunks it may still fill.
    std::counting_semaphore<2 * ReadAheadChunks> free(ReadAheadChunks);
    std::counting_semaphore<ReadAheadChunks> filled(0);
    qsizetype got[ReadAheadChunks] = {};
    std::atomic<bool> stopping{false};
    std::thread reader([&] {
        qint64 total = 0;
        for (int i = 0;; i = (i + 1) % ReadAheadChunks) {
            free.acquire();
            if (stopping)
                return;
            const qsizetype n = readChunk(m_fd, m_buffer.get() + i * ChunkBytes, total);
            got[i] = n;
            filled.release();
            if (n < ChunkBytes)
                return;
        }
    });
    // However this ends, the reader has ended before the chunks are let go of.
    const auto join = qScopeGuard([&] {
        stopping = true;
        free.release(ReadAheadChunks);
        reader.join();
    });
    qint64 total = 0;
    for (int i = 0;; i = (i + 1) % ReadAheadChunks) {
        filled.acquire();
        const qsizetype n = got[i];
        if (n < 0)
            return -1;
        total += n;
        take(m_buffer.get() + i * ChunkBytes, n);
        if (n < ChunkBytes)
            return total;
        free.release();
    }
}

bool QuotationStream::readBytes(const ChunkVisitor& visit, QString* error)
{
    return read(visit, m_openedSize >= ReadAheadBytes, error);
}

bool QuotationStream::readContentKey(QString* error)
{
    return read([](const char*, qsizetype) {}, false, error);
}

bool QuotationStream::read(const ChunkVisitor& visit, bool ahead, QString* error)
{
    const qsizetype room = ahead ? ReadAheadChunks * ChunkBytes : ChunkBytes;
    if (m_bufferSize < room) { // filled by each read, never read before
        m_buffer.reset(new char[room]);
        m_bufferSize = room;
    }
    ContentKey key;
    const ChunkVisitor take = [&](const char* data, qsizetype size) {
        qsizetype at = 0;
        do { // an empty last chunk is handed over as well
            const qsizetype slice = std::min(SliceBytes, size - at);
            key.add(data + at, slice);
            visit(data + at, slice);
            at += slice;
        } while (at < size);
    };
    const qint64 total = ahead ? readAhead(take) : readInTurn(take);
    if (total < 0)
        return fail(error);
    m_recordCount = RecordCount(total);
    m_contentKey = key.key();
    return true;
}

// Every chunk but the last is whole records; what is left of a last record counts when
// RecordCount says so, filled with blanks.
bool QuotationStream::readRecords(const RecordVisitor& visit, QString* error)
{
    int handed = 0;
    const char* tail = nullptr;
    qsizetype tailSize = 0;
    const bool read = readBytes(
        [&](const char* data, qsizetype size) {
            const qsizetype whole = size / RecordLength;
            for (qsizetype r = 0; r < whole; ++r)
                visit(++handed, data + r * RecordLength);
            tail = data + whole * RecordLength;
            tailSize = size - whole * RecordLength;
        },
        error);
    if (!read)
        return false;
    if (m_recordCount > handed) {
        char* last = m_buffer.get() + (tail - m_buffer.get());
        std::memset(last + tailSize, ' ', static_cast<std::size_t>(RecordLength - tailSize));
        visit(++handed, last);
    }
    return true;
}

} // namespace zelt
