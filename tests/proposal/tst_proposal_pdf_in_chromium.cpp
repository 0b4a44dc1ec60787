// The proposal as a PDF printed by headless Chromium and read back with pdftotext: it shows what
// the HTML document shows, and a long proposal repeats its column headings on every page, keeps
// every column inside the page's margins and numbers its pages "Página n de m". The PDF also goes
// through the print path onto a PDF printer.
#include "forms/widgets/HeadlessChromium.h"
#include "forms/widgets/PdfPrinting.h"
#include "output/ItemColumns.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QPainter>
#include <QPdfDocument>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

const QString Client = QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOSÉ");
// A4 in points, and the page's side margins (10 mm).
constexpr double PageWidth = 595.0;
constexpr double SideMargin = 28.3;

QString tool(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        process.kill();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text in content order, without any blank: the same whichever way lines wrap.
QString squeezed(QString text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.remove(blanks);
}

// Where two texts part, with what follows in each; empty when they are the same.
QString difference(const QString& actual, const QString& expected)
{
    qsizetype at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at])
        ++at;
    if (at == actual.size() && at == expected.size())
        return QString();
    return QStringLiteral("at %1:\n  printed: %2\n  file:    %3").arg(at).arg(actual.mid(at - 40, 160), expected.mid(at - 40, 160));
}

struct Word {
    double xMin, yMin, xMax;
    QString text;
};
using Page = QList<Word>;

// Every page's words with their places, from pdftotext -bbox.
QList<Page> pagesOf(const QString& pdf)
{
    const QString xhtml = run(tool("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)</word>"));
    QList<Page> pages;
    for (const QString& page : xhtml.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1)) {
        Page words;
        for (const QRegularExpressionMatch& m : word.globalMatch(page))
            words << Word{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                          m.captured(4).replace(QStringLiteral("&amp;"), QStringLiteral("&"))};
        pages << words;
    }
    return pages;
}

QStringList textsOf(const Page& page)
{
    QStringList texts;
    for (const Word& w : page)
        texts << w.text;
    return texts;
}

// A page that shows the document in a frame and, once it is loaded, writes down the text the
// browser shows of it.
QByteArray viewerOf(const QString& document)
{
    return QStringLiteral("<!DOCTYPE html><html><body><pre id='seen'></pre>"
                          "<iframe src='%1' style='width:1400px;height:3000px' onload=\""
                          "document.getElementById('seen').textContent = this.contentDocument.body.innerText\">"
                          "</iframe></body></html>")
        .arg(QUrl::fromLocalFile(document).toString())
        .toUtf8();
}

// An item: code "COD<n>", unit price n,5 and quantity 2; every seventh with a description and a
// brand of one long unbroken word.
Item itemOf(int n, const QString& lot = QString())
{
    Item item;
    item.itemCode = QStringLiteral("COD%1").arg(n);
    item.lotItemCode = item.itemCode;
    item.unit = QStringLiteral("CX");
    item.description = n % 7 == 0 ? QStringLiteral("PARAFUSO%1").arg(QString(90, QLatin1Char('X')))
                                  : QStringLiteral("Papel sulfite A4 75 g/m² item %1").arg(n);
    item.quantity = QStringLiteral("2");
    item.unitPrice = QStringLiteral("%1,5000").arg(n);
    item.total = QStringLiteral("%1,0000").arg(2 * n + 1);
    item.brand = n % 7 == 0 ? QStringLiteral("MARCA%1").arg(QString(60, QLatin1Char('W'))) : QStringLiteral("Marca %1").arg(n);
    item.clientName = Client;
    item.lotNumber = lot;
    return item;
}

// A form loaded with count items (in lots when lotOf says so) and the supplier's particulars,
// whose PDFs are printed by the real browser.
class PdfForm : public LoadedProposalForm {
public:
    explicit PdfForm(int count, const std::function<QString(int)>& lotOf = {})
    {
        QList<Item> items;
        for (int n = 1; n <= count; ++n)
            items << itemOf(n, lotOf ? lotOf(n) : QString());
        load();
        openQuotation(m_files.write(QStringLiteral("cotacao.LCT"), items));
        form().Msk_VldProp.setText(QStringLiteral("30/04/2024"));
        session.ProposalValidity = QDate(2024, 4, 30);
        form().Txt_Endereco.setText(QStringLiteral("Rua das Flores, 100"));
        form().Txt_Banco.setText(QStringLiteral("Banco do Brasil"));
        dialogs.messages.clear(); // what opening the quotation said
        platform.pdfPrinter = [](const QString& page, const QString& pdf, const std::function<bool()>& keepGoing) {
            return HeadlessChromium().print(page, pdf, keepGoing);
        };
    }

