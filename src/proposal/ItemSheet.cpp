#include "proposal/ItemSheet.h"

#include "proposal/ItemGridRows.h"
#include "proposal/LotDisplay.h"
#include "proposal/QuotationLoad.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/RowTotal.h"
#include "quotation/TextForms.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace zelt {

namespace {

// The copied columns of a lot's items: unit price, brand and row total.
constexpr ItemColumn PriceColumns[] = {ColUnitPrice, ColBrand, ColTotal};

// The total of a lot item whose quantity and price are both given, until its row is settled:
// written with a point, and read as zero.
constexpr char UnsettledTotal[] = "0.0000";

// A unit-price cell that does not read as a number becomes "0", and one whose amount is zero
// "0,0000".
void normaliseZeroPrice(Grid& grid, int row, const char* pattern)
{
    const QString cell = grid.text(row, ColUnitPrice);
    const bool number = isRegionalNumber(cell);
    if (!number)
        grid.setText(row, ColUnitPrice, QStringLiteral("0"));
    const auto amount = Amount::fromRegional(cell);
    if (!number || (amount && amount->isZero()))
        grid.setText(row, ColUnitPrice, FormatAmount(Amount(), pattern));
}

} // namespace

ItemSheet::ItemSheet(int& currentLot, QObject* parent)
    : QObject(parent),
      Grid_DadosArq(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens da proposta"), 10),
      Grid_Atualizacao(QStringLiteral("Grid_Atualizacao"), QStringLiteral("Lotes"), 2),
      Gasparzinho(QStringLiteral("Gasparzinho"), QStringLiteral("Todos os itens"), 10),
      CurrentLot(currentLot)
{
}

ItemRow ItemSheet::itemRow(int row) const { return ItemRowAt(Grid_DadosArq, row); }

ItemRows ItemSheet::itemRows(const Grid& grid) const { return ItemRowsOf(grid); }

void ItemSheet::setPriceAndBrand(int row, const QString& unitPrice, const QString& brand)
{
    if (row < 1 || row >= Grid_DadosArq.rows())
        return;
    Grid_DadosArq.setText(row, ColUnitPrice, unitPrice);
    Grid_DadosArq.setText(row, ColBrand, brand);
    settleAndTell(row);
}

// ---- Loading

LotsFound ItemSheet::findLots(const QuotationLoad& load)
{
    m_lotItems.clear();
    CurrentLot = 0;
    RecordCount = load.recordCount;
    Grid_Atualizacao.setRows(1);
    Gasparzinho.setRows(1);

    LotsFound found;
    found.byLots = load.byLots;
    for (const qint64 lot : load.lots)
        found.lots << LotDisplay(lot);
    found.identification = load.lotIdentification;
    const Grid::Batch batch(Grid_Atualizacao);
    for (const qint64 lot : load.listedLots) {
        const int row = Grid_Atualizacao.rows();
        Grid_Atualizacao.addRow();
        Grid_Atualizacao.setText(row, 0, LotDisplay(lot));
        Grid_Atualizacao.setText(row, 1, FormatAmount(Amount(), CellPattern));
    }
    return found;
}

ItemsRead ItemSheet::readItems(QuotationLoad& load, Grid& grid)
{
    RecordCount = load.recordCount;
    RecordBuffer = load.lastRead;
    grid.setRowsFrom(load.cells);
    m_lotItems.keep(load);
    QList<int> rows(grid.dataRows());
    std::iota(rows.begin(), rows.end(), 1);
    ItemsRead read = readOf(rows);
    read.complete = load.complete;
    if (&grid == &Grid_DadosArq) {
        // The load's totals are counted as they were read: the next count starts from them.
        m_itemTotals.reset(grid.rows());
        for (int row = 1; row < grid.rows(); ++row)
            m_itemTotals.countUnits(row, load.rowTotals.value(row));
        noteUnsettled(grid.takeChangedRows()); // every row, none settled yet
    }
    return read;
}

void ItemSheet::indexLots(QuotationLoad& load)
{
    {
        const Grid::Batch batch(Gasparzinho);
        for (const int row : std::as_const(load.zeroPricesLater))
            Gasparzinho.setText(row, ColUnitPrice, FormatAmount(Amount(), CellPattern));
    }
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        const int lot = static_cast<int>(LeadingNumber(Grid_Atualizacao.text(row, 0)));
        if (lot >= 1 && lot <= load.lotsReached)
            Grid_Atualizacao.setText(row, 1, load.lotValues[lot].format(CellPattern));
    }
}

