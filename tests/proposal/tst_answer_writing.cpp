// Writing the answer from the proposal form: the supplier's document refused with its message
// and focus, nothing to write, the item and lot answers read back from the disk, the form
// cleared after success and left as it was after a refused write, and an answer opened again
// showing what was written.
#include "forms/WindowTexts.h"
#include "quotation/RowTotal.h"
#include "support/GridCells.h"
#include "support/QuotationFixture.h"
#include "support/RefusingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <optional>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// Expected refusal when there is no item to write. WriteItemAnswer gives it, and so does
// WriteLotAnswer when no lot row exists.
const QString NoItem =
    QStringLiteral("É necessário que tenha pelo menos um item informado no grid para a emissão do arquivo.");
// Expected refusal when lot rows exist but none carries a value above zero, as hasValuedLot shows
// case by case.
const QString NoLotValue =
    QStringLiteral("É necessário que tenha pelo menos um valor informado no lote para a emissão do arquivo.");
// Expected start of every record's identification field, ahead of the supplier kind character and
// the supplier document.
const QString Key = ClientCnpj + Process + ProcessYear;
// The name joins the supplier document's digits, the process year and the process number; the
// process text reopens as "000123/2014".
const QString AnswerName = QStringLiteral("112223330001812014000123.LCT"); // 11.222.333/0001-81
// Every answer record has this fixed width, so a file of n records is n times 9620 bytes long. The
// version byte at offset 9619 is the record's last byte.
constexpr int RecordBytes = 9620;

// Item n of an item quotation.
Item item(int n, const QString& quantity, const QString& unitPrice, const QString& brand = {})
{
    // Each text carries the item number, so a field read back from the file shows which grid row
    // it came from.
    Item it;
    it.itemCode = QStringLiteral("COD-%1").arg(n);
    it.lotItemCode = QStringLiteral("LOT-%1").arg(n);
    it.unit = QStringLiteral("UN");
    it.description = QStringLiteral("Item %1").arg(n);
    it.quantity = quantity;
    it.unitPrice = unitPrice;
    it.brand = brand;
    it.clientName = QStringLiteral("Prefeitura %1").arg(n);
    it.notes = QStringLiteral("Obs %1").arg(n);
    return it;
}

QList<Item> itemQuotation()
{
    // Item 2 has no price, so the load shows it as "0,0000". Item 3 has four decimals, which the
    // item answer keeps as they are.
    return {item(1, "2", "1.234,5", "ACME"), item(2, "3", ""), item(3, "3", "10,1234", "Marca")};
}

// Items of a quotation by lots "lot|quantity|unit price|stored total".
QList<Item> lotQuotation(const QStringList& written)
{
    QList<Item> items;
    // QStringList::value gives an empty string past the end, so "2|1||" yields an empty price and
    // an empty stored total. "1|2|1,5|3,0000" yields lot "1", quantity "2", price "1,5" and total
    // "3,0000".
    for (int n = 1; n <= written.size(); ++n) {
        const QStringList f = written[n - 1].split(QLatin1Char('|'));
        Item it = item(n, f.value(1), f.value(2), QStringLiteral("Marca %1").arg(n));
        it.lotNumber = f.value(0);
        it.total = f.value(3);
        items << it;
    }
    return items;
}

// Lot 1 holds two items with totals 3 and 0.25, and lot 2 one item with total 8, so every lot has
// a value above zero.
QList<Item> valuedLots() { return lotQuotation({"1|2|1,5|3,0000", "1|1|0,25|0,2500", "2|4|2|8,0000"}); }

// Every cell of a grid, header included.
QList<QStringList> cellsOf(const Grid& grid)
{
    QList<QStringList> cells;
    // Row 0 is the header, so callers drop it with mid(1) when they want data rows only.
    for (int row = 0; row < grid.rows(); ++row) {
        QStringList line;
        for (int col = 0; col < grid.cols(); ++col)
            line << grid.text(row, col);
        cells << line;
    }
    return cells;
}

// What a refused write must leave as it was.
struct FormState {
    // The item grid, the lot grid and the grid of all items by lot, each holding every cell with
    // its header.
    QList<QStringList> items, lots, allItems;
    QString process, clientCnpj, clientName, date, total;
    // The defaulted comparison checks every member in declaration order, so one changed cell or
    // text makes two states unequal.
    bool operator==(const FormState&) const = default;
};

