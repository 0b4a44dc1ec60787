#include "proposal/QuotationLoad.h"

#include "proposal/ItemColumns.h"
#include "quotation/AmountBytes.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationStream.h"
#include "quotation/RecordDisplay.h"
#include "quotation/RowTotal.h"
#include "quotation/Windows1252.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace zelt {

namespace {

constexpr char ZeroCell[] = "0,0000";

ByteRange fieldOf(const char* record, Field field)
{
    const FieldLayout& layout = layoutOf(field);
    return TrimBlankBytes(record + layout.offset, layout.width);
}

QString decoded(ByteRange bytes) { return fromWindows1252(bytes.data, bytes.size); }

// The lot number of a trimmed lot field as LeadingNumber reads it.
double leadingLot(ByteRange lot)
{
    if (lot.size == 0)
        return 0;
    if (const auto whole = PlainWholeNumber(lot.data, lot.size))
        return *whole;
    return LeadingNumber(decoded(lot));
}

// The lot of an all-items row's lot cell as the lot values count it: a whole number from 1 to
// 10^9 read as RegionalNumber reads it, else 0.
int lotOfLotCell(const QString& cell)
{
    const auto lot = RegionalNumber(cell);
    if (!lot || *lot < 1 || *lot != std::floor(*lot) || *lot > 1e9)
        return 0;
    return static_cast<int>(*lot);
}

int lotOfLotField(ByteRange lot)
{
    if (const auto whole = PlainWholeNumber(lot.data, lot.size))
        return *whole;
    return lot.size == 0 ? 0 : lotOfLotCell(decoded(lot));
}

// An amount written into out, from its ten-thousandths or as a general writer wrote it; what it
// counts in a sum.
std::optional<AmountSum::Units> appendAmount(QByteArray& out, std::int64_t tenThousandths)
{
    AppendCellAmount(out, tenThousandths);
    return tenThousandths;
}

std::optional<AmountSum::Units> appendAmount(QByteArray& out, const QString& written)
{
    out += toWindows1252(written);
    return AmountSum::unitsOf(written);
}

// The display of a trimmed unit-price field: empty, a number in the cell format, or zero.
void appendUnitPriceCell(QByteArray& out, ByteRange price)
{
    if (price.size == 0)
        return;
    if (price.data[0] < '0' || price.data[0] > '9') {
        out.append(ZeroCell);
        return;
    }
    if (const auto plain = PlainTenThousandths(price.data, price.size))
        AppendCellAmount(out, *plain);
    else
        out += toWindows1252(UnitPriceDisplay(decoded(price)));
}

// One pass over the records of a quotation file.
class LoadPass {
public:
    // kind: whether the file is a quotation by lots; unknown, the first record decides it.
    explicit LoadPass(std::optional<bool> kind, qint64 fileSize);
    void take(int n, const char* record);
    QuotationLoad finish(const QuotationStream& stream);

private:
    void findLot(const char* record, double lot);
    void readRow(int n, const char* record, ByteRange lotField, double lot);
    void stopAt(const char* record);
    void addUnit(ByteRange unit);
    void addPrice(ByteRange price, bool blankReadsZero);
    std::optional<AmountSum::Units> addTotal(const char* record, ByteRange quantity, ByteRange price);
    void countLotRow(int row, int lot, bool priceGiven, std::optional<AmountSum::Units> total);

    struct LateRow {
        int row;
        int lot;
        bool priceGiven;
        std::optional<AmountSum::Units> total;
    };

