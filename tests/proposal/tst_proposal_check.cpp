// The check of what a proposal lacks: its lines for items, lots and the supplier's panel, the way
// a line takes the supplier to its item, and the generate command and Salvar with and without
// something missing (nothing missing: the same road, messages and bytes as without the check).
#include "forms/WindowTexts.h"
#include "proposal/ProposalCheck.h"
#include "quotation/RowTotal.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The answer file name the form is expected to write, starting with the fourteen digits of the
// CNPJ noted beside it.
const QString AnswerName = QStringLiteral("112223330001812014000123.LCT"); // 11.222.333/0001-81

// An item row of a grid: code, description, unit price, brand and lot.
QStringList row(const QString& code, const QString& price, const QString& brand, const QString& lot = {})
{
    // Sizing the list to ItemColumnCount keeps every column index valid, and columns not set stay
    // empty. The description is "Item " plus the code, which is why expected lines read "Item 101
    // (Item 101)".
    QStringList cells(ItemColumnCount);
    cells[ColCode] = code;
    cells[ColDescription] = QStringLiteral("Item ") + code;
    cells[ColUnitPrice] = price;
    cells[ColBrand] = brand;
    cells[ColLot] = lot;
    return cells;
}

// Every particular is filled, so no "Dados pessoais" line appears unless a test empties a field
// itself.
SupplierParticulars fullParticulars()
{
    SupplierParticulars p;
    p.address = QStringLiteral("Rua das Flores, 10");
    p.city = QStringLiteral("Recife");
    p.state = QStringLiteral("PE");
    p.bank = QStringLiteral("Banco do Brasil");
    p.branch = QStringLiteral("1234-5");
    p.account = QStringLiteral("98765-0");
    p.representativeName = QStringLiteral("Maria da Silva");
    p.representativeCpf = QStringLiteral("123.456.789-09");
    return p;
}

// The baseline that yields no line at all: one item priced with a brand, a validity after today
// and the full panel. Each test changes only the input it checks.
CheckInputs complete()
{
    CheckInputs in;
    in.items = {row(QStringLiteral("101"), QStringLiteral("1,5000"), QStringLiteral("Acme"))};
    in.validity = QStringLiteral("31/12/2024");
    in.today = QDate(2024, 3, 15);
    in.particulars = fullParticulars();
    return in;
}

// The code is 100 + n while the description keeps n, so quotedItem(1) appears in check lines as
// "Item 101 (Item 1)". An empty lot means the quotation is not by lots.
Item quotedItem(int n, const QString& lot = {})
{
    Item item;
    item.itemCode = QStringLiteral("%1").arg(100 + n);
    item.lotItemCode = item.itemCode;
    item.unit = QStringLiteral("UN");
    item.description = QStringLiteral("Item %1").arg(n);
    item.quantity = QStringLiteral("2");
    item.clientName = QStringLiteral("Prefeitura");
    item.lotNumber = lot;
    return item;
}

// An unreadable or absent file gives an empty array, so a comparison with written bytes fails
// instead of throwing.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A form with a quotation opened and every price, brand, date and particular given.
struct Priced {
    QuotationFixture files;
    LoadedProposalForm w;

    explicit Priced(const QList<Item>& quotation)
    {
        // The form is loaded before the quotation is opened into it.
        w.load();
        w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), quotation));
        frm_Recebimento_Proposta& f = form();
        // Row 0 is the header. Row r gets price "r,5" and brand "Marca r", so row 1 is 1,5 and row
        // 2 is 2,5.
        for (int r = 1; r < f.Grid_DadosArq.rows(); ++r) {
            f.Grid_DadosArq.setText(r, ColUnitPrice, QStringLiteral("%1,5").arg(r));
            f.Grid_DadosArq.setText(r, ColBrand, QStringLiteral("Marca %1").arg(r));
        }
        // Called after the cells are set, so the rows reflect the typed prices before anything is
        // checked or written.
        f.RecalcRows();
        f.Msk_VldProp.setText(QStringLiteral("31/12/2024"));
        const SupplierParticulars p = fullParticulars();
        f.Txt_Endereco.setText(p.address);
        f.Txt_CidFrn.setText(p.city);
        f.Txt_Estado.setText(p.state);
        f.Txt_Banco.setText(p.bank);
        f.Txt_Agencia.setText(p.branch);
        f.Txt_Conta.setText(p.account);
        f.Txt_NomRep.setText(p.representativeName);
        f.Msk_CpfRep.setText(p.representativeCpf);
        // Clearing the messages left by loading and opening lets each test count only the messages
        // from its own actions.
        w.dialogs.messages.clear();
    }
    frm_Recebimento_Proposta& form() { return w.form(); }
    // The answer is looked for in the form's Dir1 directory under AnswerName.
    QString answer() { return QDir(form().Dir1.path()).filePath(AnswerName); }
};

} // namespace