FormState stateOf(const frm_Recebimento_Proposta& form)
{
    return {cellsOf(form.Grid_DadosArq), cellsOf(form.Grid_Atualizacao), cellsOf(form.Gasparzinho),
            form.Txt_PrsLct.text(), form.Msk_CnpjCliente.text(), form.Txt_Nome.text(),
            form.Msk_DatMovimento.text(), form.Label_Total.caption()};
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a check on size or content fails instead of
    // throwing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The trimmed text of a field of record n (from 1), at its offset and width in the record.
QString fieldOf(const QByteArray& file, int n, int offset, int width)
{
    // Records are counted from 1. Record 2 at offset 39 starts at byte 9620 + 39 = 9659. Latin-1
    // maps each byte to one character, and trimming drops the padding.
    return QString::fromLatin1(file.mid(qsizetype(n - 1) * RecordBytes + offset, width)).trimmed();
}
// Kept untrimmed, because the CPF layout pads the document with trailing spaces and those spaces
// are part of the expected value.
QString identificationOf(const QByteArray& f, int n) { return QString::fromLatin1(f.mid(qsizetype(n - 1) * RecordBytes, 39)); }
QString itemCodeOf(const QByteArray& f, int n) { return fieldOf(f, n, 39, 40); }
QString lotItemCodeOf(const QByteArray& f, int n) { return fieldOf(f, n, 79, 40); }
QString unitPriceOf(const QByteArray& f, int n) { return fieldOf(f, n, 8189, 100); }
QString brandOf(const QByteArray& f, int n) { return fieldOf(f, n, 8289, 200); }
QString totalOf(const QByteArray& f, int n) { return fieldOf(f, n, 8489, 200); }
QString clientNameOf(const QByteArray& f, int n) { return fieldOf(f, n, 8689, 50); }
QString lotNumberOf(const QByteArray& f, int n) { return fieldOf(f, n, 9539, 40); }
QString sequenceOf(const QByteArray& f, int n) { return fieldOf(f, n, 9579, 40); }
QString versionOf(const QByteArray& f, int n) { return fieldOf(f, n, 9619, 1); }

// An amount written with any number of decimals as ten-thousandths, read digit by digit.
qint64 tenThousandthsOfAny(const QString& text)
{
    // The thousands dots are dropped from the whole part. For "1.234,568" whole is "1234" and the
    // decimals padded to four are "5680", giving 12345680.
    const QString whole = text.section(QLatin1Char(','), 0, 0).remove(QLatin1Char('.'));
    // With no comma the decimals are "0000", so "12" gives 120000. Digits past the fourth are cut,
    // not rounded.
    const QString decimals = (text.section(QLatin1Char(','), 1) + QStringLiteral("0000")).left(4);
    return (whole + decimals).toLongLong();
}

QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries are included, so a leftover temporary or hidden file still shows
    // up in an emptiness check.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

// A proposal form with a quotation open and the answer folder chosen in the directory list.
class Scene {
public:
    // Kind "1" pairs with a CNPJ and kind "2" with a CPF, matching the field
    // supplierDocumentRefused reads. The identity is set before load().
    explicit Scene(const QString& kind = QStringLiteral("1"),
                   const QString& document = QStringLiteral("11.222.333/0001-81"))
    {
        w.identity.SupplierKind = kind;
        w.identity.SupplierDocument = document;
        w.load();
        // The answer folder lives inside the temporary root, which exists already because root is
        // declared before w.
        QDir().mkpath(folder());
        form().Dir1.setPath(folder());
    }

    void open(const QList<Item>& items)
    {
        // Messages raised while opening are cleared, so tests see only what the write shows. The
        // folder is chosen again so the write targets the answer folder whatever the open left in
        // Dir1.
        w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), items));
        w.dialogs.messages.clear();
        form().Dir1.setPath(folder());
    }

    frm_Recebimento_Proposta& form() { return w.form(); }
    QString folder() const { return root.filePath(QStringLiteral("respostas")); }
    QString answerPath() const { return QDir(folder()).filePath(AnswerName); }

    // Members are destroyed in reverse order, so the form goes before the temporary directory that
    // holds its answer folder is removed.
    QuotationFixture files;
    QTemporaryDir root;
    LoadedProposalForm w;
};

} // namespace