    // The PDF saved through the menu command.
    QString savePdf()
    {
        const QString path = m_files.path(QStringLiteral("proposta.pdf"));
        dialogs.savedFiles.enqueue(path);
        form().SalvarPdf();
        return path;
    }

    // The text the browser shows of the HTML document the program writes.
    QString fileDocumentText(const QString& document)
    {
        const QString viewer = m_files.path(QStringLiteral("viewer.html"));
        QFile page(viewer);
        if (!page.open(QIODevice::WriteOnly) || page.write(viewerOf(QDir(platform.folder).filePath(document))) < 0)
            return QString();
        page.close();
        QTemporaryDir profile;
        QStringList arguments = HeadlessChromium::Arguments(profile.path(), viewer, QString());
        arguments.removeIf([](const QString& a) { return a.startsWith(QLatin1String("--print-to-pdf")); });
        arguments.insert(1, QStringLiteral("--allow-file-access-from-files"));
        arguments.insert(1, QStringLiteral("--dump-dom"));
        const QString dom = run(HeadlessChromium::InstalledProgram(), arguments);
        const qsizetype start = dom.indexOf(QStringLiteral("<pre id=\"seen\">"));
        const qsizetype end = dom.indexOf(QStringLiteral("</pre>"), start);
        if (start < 0 || end < 0)
            return QString();
        return dom.mid(start + 15, end - start - 15)
            .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    }

private:
    QuotationFixture m_files;
};

// The page numbers at the foot of the pages, in order.
QStringList pageNumbers(const QList<Page>& pages)
{
    QStringList all;
    for (const Page& page : pages) {
        const QString text = textsOf(page).join(QLatin1Char(' '));
        static const QRegularExpression number(QStringLiteral("Página (\\d+) de (\\d+)"));
        all << number.match(text).captured(0);
    }
    return all;
}

// "Página 1 de n" to "Página n de n".
QStringList numbered(qsizetype count)
{
    QStringList all;
    for (qsizetype n = 1; n <= count; ++n)
        all << QStringLiteral("Página %1 de %2").arg(n).arg(count);
    return all;
}

} // namespace

class TestProposalPdfInChromium : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void showsWhatTheDocumentShows_data();
    void showsWhatTheDocumentShows();
    void aLongProposalOnEveryPage();
    void printedOntoAPdfPrinter();
};

