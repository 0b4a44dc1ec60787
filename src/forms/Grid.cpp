/*
 * Data rows are kept as a shared, unchanging CellBytes block (m_base) with a Row of overrides
 * beside each. A cell reads its override once that is marked set, and otherwise the base's bytes,
 * decoded on demand. Every write goes through recordChange or recordChangeOfAll, so
 * takeChangedRows can hand one reader the rows to recompute. While a Batch lives, model signals
 * and currentChanged are held back and replaced by one reset at its end. Hints come from a
 * HintSource and show only in cells that read as vacant.
 */
#include "forms/Grid.h"
#include "quotation/Amount.h"

#include <utility>

namespace zelt {

Grid::Grid(const QString& name, const QString& label, int cols, QObject* parent)
    : QAbstractTableModel(parent), m_label(label), m_cols(0)
{
    setObjectName(name);
    setCols(cols);
}

QStringList Grid::rowTexts(int row) const
{
    QStringList cells;
    cells.reserve(m_cols);
    for (int col = 0; col < m_cols; ++col)
        cells << text(row, col);
    return cells;
}

QList<QStringList> Grid::dataRowTexts() const
{
    QList<QStringList> rows;
    rows.reserve(dataRows());
    for (int row = 1; row < this->rows(); ++row)
        rows << rowTexts(row);
    return rows;
}

void Grid::setRowsFrom(std::shared_ptr<const CellBytes> cells)
{
    recordChangeOfAll();
    // Inside a Batch the reset has already begun and must not be nested.
    const bool tell = m_batchDepth == 0;
    if (tell)
        beginResetModel();
    m_hintSource = nullptr;
    m_baseRows = cells ? cells->rows() : 0;
    // The base is kept only when it gives rows. m_rows is rebuilt as that many Rows with no
    // overrides, so every cell reads from the base.
    m_base = m_baseRows > 0 ? std::move(cells) : nullptr;
    m_rows = QList<Row>(m_baseRows);
    if (tell)
        endResetModel();
    if (rows() == 1)
        setCurrent(0, 0);
    else
        setCurrent(std::clamp(m_row, 1, rows() - 1), m_col);
}

void Grid::setRows(int rows)
{
    // The header always stays: setRows(0) and setRows(1) both leave 0 data rows.
    const int wanted = std::max(rows, 1) - 1;
    const int have = static_cast<int>(m_rows.size());
    if (wanted == have)
        return;
    recordChangeOfAll();
    const bool tell = m_batchDepth == 0;
    if (wanted > have) {
        if (tell)
            beginInsertRows({}, have, wanted - 1);
        // Rows are mostly added one at a time: grow the storage geometrically, not to the
        // exact count, or adding n rows copies the list n times.
        if (wanted > m_rows.capacity())
            m_rows.reserve(std::max<qsizetype>(wanted, 2 * m_rows.capacity()));
        m_rows.resize(wanted); // rows of empty cells
        if (tell)
            endInsertRows();
    } else {
        m_hintSource = nullptr;
        if (tell)
            beginRemoveRows({}, wanted, have - 1);
        m_rows.resize(wanted);
        // Removed rows take their base rows with them. With 10 base rows, setRows(4) leaves 3, and
        // a later setRows(6) adds rows 4 and 5, which read empty.
        m_baseRows = std::min(m_baseRows, wanted);
        if (m_baseRows == 0)
            m_base = nullptr;
        if (tell)
            endRemoveRows();
    }
    // With data rows there is always a current data row, the first one unless the code or the
    // user chose another. A grid emptied down to its header starts again from its first cell, so
    // that every filling leaves the same current cell.
    if (this->rows() == 1)
        setCurrent(0, 0);
    else if (m_row >= this->rows() || m_row == 0)
        setCurrent(std::min(std::max(m_row, 1), this->rows() - 1), m_col);
}

void Grid::setCols(int cols)
{
    cols = std::max(cols, 0);
    if (cols == m_cols)
        return;
    recordChangeOfAll();
    if (m_batchDepth == 0)
        beginResetModel();
    m_cols = cols;
    m_header.resize(cols);
    for (Row& row : m_rows) {
        // A row with no overrides stays without cells, so it keeps reading the base.
        if (!row.cells.isEmpty())
            row.cells.resize(cols);
    }
    m_widths.resize(cols);
    m_aligns.resize(cols);
    if (m_batchDepth == 0)
        endResetModel();
    emit layoutSettingsChanged();
}

QString Grid::text(int row, int col) const
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return {};
    if (row == 0)
        return m_header.at(col);
    const Row& cells = m_rows[row - 1];
    // An unset cell falls back to the base, or to empty past it.
    return isSet(cells, col) ? cells.cells.at(col) : givenText(row, col);
}

