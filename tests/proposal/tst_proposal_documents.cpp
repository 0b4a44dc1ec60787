// The proposal form's documents: the print command and the ten document operations write their
// file into the application folder, fill the grid's cells, set the totals label and ask for the
// browser; a failure shows the error box and the caller goes on.
#include "quotation/Windows1252.h"
#include "support/GridCells.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The text the error box must show when a document cannot be created; the tests append a space and
// the native path of the file that was tried.
const QString CreationError = QStringLiteral("ERRO CRIAÇÃO DO ARQUIVO");

// Reads the whole file, or returns an empty array when it cannot be opened, so a missing file and
// an empty file compare the same.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The item codes a document prints, in order.
QStringList printedCodes(const QString& html)
{
    // Static, so the pattern is built once; it captures only codes of the form "C" plus digits in
    // the small-font cell, in document order.
    static const QRegularExpression code(QStringLiteral("<font size='-2'>(C\\d+)</font>"));
    QStringList codes;
    for (const QRegularExpressionMatch& m : code.globalMatch(html))
        codes << m.captured(1);
    return codes;
}

// Builds "Cfirst" to "Clast" inclusive, so codes(1, 3) gives C1, C2, C3; it is empty when first is
// greater than last.
QStringList codes(int first, int last)
{
    QStringList all;
    for (int n = first; n <= last; ++n)
        all << QStringLiteral("C%1").arg(n);
    return all;
}

// A loaded proposal form with a quotation of count items: item n has code "Cn", quantity 1 and
// unit price n, and no brand when n is even.
class DocumentForm : public LoadedProposalForm {
public:
    // Item n's total is written as "n,0000", with a comma before the decimals. lots.value(n - 1)
    // gives an empty string past the end of the list, so by default no item has a lot. With count
    // 0 the form loads but no quotation is opened.
    explicit DocumentForm(int count, const QStringList& lots = {})
    {
        QList<Item> items;
        for (int n = 1; n <= count; ++n) {
            Item item;
            item.itemCode = QStringLiteral("C%1").arg(n);
            item.lotItemCode = item.itemCode;
            item.unit = QStringLiteral("UN");
            item.description = QStringLiteral("Caneta esferográfica azul %1").arg(n);
            item.quantity = QStringLiteral("1");
            item.unitPrice = QString::number(n);
            item.total = QStringLiteral("%1,0000").arg(n);
            item.brand = n % 2 == 0 ? QString() : QStringLiteral("Bic");
            item.clientName = QStringLiteral("Câmara Municipal de Itu");
            item.notes = QStringLiteral("Entrega no almoxarifado.");
            item.lotNumber = lots.value(n - 1);
            items << item;
        }
        load();
        if (count > 0)
            openQuotation(m_files.write(QStringLiteral("cotacao.LCT"), items));
        // Clears messages from loading and opening, so each test counts only the messages its
        // documents raise.
        dialogs.messages.clear();
        // The bank and telephone set here are the ones the item document's header is checked
        // against.
        form().Txt_Banco.setText(QStringLiteral("Banco do Brasil"));
        form().Msk_TelFrn.setText(QStringLiteral("(11) 4022-1234"));
        session.ProposalValidity = QDate(2024, 4, 30);
    }

    // Reads the named file from the application folder and decodes it from Windows-1252, so
    // accented text can be compared with QString literals.
    QString document(const QString& name = QStringLiteral("PROPOSTA.HTML"))
    {
        return fromWindows1252(bytesOf(QDir(platform.folder).filePath(name)));
    }
    QString pathOf(const QString& name) const { return QDir(platform.folder).filePath(name); }

private:
    // Holds the quotation files this form opens.
    QuotationFixture m_files;
};

} // namespace

class ProposalDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void printWritesTheItemDocument();
    void printWithoutItemsDoesNothing();
    void printPrintsEveryItemInOneDocument();
    void aDocumentThatCannotBeWrittenShowsTheErrorAndTheCallerGoesOn();
    void anUnreadableTotalKeepsTheDocumentBefore();
    void aBrowserThatCannotStartIsNamedWithTheFile();
    void splitItemDocuments();
    void lotDocumentOfTheAllItemsGrid();
    void splitLotDocumentsSumIntoTheItemTotal();
    void supplierDocumentAndValidity_data();
    void supplierDocumentAndValidity();
    void aSecondRunReplacesTheDocumentAndOpensItAgain();
};

