#pragma once
// The readers of each spreadsheet format, all into the same table. Each refuses, with a reason in
// Portuguese, a sheet past the limits of SheetLimits.h before it holds it whole.
#include "sheets/SheetTable.h"

#include <QByteArray>
#include <QString>

namespace zelt {

// Any of the formats below, told apart by the file's first bytes; a password-protected workbook
// (an encrypted compound file) and a file too large are refused.
SheetRead ReadSheetFile(const QString& path);

SheetRead ReadXlsxSheet(const QString& path);
SheetRead ReadOdsSheet(const QString& path);
// ';' or ',' between fields, UTF-8 (with or without its mark) or Windows-1252; every cell a text.
SheetRead ReadCsvSheet(const QByteArray& bytes);

} // namespace zelt