class AnswerWritingTest : public QObject {
    Q_OBJECT

private slots:
    void supplierDocumentRefused_data();
    void supplierDocumentRefused();
    void nothingToWrite_data();
    void nothingToWrite();
    void hasValuedLot_data();
    void hasValuedLot();
    void itemAnswer();
    void lotAnswer();
    void answerOpenedAgain_data();
    void answerOpenedAgain();
    void refusedWriteLeavesTheForm_data();
    void refusedWriteLeavesTheForm();
    void processTextCannotLeaveTheFolder();
    void alphanumericAnswerReadBack_data();
    void alphanumericAnswerReadBack();
    void numericAnswerAsBefore_data();
    void numericAnswerAsBefore();
};

void AnswerWritingTest::supplierDocumentRefused_data()
{
    QTest::addColumn<bool>("lots");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("message");
    // The "____-__" rows have only the root typed. Such a document passed the sign-in but is
    // refused when the answer is written.
    const QString cnpj = QStringLiteral("CNPJ inválido, favor informar um CNPJ válido.");
    const QString cpf = QStringLiteral("CPF inválido, favor informar um CPF válido.");
    QTest::newRow("items: empty CNPJ") << false << "1" << EmptyCnpjText << "Favor informar o CNPJ";
    QTest::newRow("items: CNPJ check digit") << false << "1" << "11.222.333/0001-82" << cnpj;
    QTest::newRow("items: CNPJ root that passed the sign-in") << false << "1" << "11.222.338/____-__" << cnpj;
    QTest::newRow("lots: CNPJ root that passed the sign-in") << true << "1" << "11.222.338/____-__" << cnpj;
    QTest::newRow("items: alphanumeric CNPJ check digit") << false << "1" << "12.ABC.345/01DE-36" << cnpj;
    QTest::newRow("lots: alphanumeric CNPJ check digit") << true << "1" << "12.ABC.345/01DE-36" << cnpj;
    QTest::newRow("lots: empty CNPJ") << true << "1" << EmptyCnpjText << "Favor informar o CNPJ";
    QTest::newRow("items: empty CPF") << false << "2" << EmptyCpfText << "Favor informar o CPF";
    QTest::newRow("items: CPF check digit") << false << "2" << "123.456.789-08" << cpf;
    QTest::newRow("lots: CPF short of digits") << true << "2" << "123.456.789-__" << cpf;
}

