#pragma once
// The entries of the on-demand module: their names and their types, the same on both sides. The
// module and the program are built together; the version entry tells a module of another build.
#include "forms/Dialogs.h"
#include "sheets/SheetExport.h"
#include "sheets/SheetTable.h"

class QWidget;

namespace zelt::ondemand {

using VersionEntry = const char* (*)();
using PrintPdfEntry = PrintResult (*)(const QString& pdf, const QString& title, QWidget* owner);
using ExportSheetEntry = QString (*)(const QString& path, const SheetRows& rows, SheetFormat format);
using ReadSheetEntry = SheetRead (*)(const QString& path);

inline constexpr const char* VersionName = "zelt_ondemand_version";
inline constexpr const char* PrintPdfName = "zelt_ondemand_print_pdf";
inline constexpr const char* ExportSheetName = "zelt_ondemand_export_sheet";
inline constexpr const char* ReadSheetName = "zelt_ondemand_read_sheet";

} // namespace zelt::ondemand
