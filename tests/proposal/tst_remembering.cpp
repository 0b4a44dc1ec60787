// The proposal form with what the program remembers of its supplier: the particulars of the last
// answer of the same document, the folders, the prices offered before as hints that only the
// supplier's action turns into prices, the switches, and a store that fails.
#include "proposal/SupplierRecall.h"
#include "quotation/Amount.h"
#include "quotation/QuotationFile.h"
#include "support/MemorySupplierMemory.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

const QString Cnpj = QStringLiteral("11.222.333/0001-81");
const QString Cpf = QStringLiteral("123.456.789-09");

// Builds one quotation row with a description of "Item " plus the code, so item("10", ...) gives
// "Item 10" as offered() does, and with a fixed client name that pricesRememberedByAnswer checks.
// An empty price leaves the row unpriced.
Item item(const QString& code, const QString& unit, const QString& quantity, const QString& price = {})
{
    Item i;
    i.itemCode = code;
    i.unit = unit;
    i.description = QStringLiteral("Item ") + code;
    i.quantity = quantity;
    i.unitPrice = price;
    i.clientName = QStringLiteral("PREFEITURA DE ITU");
    return i;
}

// A proposal form that remembers in memory, with an answer folder of its own.
class Scene {
public:
    // Hands the in-memory recall to the form before any load and creates the answers folder up
    // front, so Dir1 can point at an existing folder once a quotation is opened.
    Scene()
    {
        w.recall = &recall;
        QDir().mkpath(answers());
    }

    // Derives the supplier kind from the formatted length: the CNPJ "11.222.333/0001-81" has 18
    // characters and gets "1", while the CPF "123.456.789-09" has 14 and gets "2". Tests take the
    // reference this returns after each load rather than reusing an earlier one.
    frm_Recebimento_Proposta& load(const QString& document = Cnpj)
    {
        w.identity.SupplierKind = document.size() == 18 ? QStringLiteral("1") : QStringLiteral("2");
        w.identity.SupplierDocument = document;
        return w.load();
    }

    // Writes the items through the fixture and opens that file, then sets Dir1 to the scene's own
    // answers folder, which is where the tests look for the written answer.
    void open(const QList<Item>& items)
    {
        w.openQuotation(files.write(QStringLiteral("cotacao.LCT"), items));
        w.form().Dir1.setPath(answers());
    }

    // The supplier writes the answer of what the form shows.
    void answer()
    {
        w.form().WriteItemAnswer();
        // Since QVERIFY returns only from this helper, a failure here marks the test failed but
        // does not stop the calling test.
        QVERIFY(w.dialogs.texts().last().startsWith(QStringLiteral("Arquivo gerado com sucesso.")));
    }

    QString answers() const { return root.filePath(QStringLiteral("respostas")); }
    // Rows are 1-based in the tests, so row - 1 gives the model index. The hint is a separate role
    // from the cell's display text.
    QString hint(int row, int col) { return w.form().Grid_DadosArq.data(w.form().Grid_DadosArq.index(row - 1, col), Grid::HintRole).toString(); }
    // Reads the tooltip of the code column, where the summary of the last offered price for that
    // row appears.
    QString toolTip(int row) { return w.form().Grid_DadosArq.data(w.form().Grid_DadosArq.index(row - 1, ColCode), Qt::ToolTipRole).toString(); }

    QTemporaryDir root;
    QuotationFixture files;
    MemorySupplierMemory memory;
    LoadedProposalForm w;
    // Members are built in declaration order, so memory and w already exist when recall is built
    // from them; recall must stay declared after both.
    SupplierRecall recall{memory, w.dialogs};
};

// Uses the same "Item " description as item(), a fixed client and a fixed quotation and date, so
// the tooltip text expected in priceHints can be written out in full.
OfferedPrice offered(const QString& code, const QString& unit, const QString& price, const QString& brand)
{
    return {code, unit, QStringLiteral("Item ") + code, price, brand, QStringLiteral("CLIENTE"),
            QStringLiteral("000123/2026"), QDate(2026, 11, 13)};
}

} // namespace