QString Grid::givenText(int row, int col) const
{
    // m_base is non-null whenever m_baseRows is above 0, so the bounds test guards the
    // dereference.
    return row >= 1 && row <= m_baseRows && col < m_cols ? m_base->text(row - 1, col) : QString();
}

std::optional<ByteRange> Grid::unchangedBytes(int row, int col) const
{
    if (row < 1 || row >= rows() || col < 0 || col >= m_cols || isSet(m_rows[row - 1], col))
        return std::nullopt;
    // A row past the base gives an empty range, not nullopt, since it still holds what its rows
    // gave it.
    return row <= m_baseRows ? m_base->bytes(row - 1, col) : ByteRange{};
}

void Grid::setText(int row, int col, const QString& text)
{
    if (row < 0 || row >= rows() || col < 0 || col >= m_cols)
        return;
    // Writing the same text again changes nothing and records nothing.
    if (this->text(row, col) == text)
        return;
    if (row == 0) {
        m_header[col] = text;
    } else {
        Row& cells = m_rows[row - 1];
        if (cells.cells.isEmpty()) {
            cells.cells.resize(m_cols);
            // Columns from MarkedCols on count as set once the row has cells, so their base text
            // is copied now. In a 40-column grid, setting column 3 copies columns 32 to 39, while
            // columns 0 to 31 keep reading the base until their own bit is set.
            for (int past = MarkedCols; past < m_cols; ++past)
                cells.cells[past] = givenText(row, past);
        }
        cells.cells[col] = text;
        if (col < MarkedCols)
            cells.set |= 1u << col;
    }
    recordChange(row);
    if (m_batchDepth > 0)
        return;
    if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col, col);
    else if (m_hintSource && m_hintSource->hinted(row)) // a priced row's hints go from every cell
        emit dataChanged(index(row - 1, 0), index(row - 1, m_cols - 1));
    else
        emit dataChanged(index(row - 1, col), index(row - 1, col), {Qt::DisplayRole});
}

void Grid::recordChange(int row)
{
    // While all is set, m_rowRecorded may not match the row count and is not read. Each row is
    // listed once until the record is taken.
    if (row < 1 || m_changed.all || m_rowRecorded[row - 1])
        return;
    m_rowRecorded[row - 1] = true;
    m_changed.rows.append(row);
}

void Grid::recordChangeOfAll()
{
    m_changed.all = true;
    m_changed.rows.clear();
}

Grid::ChangedRows Grid::takeChangedRows()
{
    ChangedRows taken = std::exchange(m_changed, ChangedRows{false, {}});
    if (taken.all) {
        // After a whole record, the flags are rebuilt to the current number of data rows.
        m_rowRecorded = QList<bool>(dataRows(), false);
    } else {
        for (const int row : taken.rows)
            m_rowRecorded[row - 1] = false;
    }
    return taken;
}

void Grid::setCurrent(int row, int col)
{
    // rows() is at least 1, so the range is never empty; with no columns the column becomes 0.
    row = std::clamp(row, 0, rows() - 1);
    col = std::clamp(col, 0, std::max(m_cols - 1, 0));
    if (row == m_row && col == m_col)
        return;
    m_row = row;
    m_col = col;
    if (m_batchDepth == 0)
        emit currentChanged();
    else
        m_currentChangedInBatch = true; // told when the batch ends
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= m_cols || m_widths[col] == twips)
        return;
    m_widths[col] = twips;
    emit layoutSettingsChanged();
}