void ProposalDocumentsTest::printWritesTheItemDocument()
{
    // Three items with unit prices 1, 2 and 3, so the totals sum to 6.
    DocumentForm w(3);
    frm_Recebimento_Proposta& form = w.form();
    form.Imprimir();

    const QString path = w.pathOf(QStringLiteral("PROPOSTA.HTML"));
    QCOMPARE(w.platform.opened, QStringList{path});
    QVERIFY(w.dialogs.messages.isEmpty());
    const QByteArray bytes = bytesOf(path);
    // The whole document is a single line: one newline, at its very end, after a carriage return.
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), 1);
    // Checked on the raw bytes: the ç of "Preços" must be the single Windows-1252 byte, not a
    // UTF-8 pair.
    QVERIFY(bytes.contains("<strong>Proposta de Pre\xE7os </strong><br>"));

    const QString html = w.document();
    QVERIFY(html.contains(QStringLiteral("<U> Câmara Municipal de Itu </U>")));
    QVERIFY(html.contains(QStringLiteral("<strong> <u> 30/04/2024 </u> </strong><br>")));
    // The process number line repeats whatever the form's process field holds.
    QVERIFY(html.contains(QStringLiteral("<strong> <u> %1 </u> </strong><br>").arg(form.Txt_PrsLct.text())));
    QVERIFY(html.contains(QStringLiteral("<strong> Comercial Andrade Ltda </strong><br>")));
    QVERIFY(html.contains(QStringLiteral("</b>CNPJ11.222.333/0001-81 <BR>")));
    QVERIFY(html.contains(QStringLiteral("<b>Banco:</b> Banco do Brasil <b>Agência:</b>  <b>Conta:</b>  <br><br>")));
    QVERIFY(html.contains(QStringLiteral("<b>Telefone:</b> (11) 4022-1234 <b>Fax: </b>(__) ____-____ ")));
    // The notes of the last record, whole.
    QVERIFY(html.contains(QStringLiteral("Entrega no almoxarifado.").leftJustified(800, QLatin1Char(' ')) + QStringLiteral(" </font>")));
    QCOMPARE(printedCodes(html), codes(1, 3));
    // In the document the grand total has three decimals; the label below has four.
    QVERIFY(html.contains(QStringLiteral("<font color='blue' align='left' > 6,000 </font>")));

    // Blank brands become "."; the label shows the total with four decimals.
    QCOMPARE(column(form.Grid_DadosArq, ColBrand), (QStringList{"Bic", ".", "Bic"}));
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("6,0000"));
}

void ProposalDocumentsTest::printWithoutItemsDoesNothing()
{
    // With no items, the grid keeps only its header row.
    DocumentForm w(0);
    w.form().Imprimir();
    QVERIFY(w.platform.opened.isEmpty());
    QVERIFY(w.dialogs.messages.isEmpty());
    // Not only is no browser started: no HTML file is written into the folder.
    QVERIFY(QDir(w.platform.folder).entryList({QStringLiteral("*.HTML")}, QDir::Files).isEmpty());
}

void ProposalDocumentsTest::printPrintsEveryItemInOneDocument()
{
    // 320 items are more than the 200 rows a split document takes, yet Imprimir writes them all
    // into one file and opens it once.
    DocumentForm w(320);
    w.form().Imprimir();
    QCOMPARE(printedCodes(w.document()), codes(1, 320));
    QCOMPARE(w.platform.opened.size(), 1);
}

