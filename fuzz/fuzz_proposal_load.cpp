// The input bytes as a quotation file opened in the proposal form through its scripted seams,
// then taken the whole way a supplier takes it: prices and brands typed row by row (in each
// lot opened and left again, for a quotation by lots), moves up and down, every row settled,
// the description panel, the documents and the answer generated into the application folder,
// the file opened again, and the form cleared. Nothing may be written outside the two
// temporary folders, and an answer holds whole records.
#include "FuzzCheck.h"
#include "RecordMutator.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace zelt;
using namespace zelt::fixture;
using zelt::fuzz::check;

namespace {

constexpr int LargestRecords = 20; // longer inputs are passed over, to keep runs fast
constexpr int OpenedLots = 3;       // lots opened and priced, the first ones

const QuotationFixture& files()
{
    static const QuotationFixture fixture;
    return fixture;
}

void type(frm_Recebimento_Proposta& form, const char* keys)
{
    for (const char* key = keys; *key != '\0'; ++key) {
        int keyAscii = static_cast<unsigned char>(*key);
        form.Grid_DadosArq_KeyPress(keyAscii);
    }
}

// After the totals are recalculated every unit price, the proposal total and every lot value
// read as numbers. A unit price may be larger than an amount holds: its row total is exact
// at any size, and the answer writes it reformatted.
void checkTotals(const frm_Recebimento_Proposta& form)
{
    const Grid& grid = form.Grid_DadosArq;
    for (int row = 1; row < grid.rows(); ++row)
        check(isRegionalNumber(grid.text(row, ColUnitPrice)), "a settled unit price is a number");
    check(isRegionalNumber(form.Label_Total.caption()), "the proposal total is a number");
    const Grid& lots = form.Grid_Atualizacao;
    for (int row = 1; row < lots.rows(); ++row)
        check(isRegionalNumber(lots.text(row, 1)), "a lot value is a number");
}

void checkLoaded(const frm_Recebimento_Proposta& form, int records)
{
    check(form.RecordCount == records, "the form counts the file's records");
    check(form.Grid_DadosArq.rows() <= records + 1, "no more item rows than records");
    check(form.Gasparzinho.rows() <= records + 1, "no more all-items rows than records");
    check(form.CurrentLot == 0, "a load opens no lot");
    checkTotals(form);
}

void priceRows(frm_Recebimento_Proposta& form)
{
    const int rows = form.Grid_DadosArq.rows();
    for (int row = 1; row < rows; ++row) {
        moveTo(form, row, ColUnitPrice);
        type(form, row % 2 != 0 ? "1,5" : "\b9999999999");
        moveTo(form, row, ColBrand);
        type(form, "Marca\r");
    }
    moveTo(form, 1, ColUnitPrice);
    moveTo(form, rows - 1, ColUnitPrice);
    checkTotals(form);
    form.RecalcRows();
    checkTotals(form);
    form.Grid_DadosArq_DblClick();
    form.Command1_Click();
}

// Every question gets "Sim": lots are left with their prices kept, answers written.
void answerYes(LoadedProposalForm& proposal)
{
    proposal.dialogs.answers.clear();
    for (int i = 0; i < 8; ++i)
        proposal.dialogs.answers.enqueue(Answer::Yes);
}

// Opens the first lots one after the other, prices their items and goes back to the lot list;
// no item of the quotation is lost on the way.
void priceLots(LoadedProposalForm& proposal)
{
    frm_Recebimento_Proposta& form = proposal.form();
    const int items = form.Gasparzinho.rows();
    for (int lot = 1; lot < std::min(form.Grid_Atualizacao.rows(), OpenedLots + 1); ++lot) {
        answerYes(proposal);
        form.Grid_Atualizacao.setCurrent(lot, 0);
        form.Grid_Atualizacao_DblClick();
        if (form.CurrentLot == 0)
            continue;
        priceRows(form);
        answerYes(proposal);
        form.Grid_DadosArq_LostFocus();
        form.Cmd_Voltar_Click();
        check(form.Gasparzinho.rows() == items, "going back from a lot keeps every item");
    }
}

// The files under folder, with their paths relative to it.
QStringList filesUnder(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << QDir(folder).relativeFilePath(it.next());
    return names;
}

// The documents generated into the application folder and the answer into the answer folder
// (a folder of its own inside it): what appears is plain files right in one of the two,
// answers of whole records, and the quotation's folder holds the quotation alone.
void generate(LoadedProposalForm& proposal)
{
    frm_Recebimento_Proposta& form = proposal.form();
    form.Msk_VldProp.setText(QStringLiteral("31/12/2024"));
    const QString folder = proposal.platform.applicationFolder();
    const QStringList before = filesUnder(folder);
    answerYes(proposal);
    form.Cmd_GerarArq_Click();
    for (const QString& name : filesUnder(folder)) {
        if (before.contains(name))
            continue;
        const QFileInfo file(QDir(folder).filePath(name));
        const QString into = file.absolutePath();
        check(file.isFile() && (into == QDir(folder).absolutePath() || into == QDir(form.Dir1.path()).absolutePath()),
              "only plain files are added, right in the application or the answer folder");
        if (name.endsWith(QStringLiteral(".LCT")))
            check(file.size() > 0 && file.size() % RecordLength == 0, "an answer holds whole records");
    }
    check(filesUnder(files().path(QString())) == QStringList{QStringLiteral("cotacao.LCT")},
          "the quotation's folder holds the quotation alone");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char name[] = "fuzz_proposal_load";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > std::size_t{LargestRecords} * RecordLength)
        return -1;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = files().writeBytes(QStringLiteral("cotacao.LCT"), bytes);
    check(!path.isEmpty(), "the input is written to a file");
    const int records = RecordCount(bytes.size());

    LoadedProposalForm proposal;
    proposal.openQuotation(path);
    frm_Recebimento_Proposta& form = proposal.form();
    checkLoaded(form, records);
    if (form.Grid_Atualizacao.rows() > 1)
        priceLots(proposal);
    else
        priceRows(form);
    generate(proposal);
    // Opened again: what was typed and not written is offered back, and taken.
    proposal.dialogs.answers.enqueue(Answer::Yes);
    form.LoadQuotation();
    checkLoaded(form, records);
    form.Cancelar();
    check(form.Grid_DadosArq.rows() == 1 && form.Gasparzinho.rows() == 1, "clearing empties the grids");
    return 0;
}
