// In the program, PDF printing and the spreadsheet files are the on-demand module's: these are
// the functions the windows call, each opening the module the first time it is needed. The tests
// and benchmarks link the libraries that do the work instead.
#include "app/ondemand/OnDemandModule.h"
#include "forms/widgets/PdfPrinting.h"
#include "sheets/SheetReaders.h"

namespace zelt {

PrintResult PrintPdfWithPreview(const QString& path, const QString& title, QWidget* owner)
{
    return OnDemandModule::Program().printPdfWithPreview(path, title, owner);
}

QString ExportSheet(const QString& path, const SheetRows& rows, SheetFormat format)
{
    return OnDemandModule::Program().exportSheet(path, rows, format);
}

SheetRead ReadSheetFile(const QString& path)
{
    return OnDemandModule::Program().readSheetFile(path);
}

} // namespace zelt
