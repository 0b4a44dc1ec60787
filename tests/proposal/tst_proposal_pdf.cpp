// "Salvar proposta em PDF…" and "Imprimir proposta…" through the scripted seams: the checks
// before any work, the print copy handed to the browser for the documents that generating would
// write, the file saved whole or not at all, each failure told in Portuguese, the work stopped by
// the supplier, and a form that neither command changes.
#include "forms/WindowTexts.h"
#include "proposal/ItemColumns.h"
#include "quotation/RowTotal.h"
#include "quotation/Windows1252.h"
#include "support/QuotationFixture.h"
#include "support/RefusingFolder.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

// Registering both result enums as metatypes lets QTest::addColumn and QFETCH carry them as data
// columns in browserFailures_data and printed_data.
Q_DECLARE_METATYPE(zelt::Platform::PdfResult)
Q_DECLARE_METATYPE(zelt::PrintResult)

namespace {

// Every successful save is told with this prefix followed by the chosen path in native separators,
// so tests build the expected message from pdfPath.
const QString Saved = QStringLiteral("Proposta salva em PDF: ");

// Each item is priced at quantity 2 and unit price 1,5 with the comma decimal the form uses, and
// its total comes from RowTotal so it matches what the form computes; even-numbered items get an
// empty brand, which exercises the blank-brand filling.
Item pricedItem(int n, const QString& lot = {})
{
    Item item;
    item.itemCode = QStringLiteral("COD%1").arg(n);
    item.lotItemCode = item.itemCode;
    item.unit = QStringLiteral("UN");
    item.description = QStringLiteral("Item %1").arg(n);
    item.quantity = QStringLiteral("2");
    item.unitPrice = QStringLiteral("1,5");
    item.total = RowTotal(item.quantity, item.unitPrice);
    item.brand = n % 2 == 0 ? QString() : QStringLiteral("Marca %1").arg(n);
    item.clientName = QStringLiteral("Prefeitura de Itu");
    item.lotNumber = lot;
    return item;
}

// With lots above zero, item n goes to lot 1 + (n-1)*lots/count in integer arithmetic, so 12 items
// in 3 lots gives items 1–4 lot 1, 5–8 lot 2 and 9–12 lot 3; with lots at zero every lot number
// stays empty.
QList<Item> items(int count, int lots = 0)
{
    QList<Item> all;
    for (int n = 1; n <= count; ++n)
        all << pricedItem(n, lots > 0 ? QString::number(1 + (n - 1) * lots / count) : QString());
    return all;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as "(none)", so a missing PDF never compares equal to the
    // expected bytes or to "antes".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// What the form shows that a document could change: the grids' cells and the totals.
QStringList shownOn(frm_Recebimento_Proposta& form)
{
    // The two total captions come first, then each grid's data rows joined with '|', so comparing
    // lists before and after a command catches any changed cell or total.
    QStringList shown{form.Label_Total.caption(), form.Label_Total_Gasparzinho.caption()};
    for (const Grid* grid : {&form.Grid_DadosArq, &form.Gasparzinho, &form.Grid_Atualizacao})
        for (const QStringList& row : grid->dataRowTexts())
            shown << row.join(QLatin1Char('|'));
    return shown;
}

// A proposal form with a quotation opened, a valid validity and nothing said yet.
struct Opened {
    QuotationFixture files;
    LoadedProposalForm w;

    // The order matters: the form is loaded before the quotation is opened, the validity is typed
    // after, and the messages said while opening are cleared so each test sees only what its
    // command told.
    explicit Opened(const QList<Item>& quotation)
    {
        w.load();
        w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), quotation));
        form().Msk_VldProp.setText(QStringLiteral("31/12/2024"));
        w.dialogs.messages.clear();
    }
    frm_Recebimento_Proposta& form() { return w.form(); }
    QString pdfPath() const { return files.path(QStringLiteral("proposta.pdf")); }
    // The supplier saves the proposal as pdfPath.
    void savePdf()
    {
        // The chosen path is queued before SalvarPdf so the scripted save dialog answers with it;
        // with nothing queued the dialog returns no file.
        w.dialogs.savedFiles.enqueue(pdfPath());
        form().SalvarPdf();
    }
    // The print copy handed to the browser, as text.
    QString printCopy() const
    {
        // Print copies are kept as Windows-1252 bytes and decoded here; with no copy handed over
        // the result is an empty string, which contains none of the checked markup.
        return w.platform.printCopies.isEmpty() ? QString() : fromWindows1252(w.platform.printCopies.last());
    }
};

} // namespace

