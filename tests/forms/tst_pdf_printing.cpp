// The pages of a PDF drawn onto a printer: a PDF printer stands in for paper. Every page asked
// for, in the order asked for, each on a whole A4 sheet; stopping, a PDF that cannot be read and
// a printer that cannot start; the preview told apart from paper.
#include "forms/widgets/PdfPrinting.h"

#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageRanges>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;

namespace {

// Page n's bar is n tenths wide, so each source page can be told apart when read back.
constexpr int SourcePages = 5;

// A PDF of five A4 pages; page n holds a black bar n tenths of the page wide.
QString sourcePdf(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("origem.pdf"));
    QPdfWriter writer(path);
    // Zero margins at 72 dpi make painter units PDF points, so the page is 595 by 842.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int n = 1; n <= SourcePages; ++n) {
        if (n > 1)
            writer.newPage();
        // The bar spans y 300 to 500 points; for page 3 it is 595 × 3 / 10 = 178.5 points wide.
        painter.fillRect(QRectF(0, 300, 595.0 * n / 10, 200), Qt::black);
    }
    painter.end();
    return path;
}

// The width of each page's bar, in tenths of the page.
QList<int> barsOf(const QString& path)
{
    QPdfDocument pdf;
    pdf.load(path);
    QList<int> bars;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        // 200 by 283 keeps A4's aspect ratio, about 0.707.
        QImage image(200, 283, QImage::Format_RGB32);
        image.fill(Qt::white);
        // Drawing the render onto white makes transparent areas read as light, not dark.
        QPainter(&image).drawImage(0, 0, pdf.render(page, image.size()));
        // 283 × 400 / 842 = 134 in integer division; 400 points lies midway between the bar's 300
        // and 500.
        const int y = image.height() * 400 / 842; // the bar's middle
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        // Dark pixels over the width, scaled to tenths and rounded: page 3's bar covers about 60
        // of 200 pixels, giving 3.
        bars << qRound(dark * 10.0 / image.width());
    }
    return bars;
}

struct PdfPrinter {
    QTemporaryDir dir;
    QPrinter printer{QPrinter::HighResolution};
    QString output = dir.filePath(QStringLiteral("impresso.pdf"));
    PdfPrinter()
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Full-page mode with zero margins keeps each printed page exactly A4.
        printer.setFullPage(true);
    }
};

} // namespace

class TestPdfPrinting : public QObject {
    Q_OBJECT
private slots:
    void pagesAsked_data();
    void pagesAsked();
    void stoppedBetweenPages();
    void anUnreadablePdf();
    void aPrinterThatCannotStart();
    void previewToldApartFromPaper();
    void previewCoarserForLongDocuments();
};

void TestPdfPrinting::pagesAsked_data()
{
    QTest::addColumn<QString>("ranges");
    QTest::addColumn<bool>("lastFirst");
    QTest::addColumn<QList<int>>("bars");
    // An empty range string selects every page.
    QTest::newRow("all") << QString() << false << QList<int>{1, 2, 3, 4, 5};
    QTest::newRow("2 to 3") << QStringLiteral("2-3") << false << QList<int>{2, 3};
    QTest::newRow("1 and 4 to 5") << QStringLiteral("1,4-5") << false << QList<int>{1, 4, 5};
    QTest::newRow("all, last first") << QString() << true << QList<int>{5, 4, 3, 2, 1};
    // A range past page 5 is cut to the pages the PDF has.
    QTest::newRow("beyond the last") << QStringLiteral("4-9") << false << QList<int>{4, 5};
}