void AnswerWritingTest::supplierDocumentRefused()
{
    QFETCH(bool, lots);
    QFETCH(QString, kind);
    QFETCH(QString, document);
    QFETCH(QString, message);
    Scene scene(kind, document);
    scene.open(lots ? valuedLots() : itemQuotation());
    frm_Recebimento_Proposta& form = scene.form();
    // The focus check and the displayed text belong to the CNPJ field for kind "1" and to the CPF
    // field otherwise.
    const MaskedField& field = kind == QLatin1String("1") ? form.Msk_CnpjFrn : form.Msk_CpfFrn;
    QCOMPARE(field.text(), document);
    QSignalSpy focus(&field, &Control::focusRequested);
    const FormState before = stateOf(form);

    lots ? form.WriteLotAnswer() : form.WriteItemAnswer();

    // A refusal shows exactly one message, asks the supplier field for focus once, changes nothing
    // on the form and creates nothing in the folder.
    QCOMPARE(scene.w.dialogs.texts(), QStringList{message});
    QCOMPARE(scene.w.dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(scene.w.dialogs.messages[0].title, AttentionTitle);
    QCOMPARE(focus.count(), 1);
    QVERIFY(stateOf(form) == before);
    QCOMPARE(entriesOf(scene.folder()), QStringList());
}

void AnswerWritingTest::nothingToWrite_data()
{
    QTest::addColumn<bool>("lots");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("lotGridFocused");
    QTest::newRow("items: nothing loaded") << false << "nothing" << NoItem << false;
    QTest::newRow("items: cleared") << false << "cleared" << NoItem << false;
    QTest::newRow("lots: cleared, no lot row") << true << "cleared" << NoItem << true;
    // Without a loaded quotation the lot grid still has one empty lot row, so the lot check
    // refuses for lack of value rather than lack of items.
    QTest::newRow("lots: nothing loaded, one empty lot row") << true << "nothing" << NoLotValue << false;
    QTest::newRow("lots: every lot 0,0000") << true << "zero lots" << NoLotValue << false;
}

void AnswerWritingTest::nothingToWrite()
{
    QFETCH(bool, lots);
    QFETCH(QString, before);
    QFETCH(QString, message);
    QFETCH(bool, lotGridFocused);
    Scene scene;
    // Every lot of this quotation totals zero: "0", an empty price or "0,0000". The "zero lots"
    // case writes against it as loaded.
    if (before != QLatin1String("nothing"))
        scene.open(lotQuotation({"1|2|0|0,0000", "2|1||", "2|3|0,0000|0,0000"}));
    frm_Recebimento_Proposta& form = scene.form();
    // Cancelar empties the form, so "cleared" tests the state a cancelled quotation leaves.
    if (before == QLatin1String("cleared"))
        form.Cancelar();
    QSignalSpy focus(&form.Grid_Atualizacao, &Grid::focusRequested);
    const FormState state = stateOf(form);

    lots ? form.WriteLotAnswer() : form.WriteItemAnswer();

    QCOMPARE(scene.w.dialogs.texts(), QStringList{message});
    QCOMPARE(scene.w.dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(scene.w.dialogs.messages[0].title, AttentionTitle);
    // Only the cleared lot case, which has no lot row at all, sends focus to the lot grid.
    QCOMPARE(focus.count(), lotGridFocused ? 1 : 0);
    QVERIFY(stateOf(form) == state);
    QCOMPARE(entriesOf(scene.folder()), QStringList());
}

void AnswerWritingTest::hasValuedLot_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<bool>("valued");
    QTest::newRow("no lot") << QStringList() << false;
    // An empty value and a bare "0" count as zero, just like "0,0000".
    QTest::newRow("every lot zero") << QStringList{"0,0000", "0", ""} << false;
    QTest::newRow("the last lot valued") << QStringList{"0,0000", "0,0000", "0,0001"} << true;
    QTest::newRow("the first lot valued") << QStringList{"1.234,5000", "0,0000"} << true;
    QTest::newRow("a value that is no amount") << QStringList{"abc", "1,2,3"} << false;
    // Only four decimals count, so 0,00004 is zero. A negative lot still counts as valued, since
    // only zero is refused.
    QTest::newRow("below a ten-thousandth") << QStringList{"0,00004"} << false;
    QTest::newRow("negative") << QStringList{"-1,0000"} << true;
}

void AnswerWritingTest::hasValuedLot()
{
    QFETCH(QStringList, values);
    QFETCH(bool, valued);
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // One extra row for the header. Lot numbers are zero-padded to four digits, so row 3 is
    // "0003", and each value goes in column 1.
    form.Grid_Atualizacao.setRows(static_cast<int>(values.size()) + 1);
    for (int row = 1; row <= values.size(); ++row) {
        form.Grid_Atualizacao.setText(row, 0, QStringLiteral("%1").arg(row, 4, 10, QLatin1Char('0')));
        form.Grid_Atualizacao.setText(row, 1, values[row - 1]);
    }
    QCOMPARE(form.HasValuedLot(), valued);
}

void AnswerWritingTest::itemAnswer()
{
    Scene scene;
    scene.open(itemQuotation());
    frm_Recebimento_Proposta& form = scene.form();
    // Typed directly into the cell, bypassing entry settling, so the write itself must turn
    // "1234,5" into "1.234,5000".
    form.Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("1234,5")); // typed, not yet settled
    // Captured after the typing, so rows[0] holds "1234,5" while rows[1] holds the load's
    // "0,0000".
    const QList<QStringList> rows = cellsOf(form.Grid_DadosArq).mid(1);
    QCOMPARE(rows[1][ColUnitPrice], QStringLiteral("0,0000")); // normalised by the load
    QList<QStringList> shownPrices; // the unit prices each time the view is told of the grid anew
    // Each model reset records the price column. A reset that shows the written prices proves the
    // grid was reformatted before it was emptied.
    QObject::connect(&form.Grid_DadosArq, &Grid::modelReset, &form.Grid_DadosArq,
                     [&] { shownPrices << column(form.Grid_DadosArq, ColUnitPrice); });

    form.WriteItemAnswer();

    QCOMPARE(scene.w.dialogs.messages.size(), 1);
    QCOMPARE(scene.w.dialogs.messages[0].icon, MessageIcon::Information);
    QCOMPARE(scene.w.dialogs.messages[0].title, AttentionTitle);
    QCOMPARE(scene.w.dialogs.messages[0].text,
             QStringLiteral("Arquivo gerado com sucesso.\n%1\nDiretorio:\n%2").arg(AnswerName, scene.folder()));
    // The chosen folder is remembered on the form after a successful write.
    QCOMPARE(form.AnswerDirectory, scene.folder());
    // Cleared.
    QCOMPARE(form.Grid_DadosArq.rows(), 1);
    QCOMPARE(form.Txt_PrsLct.text(), QString());
    QCOMPARE(form.Msk_CnpjCliente.text(), EmptyCnpjText);
    QCOMPARE(form.Label_Total_Gasparzinho.caption(), QStringLiteral("0.0000"));
    QCOMPARE(form.Txt_Nome.text(), QString());

    const QByteArray file = readAll(scene.answerPath());
    QCOMPARE(file.size(), 3 * RecordBytes);
    const QStringList prices{"1.234,5000", "0,0000", "10,1234"};
    QVERIFY(shownPrices.contains(prices)); // the grid showed the prices written before it was emptied
    for (int n = 1; n <= 3; ++n) {
        const QStringList& cells = rows[n - 1];
        // Kind character "1" followed by the 14 CNPJ digits.
        QCOMPARE(identificationOf(file, n), Key + QStringLiteral("1" "11222333000181"));
        QCOMPARE(itemCodeOf(file, n), cells[ColCode]);
        QCOMPARE(unitPriceOf(file, n), prices[n - 1]);
        QCOMPARE(brandOf(file, n), cells[ColBrand]);
        QCOMPARE(totalOf(file, n), cells[ColTotal]);
        // Carried from the last record the load read.
        QCOMPARE(lotItemCodeOf(file, n), QStringLiteral("LOT-3"));
        QCOMPARE(clientNameOf(file, n), QStringLiteral("Prefeitura 3"));
        QCOMPARE(sequenceOf(file, n), QString());
        QCOMPARE(versionOf(file, n), QStringLiteral("#"));
    }
}

