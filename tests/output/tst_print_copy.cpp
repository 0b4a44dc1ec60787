// The print copy of a proposal: the documents' own content with the rules of the printed page and
// the heading rows of each table as its header, and a proposal in parts as one copy of all its
// documents in order, each seeing the cells the ones before it filled.
#include "output/PrintCopy.h"
#include "output/PrintRules.h"
#include "quotation/Windows1252.h"

#include <QRegularExpression>
#include <QTest>

using namespace zelt;

Q_DECLARE_METATYPE(zelt::DocumentKind)

namespace {

ProposalInputs inputs()
{
    ProposalInputs in;
    in.clientName = QStringLiteral("PREFEITURA MUNICIPAL DE ITU");
    in.processNumber = QStringLiteral("000123/2014");
    in.validity = QDate(2024, 4, 30);
    in.companyName = QStringLiteral("Comercial Andrade Ltda");
    in.supplierDocument = QStringLiteral("CNPJ11.222.333/0001-81");
    in.particulars.address = QStringLiteral("Rua das Flores, 100");
    in.notes = QStringLiteral("Entrega em 10 dias.").leftJustified(800, QLatin1Char(' '));
    return in;
}

// Row r: code "C r", quantity 1, unit price 1,0000, total r,0000; with lots, row r in lot
// 1 + (r - 1) * lots / count (the lots one after another). Every tenth row has no total and no brand.
ItemRows rowsOf(int count, int lots = 0)
{
    ItemRows rows;
    for (int r = 1; r <= count; ++r) {
        const bool blank = r % 10 == 0;
        rows << ItemRow{QStringLiteral("K"), QStringLiteral("C %1").arg(r), QStringLiteral("UN"),
                        QStringLiteral("Item %1").arg(r), QStringLiteral("1"), QStringLiteral("1,0000"),
                        blank ? QString() : QStringLiteral("Marca %1").arg(r),
                        blank ? QString() : QStringLiteral("%1,0000").arg(r),
                        lots > 0 ? QString::number(1 + (r - 1) * lots / count) : QString(),
                        QString::number(r)};
    }
    return rows;
}

// The print copy without what it adds to a document: the rules in the head and the marks of the
// tables' headers.
QString withoutPrintAdditions(QString html)
{
    const QString rules = QStringLiteral(" <style>") + PrintRules().toString() + QStringLiteral("</style>");
    html.remove(rules);
    html.remove(QStringLiteral(" <thead>"));
    html.remove(QStringLiteral(" </thead>"));
    return html;
}

QString bodyOf(const QString& html)
{
    const qsizetype start = html.indexOf(QStringLiteral("<body>")) + 6;
    return html.mid(start, html.lastIndexOf(QStringLiteral("</body>")) - start);
}

// What each document block of a copy in parts holds.
QStringList blocksOf(const QString& html)
{
    static const QRegularExpression block(QStringLiteral("<div class='documento( seguinte)?'>(.*?)</div>(?= <div class='documento| </body>)"));
    QStringList all;
    for (const QRegularExpressionMatch& m : block.globalMatch(html))
        all << m.captured(2);
    return all;
}

} // namespace

class PrintCopyTest : public QObject {
    Q_OBJECT
private slots:
    void sameContentAsTheFile_data();
    void sameContentAsTheFile();
    void documentsOfAProposal_data();
    void documentsOfAProposal();
    void aProposalInPartsIsOneCopy_data();
    void aProposalInPartsIsOneCopy();
    void aDocumentThatFailsMakesNoCopy();
    void noRowsNoCopy();
};

void PrintCopyTest::sameContentAsTheFile_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<int>("lots");
    QTest::addColumn<int>("tables");
    QTest::newRow("Imprimir2") << DocumentKind::Imprimir2 << 0 << 1;
    QTest::newRow("ImprimirParcial1") << DocumentKind::ImprimirParcial1 << 0 << 1;
    QTest::newRow("ImprimirParcial4") << DocumentKind::ImprimirParcial4 << 0 << 1;
    QTest::newRow("ImprimirLote2") << DocumentKind::ImprimirLote2 << 3 << 3;
    QTest::newRow("ImprimirLoteParcial1") << DocumentKind::ImprimirLoteParcial1 << 5 << 5;
    QTest::newRow("ImprimirLoteParcial4") << DocumentKind::ImprimirLoteParcial4 << 7 << 7;
}

void PrintCopyTest::sameContentAsTheFile()
{
    QFETCH(DocumentKind, kind);
    QFETCH(int, lots);
    QFETCH(int, tables);
    ItemRows fileRows = rowsOf(700, lots);
    ItemRows copyRows = fileRows;
    const BuiltDocument file = BuildProposalDocument(LayoutOf(kind), fileRows, inputs());
    const BuiltDocument copy = BuildProposalDocument(LayoutOf(kind), copyRows, inputs(), DocumentMedium::PrintCopy);
    const QString fileHtml = fromWindows1252(file.html);
    const QString copyHtml = fromWindows1252(copy.html);
    QCOMPARE(file.outcome, BuiltDocument::Outcome::Built);
    QCOMPARE(copy.outcome, BuiltDocument::Outcome::Built);
    QCOMPARE(copy.totalCaption, file.totalCaption);
    QCOMPARE(copyRows, fileRows);

    QVERIFY(copyHtml != fileHtml);
    QCOMPARE(withoutPrintAdditions(copyHtml), fileHtml);
    // The rules stand in the head; each table's heading rows are its header: the lot's heading
    // row and the column headings in a lot document, the column headings in an item document.
    QVERIFY(copyHtml.indexOf(QStringLiteral("<style>@page { size: A4 portrait;")) < copyHtml.indexOf(QStringLiteral("</head>")));
    QCOMPARE(copyHtml.count(QStringLiteral("<thead>")), tables);
    QCOMPARE(copyHtml.count(QStringLiteral("</thead>")), tables);
    const QRegularExpression header(lots > 0 ? QStringLiteral("<thead> <tr> <td  width='3%'> <font size='2'> <strong>Lote: ")
                                             : QStringLiteral("<thead> <tr> <td  width='3%'> <font size='2'> <strong> Codigo "));
    QCOMPARE(copyHtml.count(header), tables);
    QCOMPARE(copyHtml.count(QStringLiteral("<strong>Valor Total</strong></font> </div> </td> </tr> </thead>")), tables);
}

