/*
 * Prints or previews a PDF by rendering each page it asks for to an image and painting that image
 * fitted and centred on an A4 sheet. PrintPdfWithPreview loads the file, sets up a full-page A4
 * printer and a preview dialog, and runs PrintPdfPages on each paintRequested, once to fill the
 * preview and again when the user prints. A QtProgress follows each run through the keepGoing
 * callback. PaintsPreview tells the two runs apart, and PreviewDotsPerInch lowers the preview's
 * resolution for long documents so the rendered pages fit a memory budget.
 */
#include "forms/widgets/PdfPrinting.h"
#include "forms/widgets/QtProgress.h"

#include <QImage>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace zelt {

namespace {

// What the preview may keep of the rendered pages, and its sharpest and coarsest resolutions.
constexpr double PreviewBytes = 384.0 * 1024 * 1024;
constexpr int PreviewMostDots = 150;
constexpr int PreviewLeastDots = 36;
// The area of an A4 page in square inches, used with BytesPerDot to estimate one rendered page.
constexpr double A4SquareInches = 8.27 * 11.69;
constexpr double BytesPerDot = 4.0;

// Pages from 0, in the order the printer's settings ask for.
QList<int> pagesAsked(const QPrinter& printer, int pageCount)
{
    QList<int> pages;
    const QPageRanges ranges = printer.pageRanges();
    for (int page = 1; page <= pageCount; ++page) {
        // Printer ranges count from 1, and an empty range set means every page: with ranges 2-3
        // and 5 pages this gives {1, 2}, and LastPageFirst then turns it into {2, 1}.
        if (ranges.isEmpty() || ranges.contains(page))
            pages << page - 1;
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

// The PDF's page fitted to the sheet and centred on it: an A4 page fills an A4 sheet.
bool drawPage(QPainter& painter, QPdfDocument& pdf, int page, const QRectF& sheet, int dotsPerInch)
{
    const QSizeF points = pdf.pagePointSize(page);
    // A page number out of range gives an empty size, which counts as a failed page.
    if (points.isEmpty())
        return false;
    const QSizeF fitted = points.scaled(sheet.size(), Qt::KeepAspectRatio);
    // A page is never rendered sharper than the caller asks or than the device can show.
    const double dots = std::min<double>(dotsPerInch, painter.device()->logicalDpiX());
    // Page sizes are in points (1/72 inch), so an A4 page of 595 x 842 points at 150 dpi renders
    // at 1240 x 1754 pixels.
    const QSize pixels = (points * dots / 72.0).toSize();
    const QImage rendered = pdf.render(page, pixels);
    if (rendered.isNull())
        return false;
    // The page's own background is transparent: on white paper, as a viewer shows it.
    QImage image(rendered.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, rendered);
    QRectF target(QPointF(), fitted);
    target.moveCenter(sheet.center());
    // The image is scaled into target, so the rendering resolution changes only sharpness and
    // never the size on the sheet.
    painter.drawImage(target, image);
    return true;
}

} // namespace

bool PaintsPreview(QPrinter& printer)
{
    // A printer without a paint engine counts as paper.
    return printer.paintEngine() && printer.paintEngine()->type() == QPaintEngine::Picture;
}

int PreviewDotsPerInch(int pageCount)
{
    // The budget is shared by every page, and a page count of 0 is treated as 1. With 100 pages
    // each page gets about 4 MB, which gives 102 dpi. With 10 pages the result of 322 dpi is cut
    // to 150, and with 1000 pages the result of 32 dpi is raised to 36.
    const double perPage = PreviewBytes / std::max(pageCount, 1);
    const int dots = static_cast<int>(std::sqrt(perPage / (A4SquareInches * BytesPerDot)));
    return std::clamp(dots, PreviewLeastDots, PreviewMostDots);
}

PrintResult PrintPdfPages(QPdfDocument& pdf, QPrinter& printer, int dotsPerInch,
                          const std::function<bool(int done, int pages)>& keepGoing)
{
    if (pdf.status() != QPdfDocument::Status::Ready || pdf.pageCount() < 1)
        return PrintResult::Unreadable;
    const QList<int> pages = pagesAsked(printer, pdf.pageCount());
    QPainter painter;
    if (!painter.begin(&printer))
        return PrintResult::Failed;
    // sheet is the whole paper in printer pixels, since the layout has no margins.
    const QRectF sheet = printer.pageLayout().fullRectPixels(printer.resolution());
    for (int done = 0; done < pages.size(); ++done) {
        // keepGoing is asked before each page with the number of pages done so far, starting at 0.
        const bool go = keepGoing(done, static_cast<int>(pages.size()));
        // A new page is only started between pages, never before the first. Aborting drops the
        // partly printed job; a refusal from keepGoing means Cancelled, and a failed newPage means
        // Failed.
        if (!go || (done > 0 && !printer.newPage())) {
            printer.abort();
            painter.end();
            return go ? PrintResult::Failed : PrintResult::Cancelled;
        }
        if (!drawPage(painter, pdf, pages[done], sheet, dotsPerInch)) {
            printer.abort();
            painter.end();
            return PrintResult::Failed;
        }
    }
    const bool ended = painter.end();
    // Ending cleanly is not enough: a printer left in its error state also counts as Failed.
    return ended && printer.printerState() != QPrinter::Error ? PrintResult::Printed : PrintResult::Failed;
}

PrintResult PrintPdfWithPreview(const QString& path, const QString& title, QWidget* owner)
{
    QPdfDocument pdf;
    // An unreadable or empty PDF is refused before any dialog opens.
    if (pdf.load(path) != QPdfDocument::Error::None || pdf.pageCount() < 1)
        return PrintResult::Unreadable;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    printer.setFullPage(true); // the PDF's pages carry their own margins
    QPrintPreviewDialog preview(&printer, owner);
    preview.setObjectName(QStringLiteral("VisualizarImpressao"));
    preview.setWindowTitle(QStringLiteral("Visualizar impressão - ") + title);
    preview.setAccessibleName(preview.windowTitle());
    // Stays Cancelled when the user only previews and never prints.
    PrintResult onPaper = PrintResult::Cancelled;
    // The lambda takes pdf and onPaper by reference, which holds because exec below blocks until
    // the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        const bool previewing = PaintsPreview(*target);
        QtProgress progress(&preview, title,
                            previewing ? QStringLiteral("Preparando a visualização da proposta...")
                                       : QStringLiteral("Imprimindo a proposta..."));
        const PrintResult result = PrintPdfPages(
            pdf, *target, previewing ? PreviewDotsPerInch(pdf.pageCount()) : PaperDotsPerInch,
            [&progress](int done, int pages) {
                // The range is set on the first call only, when the page count is first known.
                if (done == 0)
                    progress.setSteps(pages);
                progress.setStep(done);
                return !progress.cancelled();
            });
        // A preview run's result is not kept; only the paper run decides what is returned.
        if (!previewing)
            onPaper = result;
    });
    if (preview.exec() != QDialog::Accepted)
        return PrintResult::Cancelled;
    return onPaper;
}

} // namespace zelt
