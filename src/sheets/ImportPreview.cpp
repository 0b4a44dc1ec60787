/*
 * Sets a read sheet against the items of a quotation without changing them. PreviewImport finds
 * the header row among the first rows and guesses the decimal mark of text amounts. For each
 * non-blank row below the header, Matcher finds the item by its number, or by lot and code. The
 * row's price and brand are checked, and the row becomes a change, a refusal or an unmatched row.
 * Items that no accepted row priced are listed last as unpriced, and the counts on ImportPreview
 * are raised as each entry is added.
 */
#include "sheets/ImportPreview.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "sheets/SheetColumns.h"
#include "sheets/SheetLimits.h"
#include "sheets/TypedValueCheck.h"

#include <QHash>
#include <QRegularExpression>
#include <array>
#include <climits>
#include <cmath>
#include <variant>

namespace zelt {

namespace {

using ColumnIndex = std::array<int, SheetColumnCount>; // sheet column of each role, -1 when absent

// The enum value is used directly as an index into ColumnIndex, so SheetColumn's order and
// SheetColumnCount must agree.
int roleIndex(SheetColumn column) { return static_cast<int>(column); }

struct Header {
    qsizetype line = -1; // index of the header line in the table
    ColumnIndex columns{};
};

// Only text cells are tried. When two cells name the same role, the leftmost one wins.
ColumnIndex columnsOf(const SheetLine& line)
{
    ColumnIndex columns;
    columns.fill(-1);
    for (int c = 0; c < line.cells.size(); ++c) {
        const SheetCell& cell = line.cells[c];
        if (cell.kind != SheetCell::Kind::Text)
            continue;
        if (const auto column = ColumnNamed(cell.text); column && columns[roleIndex(*column)] < 0)
            columns[roleIndex(*column)] = c;
    }
    return columns;
}

bool has(const ColumnIndex& columns, SheetColumn column) { return columns[roleIndex(column)] >= 0; }

int namedCount(const ColumnIndex& columns)
{
    return static_cast<int>(std::count_if(columns.begin(), columns.end(), [](int c) { return c >= 0; }));
}

QString quoted(SheetColumn column) { return u'"' + SheetCaption(column) + u'"'; }

// The header row: the first among the first rows that names the price and a way to match.
std::variant<Header, QString> findHeader(const SheetTable& table)
{
    if (table.lines.isEmpty())
        return QStringLiteral("A planilha está vazia.");
    ColumnIndex best;
    best.fill(-1);
    // The first row that names the price together with the number or the code is taken at once.
    // Otherwise the row naming the most roles is kept, the earliest on ties because of the strict
    // '>', only to choose the message.
    for (qsizetype i = 0; i < table.lines.size() && i < HeaderSearchRows; ++i) {
        const ColumnIndex columns = columnsOf(table.lines[i]);
        if (has(columns, SheetColumn::UnitPrice) && (has(columns, SheetColumn::Record) || has(columns, SheetColumn::Code)))
            return Header{i, columns};
        if (namedCount(columns) > namedCount(best))
            best = columns;
    }
    // Fewer than two roles named means no header row was found at all. With two or more, the
    // message names the role that is missing.
    if (namedCount(best) < 2)
        return QStringLiteral("A linha de títulos da planilha não foi encontrada. A planilha precisa de uma linha com as colunas "
                              "%1 (ou %2 e %3) e %4.")
            .arg(quoted(SheetColumn::Record), quoted(SheetColumn::Lot), quoted(SheetColumn::Code), quoted(SheetColumn::UnitPrice));
    if (!has(best, SheetColumn::UnitPrice))
        return QStringLiteral("Falta na planilha a coluna %1.").arg(quoted(SheetColumn::UnitPrice));
    return QStringLiteral("Falta na planilha a coluna %1 ou a coluna %2, pelas quais as linhas são ligadas aos itens.")
        .arg(quoted(SheetColumn::Record), quoted(SheetColumn::Code));
}

const SheetCell& cellOf(const SheetLine& line, const ColumnIndex& columns, SheetColumn column)
{
    // A missing role, or a row shorter than the role's column, yields this static empty cell; it
    // is static because it is returned by reference.
    static const SheetCell empty;
    const int c = columns[roleIndex(column)];
    return c >= 0 && c < line.cells.size() ? line.cells[c] : empty;
}

// A whole number written in a cell (3, "3", "0003"); 0 for anything else.
long long wholeNumberOf(const SheetCell& cell)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{1,15}$"));
    // Number cells must hold a whole value from 1 to just under 1e15: "3" or "3.0" gives 3, while
    // "3.5" and "0" give 0. Text cells must be 1 to 15 digits after trimming: "0003" gives 3, "3a"
    // gives 0.
    QString text = cell.kind == SheetCell::Kind::Number ? cell.text : UnguardedText(cell.text).trimmed();
    if (cell.kind == SheetCell::Kind::Number) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        return ok && value >= 1 && value < 1e15 && value == std::floor(value) ? static_cast<long long>(value) : 0;
    }
    return digits.match(text).hasMatch() ? text.toLongLong() : 0;
}

