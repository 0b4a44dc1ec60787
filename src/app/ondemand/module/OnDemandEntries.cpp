// The on-demand module's entries: PDF printing and the spreadsheet files, as the program's
// libraries do them.
#include "app/ondemand/OnDemandEntries.h"
#include "forms/widgets/PdfPrinting.h"
#include "sheets/SheetReaders.h"

using namespace zelt;

extern "C" {

Q_DECL_EXPORT const char* zelt_ondemand_version()
{
    return ZELT_VERSION_TEXT;
}

Q_DECL_EXPORT PrintResult zelt_ondemand_print_pdf(const QString& pdf, const QString& title, QWidget* owner)
{
    return PrintPdfWithPreview(pdf, title, owner);
}

Q_DECL_EXPORT QString zelt_ondemand_export_sheet(const QString& path, const SheetRows& rows, SheetFormat format)
{
    return ExportSheet(path, rows, format);
}

Q_DECL_EXPORT SheetRead zelt_ondemand_read_sheet(const QString& path)
{
    return ReadSheetFile(path);
}

} // extern "C"

// The entries have the types the program calls them with.
static_assert(std::is_same_v<decltype(&zelt_ondemand_version), ondemand::VersionEntry>);
static_assert(std::is_same_v<decltype(&zelt_ondemand_print_pdf), ondemand::PrintPdfEntry>);
static_assert(std::is_same_v<decltype(&zelt_ondemand_export_sheet), ondemand::ExportSheetEntry>);
static_assert(std::is_same_v<decltype(&zelt_ondemand_read_sheet), ondemand::ReadSheetEntry>);