void AnswerWritingTest::lotAnswer()
{
    // The supplier is a CPF, so the identification takes kind character "0" and the name starts
    // with its 11 digits.
    Scene scene(QStringLiteral("2"), QStringLiteral("012.345.678-90"));
    scene.open(lotQuotation({"1|2|1.234,5678|2.469,1356", "1|1||", "2|4|2|8,0000"}));
    frm_Recebimento_Proposta& form = scene.form();
    const QList<QStringList> rows = cellsOf(form.Gasparzinho).mid(1);
    // 11 CPF digits, then year 2014 and process 000123.
    const QString name = QStringLiteral("012345678902014000123.LCT");
    QList<QStringList> shownPrices;
    QObject::connect(&form.Gasparzinho, &Grid::modelReset, &form.Gasparzinho,
                     [&] { shownPrices << column(form.Gasparzinho, ColUnitPrice); });

    form.WriteLotAnswer();

    QCOMPARE(scene.w.dialogs.texts(),
             QStringList{QStringLiteral("Arquivo gerado com sucesso.\n%1\nDiretorio:\n%2").arg(name, scene.folder())});
    QCOMPARE(form.Gasparzinho.rows(), 1);
    QCOMPARE(form.Grid_Atualizacao.rows(), 1);
    QCOMPARE(form.Grid_DadosArq.rows(), 1);
    // After a lot answer all three grids are back to their header and the lot frame is hidden.
    QVERIFY(!form.Frm_lote.visible());
    QVERIFY(form.Frame6.visible());

    const QByteArray file = readAll(QDir(scene.folder()).filePath(name));
    QCOMPARE(file.size(), 3 * RecordBytes);
    // The lot answer writes three decimals, rounding 1.234,5678 up to 1.234,568. An empty price is
    // written as "0,000".
    const QStringList prices{"1.234,568", "0,000", "2,000"};
    QVERIFY(shownPrices.contains(prices));
    for (int n = 1; n <= 3; ++n) {
        const QStringList& cells = rows[n - 1];
        // The 11-digit CPF is padded with three spaces to fill the 14 places a CNPJ takes.
        QCOMPARE(identificationOf(file, n), Key + QStringLiteral("0" "01234567890" "   "));
        QCOMPARE(lotItemCodeOf(file, n), QStringLiteral("LOT-%1").arg(n));
        QCOMPARE(unitPriceOf(file, n), prices[n - 1]);
        QCOMPARE(brandOf(file, n), QStringLiteral("Marca %1").arg(n));
        QCOMPARE(totalOf(file, n), cells[ColTotal]);
        QCOMPARE(lotNumberOf(file, n), cells[ColLot]);
        // In a lot answer each record carries its position from 1, and the item code is carried
        // from the last record read.
        QCOMPARE(sequenceOf(file, n), QString::number(n));
        QCOMPARE(itemCodeOf(file, n), QStringLiteral("COD-3")); // carried from the last record read
        QCOMPARE(clientNameOf(file, n), QStringLiteral("Prefeitura 3"));
    }
}

