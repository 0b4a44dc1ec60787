#pragma once
// The read-only cells of a grid's rows kept as their Windows-1252 bytes, one after the other,
// with where each cell ends: a quotation's texts as the file gave them take about a byte a
// character and no allocation per cell, and a cell is decoded only when it is asked for.
#include "quotation/BlankBytes.h"

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zelt {

class CellBytes {
public:
    explicit CellBytes(int cols = 0) : m_cols(cols) {}

    int cols() const { return m_cols; }
    // The rows whose every cell was added.
    int rows() const { return m_cols > 0 ? static_cast<int>(m_ends.size()) / m_cols : 0; }
    void reserve(int rows, qsizetype bytes);

    // The next cell of the row being built, left to right, row after row.
    void add(const char* data, qsizetype size);
    void add(ByteRange bytes) { add(bytes.data, bytes.size); }
    void add(const QByteArray& bytes) { add(bytes.constData(), bytes.size()); }
    void addEmpty() { m_ends.push_back(static_cast<quint32>(m_size)); }

    // Row 0 is the first row added; a cell outside the rows reads empty.
    ByteRange bytes(int row, int col) const;
    QString text(int row, int col) const;

    // Gives back the room reserved beyond what was added.
    void squeeze();

private:
    int m_cols;
    // Appended to cell after cell with a plain copy, and given back room by realloc, which
    // shrinks a block in place: no call into the toolkit per cell, no copy of the whole.
    struct Free {
        void operator()(char* bytes) const { std::free(bytes); }
    };
    bool reallocate(std::size_t capacity);
    void grow(std::size_t atLeast);
    std::unique_ptr<char[], Free> m_bytes;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    std::vector<quint32> m_ends; // where each cell ends in m_bytes, row by row
};

} // namespace zelt