// The cells of an item of the open lot, from its record as the load read it: as the all-items
// grid first showed them, but for the unit price (blank when the field is), the total (not yet
// settled) and the lot number (its whole field, blanks included).
void ItemSheet::addLotItemRow(CellBytes& cells, int row) const
{
    const LoadedRecord& record = m_lotItems.record(row);
    for (const int col : {ColKey, ColCode, ColUnit, ColDescription, ColQuantity})
        cells.add(m_lotItems.cell(row, col));
    if (record.priceGiven)
        cells.add(m_lotItems.cell(row, ColUnitPrice));
    else
        cells.addEmpty();
    cells.add(m_lotItems.cell(row, ColBrand));
    if (record.quantityGiven && record.priceGiven)
        cells.add(UnsettledTotal, 6);
    else
        cells.addEmpty();
    const ByteRange lot = m_lotItems.cell(row, ColLot);
    const int width = layoutOf(Field::LotNumber).width;
    QByteArray field(record.lotLeadingBlanks, ' ');
    field.append(lot.data, lot.size);
    field.append(std::max<qsizetype>(width - field.size(), 0), ' ');
    cells.add(field);
    cells.add(m_lotItems.cell(row, ColSeq));
}

ItemsRead ItemSheet::readLotItems()
{
    const QList<int> rows = m_lotItems.rowsOf(CurrentLot);
    auto cells = std::make_shared<CellBytes>(ItemColumnCount);
    cells->reserve(static_cast<int>(rows.size()), 0);
    for (const int row : rows)
        addLotItemRow(*cells, row);
    Grid_DadosArq.setRowsFrom(std::move(cells));
    // A reading of the file record by record would leave its last record in the buffer.
    RecordBuffer = m_lotItems.lastRecord();
    return readOf(rows);
}

// The last of the rows whose record was read whole, and the last of those with an
// identification: the form shows the client and the header from them.
ItemsRead ItemSheet::readOf(const QList<int>& rows) const
{
    ItemsRead read;
    for (const int row : rows) {
        const LoadedRecord& record = m_lotItems.record(row);
        if (!record.filled)
            continue;
        read.lastFilled = row;
        if (record.identified)
            read.lastIdentified = row;
    }
    if (read.lastIdentified > 0)
        read.identification = m_lotItems.text(read.lastIdentified, ColKey);
    if (read.lastFilled > 0)
        read.clientName = m_lotItems.clientName(read.lastFilled);
    return read;
}

void ItemSheet::finishLoad(const QString& contentKey)
{
    ContentKey = contentKey;
    emit loaded();
}

// ---- Settling and totals

void ItemSheet::settleRow(int row, bool blanksAreEmpty)
{
    Grid& grid = Grid_DadosArq;
    const QString text = grid.text(row, ColUnitPrice);
    if (text.isEmpty() || (blanksAreEmpty && TrimBlanks(text).isEmpty()))
        grid.setText(row, ColUnitPrice, FormatAmount(Amount(), CellPattern));
    else if (const auto price = FormatRegional(text, CellPattern))
        grid.setText(row, ColUnitPrice, *price);
    grid.setText(row, ColTotal, RowTotal(grid.text(row, ColQuantity), grid.text(row, ColUnitPrice)));
}

void ItemSheet::settleAndTell(int row)
{
    settleRow(row, false);
    emit rowSettled(row);
}

void ItemSheet::settleAfterMove(int previous)
{
    Grid& grid = Grid_DadosArq;
    const int row = grid.row();
    if (row != 0 && grid.col() != ColUnitPrice) {
        settleAndTell(row);
    } else if (row != 0 && previous != 0) {
        // A move within the unit-price column: the row next to the new current one, on the side
        // the supplier came from, is settled.
        if (previous < row) {
            settleAndTell(row - 1);
        } else if (row < previous) {
            const bool lastRow = row == grid.rows() - 1;
            const int settled = lastRow ? row : row + 1;
            settleAndTell(settled);
            grid.setRow(std::max(settled - 1, 1));
        }
    }
    finishEntry();
}

void ItemSheet::finishEntry()
{
    countTotals();
    emit entrySettled();
}

bool ItemSheet::settleAll()
{
    Grid& grid = Grid_DadosArq;
    if (grid.dataRows() < 1)
        return false;
    QList<int> rows;
    rows.reserve(grid.dataRows());
    for (int row = 1; row < grid.rows(); ++row) {
        settleRow(row, true);
        rows << row;
    }
    countTotals();
    tellSettled(rows);
    return true;
}

bool ItemSheet::settleChanged()
{
    Grid& grid = Grid_DadosArq;
    if (grid.dataRows() < 1)
        return false;
    noteUnsettled(grid.takeChangedRows()); // what was typed since the last count
    Grid::ChangedRows unsettled{m_allUnsettled, QList<int>(m_unsettled.cbegin(), m_unsettled.cend())};
    std::sort(unsettled.rows.begin(), unsettled.rows.end());
    QList<int> rows = unsettled.rows;
    if (unsettled.all) {
        rows.clear();
        rows.reserve(grid.dataRows());
        for (int row = 1; row < grid.rows(); ++row)
            rows << row;
    }
    for (const int row : rows)
        settleRow(row, true);
    countRows(unsettled); // the rows typed into and those settled are among them
    tellSettled(rows);
    return true;
}

