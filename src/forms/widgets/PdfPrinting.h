#pragma once
// The pages of a PDF on paper: rendered by Qt PDF and drawn on the sheets of a printer, shown
// first in the print preview, from which the system's print dialog prints them.
#include "forms/Dialogs.h"

#include <functional>

class QPdfDocument;
class QPrinter;
class QWidget;

namespace zelt {

// The resolution pages are rendered at for paper, and for the preview of a document of pageCount
// pages: the preview keeps every page in memory, so a long document is previewed coarser.
inline constexpr int PaperDotsPerInch = 300;
int PreviewDotsPerInch(int pageCount);

// Whether the printer paints into the print preview (which keeps its pages as pictures) rather
// than onto paper or into a file.
bool PaintsPreview(QPrinter& printer);

// Draws the pages that the printer's settings ask for (all of them, or its page ranges, in its
// page order), each fitted to the whole sheet, rendered at dotsPerInch at most. keepGoing is told
// the pages drawn and the pages asked for before each page; false stops and cancels the job.
PrintResult PrintPdfPages(QPdfDocument& pdf, QPrinter& printer, int dotsPerInch,
                          const std::function<bool(int done, int pages)>& keepGoing);

// The PDF at path in the print preview over owner; its print button opens the print dialog.
PrintResult PrintPdfWithPreview(const QString& path, const QString& title, QWidget* owner);

} // namespace zelt
