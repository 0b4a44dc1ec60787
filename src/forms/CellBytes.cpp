#include "forms/CellBytes.h"

#include "quotation/Windows1252.h"

namespace zelt {

void CellBytes::reserve(int rows, qsizetype bytes)
{
    m_ends.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(m_cols));
    m_bytes.reserve(bytes);
}

void CellBytes::add(const char* data, qsizetype size)
{
    m_bytes.append(data, size);
    m_ends.push_back(static_cast<quint32>(m_bytes.size()));
}

ByteRange CellBytes::bytes(int row, int col) const
{
    // Within a row whose every cell was added; tested without dividing, as this is asked for
    // every cell a document prints.
    const auto cols = static_cast<std::size_t>(m_cols);
    if (row < 0 || col < 0 || col >= m_cols || (static_cast<std::size_t>(row) + 1) * cols > m_ends.size())
        return {};
    const std::size_t cell = static_cast<std::size_t>(row) * cols + static_cast<std::size_t>(col);
    const quint32 begin = cell == 0 ? 0 : m_ends[cell - 1];
    return {m_bytes.constData() + begin, static_cast<qsizetype>(m_ends[cell] - begin)};
}

QString CellBytes::text(int row, int col) const
{
    const ByteRange cell = bytes(row, col);
    return cell.size == 0 ? QString() : fromWindows1252(cell.data, cell.size);
}

void CellBytes::squeeze()
{
    m_bytes.squeeze();
    m_ends.shrink_to_fit();
}

} // namespace zelt