// Every row now reads as settled: the rows just settled are told.
void ItemSheet::tellSettled(const QList<int>& rows)
{
    m_allUnsettled = false;
    m_unsettled.clear();
    emit rowsSettled(rows);
    emit entrySettled();
}

void ItemSheet::noteUnsettled(const Grid::ChangedRows& changed)
{
    if (changed.all) {
        m_allUnsettled = true;
        m_unsettled.clear();
    } else if (!m_allUnsettled) {
        for (const int row : changed.rows)
            m_unsettled.insert(row);
    }
}

void ItemSheet::countTotals()
{
    const Grid::ChangedRows changed = Grid_DadosArq.takeChangedRows();
    noteUnsettled(changed);
    countRows(changed);
}

// Only the rows given are read again (every row after a load, a clearing or any change of the
// row count); the others were normalised and counted before.
void ItemSheet::countRows(const Grid::ChangedRows& changed)
{
    Grid& grid = Grid_DadosArq;
    if (changed.all) {
        m_itemTotals.reset(grid.rows());
        for (int row = 1; row < grid.rows(); ++row)
            countItemRow(row);
    } else {
        for (const int row : changed.rows)
            countItemRow(row);
    }
    grid.takeChangedRows(); // the prices just normalised, in rows already counted
    m_itemTotal = m_itemTotals.format(TotalPattern);
    emit totalsCounted();
}

void ItemSheet::countItemRow(int row)
{
    normaliseZeroPrice(Grid_DadosArq, row, TotalPattern);
    m_itemTotals.count(row, Grid_DadosArq.text(row, ColTotal)); // an empty or unreadable total counts nothing
}

// ---- Lots

int ItemSheet::lotGridRowOf(int lot) const
{
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        if (LeadingNumber(Grid_Atualizacao.text(row, 0)) == lot)
            return row;
    }
    return 0;
}

bool ItemSheet::lotHasValue(int lot) const
{
    const int lotRow = lotGridRowOf(lot);
    return lotRow > 0 && !IsZeroAmount(Grid_Atualizacao.text(lotRow, 1));
}

bool ItemSheet::hasValuedLot() const
{
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        const auto value = Amount::fromRegional(Grid_Atualizacao.text(row, 1));
        if (value && !value->isZero())
            return true;
    }
    return false;
}

int ItemSheet::allItemsRowOf(int itemRow)
{
    Grid& items = Grid_DadosArq;
    items.setCurrent(itemRow, ColLot);
    items.setCurrent(itemRow, ColSeq);
    return storedRowOf(itemRow);
}

int ItemSheet::storedRowOf(int itemRow) const
{
    const int row = m_lotItems.find(Grid_DadosArq.text(itemRow, ColLot), Grid_DadosArq.text(itemRow, ColSeq));
    return row < Gasparzinho.rows() ? row : 0;
}

// The unit price, brand and total of each row of the open lot, from the all-items grid (store:
// into it); the current cell visits each copied cell on the way.
void ItemSheet::copyLotPrices(bool store, const RowProgress& progress)
{
    Grid& items = Grid_DadosArq;
    const Grid::Batch itemBatch(items);
    std::optional<Grid::Batch> storeBatch;
    if (store)
        storeBatch.emplace(Gasparzinho);
    for (int row = 1; row < items.rows(); ++row) {
        progress(row);
        const int stored = allItemsRowOf(row);
        if (stored == 0)
            continue; // keeps the cells read from the file
        for (const ItemColumn col : PriceColumns) {
            items.setCurrent(row, col);
            if (store)
                Gasparzinho.setText(stored, col, items.text(row, col));
            else
                items.setText(row, col, Gasparzinho.text(stored, col));
        }
    }
}

void ItemSheet::restoreLotPrices(const RowProgress& progress) { copyLotPrices(false, progress); }

void ItemSheet::storeLotPrices(const QString& lotValue, const RowProgress& progress)
{
    copyLotPrices(true, progress);
    storeLotValue(CurrentLot, lotValue);
}

void ItemSheet::storeLotValue(int lot, const QString& value)
{
    const int lotRow = lotGridRowOf(lot);
    if (lotRow > 0)
        Grid_Atualizacao.setText(lotRow, 1, value);
    emit lotStored(lot);
}

void ItemSheet::leaveLot()
{
    emit lotLeft(CurrentLot);
    Grid_DadosArq.setRows(1);
}

void ItemSheet::clear()
{
    emit cleared();
    Grid_DadosArq.setRows(1);
    Grid_Atualizacao.setRows(1);
    Gasparzinho.setRows(1);
    m_lotItems.clear();
    CurrentLot = 0;
}

} // namespace zelt