// Drives CheckProposal directly with CheckInputs, and drives the form through the fake dialogs and
// platform of LoadedProposalForm. The fake queues answers and records every check dialog and
// message.
class ProposalCheckTest : public QObject {
    Q_OBJECT

private slots:
    void linesOfItems_data();
    void linesOfItems();
    void linesOfLots();
    void linesOfTheDateAndThePanel_data();
    void linesOfTheDateAndThePanel();
    void anAnswerAlreadyWrittenIsNamedWithItsDateAndSize();
    void aLineTakesTheSupplierToItsItem();
    void aLineOfALotOpensTheLotAtItsItem();
    void nothingMissingGeneratesWithoutAWord_data();
    void nothingMissingGeneratesWithoutAWord();
    void somethingMissingIsAskedBeforeWriting_data();
    void somethingMissingIsAskedBeforeWriting();
    void theMenuListsWhatIsMissing();
    void whatTheWriterRefusesIsToldByItAlone_data();
    void whatTheWriterRefusesIsToldByItAlone();
};

void ProposalCheckTest::linesOfItems_data()
{
    QTest::addColumn<QList<QStringList>>("items");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("all priced with brands")
        << QList<QStringList>{row("101", "1,0000", "A"), row("102", "2,0000", "B")} << QStringList{};
    // A price of "0,0000" and an empty price both count as no price. An unpriced row reports only
    // "sem preço", never a missing brand as well, as row 102 with no brand shows.
    QTest::newRow("no price, zero and empty")
        << QList<QStringList>{row("101", "0,0000", "A"), row("102", "", ""), row("103", "3,0000", "C")}
        << QStringList{"Item 101 (Item 101): sem preço", "Item 102 (Item 102): sem preço"};
    // A brand of only spaces counts as no brand.
    QTest::newRow("priced without a brand, blanks are none")
        << QList<QStringList>{row("101", "1,0000", "   "), row("102", "0,0000", "")}
        << QStringList{"Item 101 (Item 101): com preço e sem marca", "Item 102 (Item 102): sem preço"};
}

void ProposalCheckTest::linesOfItems()
{
    QFETCH(QList<QStringList>, items);
    QFETCH(QStringList, lines);
    CheckInputs in = complete();
    in.items = items;
    // Each line must point into the Items grid with a 1-based row. The second word of its text is
    // the item code, so "Item 101 (...)" yields "101".
    const QList<CheckLine> found = CheckProposal(in);
    QCOMPARE(CheckTexts(found), lines);
    for (const CheckLine& line : found) {
        QCOMPARE(line.grid, CheckLine::Grid::Items);
        QCOMPARE(in.items[line.row - 1][ColCode], line.text.section(QLatin1Char(' '), 1, 1));
    }
}