// Each _data slot feeds the slot of the same name, which QTest runs once per row.
class ProposalPdfTest : public QObject {
    Q_OBJECT
private slots:
    void savedWhereTheSupplierChose();
    void theDocumentsOfGenerating_data();
    void theDocumentsOfGenerating();
    void nothingToPrint();
    void validityChecked_data();
    void validityChecked();
    void saveDialogCancelled();
    void browserFailures_data();
    void browserFailures();
    void stoppedBySupplier();
    void aFolderThatRefusesKeepsTheFileBefore();
    void printed_data();
    void printed();
};

void ProposalPdfTest::savedWhereTheSupplierChose()
{
    Opened o(items(3));
    frm_Recebimento_Proposta& form = o.form();
    form.Txt_PrsLct.setText(QStringLiteral("000123/2014"));
    const QStringList before = shownOn(form);
    const QDate validity = o.w.session.ProposalValidity;

    o.savePdf();

    // The dialog proposes the answer folder and a name from the process number.
    QCOMPARE(o.w.dialogs.saveDialogs.size(), 1);
    QCOMPARE(o.w.dialogs.saveDialogs[0].title, QStringLiteral("Salvar proposta em PDF"));
    // A process number of 000123/2014 becomes the proposed name "PROPOSTA 000123-2014.pdf", with
    // the slash turned into a dash, inside the form's answer directory.
    QCOMPARE(o.w.dialogs.saveDialogs[0].proposed, QDir(form.AnswerDirectory).filePath(QStringLiteral("PROPOSTA 000123-2014.pdf")));
    QCOMPARE(o.w.dialogs.saveDialogs[0].filters.first().pattern, QStringLiteral("*.pdf"));
    // The saved file holds exactly the bytes the scripted platform returns as its PDF.
    QCOMPARE(contents(o.pdfPath()), QByteArray(ScriptedPlatform::StandInPdf));
    QCOMPARE(o.w.dialogs.texts(), QStringList{Saved + QDir::toNativeSeparators(o.pdfPath())});
    QCOMPARE(o.w.dialogs.messages[0].icon, MessageIcon::Information);
    // The work was shown, and nothing of the form changed: no cell filled, no document written,
    // no browser window, the stored validity as it was.
    QCOMPARE(o.w.dialogs.progressShown, 1);
    QCOMPARE(o.w.dialogs.progressClosed, 1);
    QCOMPARE(shownOn(form), before);
    QCOMPARE(o.w.session.ProposalValidity, validity);
    QVERIFY(o.w.platform.opened.isEmpty());
    QCOMPARE(QDir(o.w.platform.folder).entryList({QStringLiteral("PROPOSTA*")}, QDir::Files), QStringList());
    // The copy shows the validity typed, and fills the blank brands as the document does.
    QVERIFY(o.printCopy().contains(QStringLiteral("<u> 31/12/2024 </u>")));
    // Item 2 has an empty brand, so the copy must show the small-font " ." the document uses for a
    // blank brand.
    QVERIFY(o.printCopy().contains(QStringLiteral("<font size='-2'> .</font>")));
}

void ProposalPdfTest::theDocumentsOfGenerating_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("lots");
    QTest::addColumn<int>("documents");
    QTest::addColumn<QString>("heading");
    // The rows pin how many documents generating would write for each item and lot count, and
    // which total heading each document carries; 450 items in 2 lots expects the plain heading,
    // not the lot heading.
    QTest::newRow("300 items") << 300 << 0 << 1 << QStringLiteral("Valor total..: ");
    QTest::newRow("301 items") << 301 << 0 << 2 << QStringLiteral("Valor total..: ");
    QTest::newRow("700 items") << 700 << 0 << 4 << QStringLiteral("Valor total..: ");
    QTest::newRow("12 items in 3 lots") << 12 << 3 << 1 << QStringLiteral("Valor total dos Lotes..: ");
    QTest::newRow("450 items in 2 lots") << 450 << 2 << 3 << QStringLiteral("Valor total..: ");
}

void ProposalPdfTest::theDocumentsOfGenerating()
{
    QFETCH(int, count);
    QFETCH(int, lots);
    QFETCH(int, documents);
    QFETCH(QString, heading);
    Opened o(items(count, lots));
    o.savePdf();
    QCOMPARE(o.w.dialogs.texts(), QStringList{Saved + QDir::toNativeSeparators(o.pdfPath())});
    const QString copy = o.printCopy();
    QCOMPARE(copy.count(QStringLiteral("Proposta de Preços")), documents);
    QCOMPARE(copy.count(heading), documents);
    // However many documents there are, they share one print copy with a single style block.
    QCOMPARE(copy.count(QStringLiteral("<style>")), 1);
    // Every item, once a document prints it; a lot document lists every lot's table.
    for (int n = 1; n <= count; ++n)
        QVERIFY2(copy.contains(QStringLiteral(">COD%1</font>").arg(n)), qPrintable(QString::number(n)));
    // Each lot document lists every lot's table, so the lot heading appears lots × documents
    // times: 3 for 12 items in 3 lots, and none when items have no lot.
    QCOMPARE(copy.count(QStringLiteral("<strong>Lote: </strong>")), lots * documents);
}