    std::optional<bool> m_byLots;
    QuotationLoad m_load;
    CellBytes& m_cells;
    QByteArray m_cell; // one computed cell, built again for each
    double m_expectedLot = 1;
    const char* m_lastRecord = nullptr;
    QList<LateRow> m_lateRows;
};

LoadPass::LoadPass(std::optional<bool> kind, qint64 fileSize)
    : m_byLots(kind), m_cells(*(m_load.cells = std::make_shared<CellBytes>(ItemColumnCount)))
{
    const int records = static_cast<int>(std::min<qint64>(fileSize / RecordLength + 1, 1 << 20));
    m_cells.reserve(records, qsizetype{records} * 512);
    m_load.records.reserve(static_cast<std::size_t>(records));
    m_load.rowTotals.reserve(records + 1);
    m_load.rowTotals.append(std::nullopt); // the header
}

void LoadPass::take(int n, const char* record)
{
    const ByteRange lotField = fieldOf(record, Field::LotNumber);
    const double lot = leadingLot(lotField);
    if (!m_byLots)
        m_byLots = lot == 1;
    findLot(record, lot);
    if (m_load.complete)
        readRow(n, record, lotField, lot);
}

// The lots 1, 2, 3, ... in the order of the records, over the whole file.
void LoadPass::findLot(const char* record, double lot)
{
    if (lot <= 0 || lot != m_expectedLot)
        return;
    m_expectedLot = lot + 1;
    m_load.lots << static_cast<qint64>(lot);
    const ByteRange identification = fieldOf(record, Field::Identification);
    if (IsPresentBytes(identification.data, identification.size)) {
        m_load.lotIdentification = decoded(identification);
        m_load.listedLots << static_cast<qint64>(lot);
    }
}

void LoadPass::readRow(int n, const char* record, ByteRange lotField, double lot)
{
    const ByteRange identification = fieldOf(record, Field::Identification);
    m_cells.add(identification.data, std::min<qsizetype>(identification.size, 24)); // the key
    if (record[RecordLength - 1] != '#') {
        stopAt(record);
        return;
    }
    m_lastRecord = record;
    const bool byLots = *m_byLots;
    m_cells.add(fieldOf(record, byLots ? Field::LotItemCode : Field::ItemCode));
    addUnit(fieldOf(record, Field::Unit));
    m_cells.add(fieldOf(record, Field::Description));
    const ByteRange quantity = fieldOf(record, Field::Quantity);
    m_cells.add(quantity);
    const ByteRange price = fieldOf(record, Field::UnitPrice);
    const int sumLot = byLots ? lotOfLotField(lotField) : 0;
    if (byLots && sumLot > 0 && sumLot == m_load.lotsReached + 1)
        m_load.lotValues.resize(++m_load.lotsReached + 1);
    // A blank price reads as zero in an item quotation, and in a lot already reached.
    addPrice(price, !byLots || (sumLot >= 1 && sumLot <= m_load.lotsReached));
    m_cells.add(fieldOf(record, Field::Brand));
    const auto total = addTotal(record, quantity, price);
    m_cells.add(byLots ? lotField : ByteRange{});
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, n);
    m_cells.add(digits, written.ptr - digits);
    if (byLots)
        countLotRow(n, sumLot, price.size > 0, total);
    else
        m_load.rowTotals.append(total);
    m_load.clientNames.add(fieldOf(record, Field::ClientName));
    const char* lotFieldStart = record + layoutOf(Field::LotNumber).offset;
    m_load.records.push_back({true, lot, quantity.size > 0, price.size > 0,
                              IsPresentBytes(identification.data, identification.size),
                              static_cast<quint8>(lotField.size == 0 ? 0 : lotField.data - lotFieldStart)});
}

// A record of another version stops the reading: its row has the key alone, and it stays in the
// record buffer.
void LoadPass::stopAt(const char* record)
{
    m_load.complete = false;
    for (int col = ColCode; col < ItemColumnCount; ++col) {
        if (col == ColUnitPrice && !*m_byLots)
            m_cells.add(ZeroCell, 6); // every price of an item quotation reads as a number
        else
            m_cells.addEmpty();
    }
    m_load.rowTotals.append(std::nullopt);
    m_load.records.push_back({});
    m_load.clientNames.addEmpty();
    std::memcpy(m_load.lastRead.data(), record, RecordLength);
}