void ProposalDocumentsTest::aDocumentThatCannotBeWrittenShowsTheErrorAndTheCallerGoesOn()
{
    DocumentForm w(2);
    frm_Recebimento_Proposta& form = w.form();
    const QString folder = w.platform.folder;
    // Pointing the application folder at a subfolder that does not exist makes creating the file
    // fail.
    w.platform.folder = QDir(folder).filePath(QStringLiteral("nao-existe"));
    form.Imprimir2(form.Grid_DadosArq, form.Txt_PrsLct.text(), form.Txt_Nome.text());
    QCOMPARE(w.dialogs.messages.size(), 1);
    // The text is the error, a space and the native-separator path of the file it tried to create,
    // inside the missing folder.
    QCOMPARE(w.dialogs.messages[0].text,
             CreationError + QLatin1Char(' ') + QDir::toNativeSeparators(QDir(w.platform.folder).filePath(QStringLiteral("PROPOSTA.HTML"))));
    QCOMPARE(w.dialogs.messages[0].title, QStringLiteral("ZELT"));
    QCOMPARE(w.dialogs.messages[0].icon, MessageIcon::None);
    QVERIFY(w.platform.opened.isEmpty());
    // The cells were filled before the failure and stay filled.
    QCOMPARE(form.Grid_DadosArq.text(2, ColBrand), QStringLiteral("."));

    w.platform.folder = folder;
    // With the folder restored, a split operation still writes and opens its file, and the message
    // count stays at one, so the failure left nothing that blocks later documents.
    form.ImprimirParcial1(form.Grid_DadosArq, form.Txt_PrsLct.text(), form.Txt_Nome.text());
    QCOMPARE(w.platform.opened, QStringList{w.pathOf(QStringLiteral("PROPOSTA1.HTML"))});
    QCOMPARE(w.dialogs.messages.size(), 1);
}

void ProposalDocumentsTest::anUnreadableTotalKeepsTheDocumentBefore()
{
    DocumentForm w(3);
    frm_Recebimento_Proposta& form = w.form();
    form.Imprimir();
    const QByteArray before = bytesOf(w.pathOf(QStringLiteral("PROPOSTA.HTML")));
    QVERIFY(!before.isEmpty());

    // A total with two commas cannot be read, so the second print fails at row 2.
    form.Grid_DadosArq.setText(2, ColTotal, QStringLiteral("1,2,3"));
    form.Imprimir();
    // The failure uses the same creation error, naming the path of the file that already exists.
    QCOMPARE(w.dialogs.texts(),
             QStringList{CreationError + QLatin1Char(' ') + QDir::toNativeSeparators(w.pathOf(QStringLiteral("PROPOSTA.HTML")))});
    // Only the first print opened the browser.
    QCOMPARE(w.platform.opened.size(), 1);
    // The file from the first print is byte for byte as it was.
    QCOMPARE(bytesOf(w.pathOf(QStringLiteral("PROPOSTA.HTML"))), before);
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("1,0000")); // the running sum where it stopped
}