void PrintCopyTest::documentsOfAProposal_data()
{
    using K = DocumentKind;
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("byLots");
    QTest::addColumn<QList<DocumentKind>>("documents");
    QTest::newRow("no item") << 0 << false << QList<K>{K::Imprimir2};
    QTest::newRow("300 items") << 300 << false << QList<K>{K::Imprimir2};
    QTest::newRow("301 items") << 301 << false << QList<K>{K::ImprimirParcial1, K::ImprimirParcial2};
    QTest::newRow("400 items") << 400 << false << QList<K>{K::ImprimirParcial1, K::ImprimirParcial2};
    QTest::newRow("401 items") << 401 << false << QList<K>{K::ImprimirParcial1, K::ImprimirParcial2, K::ImprimirParcial3};
    QTest::newRow("600 items") << 600 << false << QList<K>{K::ImprimirParcial1, K::ImprimirParcial2, K::ImprimirParcial3};
    QTest::newRow("601 items") << 601 << false
                               << QList<K>{K::ImprimirParcial1, K::ImprimirParcial2, K::ImprimirParcial3, K::ImprimirParcial4};
    QTest::newRow("300 by lots") << 300 << true << QList<K>{K::ImprimirLote2};
    QTest::newRow("301 by lots") << 301 << true << QList<K>{K::ImprimirLoteParcial1, K::ImprimirLoteParcial2};
    QTest::newRow("600 by lots") << 600 << true
                                 << QList<K>{K::ImprimirLoteParcial1, K::ImprimirLoteParcial2, K::ImprimirLoteParcial3};
    QTest::newRow("20000 by lots") << 20000 << true
                                   << QList<K>{K::ImprimirLoteParcial1, K::ImprimirLoteParcial2, K::ImprimirLoteParcial3,
                                               K::ImprimirLoteParcial4};
}

void PrintCopyTest::documentsOfAProposal()
{
    QFETCH(int, rows);
    QFETCH(bool, byLots);
    QFETCH(QList<DocumentKind>, documents);
    QCOMPARE(ProposalDocumentKinds(rows, byLots), documents);
}

void PrintCopyTest::aProposalInPartsIsOneCopy_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("lots");
    QTest::newRow("350 items") << 350 << 0;
    QTest::newRow("700 items") << 700 << 0;
    QTest::newRow("450 items in 2 lots") << 450 << 2;
    QTest::newRow("700 items in 4 lots") << 700 << 4;
}

void PrintCopyTest::aProposalInPartsIsOneCopy()
{
    QFETCH(int, rows);
    QFETCH(int, lots);
    const QList<DocumentKind> kinds = ProposalDocumentKinds(rows, lots > 0);
    const ItemRows grid = rowsOf(rows, lots);
    const PrintCopy copy = BuildPrintCopy(kinds, grid, inputs());
    const QString copyHtml = fromWindows1252(copy.html);
    QCOMPARE(copy.outcome, BuiltDocument::Outcome::Built);

    // The documents as the generate command writes them, one after another on the same rows.
    ItemRows written = grid;
    QStringList files;
    for (const DocumentKind kind : kinds)
        files << fromWindows1252(BuildProposalDocument(LayoutOf(kind), written, inputs()).html);

    const QStringList blocks = blocksOf(copyHtml);
    QCOMPARE(blocks.size(), kinds.size());
    for (qsizetype n = 0; n < blocks.size(); ++n)
        QCOMPARE(withoutPrintAdditions(blocks[n]), bodyOf(files[n]));
    // One head with the rules; every document after the first starts a sheet.
    QCOMPARE(copyHtml.count(QStringLiteral("<head>")), 1);
    QCOMPARE(copyHtml.count(QStringLiteral("<style>")), 1);
    QCOMPARE(copyHtml.count(QStringLiteral("<div class='documento seguinte'>")), kinds.size() - 1);
    QVERIFY(copyHtml.startsWith(files.first().left(files.first().indexOf(QStringLiteral("<title>")))));
    QVERIFY(copyHtml.endsWith(QStringLiteral("</div> </body> </html>")));
}

void PrintCopyTest::aDocumentThatFailsMakesNoCopy()
{
    ItemRows rows = rowsOf(700);
    rows[450].total = QStringLiteral("abc"); // in the third document
    const PrintCopy copy = BuildPrintCopy(ProposalDocumentKinds(700, false), rows, inputs());
    QCOMPARE(copy.outcome, BuiltDocument::Outcome::Failed);
    QVERIFY(copy.html.isEmpty());
}

void PrintCopyTest::noRowsNoCopy()
{
    const PrintCopy copy = BuildPrintCopy(ProposalDocumentKinds(0, false), {}, inputs());
    QCOMPARE(copy.outcome, BuiltDocument::Outcome::NoRows);
    QVERIFY(copy.html.isEmpty());
}

QTEST_GUILESS_MAIN(PrintCopyTest)
#include "tst_print_copy.moc"
