#include "forms/CellBytes.h"

#include "quotation/Windows1252.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace zelt {

void CellBytes::reserve(int rows, qsizetype bytes)
{
    m_ends.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(m_cols));
    if (bytes > 0 && static_cast<std::size_t>(bytes) > m_capacity)
        grow(static_cast<std::size_t>(bytes));
}

// The block moved to (or kept at) capacity bytes; false, the block as it was, when there is no room.
bool CellBytes::reallocate(std::size_t capacity)
{
    char* bytes = static_cast<char*>(std::realloc(m_bytes.get(), capacity));
    if (!bytes)
        return false;
    (void)m_bytes.release(); // realloc has already moved or freed it
    m_bytes.reset(bytes);
    m_capacity = capacity;
    return true;
}

void CellBytes::grow(std::size_t atLeast)
{
    if (!reallocate(std::max({atLeast, 2 * m_capacity, std::size_t{4096}})))
        throw std::bad_alloc();
}

void CellBytes::add(const char* data, qsizetype size)
{
    const auto n = static_cast<std::size_t>(size);
    if (m_size + n > m_capacity)
        grow(m_size + n);
    if (n > 0)
        std::memcpy(m_bytes.get() + m_size, data, n);
    m_size += n;
    m_ends.push_back(static_cast<quint32>(m_size));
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
    return {m_bytes.get() + begin, static_cast<qsizetype>(m_ends[cell] - begin)};
}

QString CellBytes::text(int row, int col) const
{
    const ByteRange cell = bytes(row, col);
    return cell.size == 0 ? QString() : fromWindows1252(cell.data, cell.size);
}

void CellBytes::squeeze()
{
    if (m_size == 0) {
        m_bytes.reset();
        m_capacity = 0;
    } else if (m_size < m_capacity) {
        reallocate(m_size); // a shrink refused keeps the room it had
    }
    m_ends.shrink_to_fit();
}

} // namespace zelt
