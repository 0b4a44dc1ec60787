/*
 * Keeps one record as its raw bytes and reads or writes single fields at RecordLayout's offsets
 * and widths. It converts between Windows-1252 and QString only for the field touched. A new or
 * cleared record is all blanks, so hasCurrentVersion is false until a version mark is written.
 */
#include "quotation/QuotationRecord.h"

#include "quotation/BlankBytes.h"
#include "quotation/Windows1252.h"

#include <algorithm>
#include <cstring>

namespace zelt {

QuotationRecord::QuotationRecord()
{
    clear();
}

void QuotationRecord::clear()
{
    m_bytes.fill(' ');
}

QString QuotationRecord::field(Field field) const
{
    const FieldLayout& layout = layoutOf(field);
    return fromWindows1252(m_bytes.data() + layout.offset, layout.width);
}

QString QuotationRecord::trimmed(Field field) const
{
    const FieldLayout& layout = layoutOf(field);
    const ByteRange range = TrimBlankBytes(m_bytes.data() + layout.offset, layout.width);
    return fromWindows1252(range.data, range.size);
}

bool QuotationRecord::present(Field field) const
{
    const FieldLayout& layout = layoutOf(field);
    return IsPresentBytes(m_bytes.data() + layout.offset, layout.width);
}

void QuotationRecord::setField(Field field, const QString& text)
{
    const FieldLayout& layout = layoutOf(field);
    const QByteArray bytes = toWindows1252(text);
    // The text is cut at the width in bytes after encoding; a shorter one is blank-filled so no
    // earlier bytes of the field remain.
    const auto copied = static_cast<std::size_t>(std::min<qsizetype>(bytes.size(), layout.width));
    char* start = m_bytes.data() + layout.offset;
    std::memcpy(start, bytes.constData(), copied);
    std::memset(start + copied, ' ', static_cast<std::size_t>(layout.width) - copied);
}

} // namespace zelt
