/*
 * Holds a quotation file's bytes whole and reads its fixed-length records out of them. read takes
 * the bytes through a QuotationStream, which also gives the content key. The record accessors cut
 * record n, or one field of it, through recordBytes. The count rounds the length to the nearest
 * record, so a short last record can count, and its missing bytes read as blanks.
 */
#include "quotation/QuotationFile.h"

#include "quotation/BlankBytes.h"
#include "quotation/ContentKey.h"
#include "quotation/QuotationStream.h"
#include "quotation/Windows1252.h"


#include <algorithm>
#include <cstring>
#include <limits>


namespace zelt {

namespace {

// The bytes of record n from offset on, at most width of them, cut at the end of the file;
// empty for a record number outside the file.
ByteRange recordBytes(const QByteArray& bytes, int n, int offset, int width)
{
    // Checked against the rounded count, so a short last record is reached: 9620 + 5000 bytes
    // gives 2 records, and record 2 has 5000 bytes.
    if (n < 1 || n > RecordCount(bytes.size()))
        return {};
    const qint64 start = qint64(n - 1) * RecordLength + offset;
    // In a short last record a field may start past the end of the file, and is then empty.
    if (start >= bytes.size())
        return {};
    return {bytes.constData() + start, std::min<qint64>(bytes.size() - start, width)};
}

} // namespace

int RecordCount(qint64 fileLength)
{
    if (fileLength <= 0)
        return 1;
    // 14430 bytes is 1 record and exactly half a record more; 1 is odd, so the count becomes 2.
    // 24050 bytes is 2 and a half, and stays 2.
    qint64 count = fileLength / RecordLength;
    const qint64 twiceRemainder = 2 * (fileLength % RecordLength);
    if (twiceRemainder > RecordLength || (twiceRemainder == RecordLength && count % 2 != 0))
        ++count;
    return static_cast<int>(std::clamp<qint64>(count, 1, std::numeric_limits<int>::max()));
}

std::optional<QuotationFile> QuotationFile::read(const QString& path, QString* error)
{
    auto stream = QuotationStream::open(path, error);
    if (!stream)
        return std::nullopt;
    QByteArray bytes;
    // Reserved to the size at opening, but no more than the limit.
    bytes.reserve(std::min(stream->openedSize(), LargestQuotationBytes));
    if (!stream->readBytes([&bytes](const char* data, qsizetype size) { bytes.append(data, size); }, error))
        return std::nullopt;
    QuotationFile quotation(std::move(bytes));
    // The stream hashed the bytes as they came in, so contentKey need not hash them again.
    quotation.m_contentKey = stream->contentKey();
    return quotation;
}

const QString& QuotationFile::contentKey() const
{
    // Only a file built from bytes directly has no key yet; it is made once and kept.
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
    // Whatever the file lacks is blank, the whole record for an n outside the file.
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