void ProposalCheckTest::linesOfLots()
{
    CheckInputs in = complete();
    // in.items is the open lot's grid as the supplier typed it, while in.allItems holds what is
    // stored for every lot.
    in.items = {row("201", "0,0000", "", "3"), row("202", "5,0000", "X", "3")}; // lot 3 is open
    in.openLot = 3;
    // Lot 1 has a stored value, so its items are checked one by one. Lot 2 has none, so its
    // unpriced item 150 gives a single lot line. Lot 3 is open, so its stored zero value and
    // stored rows are ignored.
    in.lots = {{"1", "10,0000"}, {"2", "0,0000"}, {"3", "0,0000"}};
    // Row numbers in lines of the AllItems grid are 1-based positions in this list: item 102 is at
    // index 1 and so at row 2.
    in.allItems = {row("101", "5,0000", "A", "1"), row("102", "0,0000", "", "1"), row("103", "5,0000", "", "1"),
                   row("150", "0,0000", "", "2"), row("201", "0,0000", "", "3"), row("202", "0,0000", "", "3")};
    const QList<CheckLine> lines = CheckProposal(in);
    // Lines come in lot order. Item 202 is priced with a brand as typed, so it gives no line even
    // though its stored price is zero.
    QCOMPARE(CheckTexts(lines),
             (QStringList{"Lote 1, Item 102 (Item 102): sem preço", "Lote 1, Item 103 (Item 103): com preço e sem marca",
                          "Lote 2: valor do lote não gravado", "Lote 3, Item 201 (Item 201): sem preço"}));
    QCOMPARE(lines[0].kind, CheckLine::Kind::LotUnpriced);
    QCOMPARE(lines[0].grid, CheckLine::Grid::AllItems);
    QCOMPARE(lines[0].row, 2);
    QCOMPARE(lines[1].row, 3);
    QCOMPARE(lines[2].kind, CheckLine::Kind::LotNotStored);
    QCOMPARE(lines[2].grid, CheckLine::Grid::Lots);
    QCOMPARE(lines[2].lot, 2);
    QCOMPARE(lines[3].grid, CheckLine::Grid::Items); // the open lot as typed, not as stored
    QCOMPARE(lines[3].row, 1);
}

void ProposalCheckTest::linesOfTheDateAndThePanel_data()
{
    QTest::addColumn<QString>("validity");
    QTest::addColumn<QStringList>("emptied"); // the particulars left empty
    QTest::addColumn<QStringList>("lines");
    // A validity equal to today, 15/03/2024, is not past. Only an earlier date such as 14/03/2024
    // is.
    QTest::newRow("nothing") << QStringLiteral("15/03/2024") << QStringList{} << QStringList{};
    // The empty mask text "__/__/____" counts as not typed.
    QTest::newRow("validity not typed") << QStringLiteral("__/__/____") << QStringList{}
                                        << QStringList{"Validade da Proposta não informada"};
    QTest::newRow("validity past") << QStringLiteral("14/03/2024") << QStringList{}
                                   << QStringList{"Validade da Proposta já passou: 14/03/2024"};
    // Each group of the panel gives one line naming its empty fields in the form's order. Address
    // comes before city even though city is emptied first.
    QTest::newRow("address and representative")
        << QStringLiteral("15/03/2024") << QStringList{"Txt_CidFrn", "Txt_Endereco", "Msk_CpfRep"}
        << QStringList{"Dados pessoais: endereço sem Endereço, Cidade", "Dados pessoais: representante legal sem CPF"};
    // Only the emptied account is named in the bank group.
    QTest::newRow("bank") << QStringLiteral("15/03/2024") << QStringList{"Txt_Conta"}
                          << QStringList{"Dados pessoais: dados bancários sem Conta"};
}

void ProposalCheckTest::linesOfTheDateAndThePanel()
{
    QFETCH(QString, validity);
    QFETCH(QStringList, emptied);
    QFETCH(QStringList, lines);
    CheckInputs in = complete();
    in.validity = validity;
    SupplierParticulars& p = in.particulars;
    // Maps each form field name to the particular it fills, so a data row can name the fields to
    // empty.
    const QMap<QString, QString*> fields{{"Txt_Endereco", &p.address}, {"Txt_CidFrn", &p.city},
                                         {"Txt_Conta", &p.account}, {"Msk_CpfRep", &p.representativeCpf}};
    for (const QString& name : emptied)
        *fields.value(name) = name == QLatin1String("Msk_CpfRep") ? EmptyCpfText : QString();
    const QList<CheckLine> found = CheckProposal(in);
    QCOMPARE(CheckTexts(found), lines);
    // The line's field is the first empty field of its group, Txt_Endereco here, even though
    // Txt_CidFrn was emptied first.
    if (emptied.contains(QStringLiteral("Txt_Endereco")))
        QCOMPARE(found[0].field, QStringLiteral("Txt_Endereco")); // the first empty field of the group
}

