#include "proposal/ItemSheet.h"

#include "proposal/ItemGridRows.h"
#include "proposal/LotDisplay.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "quotation/RecordDisplay.h"
#include "quotation/RowTotal.h"
#include "quotation/TextForms.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zelt {

namespace {

// The copied columns of a lot's items: unit price, brand and row total.
constexpr ItemColumn PriceColumns[] = {ColUnitPrice, ColBrand, ColTotal};

// The total of a lot item whose quantity and price are both given, until its row is settled:
// written with a point, and read as zero.
const QString UnsettledTotal = QStringLiteral("0.0000");

// The total of an item quotation's row at load: empty when the quantity or the price is blank,
// the row total of the two fields when the price cell reads as a number, else "0,0000" (also
// for a price field that only its cell's "0,0000" made a number).
QString itemTotalOnLoad(const QString& quantityField, const QString& priceField, const QString& priceCell)
{
    if (quantityField.isEmpty() || priceField.isEmpty())
        return QString();
    return isRegionalNumber(priceCell) ? RowTotal(quantityField, priceField) : FormatAmount(Amount(), CellPattern);
}

// The stored total of a quotation by lots: the field read as a number, or unchanged.
QString storedTotalOnLoad(const QString& quantityField, const QString& priceField, const QString& totalField)
{
    if (quantityField.isEmpty() || priceField.isEmpty())
        return QString();
    return FormatRegional(totalField, CellPattern).value_or(totalField);
}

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

// The lot of an all-items row: its lot number read as a whole number, or 0.
int lotOfRow(const Grid& grid, int row)
{
    const auto lot = RegionalNumber(grid.text(row, ColLot));
    if (!lot || *lot < 1 || *lot != std::floor(*lot) || *lot > 1e9)
        return 0;
    return static_cast<int>(*lot);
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

LotsFound ItemSheet::findLots(const QuotationFile& file)
{
    m_lotItems.clear();
    CurrentLot = 0;
    RecordCount = file.recordCount();
    Grid_Atualizacao.setRows(1);
    Gasparzinho.setRows(1);

    LotsFound found;
    double expected = 1;
    for (int n = 1; n <= RecordCount; ++n) {
        const double lot = LeadingNumber(file.lotNumber(n));
        if (lot <= 0 || lot != expected)
            continue;
        expected = lot + 1;
        found.lots << LotDisplay(static_cast<qint64>(lot));
        if (file.identificationPresent(n)) {
            file.readRecord(n, RecordBuffer);
            found.identification = RecordBuffer.trimmed(Field::Identification);
            const int row = Grid_Atualizacao.rows();
            Grid_Atualizacao.addRow();
            Grid_Atualizacao.setText(row, 0, LotDisplay(static_cast<qint64>(lot)));
            Grid_Atualizacao.setText(row, 1, FormatAmount(Amount(), CellPattern));
        }
        found.byLots = true;
    }
    return found;
}

// Columns 2 to 6 of a row, unit to brand, from the record buffer: the same in every grid of items.
void ItemSheet::fillDescriptiveCells(Grid& grid, int row)
{
    const QuotationRecord& r = RecordBuffer;
    grid.setText(row, ColUnit, UnitDisplay(r.trimmed(Field::Unit)));
    grid.setText(row, ColDescription, r.trimmed(Field::Description));
    grid.setText(row, ColQuantity, r.trimmed(Field::Quantity));
    grid.setText(row, ColUnitPrice, UnitPriceDisplay(r.trimmed(Field::UnitPrice)));
    grid.setText(row, ColBrand, r.trimmed(Field::Brand));
}

// Fills columns 1 to 9 of row n from the record buffer; column 1 and column 7 differ by kind.
void ItemSheet::fillItemRow(Grid& grid, int n, bool byLots)
{
    const QuotationRecord& r = RecordBuffer;
    const QString quantity = r.trimmed(Field::Quantity);
    const QString price = r.trimmed(Field::UnitPrice);
    grid.setText(n, ColCode, r.trimmed(byLots ? Field::LotItemCode : Field::ItemCode));
    fillDescriptiveCells(grid, n);
    grid.setText(n, ColTotal, byLots ? storedTotalOnLoad(quantity, price, r.trimmed(Field::TotalValue))
                                     : itemTotalOnLoad(quantity, price, grid.text(n, ColUnitPrice)));
    grid.setText(n, ColLot, byLots ? r.trimmed(Field::LotNumber) : QString());
    grid.setText(n, ColSeq, QString::number(n));
}

ItemsRead ItemSheet::readItems(const QuotationFile& file, Grid& grid, bool byLots)
{
    RecordCount = file.recordCount();
    ItemsRead read;
    const Grid::Batch batch(grid);
    for (int n = 1; n <= RecordCount; ++n) {
        grid.addRow();
        file.readRecord(n, RecordBuffer);
        grid.setText(n, ColKey, RecordBuffer.trimmed(Field::Identification).left(24));
        if (!RecordBuffer.hasCurrentVersion()) {
            read.complete = false;
            break;
        }
        fillItemRow(grid, n, byLots);
        read.lastFilled = n;
        if (RecordBuffer.present(Field::Identification))
            read.lastIdentified = n;
    }
    return read;
}

ItemsRead ItemSheet::readLotItems(const QuotationFile& file)
{
    RecordCount = file.recordCount();
    Grid& grid = Grid_DadosArq;
    grid.setRows(1);
    int lastRead = 0;
    ItemsRead read;
    {
        const Grid::Batch batch(grid);
        for (int n = 1; n <= RecordCount; ++n) {
            lastRead = n;
            if (LeadingNumber(file.lotNumber(n)) != CurrentLot)
                continue; // an item of another lot, passed over without decoding the rest of it
            file.readRecord(n, RecordBuffer);
            const int row = grid.rows();
            grid.addRow();
            grid.setText(row, ColKey, RecordBuffer.trimmed(Field::Identification).left(24));
            if (!RecordBuffer.hasCurrentVersion()) {
                read.complete = false;
                break;
            }
            fillLotItemRow(row, n);
            read.lastFilled = n;
            if (RecordBuffer.present(Field::Identification))
                read.lastIdentified = n;
        }
    }
    // Every record read passes through the record buffer, also one passed over: the reading
    // leaves in it the last record read, the file's last or the one without the version mark.
    file.readRecord(lastRead, RecordBuffer);
    return read;
}

// Columns 1 to 9 of an item row of the open lot from record n in the record buffer.
void ItemSheet::fillLotItemRow(int row, int n)
{
    Grid& grid = Grid_DadosArq;
    const QuotationRecord& r = RecordBuffer;
    const bool priced = !r.trimmed(Field::Quantity).isEmpty() && !r.trimmed(Field::UnitPrice).isEmpty();
    grid.setText(row, ColCode, r.trimmed(Field::LotItemCode));
    fillDescriptiveCells(grid, row);
    grid.setText(row, ColTotal, priced ? UnsettledTotal : QString());
    grid.setText(row, ColLot, r.field(Field::LotNumber)); // the whole field, trailing blanks too
    grid.setText(row, ColSeq, QString::number(n));
}

void ItemSheet::indexLots()
{
    m_lotItems.build(Gasparzinho);
    sumLotValues();
}

void ItemSheet::finishLoad(const QString& contentKey)
{
    ContentKey = contentKey;
    emit loaded();
}

// Lots are reached in the order 1, 2, 3, ... while the all-items grid is walked once; each
// reached lot gets the sum of its items' totals in the lot grid's row of that number (a lot
// whose first record had no identification has no row, and the rows after it keep their lots).
void ItemSheet::sumLotValues()
{
    Grid& all = Gasparzinho;
    const Grid::Batch batch(all);
    QList<int> lots(all.rows(), 0);
    int reached = 0;
    for (int row = 1; row < all.rows(); ++row) {
        lots[row] = lotOfRow(all, row);
        if (lots[row] == reached + 1)
            ++reached;
    }
    QList<AmountSum> sums(reached + 1);
    for (int row = 1; row < all.rows(); ++row) {
        const int lot = lots[row];
        if (lot < 1 || lot > reached)
            continue;
        normaliseZeroPrice(all, row, CellPattern);
        sums[lot].add(all.text(row, ColTotal)); // an empty or unreadable total adds nothing
    }
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        const int lot = static_cast<int>(LeadingNumber(Grid_Atualizacao.text(row, 0)));
        if (lot >= 1 && lot <= reached)
            Grid_Atualizacao.setText(row, 1, sums[lot].format(CellPattern));
    }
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
    const QString lot = items.text(itemRow, ColLot);
    items.setCurrent(itemRow, ColSeq);
    return m_lotItems.find(Gasparzinho, lot, items.text(itemRow, ColSeq));
}

int ItemSheet::storedRowOf(int itemRow) const
{
    return m_lotItems.find(Gasparzinho, Grid_DadosArq.text(itemRow, ColLot), Grid_DadosArq.text(itemRow, ColSeq));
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
    const int lotRow = lotGridRowOf(CurrentLot);
    if (lotRow > 0)
        Grid_Atualizacao.setText(lotRow, 1, lotValue);
    emit lotStored(CurrentLot);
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
    CurrentLot = 0;
}

} // namespace zelt