// The last two characters of a blank followed by the unit.
void LoadPass::addUnit(ByteRange unit)
{
    if (unit.size == 1) {
        const char shown[] = {' ', unit.data[0]};
        m_cells.add(shown, 2);
    } else {
        m_cells.add(unit.data + std::max<qsizetype>(unit.size - 2, 0), std::min<qsizetype>(unit.size, 2));
    }
}

void LoadPass::addPrice(ByteRange price, bool blankReadsZero)
{
    m_cell.resize(0); // keeps its room for the next cell
    appendUnitPriceCell(m_cell, price);
    if (m_cell.isEmpty() && blankReadsZero)
        m_cells.add(ZeroCell, 6);
    else
        m_cells.add(m_cell);
}

// The total cell: empty unless quantity and price are both given; an item quotation's row total,
// or the total a quotation by lots stored, in the cell format when it reads as a number.
std::optional<AmountSum::Units> LoadPass::addTotal(const char* record, ByteRange quantity, ByteRange price)
{
    if (quantity.size == 0 || price.size == 0) {
        m_cells.addEmpty();
        return std::nullopt;
    }
    m_cell.resize(0);
    std::optional<AmountSum::Units> units;
    if (!*m_byLots) {
        if (const auto plain = PlainRowTotal(quantity.data, quantity.size, price.data, price.size))
            units = appendAmount(m_cell, *plain);
        else
            units = appendAmount(m_cell, RowTotal(decoded(quantity), decoded(price)));
    } else {
        const ByteRange stored = fieldOf(record, Field::TotalValue);
        if (const auto plain = PlainTenThousandths(stored.data, stored.size))
            units = appendAmount(m_cell, *plain);
        else if (const auto general = FormatRegional(decoded(stored), CellPattern))
            units = appendAmount(m_cell, *general);
        else
            m_cell.append(stored.data, stored.size); // kept as it stands
    }
    m_cells.add(m_cell);
    return units;
}

// A row of a lot already reached counts towards its lot's value now; one of a lot not yet
// reached waits for the end, when it is known whether its lot is reached at all.
void LoadPass::countLotRow(int row, int lot, bool priceGiven, std::optional<AmountSum::Units> total)
{
    if (lot < 1)
        return;
    if (lot > m_load.lotsReached) {
        m_lateRows.append({row, lot, priceGiven, total});
        return;
    }
    if (total)
        m_load.lotValues[lot].addUnits(*total);
}

QuotationLoad LoadPass::finish(const QuotationStream& stream)
{
    for (const LateRow& late : std::as_const(m_lateRows)) {
        if (late.lot > m_load.lotsReached)
            continue;
        if (!late.priceGiven)
            m_load.zeroPricesLater << late.row;
        if (late.total)
            m_load.lotValues[late.lot].addUnits(*late.total);
    }
    if (m_load.complete && m_lastRecord != nullptr)
        std::memcpy(m_load.lastRead.data(), m_lastRecord, RecordLength);
    m_load.byLots = !m_load.lots.isEmpty();
    m_load.rowsReadByLots = m_byLots.value_or(false);
    m_load.recordCount = stream.recordCount();
    m_load.contentKey = stream.contentKey();
    m_cells.squeeze();
    m_load.clientNames.squeeze();
    return std::move(m_load);
}

std::optional<QuotationLoad> readOnce(const QString& path, std::optional<bool> kind, QString* error)
{
    auto stream = QuotationStream::open(path, error);
    if (!stream)
        return std::nullopt;
    LoadPass pass(kind, stream->openedSize());
    if (!stream->readRecords([&pass](int n, const char* record) { pass.take(n, record); }, error))
        return std::nullopt;
    return pass.finish(*stream);
}

} // namespace

std::optional<QuotationLoad> ReadQuotation(const QString& path, QString* error)
{
    // The first record tells the kind of quotation; a file whose first lot comes later is read
    // again as what it turned out to be.
    auto load = readOnce(path, std::nullopt, error);
    if (load && load->byLots != load->rowsReadByLots)
        load = readOnce(path, load->byLots, error);
    return load;
}

} // namespace zelt
