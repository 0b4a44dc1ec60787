#pragma once
// A sheet as it was read from a file: rows of cells, each a text and what kind of value it is.
// The readers of every format fill it; nothing here knows the format any more.
#include <QList>
#include <QString>
#include <optional>

namespace zelt {

struct SheetCell {
    enum class Kind { Empty, Text, Number, Other };
    Kind kind = Kind::Empty;
    // Text: the text as shown. Number: the value as the file stores it, with '.' as decimal point
    // ("1234.5", "1E-3"). Other (a true/false or an error cell): its text, for the message.
    QString text;
    bool mergedCopy = false; // taken from the first cell of a merged range that covers this one

    static SheetCell textCell(QString text) { return {text.isEmpty() ? Kind::Empty : Kind::Text, std::move(text), false}; }
    static SheetCell numberCell(QString value) { return {Kind::Number, std::move(value), false}; }
    bool isEmpty() const { return kind == Kind::Empty; }
};

struct SheetLine {
    int number = 0; // the row's number in the sheet, from 1, as the spreadsheet shows it
    QList<SheetCell> cells;
};

// A merged range: first and last row (from 1) and column (from 0).
struct SheetMerge {
    int firstRow = 0;
    int lastRow = 0;
    int firstColumn = 0;
    int lastColumn = 0;
};

// Only rows holding something are kept.
struct SheetTable {
    QList<SheetLine> lines;
    // How numbers written as texts put their decimals: with ',' as a Brazilian spreadsheet shows
    // them, or found from the file (a CSV file may use either).
    enum class TextDecimals { Comma, Detect };
    TextDecimals textDecimals = TextDecimals::Comma;
    // Fills every cell a merged range covers with a copy of its first cell; false when the ranges
    // would copy more cells than any item sheet holds.
    bool applyMerges(const QList<SheetMerge>& merges);
};

// What reading a sheet gives: the table, or the reason it was refused.
struct SheetRead {
    std::optional<SheetTable> table;
    QString refusal; // a Portuguese sentence for the supplier

    static SheetRead refused(QString reason) { return {std::nullopt, std::move(reason)}; }
    bool ok() const { return table.has_value(); }
};

} // namespace zelt
