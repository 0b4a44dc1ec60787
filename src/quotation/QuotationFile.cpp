#include "quotation/QuotationFile.h"

#include "quotation/BlankBytes.h"
#include "quotation/ContentKey.h"
#include "quotation/Windows1252.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zelt {

namespace {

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

// The bytes of record n from offset on, at most width of them, cut at the end of the file;
// empty for a record number outside the file.
ByteRange recordBytes(const QByteArray& bytes, int n, int offset, int width)
{
    if (n < 1 || n > RecordCount(bytes.size()))
        return {};
    const qint64 start = qint64(n - 1) * RecordLength + offset;
    if (start >= bytes.size())
        return {};
    return {bytes.constData() + start, std::min<qint64>(bytes.size() - start, width)};
}

} // namespace

int RecordCount(qint64 fileLength)
{
    if (fileLength <= 0)
        return 1;
    qint64 count = fileLength / RecordLength;
    const qint64 twiceRemainder = 2 * (fileLength % RecordLength);
    if (twiceRemainder > RecordLength || (twiceRemainder == RecordLength && count % 2 != 0))
        ++count;
    return static_cast<int>(std::clamp<qint64>(count, 1, std::numeric_limits<int>::max()));
}

namespace {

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

} // namespace

std::optional<QuotationFile> QuotationFile::read(const QString& path, QString* error)
{
    // Opened without waiting, so that a pipe with no writer does not hold the window.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        setError(error, QStringLiteral("Não foi possível abrir o arquivo %1.").arg(fileNameOf(path)));
        return std::nullopt;
    }
    const QString refusal = refusalOf(fd, fileNameOf(path));
    QFile file;
    if (!refusal.isEmpty() || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        setError(error, refusal.isEmpty() ? QStringLiteral("Não foi possível abrir o arquivo %1.").arg(fileNameOf(path))
                                          : refusal);
        return std::nullopt;
    }
    QByteArray bytes;
    ContentKey key;
    if (!readKeyed(file, bytes, key)) {
        setError(error, QStringLiteral("Não foi possível ler o arquivo %1.").arg(fileNameOf(path)));
        return std::nullopt;
    }
    QuotationFile quotation(std::move(bytes));
    quotation.m_contentKey = key.key();
    return quotation;
}

// Reads the whole file in chunks of whole records, each added to the content key while it is
// fresh in the cache. The file may be shorter or longer than it said when it was opened.
bool QuotationFile::readKeyed(QFile& file, QByteArray& bytes, ContentKey& key)
{
    constexpr qsizetype Chunk = qsizetype{128} * RecordLength;
    bytes.resize(std::min(file.size(), LargestQuotationBytes));
    qsizetype filled = 0;
    while (filled < bytes.size()) {
        const qint64 got = file.read(bytes.data() + filled, std::min(Chunk, bytes.size() - filled));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        key.add(bytes.constData() + filled, static_cast<qsizetype>(got));
        filled += static_cast<qsizetype>(got);
    }
    bytes.truncate(filled);
    for (;;) { // it grew after it was opened
        const QByteArray more = file.read(Chunk);
        if (file.error() != QFileDevice::NoError || bytes.size() + more.size() > LargestQuotationBytes)
            return false;
        if (more.isEmpty())
            return true;
        key.add(more.constData(), more.size());
        bytes.append(more);
    }
}

const QString& QuotationFile::contentKey() const
{
    if (m_contentKey.isEmpty())
        m_contentKey = ContentKeyOf(m_bytes);
    return m_contentKey;
}

void QuotationFile::readRecord(int n, QuotationRecord& buffer) const
{
    const ByteRange source = recordBytes(m_bytes, n, 0, RecordLength);
    const auto copied = static_cast<std::size_t>(source.size);
    if (copied > 0)
        std::memcpy(buffer.data(), source.data, copied);
    std::memset(buffer.data() + copied, ' ', RecordLength - copied);
}

QString QuotationFile::lotNumber(int n) const
{
    const FieldLayout& layout = layoutOf(Field::LotNumber);
    const ByteRange field = recordBytes(m_bytes, n, layout.offset, layout.width);
    const ByteRange trimmed = TrimBlankBytes(field.data, field.size);
    return fromWindows1252(trimmed.data, trimmed.size);
}

bool QuotationFile::identificationPresent(int n) const
{
    const FieldLayout& layout = layoutOf(Field::Identification);
    const ByteRange field = recordBytes(m_bytes, n, layout.offset, layout.width);
    return IsPresentBytes(field.data, field.size);
}

} // namespace zelt
