#pragma once
// The columns of an item sheet: their captions in an exported sheet, and the names by which an
// imported sheet's header row is recognised whatever the order of its columns.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace zelt {

enum class SheetColumn { Record, Lot, Code, Unit, Description, Quantity, UnitPrice, Brand, Total };

inline constexpr int SheetColumnCount = 9;
inline constexpr std::array<SheetColumn, SheetColumnCount> SheetColumnOrder{
    SheetColumn::Record,   SheetColumn::Lot,       SheetColumn::Code,  SheetColumn::Unit, SheetColumn::Description,
    SheetColumn::Quantity, SheetColumn::UnitPrice, SheetColumn::Brand, SheetColumn::Total,
};

// The caption an exported sheet gives the column ("Valor Unitário").
QString SheetCaption(SheetColumn column);
// The exported captions in column order.
QStringList SheetCaptions();

// The column a header cell names, in any case, with or without accents and punctuation
// ("VALOR UNITÁRIO", "Preço unitário", "Marca do Item"); nothing for any other text.
std::optional<SheetColumn> ColumnNamed(const QString& header);

} // namespace zelt
