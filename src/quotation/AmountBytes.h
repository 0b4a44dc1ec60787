#pragma once
// Amounts read and written straight from a record's bytes, for the plain forms a quotation file
// holds: digits, '.' between them for the thousands, and ',' once before the decimals ("12",
// "1.234,5", "0,1234"). Each gives exactly what the general readers and writers give for the
// same text (a half rounded away from zero at the fifth decimal, the cell pattern's grouping),
// without their allocations; anything else (a sign, blanks, letters, very long numbers) gives
// no value, and the caller takes the general reader.
#include <QByteArray>
#include <QtGlobal>
#include <cstdint>
#include <optional>

namespace zelt {

// The plain number rounded to four decimals, in ten-thousandths.
std::optional<std::int64_t> PlainTenThousandths(const char* data, qsizetype size);

// Ten-thousandths written as the cell pattern writes them: "1.234,5000".
void AppendCellAmount(QByteArray& out, std::int64_t tenThousandths);

// The row total of a plain quantity and a plain unit price, each rounded to four decimals and
// multiplied, the product rounded to four decimals; no value when either is not plain or the
// total is beyond what 64 bits hold.
std::optional<std::int64_t> PlainRowTotal(const char* quantity, qsizetype quantitySize, const char* unitPrice,
                                          qsizetype unitPriceSize);

// A text of ASCII digits alone (at most nine) as its whole number; no value for anything else.
std::optional<int> PlainWholeNumber(const char* data, qsizetype size);

} // namespace zelt