void TestPdfPrinting::pagesAsked()
{
    QFETCH(QString, ranges);
    QFETCH(bool, lastFirst);
    QFETCH(QList<int>, bars);
    QTemporaryDir dir;
    QPdfDocument pdf;
    QCOMPARE(pdf.load(sourcePdf(dir)), QPdfDocument::Error::None);
    PdfPrinter p;
    p.printer.setPageRanges(QPageRanges::fromString(ranges));
    if (lastFirst)
        p.printer.setPageOrder(QPrinter::LastPageFirst);
    QList<int> told;
    // The progress callback gets (done, pages); packing them as done × 10 + pages keeps both in
    // one int. For "2-3" the last call has done 1 of 2 pages, giving 12.
    QCOMPARE(PrintPdfPages(pdf, p.printer, 100, [&told](int done, int pages) { told << done * 10 + pages; return true; }),
             PrintResult::Printed);
    // The bars read back show which source pages were printed and in what order.
    QCOMPARE(barsOf(p.output), bars);
    QCOMPARE(told.size(), bars.size());
    QCOMPARE(told.last(), (bars.size() - 1) * 10 + bars.size());
    QPdfDocument printed;
    printed.load(p.output);
    // Every printed page must be A4 portrait in points.
    for (int page = 0; page < printed.pageCount(); ++page)
        QCOMPARE(printed.pagePointSize(page).toSize(), QSize(595, 842));
}

void TestPdfPrinting::stoppedBetweenPages()
{
    QTemporaryDir dir;
    QPdfDocument pdf;
    pdf.load(sourcePdf(dir));
    PdfPrinter p;
    // The callback returns false once done reaches 2, before the third page, and the print ends as
    // Cancelled.
    QCOMPARE(PrintPdfPages(pdf, p.printer, 100, [](int done, int) { return done < 2; }), PrintResult::Cancelled);
}

void TestPdfPrinting::anUnreadablePdf()
{
    QTemporaryDir dir;
    const QString garbage = dir.filePath(QStringLiteral("lixo.pdf"));
    QFile file(garbage);
    // A PDF header with no body, which QPdfDocument cannot load.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4 nada") > 0);
    file.close();
    QPdfDocument pdf;
    pdf.load(garbage);
    PdfPrinter p;
    QCOMPARE(PrintPdfPages(pdf, p.printer, 100, [](int, int) { return true; }), PrintResult::Unreadable);
    // The entry point that takes a file path gives the same result for the same file.
    QCOMPARE(PrintPdfWithPreview(garbage, QStringLiteral("Proposta"), nullptr), PrintResult::Unreadable);
}

void TestPdfPrinting::aPrinterThatCannotStart()
{
    QTemporaryDir dir;
    QPdfDocument pdf;
    pdf.load(sourcePdf(dir));
    PdfPrinter p;
    // The output folder does not exist, so the printer cannot begin and the result is Failed.
    p.printer.setOutputFileName(dir.filePath(QStringLiteral("nao-existe/impresso.pdf")));
    QCOMPARE(PrintPdfPages(pdf, p.printer, 100, [](int, int) { return true; }), PrintResult::Failed);
}

void TestPdfPrinting::previewToldApartFromPaper()
{
    PdfPrinter p;
    // A printer writing to a PDF file is not a preview.
    QVERIFY(!PaintsPreview(p.printer));
    QPrinter printer;
    QPrintPreviewWidget preview(&printer);
    QList<bool> previews;
    // Every paintRequested call hands over the preview's own printer, and each must be recognised
    // as a preview.
    connect(&preview, &QPrintPreviewWidget::paintRequested, this, [&previews](QPrinter* target) {
        previews << PaintsPreview(*target);
        QPainter painter(target);
        painter.drawText(100, 100, QStringLiteral("prévia"));
    });
    preview.show();
    preview.updatePreview();
    QVERIFY(!previews.isEmpty());
    QVERIFY(!previews.contains(false));
}

void TestPdfPrinting::previewCoarserForLongDocuments()
{
    int before = PreviewDotsPerInch(1);
    // A one-page document previews at 150 dpi.
    QCOMPARE(before, 150);
    // As the page count grows, the resolution never rises and never drops below 36 dpi; 100000
    // pages reaches that floor.
    for (const int pages : {10, 50, 200, 1000, 100000}) {
        const int dots = PreviewDotsPerInch(pages);
        QVERIFY(dots <= before);
        QVERIFY(dots >= 36);
        before = dots;
    }
    QCOMPARE(PreviewDotsPerInch(100000), 36);
}

QTEST_MAIN(TestPdfPrinting)
#include "tst_pdf_printing.moc"