// Codes compare as written, but a code of digits alone also as its number (a spreadsheet may
// have turned "00123" into 123).
QString codeKey(const QString& code)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    QString key = UnguardedText(code).trimmed();
    // Leading zeros are stripped from digit-only codes but one digit is always kept: "00123"
    // becomes "123", "000" becomes "0". "A0012" is left as written.
    if (digits.match(key).hasMatch()) {
        while (key.size() > 1 && key.front() == u'0')
            key.remove(0, 1);
    }
    return key;
}

QString codeKeyOf(const SheetCell& cell)
{
    if (cell.kind == SheetCell::Kind::Number) {
        bool ok = false;
        return codeKey(NumberCellText(cell.text, &ok));
    }
    return codeKey(cell.text);
}

long long lotKey(const QString& lot)
{
    // Any fraction is cut off (2.7 gives 2). A value below 1 or from 1e15 up gives 0, the same key
    // as an item without a readable lot.
    const double value = LeadingNumber(lot);
    return value >= 1 && value < 1e15 ? static_cast<long long>(value) : 0;
}

bool sameAmount(const QString& a, const QString& b)
{
    // A text that cannot be read compares as a default Amount, so two unreadable texts count as
    // equal.
    return Amount::fromRegional(a).value_or(Amount()) == Amount::fromRegional(b).value_or(Amount());
}

// Whether the price texts of a CSV file put their decimals after a point: more of its amounts
// read "12.50" than "12,50".
PriceDecimals decimalsOf(const SheetTable& table, const Header& header)
{
    // A sheet marked Comma skips the count; any other setting is decided from the rows below the
    // header.
    if (table.textDecimals == SheetTable::TextDecimals::Comma)
        return PriceDecimals::Comma;
    // Examples: "1.234,50" counts as comma and "1,234.50" or "12.50" as point. "12" matches
    // neither pattern. Ties, including no votes at all, give Comma.
    static const QRegularExpression withComma(QStringLiteral("^-?[\\d.]*\\d,\\d+$"));
    static const QRegularExpression withPoint(QStringLiteral("^-?[\\d,]*\\d\\.\\d+$"));
    qsizetype commas = 0, points = 0;
    for (qsizetype i = header.line + 1; i < table.lines.size(); ++i) {
        for (const SheetColumn column : {SheetColumn::Quantity, SheetColumn::UnitPrice, SheetColumn::Total}) {
            const QString text = cellOf(table.lines[i], header.columns, column).text.trimmed();
            const bool comma = withComma.match(text).hasMatch();
            const bool point = withPoint.match(text).hasMatch();
            if (comma && !point)
                ++commas;
            else if (point && !comma && !QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})+$")).match(text).hasMatch())
                ++points;
        }
    }
    return points > commas ? PriceDecimals::Point : PriceDecimals::Comma;
}

class Matcher {
public:
    // Items are indexed by record, where a later item with the same record replaces the earlier
    // one, and by the pair of lot key and code key. A pair seen twice or more maps to Ambiguous.
    Matcher(const SheetRows& items, int openLot) : m_items(items), m_openLot(openLot)
    {
        for (qsizetype i = 0; i < items.size(); ++i) {
            m_byRecord.insert(items[i].record, static_cast<int>(i));
            const auto key = std::make_pair(lotKey(items[i].lot), codeKey(items[i].code));
            m_byLotCode.insert(key, m_byLotCode.contains(key) ? Ambiguous : static_cast<int>(i));
        }
    }

    static constexpr int Ambiguous = -2;