void AnswerWritingTest::answerOpenedAgain_data()
{
    QTest::addColumn<bool>("lots");
    QTest::newRow("item answer") << false;
    QTest::newRow("lot answer") << true;
}

// Prices and brands typed into the grid, totals settled as price entry settles them; the
// answer opened again shows, row for row, the prices, brands and totals written.
void AnswerWritingTest::answerOpenedAgain()
{
    QFETCH(bool, lots);
    Scene scene;
    scene.open(lots ? lotQuotation({"1|2||", "1|3||", "2|7||", "3|1||"})
                    : QList<Item>{item(1, "2", ""), item(2, "3", ""), item(3, "7", ""), item(4, "1", "")});
    frm_Recebimento_Proposta& form = scene.form();
    Grid& grid = lots ? form.Gasparzinho : form.Grid_DadosArq;
    const QStringList typed{"1.234,5678", "0,0000", "0,3333", "12"};
    const QStringList brands{"ACME", ".", QString::fromUtf8("Marca Três"), ""};
    for (int row = 1; row <= 4; ++row) {
        grid.setText(row, ColUnitPrice, typed[row - 1]);
        grid.setText(row, ColBrand, brands[row - 1]);
        // Each total is computed from quantity and typed price the way price entry does it. For
        // row 1: 2 × 1.234,5678 = 2.469,1356.
        grid.setText(row, ColTotal, RowTotal(grid.text(row, ColQuantity), typed[row - 1]));
    }
    // Lot 1 holds rows 1 and 2. Its value is 2.469,1356 + 3 × 0,0000 = 2.469,1356, set by hand
    // because the typing bypassed settling.
    if (lots)
        form.Grid_Atualizacao.setText(1, 1, QStringLiteral("2.469,1356"));
    lots ? form.WriteLotAnswer() : form.WriteItemAnswer();
    const QByteArray file = readAll(scene.answerPath());
    QCOMPARE(file.size(), 4 * RecordBytes);

    // The written answer is opened as a quotation, so the grid shows what a reader of the file
    // would see.
    scene.w.openQuotation(scene.answerPath());

    const Grid& shown = lots ? form.Gasparzinho : form.Grid_DadosArq;
    // One header row plus the four written records.
    QCOMPARE(shown.rows(), 5);
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("000123/2014"));
    for (int n = 1; n <= 4; ++n) {
        // Compared as ten-thousandths because the lot answer holds three decimals while the grid
        // shows four: "1.234,568" and "1.234,5680" both give 12345680.
        QCOMPARE(tenThousandthsOfAny(shown.text(n, ColUnitPrice)), tenThousandthsOfAny(unitPriceOf(file, n)));
        QCOMPARE(shown.text(n, ColBrand), brandOf(file, n));
        // Brands "." and "" must come back unchanged. brandOf decodes as Latin-1, so the accented
        // brand matches only in that encoding.
        QCOMPARE(shown.text(n, ColBrand), brands[n - 1]);
        QCOMPARE(shown.text(n, ColTotal), totalOf(file, n));
        QCOMPARE(shown.text(n, ColSeq), QString::number(n));
    }
    // The item answer keeps four decimals; the lot answer three.
    QCOMPARE(shown.text(1, ColUnitPrice), lots ? QStringLiteral("1.234,5680") : QStringLiteral("1.234,5678"));
    QCOMPARE(shown.text(1, ColTotal), QStringLiteral("2.469,1356"));
}

void AnswerWritingTest::refusedWriteLeavesTheForm_data()
{
    QTest::addColumn<bool>("lots");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("items: folder removed") << false << "removed";
    QTest::newRow("lots: folder removed") << true << "removed";
    QTest::newRow("items: a folder in place of the file") << false << "folder";
    QTest::newRow("items: read-only folder") << false << "read-only";
    QTest::newRow("lots: read-only folder") << true << "read-only";
}