void ProposalPdfTest::nothingToPrint()
{
    // No quotation is opened, so both commands find no items even with a valid validity.
    LoadedProposalForm w;
    w.load();
    w.form().Msk_VldProp.setText(QStringLiteral("31/12/2024"));
    w.form().SalvarPdf();
    w.form().ImprimirProposta();
    // Each command tells the same message once, giving two identical texts, and neither reaches
    // the save dialog, the browser or the printer.
    QCOMPARE(w.dialogs.texts(), QStringList(2, QStringLiteral("Não há itens na proposta para imprimir.")));
    QVERIFY(w.dialogs.saveDialogs.isEmpty());
    QVERIFY(w.platform.printCopies.isEmpty());
    QVERIFY(w.dialogs.printedPdfs.isEmpty());
}

void ProposalPdfTest::validityChecked_data()
{
    QTest::addColumn<QString>("validity");
    // "__/__/____" is the mask left untouched and 31/02/2024 is a date that does not exist; both
    // must be refused.
    QTest::newRow("empty") << QStringLiteral("__/__/____");
    QTest::newRow("no such day") << QStringLiteral("31/02/2024");
}

void ProposalPdfTest::validityChecked()
{
    QFETCH(QString, validity);
    // Each command runs on a fresh form, so the save path's queued file and the print path never
    // share state.
    for (const bool print : {false, true}) {
        Opened o(items(2));
        o.form().Msk_VldProp.setText(validity);
        // The spy is attached before the command so it records the focus request sent back to the
        // validity field.
        QSignalSpy focus(&o.form().Msk_VldProp, &Control::focusRequested);
        if (print)
            o.form().ImprimirProposta();
        else
            o.savePdf();
        QCOMPARE(o.w.dialogs.texts(), QStringList{QStringLiteral("A data de validade deve ser informada!")});
        QCOMPARE(o.w.dialogs.messages[0].title, DateTitle);
        QCOMPARE(focus.count(), 1);
        QVERIFY(o.w.platform.printCopies.isEmpty());
        // Although savePdf queued the path, the check comes before any dialog or browser work, so
        // no file appears.
        QVERIFY(!QFile::exists(o.pdfPath()));
    }
}

void ProposalPdfTest::saveDialogCancelled()
{
    Opened o(items(2));
    // Nothing is queued in savedFiles here, so the dialog is shown once and the command stops
    // without a message or a print copy.
    o.form().SalvarPdf(); // no file chosen
    QCOMPARE(o.w.dialogs.saveDialogs.size(), 1);
    QVERIFY(o.w.platform.printCopies.isEmpty());
    QVERIFY(o.w.dialogs.texts().isEmpty());
}

void ProposalPdfTest::browserFailures_data()
{
    using R = Platform::PdfResult;
    QTest::addColumn<Platform::PdfResult>("result");
    QTest::addColumn<QString>("told");
    QTest::newRow("no browser") << R::NoBrowser
                                << QStringLiteral("Não foi possível iniciar o navegador Chromium, que gera o PDF da "
                                                  "proposta. Verifique se o pacote chromium está instalado.");
    QTest::newRow("failed") << R::Failed << QStringLiteral("O navegador não conseguiu gerar o PDF da proposta.");
    QTest::newRow("too long") << R::TimedOut
                              << QStringLiteral("O navegador demorou demais para gerar o PDF da proposta e foi interrompido.");
}

void ProposalPdfTest::browserFailures()
{
    QFETCH(Platform::PdfResult, result);
    QFETCH(QString, told);
    for (const bool print : {false, true}) {
        Opened o(items(2));
        // The scripted platform answers the PDF request with this result instead of producing
        // bytes.
        o.w.platform.pdfResult = result;
        const QStringList before = shownOn(o.form());
        if (print)
            o.form().ImprimirProposta();
        else
            o.savePdf();
        QCOMPARE(o.w.dialogs.texts(), QStringList{told});
        QCOMPARE(o.w.dialogs.messages[0].icon, MessageIcon::Error);
        // The progress is closed even when the browser fails, and nothing is printed or saved.
        QCOMPARE(o.w.dialogs.progressClosed, 1);
        QVERIFY(!QFile::exists(o.pdfPath()));
        QVERIFY(o.w.dialogs.printedPdfs.isEmpty());
        QCOMPARE(shownOn(o.form()), before);
    }
}