void ProposalDocumentsTest::aBrowserThatCannotStartIsNamedWithTheFile()
{
    DocumentForm w(1);
    // Makes the platform report that the browser could not be started.
    w.platform.browserStarts = false;
    w.form().Imprimir();
    const QString path = w.pathOf(QStringLiteral("PROPOSTA.HTML"));
    // The document is still written before the browser is asked for.
    QVERIFY(QFile::exists(path));
    QCOMPARE(w.dialogs.messages.size(), 1);
    // This message is informational, and it names both the file's native path and the browser.
    QCOMPARE(w.dialogs.messages[0].icon, MessageIcon::Information);
    QVERIFY(w.dialogs.messages[0].text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(w.dialogs.messages[0].text.contains(QStringLiteral("navegador")));
}

void ProposalDocumentsTest::splitItemDocuments()
{
    // 700 items: three full documents of 200 rows and a fourth of 100.
    DocumentForm w(700);
    frm_Recebimento_Proposta& form = w.form();
    // An empty PROPOSTA.HTML is created first, to show that the split operations leave it alone.
    QVERIFY(QFile(w.pathOf(QStringLiteral("PROPOSTA.HTML"))).open(QIODevice::WriteOnly)); // of an earlier run
    const QString process = form.Txt_PrsLct.text();
    const QString client = form.Txt_Nome.text();
    form.ImprimirParcial1(form.Grid_DadosArq, process, client);
    form.ImprimirParcial2(form.Grid_DadosArq, process, client);
    form.ImprimirParcial3(form.Grid_DadosArq, process, client);
    form.ImprimirParcial4(form.Grid_DadosArq, process, client);

    QStringList expected;
    for (int k = 1; k <= 4; ++k)
        expected << w.pathOf(QStringLiteral("PROPOSTA%1.HTML").arg(k));
    QCOMPARE(w.platform.opened, expected);
    QVERIFY(w.dialogs.messages.isEmpty());
    QCOMPARE(printedCodes(w.document(QStringLiteral("PROPOSTA1.HTML"))), codes(1, 200));
    QCOMPARE(printedCodes(w.document(QStringLiteral("PROPOSTA2.HTML"))), codes(201, 400));
    QCOMPARE(printedCodes(w.document(QStringLiteral("PROPOSTA3.HTML"))), codes(401, 600));
    QCOMPARE(printedCodes(w.document(QStringLiteral("PROPOSTA4.HTML"))), codes(601, 700));
    // Rows 201 to 400 sum to 60.100; the second document writes it with four decimals.
    QVERIFY(w.document(QStringLiteral("PROPOSTA2.HTML")).contains(QStringLiteral("> 60.100,0000 </font>")));
    QCOMPARE(bytesOf(w.pathOf(QStringLiteral("PROPOSTA.HTML"))), QByteArray()); // left as it was
    // The label shows the last member's rows, 601 to 700.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("65.050,0000"));
    // The 350 items with even codes have no brand, and each shows "."; together the four
    // operations filled every row.
    QCOMPARE(column(form.Grid_DadosArq, ColBrand).count(QStringLiteral(".")), 350);
}

void ProposalDocumentsTest::lotDocumentOfTheAllItemsGrid()
{
    // Lots 1, 1, 2, 2; the all-items grid holds the header plus the four items.
    DocumentForm w(4, {"1", "1", "2", "2"});
    frm_Recebimento_Proposta& form = w.form();
    QCOMPARE(form.Gasparzinho.rows(), 5);
    // An unreadable unit price and a blank total are both rewritten as "0,000".
    form.Gasparzinho.setText(2, ColUnitPrice, QStringLiteral("abc"));
    form.Gasparzinho.setText(4, ColTotal, QString());
    const QString totalBefore = form.Label_Total.caption();
    form.ImprimirLote2(form.Gasparzinho, form.Txt_PrsLct.text(), form.Txt_Nome.text());

    QCOMPARE(w.platform.opened, QStringList{w.pathOf(QStringLiteral("PROPOSTA.HTML"))});
    QVERIFY(w.dialogs.messages.isEmpty());
    // The lot label reads 6 because the blanked total of row 4 counts as 0: 1 + 2 + 3.
    QCOMPARE(form.Label_Total_Gasparzinho.caption(), QStringLiteral("6,000"));
    // ImprimirLote2 sets only the lot label; the item total stays as it was.
    QCOMPARE(form.Label_Total.caption(), totalBefore);
    QCOMPARE(form.Gasparzinho.text(2, ColUnitPrice), QStringLiteral("0,000"));
    QCOMPARE(form.Gasparzinho.text(4, ColTotal), QStringLiteral("0,000"));
    const QString html = w.document();
    // Both lots come to 3: lot 1 is 1 + 2, and lot 2 is 3 plus the blank total read as 0.
    QVERIFY(html.contains(QStringLiteral("<strong>Valor Lote..: 3,000 </strong>")));
    QVERIFY(html.contains(QStringLiteral("</b><strong>Valor total dos Lotes..: </strong>")));
    QCOMPARE(printedCodes(html), codes(1, 4));
}

void ProposalDocumentsTest::splitLotDocumentsSumIntoTheItemTotal()
{
    QStringList lots;
    // The first 250 items are in lot 1 and the remaining 200 in lot 2.
    for (int n = 1; n <= 450; ++n)
        lots << (n <= 250 ? QStringLiteral("1") : QStringLiteral("2"));
    DocumentForm w(450, lots);
    frm_Recebimento_Proposta& form = w.form();
    const QString process = form.Txt_PrsLct.text();
    const QString client = form.Txt_Nome.text();
    const QString lotTotalBefore = form.Label_Total_Gasparzinho.caption();
    form.ImprimirLoteParcial1(form.Gasparzinho, process, client);
    form.ImprimirLoteParcial2(form.Gasparzinho, process, client);
    form.ImprimirLoteParcial3(form.Gasparzinho, process, client);
    QCOMPARE(w.platform.opened.size(), 3);
    // The lot split documents also take 200 rows each, so the third covers rows 401 to 450.
    QCOMPARE(printedCodes(w.document(QStringLiteral("PROPOSTA3.HTML"))), codes(401, 450));
    // Rows 401 to 450 sum to 21.275.
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("21.275,0000"));
    // Unlike ImprimirLote2, the split lot documents set the item total and leave the lot label
    // alone.
    QCOMPARE(form.Label_Total_Gasparzinho.caption(), lotTotalBefore);
    // 450 rows fit in three documents, so no fourth file appears.
    QVERIFY(!QFile::exists(w.pathOf(QStringLiteral("PROPOSTA4.HTML"))));
}