void Grid::setColAlignment(int col, Align align)
{
    if (col < 0 || col >= m_cols || m_aligns[col] == align)
        return;
    m_aligns[col] = align;
    emit layoutSettingsChanged();
}

void Grid::setBold(bool bold)
{
    if (m_bold == bold)
        return;
    m_bold = bold;
    emit layoutSettingsChanged();
}

void Grid::resize(int width, int height)
{
    if (m_width == width && m_height == height)
        return;
    m_width = width;
    m_height = height;
    emit layoutSettingsChanged();
}

void Grid::setHintSource(const HintSource* source)
{
    // Tells the view only when there was a source before or is one now, and then for every data
    // cell's hint and tool tip.
    const bool tell = m_hintSource || source;
    m_hintSource = source;
    if (tell && m_batchDepth == 0 && dataRows() > 0)
        emit dataChanged(index(0, 0), index(dataRows() - 1, m_cols - 1), {HintRole, Qt::ToolTipRole});
}

bool Grid::vacant(int row, int col) const
{
    const QString cell = text(row, col).trimmed();
    if (cell.isEmpty())
        return true;
    const auto amount = Amount::fromRegional(cell);
    // A cell is also vacant when it parses as an amount equal to zero.
    return amount && amount->isZero();
}

bool Grid::hintShown(int row) const
{
    // A hinted row shows its hints only while its vacant column holds nothing.
    return m_hintSource && row >= 1 && row < rows() && m_hintSource->hinted(row) && vacant(row, m_hintVacantCol);
}

QString Grid::shownHint(int row, int col) const
{
    return hintShown(row) && vacant(row, col) ? m_hintSource->hint(row, col) : QString();
}

Grid::Batch::Batch(Grid& grid) : m_grid(grid)
{
    // Only the outermost Batch begins the reset; nested ones only count.
    if (m_grid.m_batchDepth++ == 0)
        m_grid.beginResetModel();
}

Grid::Batch::~Batch()
{
    if (--m_grid.m_batchDepth > 0)
        return;
    m_grid.endResetModel();
    // currentChanged comes after endResetModel, so listeners read the new rows.
    if (std::exchange(m_grid.m_currentChangedInBatch, false))
        emit m_grid.currentChanged();
}

int Grid::rowCount(const QModelIndex& parent) const
{
    // A flat table: no item has children.
    return parent.isValid() ? 0 : dataRows();
}

int Grid::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

static Qt::Alignment qtAlignment(Grid::Align align)
{
    switch (align) {
    case Grid::Align::Centre: return Qt::AlignHCenter | Qt::AlignVCenter;
    case Grid::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case Grid::Align::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

QVariant Grid::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // Blanks that fill a cell to its field's width are not shown (nor elided as more text).
        QString shown = text(index.row() + 1, index.column());
        // Trailing blanks are dropped for display: "ABC   " shows "ABC".
        qsizetype end = shown.size();
        while (end > 0 && shown.at(end - 1) == QLatin1Char(' '))
            --end;
        shown.truncate(end);
        return shown;
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qtAlignment(colAlignment(index.column())));
    case HintRole: {
        const QString hint = shownHint(index.row() + 1, index.column());
        return hint.isEmpty() ? QVariant() : QVariant(hint);
    }
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        // Every cell of a row whose hints are shown carries the row's one tool tip.
        return hintShown(index.row() + 1) ? QVariant(m_hintSource->toolTip(index.row() + 1)) : QVariant();
    default:
        return {};
    }
}

QVariant Grid::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows get no header of their own; the horizontal header is row 0's text.
    if (orientation != Qt::Horizontal)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return text(0, section);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(qtAlignment(colAlignment(section)));
    default:
        return {};
    }
}

} // namespace zelt