void ProposalPdfTest::stoppedBySupplier()
{
    for (const bool print : {false, true}) {
        Opened o(items(2));
        // Setting cancelAtCheck to 0 makes the scripted progress report the supplier's stop; the
        // command then tells nothing, still closes the progress, and leaves no file or printout.
        o.w.dialogs.cancelAtCheck = 0;
        if (print)
            o.form().ImprimirProposta();
        else
            o.savePdf();
        QVERIFY(o.w.dialogs.texts().isEmpty());
        QCOMPARE(o.w.dialogs.progressClosed, 1);
        QVERIFY(!QFile::exists(o.pdfPath()));
        QVERIFY(o.w.dialogs.printedPdfs.isEmpty());
    }
}

void ProposalPdfTest::aFolderThatRefusesKeepsTheFileBefore()
{
    Opened o(items(2));
    QFile before(o.pdfPath());
    // A 5-byte file "antes" is written first, so that after a refused save it can be seen that the
    // earlier file was left whole.
    QVERIFY(before.open(QIODevice::WriteOnly) && before.write("antes") == 5);
    before.close();
    const RefusingFolder refusing(o.files.path(QString()));
    // RefusingFolder may not manage to block writing on every system, and then the case is skipped
    // instead of failing.
    if (!refusing.refuses())
        QSKIP("this machine lets every folder take files");
    o.savePdf();
    QCOMPARE(o.w.dialogs.texts(),
             QStringList{QStringLiteral("Não foi possível gravar o PDF da proposta em %1. Verifique se a pasta existe, "
                                        "aceita arquivos e tem espaço livre.")
                             .arg(QDir::toNativeSeparators(o.pdfPath()))});
    // The file is saved whole or not at all: a failed write leaves the earlier bytes untouched.
    QCOMPARE(contents(o.pdfPath()), QByteArray("antes"));

    // A folder that is not there.
    o.w.dialogs.messages.clear();
    // The second attempt targets a subfolder that does not exist; only the message prefix is
    // checked, and no file may be created there.
    const QString nowhere = o.files.path(QStringLiteral("nao-existe/proposta.pdf"));
    o.w.dialogs.savedFiles.enqueue(nowhere);
    o.form().SalvarPdf();
    QCOMPARE(o.w.dialogs.messages.size(), 1);
    QVERIFY(o.w.dialogs.texts()[0].startsWith(QStringLiteral("Não foi possível gravar o PDF da proposta em ")));
    QVERIFY(!QFile::exists(nowhere));
}

void ProposalPdfTest::printed_data()
{
    QTest::addColumn<PrintResult>("result");
    QTest::addColumn<QStringList>("told");
    // A finished or closed print dialog tells nothing; each failure kind has its own Portuguese
    // message.
    QTest::newRow("printed") << PrintResult::Printed << QStringList();
    QTest::newRow("closed") << PrintResult::Cancelled << QStringList();
    QTest::newRow("unreadable") << PrintResult::Unreadable
                                << QStringList{QStringLiteral("Não foi possível ler o PDF da proposta para imprimir.")};
    QTest::newRow("printer failed")
        << PrintResult::Failed << QStringList{QStringLiteral("A impressão da proposta falhou. Verifique a impressora e tente de novo.")};
    QTest::newRow("printing part missing")
        << PrintResult::Unavailable
        << QStringList{QStringLiteral("Não foi possível carregar a parte do programa que imprime a proposta. "
                                      "Reinstale o programa e tente de novo.")};
}

void ProposalPdfTest::printed()
{
    QFETCH(PrintResult, result);
    QFETCH(QStringList, told);
    Opened o(items(3));
    o.form().Txt_PrsLct.setText(QStringLiteral("000123/2014"));
    o.w.dialogs.printResult = result;
    const QStringList before = shownOn(o.form());
    o.form().ImprimirProposta();
    // Printing hands the printer exactly one PDF, the scripted platform's bytes, whatever the
    // result.
    QCOMPARE(o.w.dialogs.printedPdfs, QList<QByteArray>{QByteArray(ScriptedPlatform::StandInPdf)});
    // The print title keeps the process number with its slash, unlike the saved file name.
    QCOMPARE(o.w.dialogs.printTitles, QStringList{QStringLiteral("Proposta de Preços 000123/2014")});
    QCOMPARE(o.w.dialogs.texts(), told);
    QCOMPARE(shownOn(o.form()), before);
    // Printing never asks where to save.
    QVERIFY(o.w.dialogs.saveDialogs.isEmpty());
}

// The tests run under QTEST_GUILESS_MAIN, which starts a core application without a GUI, because
// the form's dialogs and platform are all scripted.
QTEST_GUILESS_MAIN(ProposalPdfTest)
#include "tst_proposal_pdf.moc"