void AnswerWritingTest::refusedWriteLeavesTheForm()
{
    QFETCH(bool, lots);
    QFETCH(QString, refusal);
    Scene scene;
    scene.open(lots ? valuedLots() : itemQuotation());
    frm_Recebimento_Proposta& form = scene.form();
    Grid& grid = lots ? form.Gasparzinho : form.Grid_DadosArq;
    // A price the write would reformat. The form must still show "2,5" after a refused write, so
    // nothing is reformatted before the write succeeds.
    grid.setText(1, ColUnitPrice, QStringLiteral("2,5")); // a price the answer would reformat
    // A full record of 'e' bytes stands for an earlier answer that a refused write must not touch.
    const QByteArray earlier(RecordBytes, 'e');
    std::optional<RefusingFolder> readOnly;
    if (refusal == QLatin1String("removed")) {
        QVERIFY(QDir(scene.folder()).removeRecursively());
    } else if (refusal == QLatin1String("folder")) {
        // A directory named like the answer file, so opening the file for writing fails.
        QVERIFY(QDir().mkpath(scene.answerPath()));
    } else {
        QFile file(scene.answerPath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        file.close();
        readOnly.emplace(scene.folder());
        // RefusingFolder reports whether the platform actually made the folder refuse new files.
        // Without that, the case cannot be tested and is skipped.
        if (!readOnly->refuses())
            QSKIP("this machine does not let a folder refuse new files");
    }
    const FormState before = stateOf(form);

    lots ? form.WriteLotAnswer() : form.WriteItemAnswer();

    QCOMPARE(scene.w.dialogs.messages.size(), 1);
    const RecordedMessage& shown = scene.w.dialogs.messages[0];
    QCOMPARE(shown.icon, MessageIcon::Error);
    // A failed write uses an Error icon and this literal title, not AttentionTitle.
    QCOMPARE(shown.title, QStringLiteral("Atenção!"));
    // Only the start is fixed. Anything after the folder may carry the reason for the failure, and
    // the full text is printed if the check fails.
    QVERIFY2(shown.text.startsWith(QStringLiteral("Não foi possível gravar o arquivo.\n") + AnswerName
                                   + QStringLiteral("\nDiretorio:\n") + scene.folder()),
             qPrintable(shown.text));
    QVERIFY(stateOf(form) == before);
    QCOMPARE(grid.text(1, ColUnitPrice), QStringLiteral("2,5"));
    // The refusing folder is ended before the folder's contents are read back and before the
    // temporary root is removed.
    readOnly.reset();
    if (refusal == QLatin1String("read-only")) {
        QCOMPARE(readAll(scene.answerPath()), earlier);
        // No partial or temporary file is left next to the earlier answer.
        QCOMPARE(entriesOf(scene.folder()), QStringList{AnswerName});
    } else if (refusal == QLatin1String("folder")) {
        QVERIFY(QFileInfo(scene.answerPath()).isDir());
    } else {
        QVERIFY(!QFileInfo::exists(scene.folder()));
    }
}

// The process text comes from the quotation: one whose process number and year are path
// pieces still gives an answer in the chosen folder, named with digits only.
void AnswerWritingTest::processTextCannotLeaveTheFolder()
{
    Scene scene;
    QList<Item> items = itemQuotation();
    for (Item& it : items)
        it.identification = ClientCnpj + QStringLiteral("../../..\\x");
    scene.open(items);
    frm_Recebimento_Proposta& form = scene.form();
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("../..//..\\x"));

    form.WriteItemAnswer();

    QCOMPARE(scene.w.dialogs.messages.size(), 1);
    // The name keeps only digits from the process text, so it is the supplier CNPJ alone: nothing
    // of "../" reaches the path.
    QVERIFY(scene.w.dialogs.messages[0].text.startsWith(QStringLiteral("Arquivo gerado com sucesso.\n11222333000181.LCT\n")));
    QCOMPARE(entriesOf(scene.folder()), QStringList{"11222333000181.LCT"});
    // The root holds only the answer folder, so no file was written above it.
    QCOMPARE(entriesOf(scene.root.path()), QStringList{"respostas"});
    QCOMPARE(readAll(QDir(scene.folder()).filePath("11222333000181.LCT")).size(), 3 * RecordBytes);
}

void AnswerWritingTest::alphanumericAnswerReadBack_data()
{
    QTest::addColumn<bool>("lots");
    QTest::newRow("item answer") << false;
    QTest::newRow("lot answer") << true;
}

