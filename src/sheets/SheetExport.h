#pragma once
// Writing a quotation's items to a spreadsheet file, one row each under a header row.
#include "sheets/SheetRow.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace zelt {

enum class SheetFormat { Xlsx, Ods, Csv };

// The format a file name's extension names (".xlsx", ".ods", ".csv", in any case); nothing else.
std::optional<SheetFormat> SheetFormatOfName(const QString& fileName);
// ".xlsx", ".ods" or ".csv".
QString SheetExtension(SheetFormat format);

// Writes the rows into the file, which is replaced only when the new one is whole. An empty text
// when it was written, else the reason in Portuguese.
QString ExportSheet(const QString& path, const SheetRows& rows, SheetFormat format);

// The bytes of each format (XLSX goes through a temporary file of libxlsxwriter's; an empty
// result and the reason in error when it cannot be made).
QByteArray CsvSheetBytes(const SheetRows& rows);
QByteArray OdsSheetBytes(const SheetRows& rows);
QByteArray XlsxSheetBytes(const SheetRows& rows, QString* error);

} // namespace zelt