// Each test builds its own Scene, so no remembered state carries over from one test to the next.
class TestRemembering : public QObject {
    Q_OBJECT

private slots:
    // Particulars come back only when the same document is answered and then loaded with
    // Particulars switched on. A CNPJ answer followed by a CPF load leaves the fields empty.
    void particularsOfTheSameDocument_data()
    {
        QTest::addColumn<QString>("answeredAs");
        QTest::addColumn<QString>("loadedAs");
        QTest::addColumn<bool>("switchedOff");
        QTest::addColumn<bool>("filled");
        QTest::newRow("same CNPJ") << Cnpj << Cnpj << false << true;
        QTest::newRow("same CPF") << Cpf << Cpf << false << true;
        QTest::newRow("another document") << Cnpj << Cpf << false << false;
        QTest::newRow("switched off") << Cnpj << Cnpj << true << false;
    }

    void particularsOfTheSameDocument()
    {
        QFETCH(QString, answeredAs);
        QFETCH(QString, loadedAs);
        QFETCH(bool, switchedOff);
        QFETCH(bool, filled);
        Scene scene;
        if (switchedOff)
            scene.memory.setOn(MemoryKind::Particulars, false);
        frm_Recebimento_Proposta& form = scene.load(answeredAs);
        // On the first load nothing has been remembered yet, so the label stays hidden in every
        // row.
        QVERIFY(!form.Label_DadosAnteriores.visible());
        form.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 10"));
        form.Msk_TelFrn.setText(QStringLiteral("(11) 3333-4444"));
        form.Txt_NomRep.setText(QStringLiteral("Ana Souza"));
        scene.open({item("10", "UN", "2", "1,5")});
        // Particulars are stored by writing an answer, so the answer comes before the second load.
        scene.answer();

        frm_Recebimento_Proposta& next = scene.load(loadedAs);
        QCOMPARE(next.Txt_Endereco.text(), filled ? QStringLiteral("Rua das Flores, 10") : QString());
        QCOMPARE(next.Txt_NomRep.text(), filled ? QStringLiteral("Ana Souza") : QString());
        // An empty phone field reads back as its input mask placeholder, not as an empty string.
        QCOMPARE(next.Msk_TelFrn.text(), filled ? QStringLiteral("(11) 3333-4444") : QStringLiteral("(__) ____-____"));
        QCOMPARE(next.Label_DadosAnteriores.visible(), filled);
        if (filled)
            QCOMPARE(next.Label_DadosAnteriores.caption(), QStringLiteral("Dados do último arquivo gerado, em 15/03/2024"));
        // What is typed stays until the form closes, remembered or not.
        next.Txt_Endereco.setText(QStringLiteral("Rua Nova, 5"));
        next.Cmd_CadDados_Click();
        // Both commands are clicked after typing, and the typed address must survive them.
        next.Command2_Click();
        QCOMPARE(next.Txt_Endereco.text(), QStringLiteral("Rua Nova, 5"));
    }

    void quotationFolder_data()
    {
        QTest::addColumn<bool>("folderStays");
        QTest::addColumn<bool>("switchedOff");
        QTest::newRow("folder of the last quotation") << true << false;
        QTest::newRow("folder gone") << false << false;
        QTest::newRow("switched off") << true << true;
    }

    void quotationFolder()
    {
        QFETCH(bool, folderStays);
        QFETCH(bool, switchedOff);
        Scene scene;
        if (switchedOff)
            scene.memory.setOn(MemoryKind::Folders, false);
        // A separate temporary directory makes the quotation's folder differ from every folder the
        // scene already uses.
        QTemporaryDir elsewhere;
        const QString folder = elsewhere.filePath(QStringLiteral("cotacoes"));
        QDir().mkpath(folder);
        const QString quotation = QDir(folder).filePath(QStringLiteral("c.LCT"));
        // The file is written by the fixture and then copied, so the folder the form opens from,
        // and may remember, is this one.
        QFile::copy(scene.files.write(QStringLiteral("c.LCT"), {item("10", "UN", "1")}), quotation);
        scene.load();
        scene.w.openQuotation(quotation);
        // The folder is removed only after the quotation was opened from it, so it could have been
        // remembered before it disappears.
        if (!folderStays)
            QVERIFY(QDir(folder).removeRecursively());

        frm_Recebimento_Proposta& next = scene.load();
        next.Cmd_LocalizarArq_Click(); // cancelled
        // The remembered folder is expected only when it still exists and Folders is on; otherwise
        // the dialog starts at the form's AnswerDirectory.
        const QString expected = folderStays && !switchedOff ? folder : next.AnswerDirectory;
        QCOMPARE(scene.w.dialogs.fileDialogs.last().startFolder, expected);
    }