void ProposalCheckTest::anAnswerAlreadyWrittenIsNamedWithItsDateAndSize()
{
    const QList<Item> quotation{quotedItem(1), quotedItem(2)};
    Priced p(quotation);
    // A fully priced form has no line, so the line checked below can come only from the written
    // answer.
    QVERIFY(p.form().checkLines().isEmpty());
    p.form().Salvar();
    QVERIFY(QFileInfo::exists(p.answer()));
    // Reopening the same quotation makes the check find the answer Salvar wrote.
    p.w.openQuotation(p.files.path(QStringLiteral("cotacao.LCT")));
    const QFileInfo written(p.answer());
    const QStringList lines = CheckTexts(p.form().checkLines());
    // Guards the call to last() below.
    QVERIFY(!lines.isEmpty());
    const QString last = lines.last();
    QVERIFY2(last.startsWith(QStringLiteral("A resposta ") + AnswerName), qPrintable(last));
    QVERIFY2(last.contains(written.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"))), qPrintable(last));
    // The size is formatted the Brazilian way, so 1234 appears as "1.234 bytes".
    QVERIFY2(last.contains(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(written.size()) + QStringLiteral(" bytes")),
             qPrintable(last));
    QVERIFY(last.endsWith(QStringLiteral("será substituída")));
}

void ProposalCheckTest::aLineTakesTheSupplierToItsItem()
{
    Priced p({quotedItem(1), quotedItem(2), quotedItem(3)});
    frm_Recebimento_Proposta& f = p.form();
    // Removing row 3's brand leaves exactly one line while the cursor sits elsewhere, at row 1.
    f.Grid_DadosArq.setText(3, ColBrand, QString());
    moveTo(f, 1, ColUnitPrice);
    // The queued choice pairs the answer with the index of the chosen line, here the first and
    // only one.
    p.w.dialogs.checkChoices.enqueue({CheckAnswer::GoTo, 0});
    f.ConferirProposta_Click();
    QCOMPARE(p.w.dialogs.checks.size(), 1);
    QCOMPARE(p.w.dialogs.checks[0].lines, QStringList{"Item 103 (Item 3): com preço e sem marca"});
    // A check opened from the menu is not the one shown before sending.
    QVERIFY(!p.w.dialogs.checks[0].beforeSending);
    // GoTo puts the cursor on the cell the line is about, the empty brand of row 3.
    QCOMPARE(f.Grid_DadosArq.row(), 3);
    QCOMPARE(f.Grid_DadosArq.col(), int(ColBrand));
    QVERIFY(p.w.dialogs.messages.isEmpty());
}

void ProposalCheckTest::aLineOfALotOpensTheLotAtItsItem()
{
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& f = w.load();
    w.openQuotation(files.write(QStringLiteral("lotes.LCT"),
                                {quotedItem(1, "1"), quotedItem(2, "2"), quotedItem(3, "1"), quotedItem(4, "2")}));
    // Lot 1 stored with its first item priced and the other not.
    f.Grid_Atualizacao.setCurrent(1, 0);
    f.Grid_Atualizacao_DblClick();
    f.Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("4"));
    f.Grid_DadosArq.setText(1, ColBrand, QStringLiteral("Acme"));
    f.RecalcRows();
    // Yes answers the confirmation of the lot value that Cmd_Voltar_Click asks, which stores the
    // lot and closes it.
    w.dialogs.answers.enqueue(Answer::Yes);
    f.Cmd_Voltar_Click();
    QVERIFY(!f.Label29.visible());

    const QList<CheckLine> lines = f.checkLines();
    QCOMPARE(CheckTexts(lines).first(2),
             (QStringList{"Lote 1, Item 103 (Item 3): sem preço", "Lote 2: valor do lote não gravado"}));
    // Going to the stored lot's line reopens lot 1 with the cursor on item 103's price.
    f.goToCheckLine(lines[0]);
    QVERIFY(f.Label29.visible());
    QCOMPARE(f.CurrentLot, 1);
    QCOMPARE(f.Grid_DadosArq.text(f.Grid_DadosArq.row(), ColCode), QStringLiteral("103"));
    QCOMPARE(f.Grid_DadosArq.col(), int(ColUnitPrice));

    // A line of another lot returns from this one first, as its back button does.
    w.dialogs.answers.enqueue(Answer::No);
    f.goToCheckLine(lines[1]);
    QCOMPARE(f.CurrentLot, 2);
    // A lot line has no item, so the cursor lands on the lot's first row.
    QCOMPARE(f.Grid_DadosArq.row(), 1);
    // The value confirmed is 8,0000: item 101's quantity 2 times its price 4, with item 103 still
    // unpriced.
    QCOMPARE(w.dialogs.texts().last(), QStringLiteral("Confirma Valor do Lote?   8,0000"));
}

void ProposalCheckTest::nothingMissingGeneratesWithoutAWord_data()
{
    // The same check runs before both ways of writing.
    QTest::addColumn<bool>("generate"); // the generate button, or Salvar
    QTest::newRow("generate") << true;
    QTest::newRow("Salvar") << false;
}

void ProposalCheckTest::nothingMissingGeneratesWithoutAWord()
{
    QFETCH(bool, generate);
    Priced p({quotedItem(1), quotedItem(2)});
    if (generate)
        p.form().Cmd_GerarArq_Click();
    else
        p.form().Salvar();
    // With nothing missing, no check dialog is shown. Only the success message appears.
    QVERIFY(p.w.dialogs.checks.isEmpty());
    QCOMPARE(p.w.dialogs.messages.size(), 1);
    QVERIFY(p.w.dialogs.messages[0].text.startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
    // Generating opens one item through the platform. Salvar opens none.
    QCOMPARE(p.w.platform.opened.size(), generate ? 1 : 0);
}

void ProposalCheckTest::somethingMissingIsAskedBeforeWriting_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<int>("answer"); // CheckAnswer
    QTest::newRow("generate, sent anyway") << true << int(CheckAnswer::SendAnyway);
    QTest::newRow("generate, back to correct") << true << int(CheckAnswer::GoBack);
    // GoTo is tried only with generate. The Salvar rows cover the other two answers.
    QTest::newRow("generate, to the line") << true << int(CheckAnswer::GoTo);
    QTest::newRow("Salvar, sent anyway") << false << int(CheckAnswer::SendAnyway);
    QTest::newRow("Salvar, back to correct") << false << int(CheckAnswer::GoBack);
}

void ProposalCheckTest::somethingMissingIsAskedBeforeWriting()
{
    QFETCH(bool, generate);
    QFETCH(int, answer);
    const QList<Item> quotation{quotedItem(1), quotedItem(2)};
    // What the complete proposal writes, without any check shown.
    QByteArray complete;
    {
        Priced p(quotation);
        p.form().Salvar();
        QVERIFY(p.w.dialogs.checks.isEmpty());
        complete = bytesOf(p.answer());
        QVERIFY(!complete.isEmpty());
    }
    Priced p(quotation);
    p.form().Txt_Banco.setText(QString()); // the bank goes into no answer: the bytes stay the same
    p.w.dialogs.checkChoices.enqueue({CheckAnswer(answer), 0});
    if (generate)
        p.form().Cmd_GerarArq_Click();
    else
        p.form().Salvar();

    QCOMPARE(p.w.dialogs.checks.size(), 1);
    QCOMPARE(p.w.dialogs.checks[0].lines, QStringList{"Dados pessoais: dados bancários sem Banco"});
    // A check shown by writing is marked as before sending, unlike the menu's.
    QVERIFY(p.w.dialogs.checks[0].beforeSending);
    if (CheckAnswer(answer) == CheckAnswer::SendAnyway) {
        // Sent anyway, the answer is byte for byte the one a complete proposal writes, and it
        // comes with a single message.
        QCOMPARE(bytesOf(p.answer()), complete);
        QCOMPARE(p.w.dialogs.messages.size(), 1);
        QCOMPARE(p.w.platform.opened.size(), generate ? 1 : 0);
        return;
    }
    // GoBack and GoTo leave everything as it was: no file written, nothing opened, no message, and
    // the grid's rows kept.
    QVERIFY(!QFileInfo::exists(p.answer()));
    QVERIFY(p.w.platform.opened.isEmpty()); // not even the documents
    QVERIFY(p.w.dialogs.messages.isEmpty());
    QCOMPARE(p.form().Grid_DadosArq.dataRows(), 2); // nothing cleared
    // Only GoTo shows Frame_Dados, where the line about the bank points.
    QCOMPARE(p.form().Frame_Dados.visible(), CheckAnswer(answer) == CheckAnswer::GoTo);
}

void ProposalCheckTest::theMenuListsWhatIsMissing()
{
    Priced p({quotedItem(1)});
    // The menu shows the check dialog even when the list is empty.
    p.form().ConferirProposta_Click();
    QCOMPARE(p.w.dialogs.checks.size(), 1);
    QCOMPARE(p.w.dialogs.checks[0].lines, QStringList{});
    QVERIFY(!p.w.dialogs.checks[0].beforeSending);
    p.form().Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("0,0000"));
    p.form().Msk_VldProp.setText(QStringLiteral("__/__/____"));
    p.form().ConferirProposta_Click();
    // Item lines come before the validity line.
    QCOMPARE(p.w.dialogs.checks[1].lines,
             (QStringList{"Item 101 (Item 1): sem preço", "Validade da Proposta não informada"}));
    QVERIFY(p.w.dialogs.messages.isEmpty());
    QCOMPARE(p.form().Grid_DadosArq.dataRows(), 1);
}