// A supplier with an alphanumeric CNPJ: the answer is named after its 14 characters, carries
// them in every record and opens again with the prices written.
void AnswerWritingTest::alphanumericAnswerReadBack()
{
    QFETCH(bool, lots);
    // Check characters that differ from the refused "12.ABC.345/01DE-36", so the check digit
    // validates and the write succeeds.
    Scene scene(QStringLiteral("1"), QStringLiteral("12.ABC.345/01DE-35"));
    scene.open(lots ? valuedLots() : itemQuotation());
    // The 14 characters keep their letters, followed by year and process.
    const QString name = QStringLiteral("12ABC34501DE352014000123.LCT");

    lots ? scene.form().WriteLotAnswer() : scene.form().WriteItemAnswer();

    QCOMPARE(scene.w.dialogs.texts(),
             QStringList{QStringLiteral("Arquivo gerado com sucesso.\n%1\nDiretorio:\n%2").arg(name, scene.folder())});
    QCOMPARE(entriesOf(scene.folder()), QStringList{name});
    const QString path = QDir(scene.folder()).filePath(name);
    const QByteArray file = readAll(path);
    QCOMPARE(file.size(), 3 * RecordBytes);
    // The lot answer writes three decimals and the item answer four, as in the numeric case.
    const QStringList prices = lots ? QStringList{"1,500", "0,250", "2,000"}
                                    : QStringList{"1.234,5000", "0,0000", "10,1234"};
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(identificationOf(file, n), Key + QStringLiteral("1" "12ABC34501DE35"));
        QCOMPARE(unitPriceOf(file, n), prices[n - 1]);
    }

    scene.w.dialogs.messages.clear();
    scene.w.openQuotation(path);

    frm_Recebimento_Proposta& form = scene.form();
    const Grid& shown = lots ? form.Gasparzinho : form.Grid_DadosArq;
    QCOMPARE(shown.rows(), 4);
    // Reopening the answer restores the client CNPJ and process from its records, and shows the
    // supplier CNPJ with its letters.
    QCOMPARE(form.Msk_CnpjCliente.text(), QStringLiteral("12.345.678/0001-95"));
    QCOMPARE(form.Txt_PrsLct.text(), QStringLiteral("000123/2014"));
    QCOMPARE(form.Msk_CnpjFrn.text(), QStringLiteral("12.ABC.345/01DE-35"));
    for (int n = 1; n <= 3; ++n)
        QCOMPARE(tenThousandthsOfAny(shown.text(n, ColUnitPrice)), tenThousandthsOfAny(prices[n - 1]));
}

void AnswerWritingTest::numericAnswerAsBefore_data()
{
    QTest::addColumn<bool>("lots");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("name");
    // The leading zero of the CNPJ must stay in the file name.
    QTest::newRow("item answer, CNPJ with a leading zero")
        << false << "01.234.567/0001-95" << "012345670001952014000123.LCT";
    QTest::newRow("lot answer") << true << "11.222.333/0001-81" << AnswerName;
}

// Answers of a supplier with a numeric CNPJ, compared byte for byte with the same answers kept
// under tests/fixtures as the program wrote them before CNPJs could hold letters.
void AnswerWritingTest::numericAnswerAsBefore()
{
    QFETCH(bool, lots);
    QFETCH(QString, document);
    QFETCH(QString, name);
    Scene scene(QStringLiteral("1"), document);
    scene.open(lots ? valuedLots() : itemQuotation());
    // The same unsettled "1234,5" as itemAnswer, so the kept file covers reformatting during the
    // write.
    if (!lots)
        scene.form().Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("1234,5"));

    lots ? scene.form().WriteLotAnswer() : scene.form().WriteItemAnswer();

    const QByteArray written = readAll(QDir(scene.folder()).filePath(name));
    QVERIFY(!written.isEmpty());
    // ZELT_TEST_FIXTURES is the fixture directory given by the build. The kept file has the same
    // name as the one just written.
    const QString kept = QDir(QString::fromUtf8(ZELT_TEST_FIXTURES)).filePath(name);
    // Byte-for-byte equality covers every padded field, not only the fields the helpers read.
    QCOMPARE(readAll(kept), written);
}

// Runs the tests with no GUI application. The moc include is needed because the Q_OBJECT test
// class is declared in this source file.
QTEST_GUILESS_MAIN(AnswerWritingTest)
#include "tst_answer_writing.moc"