    // The item the line names, or -1 (none) or Ambiguous, and why not in reason.
    int match(const SheetLine& line, const ColumnIndex& columns, QString* reason) const
    {
        // A readable item number is tried first. The code then only has to agree with that item's
        // code, and the lot is not checked at all.
        const long long record = wholeNumberOf(cellOf(line, columns, SheetColumn::Record));
        const QString code = codeKeyOf(cellOf(line, columns, SheetColumn::Code));
        // -1 marks a sheet with no Lot column. 0 means the column is present but the cell is
        // unreadable, and it matches only items whose lot key is also 0.
        const long long lot = has(columns, SheetColumn::Lot) ? wholeNumberOf(cellOf(line, columns, SheetColumn::Lot)) : -1;
        // Numbers above INT_MAX cannot be record keys and fall through to the lot-and-code lookup.
        if (record > 0 && record <= INT_MAX) {
            const int item = m_byRecord.value(static_cast<int>(record), -1);
            if (item >= 0) {
                if (!code.isEmpty() && code != codeKey(m_items[item].code)) {
                    *reason = QStringLiteral("O código \"%1\" da planilha não é o do item nº %2 (\"%3\")")
                                  .arg(code).arg(record).arg(m_items[item].code.trimmed());
                    return -1;
                }
                return item;
            }
        }
        if (!code.isEmpty() && lot >= 0) {
            const int item = m_byLotCode.value(std::make_pair(lot, code), -1);
            if (item == Ambiguous) {
                *reason = QStringLiteral("Há mais de um item com o lote %1 e o código \"%2\"; informe o nº do item").arg(lot).arg(code);
                return -1;
            }
            if (item >= 0)
                return item;
        } else if (!code.isEmpty() && !has(columns, SheetColumn::Lot)) {
            const int item = m_byLotCode.value(std::make_pair(0LL, code), -1);
            if (item >= 0)
                return item;
        }
        // The reason is picked in this order. Example: with lot 2 open and a row of lot 3, the
        // text reads "Item do lote 3; está aberto o lote 2".
        if (m_openLot > 0 && lot > 0 && lot != m_openLot)
            *reason = QStringLiteral("Item do lote %1; está aberto o lote %2").arg(lot).arg(m_openLot);
        else if (record <= 0 && code.isEmpty())
            *reason = QStringLiteral("Linha sem nº do item e sem código");
        else
            *reason = QStringLiteral("Nenhum item da cotação com este nº, nem com este lote e código");
        return -1;
    }

private:
    const SheetRows& m_items;
    int m_openLot;
    QHash<int, int> m_byRecord;
    QHash<std::pair<long long, QString>, int> m_byLotCode;
};

// Only these five roles are looked at, so a row holding just a description or a quantity is
// skipped and never counted.
bool blankLine(const SheetLine& line, const ColumnIndex& columns)
{
    for (const SheetColumn column : {SheetColumn::Record, SheetColumn::Lot, SheetColumn::Code, SheetColumn::UnitPrice, SheetColumn::Brand}) {
        const SheetCell& cell = cellOf(line, columns, column);
        if (!cell.isEmpty() && !cell.text.trimmed().isEmpty())
            return false;
    }
    return true;
}

ImportEntry entryOf(ImportEntry::Kind kind, const SheetLine& line, const ColumnIndex& columns)
{
    ImportEntry entry;
    entry.kind = kind;
    entry.sheetRow = line.number;
    // Entries for unmatched rows show the sheet's own values: the number is capped at INT_MAX and
    // the code is cut to 80 characters.
    entry.record = static_cast<int>(std::min<long long>(wholeNumberOf(cellOf(line, columns, SheetColumn::Record)), INT_MAX));
    entry.lot = cellOf(line, columns, SheetColumn::Lot).text.trimmed();
    entry.code = cellOf(line, columns, SheetColumn::Code).text.trimmed().left(80);
    return entry;
}

// Overwrites the entry's identity with the item's own number, lot and code, so matched entries
// show the quotation's values rather than the sheet's.
void describeItem(ImportEntry& entry, const SheetRow& item, int index)
{
    entry.item = index;
    entry.record = item.record;
    entry.lot = item.lot.trimmed();
    entry.code = item.code.trimmed();
    entry.oldPrice = item.unitPrice;
    entry.oldBrand = item.brand;
}

} // namespace

QList<ImportEntry> ImportPreview::accepted() const
{
    QList<ImportEntry> changed;
    for (const ImportEntry& entry : entries) {
        if (entry.kind == ImportEntry::Kind::Change)
            changed << entry;
    }
    return changed;
}

QString ImportPreview::summary() const
{
    return QStringLiteral("Itens que mudam: %1. Sem mudança: %2. Valores recusados: %3. "
                          "Linhas da planilha sem item: %4. Itens sem preço na planilha: %5.")
        .arg(changes).arg(unchanged).arg(refused).arg(unmatched).arg(unpriced);
}