void TestProposalPdfInChromium::initTestCase()
{
    if (HeadlessChromium::InstalledProgram().isEmpty())
        QSKIP("chromium is not installed");
    if (tool("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
}

void TestProposalPdfInChromium::showsWhatTheDocumentShows_data()
{
    QTest::addColumn<bool>("byLots");
    QTest::newRow("items") << false;
    QTest::newRow("lots") << true;
}

void TestProposalPdfInChromium::showsWhatTheDocumentShows()
{
    QFETCH(bool, byLots);
    PdfForm w(12, byLots ? std::function<QString(int)>([](int n) { return QString::number(1 + (n - 1) / 5); })
                         : std::function<QString(int)>());
    frm_Recebimento_Proposta& form = w.form();
    const QList<QStringList> before = form.Gasparzinho.dataRowTexts() + form.Grid_DadosArq.dataRowTexts();
    const QString pdf = w.savePdf();
    QCOMPARE(w.dialogs.texts().join(QLatin1Char('\n')), QStringLiteral("Proposta salva em PDF: ") + pdf);
    QCOMPARE(form.Gasparzinho.dataRowTexts() + form.Grid_DadosArq.dataRowTexts(), before);

    const QList<Page> pages = pagesOf(pdf);
    QCOMPARE(pageNumbers(pages), numbered(pages.size()));
    const QString text = run(tool("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    // The buying body, the supplier, the items with their prices, the lots and the totals.
    const QString squeezedText = squeezed(text);
    QStringList shown{Client, QStringLiteral("Validade de Proposta: 30/04/2024"),
                      QStringLiteral("Razão Social do Licitante: Comercial Andrade Ltda"),
                      QStringLiteral("Endereço: Rua das Flores, 100"), QStringLiteral("Banco: Banco do Brasil"),
                      QStringLiteral("COD12 CX 2 Papel sulfite A4 75 g/m² item 12 Marca 12 12,5000 25,0000")};
    if (byLots)
        shown << QStringLiteral("Lote: 1 Valor Lote..: 35,000") << QStringLiteral("Lote: 3 Valor Lote..: 48,000")
              << QStringLiteral("Valor total dos Lotes..: 168,000");
    else
        shown << QStringLiteral("Valor total..: 168,000");
    for (const QString& piece : shown)
        QVERIFY2(squeezedText.contains(squeezed(piece)), qPrintable(piece + QStringLiteral(" not in\n") + text));

    // Word for word what the browser shows of the program's own HTML document, but the page
    // number.
    if (byLots)
        form.ImprimirLote2(form.Gasparzinho, form.Txt_PrsLct.text(), form.Txt_Nome.text());
    else
        form.Imprimir();
    const QString fileText = w.fileDocumentText(QStringLiteral("PROPOSTA.HTML"));
    QVERIFY(!squeezed(fileText).isEmpty());
    static const QRegularExpression pageNumber(QStringLiteral("Página\\d+de\\d+"));
    const QString differs = difference(squeezed(text).remove(pageNumber), squeezed(fileText));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
}

void TestProposalPdfInChromium::aLongProposalOnEveryPage()
{
    PdfForm w(700);
    const QString pdf = w.savePdf();
    QCOMPARE(w.dialogs.texts(), QStringList{QStringLiteral("Proposta salva em PDF: ") + pdf});
    const QList<Page> pages = pagesOf(pdf);
    QVERIFY2(pages.size() > 8, qPrintable(QString::number(pages.size())));

    QCOMPARE(pageNumbers(pages), numbered(pages.size()));

    static const QRegularExpression code(QStringLiteral("^COD(\\d+)$"));
    QList<int> codes;
    int pagesWithItems = 0;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const Page& page = pages[p];
        const QString where = QStringLiteral("page %1").arg(p + 1);
        double firstItem = 1e9;
        for (const Word& word : page) {
            // Every word inside the page's margins: no column runs past the edge.
            QVERIFY2(word.xMin >= SideMargin - 1 && word.xMax <= PageWidth - SideMargin + 1,
                     qPrintable(where + QStringLiteral(": ") + word.text + QStringLiteral(" at ") + QString::number(word.xMax)));
            const QRegularExpressionMatch m = code.match(word.text);
            if (m.hasMatch()) {
                codes << m.captured(1).toInt();
                firstItem = std::min(firstItem, word.yMin);
            }
        }
        if (firstItem == 1e9)
            continue;
        ++pagesWithItems;
        // The column headings above the page's first item.
        for (const char* heading : {"Codigo", "Un", "Quantidade", "Descricao", "Marca", "Unitário", "Total"}) {
            bool above = false;
            for (const Word& word : page)
                above = above || (word.text == QString::fromUtf8(heading) && word.yMin < firstItem);
            QVERIFY2(above, qPrintable(where + QStringLiteral(" without ") + QString::fromUtf8(heading)));
        }
    }
    QVERIFY(pagesWithItems > 8);
    // Every item once, in order, in the four documents of the proposal.
    QCOMPARE(codes.size(), 700);
    for (int n = 1; n <= 700; ++n)
        QCOMPARE(codes[n - 1], n);
    const QString text = run(tool("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QCOMPARE(text.count(QStringLiteral("Proposta de Preços")), 4);
    QCOMPARE(text.count(QStringLiteral("Valor total..:")), 4);
}

void TestProposalPdfInChromium::printedOntoAPdfPrinter()
{
    PdfForm w(250);
    QString printedTo;
    int sourcePages = 0;
    w.dialogs.printer = [&](const QString& pdf) {
        QPdfDocument document;
        document.load(pdf);
        sourcePages = document.pageCount();
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printedTo = QDir(w.platform.folder).filePath(QStringLiteral("impresso.pdf"));
        printer.setOutputFileName(printedTo);
        printer.setFullPage(true);
        return PrintPdfPages(document, printer, 150, [](int, int) { return true; });
    };
    w.form().ImprimirProposta();
    QVERIFY2(w.dialogs.texts().isEmpty(), qPrintable(w.dialogs.texts().join(QLatin1Char('\n'))));
    QCOMPARE(w.dialogs.printTitles, QStringList{QStringLiteral("Proposta de Preços ") + w.form().Txt_PrsLct.text()});
    QVERIFY(sourcePages > 3);

    // Every page of the PDF on a sheet of A4, with the page's text on it.
    QPdfDocument printed;
    QCOMPARE(printed.load(printedTo), QPdfDocument::Error::None);
    QCOMPARE(printed.pageCount(), sourcePages);
    for (int page = 0; page < printed.pageCount(); ++page) {
        QCOMPARE(printed.pagePointSize(page).toSize(), QSize(595, 842));
        QImage image(210, 297, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter(&image).drawImage(0, 0, printed.render(page, image.size()));
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        // Text on white: some dark dots, most of the sheet light.
        QVERIFY2(dark > 50 && dark < image.width() * image.height() / 4,
                 qPrintable(QStringLiteral("page %1: %2 dark dots").arg(page + 1).arg(dark)));
    }
}

QTEST_MAIN(TestProposalPdfInChromium)
#include "tst_proposal_pdf_in_chromium.moc"