void ProposalDocumentsTest::supplierDocumentAndValidity_data()
{
    // Kind "1" prints the CNPJ line and kind "2" the CPF line; the validity date prints as
    // dd/MM/yyyy.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QDate>("validity");
    QTest::addColumn<QString>("bidder");
    QTest::addColumn<QString>("validityLine");
    QTest::newRow("cnpj") << "1" << "11.222.333/0001-81" << QDate(2024, 12, 1) << "</b>CNPJ11.222.333/0001-81 <BR>"
                          << "<strong> <u> 01/12/2024 </u> </strong><br>";
    QTest::newRow("cpf") << "2" << "529.982.247-25" << QDate(2025, 1, 31) << "</b>CPF: 529.982.247-25 <BR>"
                         << "<strong> <u> 31/01/2025 </u> </strong><br>";
    // A null date prints nothing between the underline tags.
    QTest::newRow("no validity yet") << "1" << "11.222.333/0001-81" << QDate() << "</b>CNPJ11.222.333/0001-81 <BR>"
                                     << "<strong> <u>  </u> </strong><br>";
}

void ProposalDocumentsTest::supplierDocumentAndValidity()
{
    QFETCH(QString, kind);
    QFETCH(QString, document);
    QFETCH(QDate, validity);
    QFETCH(QString, bidder);
    QFETCH(QString, validityLine);
    DocumentForm w(1);
    // The identity is changed and the form loaded again, so the new supplier kind and document are
    // read at load.
    w.identity.SupplierKind = kind;
    w.identity.SupplierDocument = document;
    w.load();
    // The validity is set after the reload, as the constructor does.
    w.session.ProposalValidity = validity;
    // The grid is cut to one item row with code C1, so the document has an item to print.
    w.form().Grid_DadosArq.setRows(2);
    w.form().Grid_DadosArq.setText(1, ColCode, QStringLiteral("C1"));
    w.form().Imprimir();
    const QString html = w.document();
    // On failure the test prints the 200 characters that start at "Licitante", where the bidder
    // line should be.
    QVERIFY2(html.contains(bidder), qPrintable(html.mid(html.indexOf(QStringLiteral("Licitante")), 200)));
    QVERIFY(html.contains(validityLine));
}

void ProposalDocumentsTest::aSecondRunReplacesTheDocumentAndOpensItAgain()
{
    DocumentForm w(2);
    frm_Recebimento_Proposta& form = w.form();
    form.Imprimir();
    // Row 1's brand changes between the two runs.
    form.Grid_DadosArq.setText(1, ColBrand, QStringLiteral("Faber"));
    form.Imprimir();
    const QString path = w.pathOf(QStringLiteral("PROPOSTA.HTML"));
    // Both runs open the browser on the same path.
    QCOMPARE(w.platform.opened, (QStringList{path, path}));
    // The second run's document shows the new brand, with a leading space.
    QVERIFY(w.document().contains(QStringLiteral("<font size='-2'> Faber</font>")));
    // The second run overwrites the file; no other file is left in the folder.
    QCOMPARE(QDir(w.platform.folder).entryList(QDir::Files), QStringList{QStringLiteral("PROPOSTA.HTML")});
}

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(ProposalDocumentsTest)
#include "tst_proposal_documents.moc"