ImportOutcome PreviewImport(const SheetTable& table, const SheetRows& items, int openLot)
{
    const auto found = findHeader(table);
    if (const QString* refusal = std::get_if<QString>(&found))
        return {std::nullopt, *refusal};
    const Header header = std::get<Header>(found);
    const ColumnIndex& columns = header.columns;
    const PriceDecimals decimals = decimalsOf(table, header);
    const bool hasBrands = has(columns, SheetColumn::Brand);
    const Matcher matcher(items, openLot);

    // These lists are indexed by item position. changes keeps at most one entry per item, which
    // lets the changes come out in item order.
    QList<int> firstRowOf(items.size(), 0); // the sheet row that priced each item
    QList<bool> priced(items.size(), false);
    QList<bool> refusedItem(items.size(), false);
    QList<ImportEntry> changes(items.size());
    QList<bool> changed(items.size(), false);
    QList<ImportEntry> rest;
    ImportPreview preview;
    bool anyDataRow = false;
    for (qsizetype i = header.line + 1; i < table.lines.size(); ++i) {
        const SheetLine& line = table.lines[i];
        if (blankLine(line, columns))
            continue;
        anyDataRow = true;
        QString reason;
        const int item = matcher.match(line, columns, &reason);
        if (item < 0) {
            ImportEntry entry = entryOf(ImportEntry::Kind::Unmatched, line, columns);
            entry.reason = reason;
            rest << entry;
            ++preview.unmatched;
            continue;
        }
        ImportEntry entry;
        describeItem(entry, items[item], item);
        entry.sheetRow = line.number;
        const CheckedValue price = CheckedPrice(cellOf(line, columns, SheetColumn::UnitPrice), decimals);
        // Without a Brand column the item's own brand is used, so the brand never changes.
        const CheckedValue brand = hasBrands ? CheckedBrand(cellOf(line, columns, SheetColumn::Brand)) : CheckedValue{items[item].brand, {}};
        // firstRowOf is set only for accepted rows, so a refused row does not block a later row
        // for the same item, but a second row after an accepted one is always refused.
        if (firstRowOf[item] > 0)
            entry.reason = QStringLiteral("O item já vem na linha %1 da planilha").arg(firstRowOf[item]);
        else if (!price.accepted())
            entry.reason = price.reason;
        else if (!brand.accepted())
            entry.reason = brand.reason;
        entry.newPrice = price.text;
        entry.newBrand = brand.text;
        if (!entry.reason.isEmpty()) {
            entry.kind = ImportEntry::Kind::Refused;
            refusedItem[item] = true;
            rest << entry;
            ++preview.refused;
            continue;
        }
        firstRowOf[item] = line.number;
        // An accepted row with an empty price leaves the item unpriced. If its brand changes, the
        // item is listed both as a change and as unpriced.
        priced[item] = !price.text.isEmpty();
        entry.typedPrice = price.text;
        // An empty price keeps the item's current price. A price that cannot be formatted falls
        // back to a default Amount in CellPattern.
        entry.newPrice = price.text.isEmpty() ? items[item].unitPrice
                                              : FormatRegional(price.text, CellPattern).value_or(FormatAmount(Amount(), CellPattern));
        // Amounts are compared, not texts, so "12,5" against a stored "12,50" is no change.
        entry.priceChanges = !price.text.isEmpty() && !sameAmount(entry.newPrice, items[item].unitPrice);
        entry.brandChanges = brand.text != items[item].brand;
        if (entry.priceChanges || entry.brandChanges) {
            entry.kind = ImportEntry::Kind::Change;
            changes[item] = entry;
            changed[item] = true;
        } else if (priced[item]) {
            ++preview.unchanged;
        }
    }
    // A sheet whose rows below the header are all blank is refused as a whole.
    if (!anyDataRow)
        return {std::nullopt, QStringLiteral("A planilha não tem nenhum item abaixo da linha de títulos.")};
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (changed[i]) {
            preview.entries << changes[i];
            ++preview.changes;
        }
    }
    preview.entries << rest;
    for (qsizetype i = 0; i < items.size(); ++i) {
        // A refused item is not listed a second time as unpriced, even when no other row priced
        // it.
        if (priced[i] || refusedItem[i])
            continue; // a refused row is listed already
        ImportEntry entry;
        entry.kind = ImportEntry::Kind::Unpriced;
        describeItem(entry, items[i], static_cast<int>(i));
        preview.entries << entry;
        ++preview.unpriced;
    }
    return {std::move(preview), QString()};
}

} // namespace zelt