    void answerFolder_data()
    {
        QTest::addColumn<bool>("folderStays");
        QTest::newRow("the last one chosen") << true;
        QTest::newRow("gone") << false;
    }

    void answerFolder()
    {
        QFETCH(bool, folderStays);
        Scene scene;
        scene.load();
        scene.open({item("10", "UN", "2", "1,5")});
        scene.answer();
        if (!folderStays)
            QVERIFY(QDir(scene.answers()).removeRecursively());
        frm_Recebimento_Proposta& next = scene.load();
        const QString arquivos = QDir(scene.w.platform.folder).filePath(QStringLiteral("Arquivos"));
        // When the remembered answer folder is gone, Dir1 falls back to "Arquivos" under the
        // platform folder.
        QCOMPARE(next.Dir1.path(), folderStays ? scene.answers() : arquivos);
    }

    void priceHints_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("price"); // in the quotation
        QTest::addColumn<bool>("hinted");
        QTest::newRow("same code and unit") << "UN" << "" << true;
        QTest::newRow("another unit") << "CX" << "" << false;
        QTest::newRow("priced already") << "UN" << "3" << false;
    }

    void priceHints()
    {
        QFETCH(QString, unit);
        QFETCH(QString, price);
        QFETCH(bool, hinted);
        Scene scene;
        // Prices are primed before the load so they are available when the quotation opens.
        scene.memory.rememberPrices({offered("10", "UN", "12,5000", "ACME")});
        scene.load();
        // Item 11 has no remembered price, so row 2 is never hinted.
        scene.open({item("10", unit, "2", price), item("11", "UN", "1")});
        const Grid& grid = scene.w.form().Grid_DadosArq;
        // A hint needs a match on both code and unit and an unpriced cell: "CX" fails the unit
        // match, and a quotation price of "3" counts as already priced.
        QCOMPARE(scene.hint(1, ColUnitPrice), hinted ? QStringLiteral("12,5000") : QString());
        QCOMPARE(scene.hint(1, ColBrand), hinted ? QStringLiteral("ACME") : QString());
        QCOMPARE(scene.toolTip(1), hinted ? QStringLiteral("Último preço: 12,5000 em 13/11/2026, cotação 000123/2026 de CLIENTE") : QString());
        QCOMPARE(scene.hint(2, ColUnitPrice), QString());
        // A hint is never the cell's text: nothing is priced until the supplier takes it.
        QCOMPARE(grid.text(1, ColUnitPrice), price.isEmpty() ? QStringLiteral("0,0000") : QStringLiteral("3,0000"));
        QCOMPARE(grid.text(1, ColBrand), QString());
        // The remembered prices are read once for this quotation, even though it has two rows.
        QCOMPARE(scene.memory.priceReadings, 1);
    }

    void takenAsIfTypedAndSettled_data()
    {
        QTest::addColumn<QList<int>>("taken");
        QTest::addColumn<QString>("total");
        // Row 1 gives 2 × 12,5 = 25. Taking row 2 as well adds 1 × 4 for 29. Row 3 has no hint, so
        // taking it changes nothing and the total stays 0.
        QTest::newRow("first row") << QList<int>{1} << "25,0000";
        QTest::newRow("both rows") << QList<int>{1, 2} << "29,0000";
        QTest::newRow("a row without a hint") << QList<int>{3} << "0,0000";
    }

    void takenAsIfTypedAndSettled()
    {
        QFETCH(QList<int>, taken);
        QFETCH(QString, total);
        Scene scene;
        scene.memory.rememberPrices({offered("10", "UN", "12,5000", "ACME"), offered("11", "UN", "4,0000", QString())});
        scene.load();
        scene.open({item("10", "UN", "2"), item("11", "UN", "1"), item("12", "UN", "1")});
        frm_Recebimento_Proposta& form = scene.w.form();
        form.UsePreviousPrices(taken);
        const Grid& grid = form.Grid_DadosArq;
        QCOMPARE(grid.text(1, ColUnitPrice), taken.contains(1) ? QStringLiteral("12,5000") : QStringLiteral("0,0000"));
        QCOMPARE(grid.text(1, ColBrand), taken.contains(1) ? QStringLiteral("ACME") : QString());
        // When row 1 is not taken, its total is compared with itself and so is left unchecked.
        QCOMPARE(grid.text(1, ColTotal), taken.contains(1) ? QStringLiteral("25,0000") : grid.text(1, ColTotal));
        // Once a hint is taken it is cleared and the value becomes the cell's text.
        QCOMPARE(scene.hint(1, ColUnitPrice), taken.contains(1) ? QString() : QStringLiteral("12,5000"));
        QCOMPARE(form.Label_Total.caption(), total);
        // The draft follows as for a row the supplier settled.
        const Draft draft = scene.w.drafts.drafts.value(scene.w.drafts.drafts.keys().value(0));
        for (int row : taken) {
            // Only rows 1 and 2 have hints, so no draft row is looked for when row 3 is taken.
            if (row <= 2)
                QVERIFY(std::any_of(draft.rows.cbegin(), draft.rows.cend(), [&](const DraftRow& r) {
                    return r.row == row && r.unitPrice == grid.text(row, ColUnitPrice);
                }));
        }

        // The answer holds the prices taken, and no other.
        scene.answer();
        const auto answer = QuotationFile::read(QDir(scene.answers()).filePath(QStringLiteral("112223330001812014000123.LCT")));
        QVERIFY(answer);
        QuotationRecord record;
        answer->readRecord(2, record);
        const auto second = Amount::fromRegional(record.trimmed(Field::UnitPrice));
        // Record 2 must carry a non-zero unit price exactly when row 2 was taken.
        QCOMPARE(second && !second->isZero(), taken.contains(2));
        // Only what was priced is remembered from this answer.
        QCOMPARE(scene.memory.offered.value(OfferedPriceKey("12", "UN")).price, QString());
    }

    void allRowsTaken()
    {
        Scene scene;
        scene.memory.rememberPrices({offered("10", "UN", "12,5000", "ACME"), offered("11", "UN", "4,0000", "Z")});
        scene.load();
        // Item 11 already carries 7 from the quotation, so only row 1 is taken: 2 × 12,5 + 1 × 7 =
        // 32.
        scene.open({item("10", "UN", "2"), item("11", "UN", "1", "7")});
        frm_Recebimento_Proposta& form = scene.w.form();
        form.UseAllPreviousPrices();
        QCOMPARE(form.Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("12,5000"));
        QCOMPARE(form.Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("7,0000")); // typed prices stay
        // Because the typed row is not taken, brand "Z" is not filled either.
        QCOMPARE(form.Grid_DadosArq.text(2, ColBrand), QString());
        QCOMPARE(form.Label_Total.caption(), QStringLiteral("32,0000"));
    }

    void pricesRememberedByAnswer()
    {
        Scene scene;
        scene.load();
        scene.open({item("10", "UN", "2"), item("11", "CX", "1")});
        frm_Recebimento_Proposta& form = scene.w.form();
        form.Grid_DadosArq.setText(1, ColUnitPrice, QStringLiteral("12,5"));
        form.Grid_DadosArq.setText(1, ColBrand, QStringLiteral("ACME"));
        // Recalculated after typing, so row 1 is settled before the answer reads it and "12,5" is
        // kept as "12,5000".
        form.RecalcRows();
        const int writes = scene.memory.writes;
        scene.answer();
        QCOMPARE(scene.memory.writes - writes, 3); // particulars, folder, and the prices in one write
        // Item 11 in "CX" was left unpriced, so only the entry for item 10 is kept.
        QCOMPARE(scene.memory.offered.size(), 1);
        const OfferedPrice kept = scene.memory.offered.value(OfferedPriceKey("10", "UN"));
        QCOMPARE(kept.price, QStringLiteral("12,5000"));
        QCOMPARE(kept.brand, QStringLiteral("ACME"));
        QCOMPARE(kept.description, QStringLiteral("Item 10"));
        QCOMPARE(kept.client, QStringLiteral("PREFEITURA DE ITU"));
        // The quotation number and the answer date come from the fixture and the form, not from
        // item().
        QCOMPARE(kept.quotation, QStringLiteral("000123/2014"));
        QCOMPARE(kept.answeredOn, QDate(2024, 3, 15));

        // Offered back when the next quotation holds the same item.
        scene.load();
        // A different quantity with the same code and unit is still hinted.
        scene.open({item("10", "UN", "5")});
        QCOMPARE(scene.hint(1, ColUnitPrice), QStringLiteral("12,5000"));
    }

    void pricesSwitchedOff()
    {
        Scene scene;
        scene.memory.rememberPrices({offered("10", "UN", "12,5000", "ACME")});
        // With Prices switched off there are no hints and UseAllPreviousPrices takes nothing.
        // Pricing row 2 at 3 adds no entry either, so the primed entry is still the only one.
        scene.memory.setOn(MemoryKind::Prices, false);
        scene.load();
        scene.open({item("10", "UN", "2"), item("11", "UN", "1")});
        QCOMPARE(scene.hint(1, ColUnitPrice), QString());
        scene.w.form().UseAllPreviousPrices();
        QCOMPARE(scene.w.form().Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("0,0000"));
        scene.w.form().Grid_DadosArq.setText(2, ColUnitPrice, QStringLiteral("3"));
        scene.answer();
        QCOMPARE(scene.memory.offered.size(), 1); // nothing new kept
    }

    // The store fails: the form works on, the answer is written, and it is said once.
    void failingStore()
    {
        Scene scene;
        // The failure is set before the first load, so every read and write after it fails.
        scene.memory.failing = true;
        scene.load();
        scene.open({item("10", "UN", "2", "1,5")});
        scene.answer();
        scene.load();
        scene.open({item("10", "UN", "2")});
        scene.w.form().Cmd_LocalizarArq_Click();
        int told = 0;
        for (const QString& text : scene.w.dialogs.texts())
            told += text.startsWith(QStringLiteral("Não foi possível ler ou guardar os dados do fornecedor em\n/memória/dados\n"));
        QCOMPARE(told, 1);
        // The answer file is written even though the store failed.
        QVERIFY(QFile::exists(QDir(scene.answers()).filePath(QStringLiteral("112223330001812014000123.LCT"))));
    }

    void hintsOfAnOpenLot()
    {
        Scene scene;
        QList<Item> items = itemsOfLots({"1", "1", "2"});
        for (Item& i : items)
            i.unit = QStringLiteral("UN");
        // The price is remembered under the lot code of the second item, and that item is hinted
        // once its lot is opened.
        scene.memory.rememberPrices({offered(items[1].lotItemCode, QStringLiteral("UN"), "2,0000", "B")});
        scene.load();
        // Queued before opening, so a question asked while the quotation opens is answered Ok.
        scene.w.dialogs.answers.enqueue(Answer::Ok);
        scene.open(items);
        frm_Recebimento_Proposta& form = scene.w.form();
        form.Grid_Atualizacao.setCurrent(1, 0);
        form.Grid_Atualizacao_DblClick();
        // Double-clicking the lot row shows only the two items of lot "1".
        QCOMPARE(form.Grid_DadosArq.dataRows(), 2);
        QCOMPARE(scene.hint(2, ColUnitPrice), QStringLiteral("2,0000"));
        form.UsePreviousPrices({2});
        QCOMPARE(form.Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("2,0000"));
        QCOMPARE(form.Label_Total.caption(), QStringLiteral("2,0000"));
    }
};

// Runs without a GUI application. The moc include that follows is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRemembering)
#include "tst_remembering.moc"