void ProposalCheckTest::whatTheWriterRefusesIsToldByItAlone_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<bool>("byLots");
    QTest::addColumn<QString>("document"); // the supplier's CNPJ on the form
    QTest::addColumn<QString>("message");
    // Differs from the CNPJ in AnswerName only in its last digit.
    const QString invalid = QStringLiteral("11.222.333/0001-80");
    QTest::newRow("generate, invalid CNPJ") << true << false << invalid << QStringLiteral("CNPJ inválido, favor informar um CNPJ válido.");
    QTest::newRow("Salvar, invalid CNPJ") << false << false << invalid << QStringLiteral("CNPJ inválido, favor informar um CNPJ válido.");
    // A quotation by lots with no lot value stored makes the writer refuse when generating.
    QTest::newRow("generate, no lot with a value")
        << true << true << QStringLiteral("11.222.333/0001-81")
        << QStringLiteral("É necessário que tenha pelo menos um valor informado no lote para a emissão do arquivo.");
}

// Particulars left empty, but the writer refuses anyway: its message alone, no list before it.
void ProposalCheckTest::whatTheWriterRefusesIsToldByItAlone()
{
    QFETCH(bool, generate);
    QFETCH(bool, byLots);
    QFETCH(QString, document);
    QFETCH(QString, message);
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& f = w.load();
    w.openQuotation(files.write(QStringLiteral("cotacao.LCT"),
                                byLots ? QList<Item>{quotedItem(1, "1"), quotedItem(2, "2")}
                                       : QList<Item>{quotedItem(1), quotedItem(2)}));
    f.Msk_CnpjFrn.setText(document);
    f.Msk_VldProp.setText(QStringLiteral("31/12/2024"));
    // The panel is left empty, so the check has lines to show. The writer's refusal must still
    // come alone.
    QVERIFY(!f.checkLines().isEmpty());
    w.dialogs.messages.clear();
    if (generate)
        f.Cmd_GerarArq_Click();
    else
        f.Salvar();
    QVERIFY(w.dialogs.checks.isEmpty());
    // The refusal must be the last text shown. All texts are joined into the failure message to
    // help diagnose a mismatch.
    QVERIFY2(!w.dialogs.texts().isEmpty() && w.dialogs.texts().last().contains(message),
             qPrintable(w.dialogs.texts().join(QLatin1Char('|'))));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, with no GUI application created.
QTEST_GUILESS_MAIN(ProposalCheckTest)
#include "tst_proposal_check.moc"
