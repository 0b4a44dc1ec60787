// The input bytes as a quotation file opened in the proposal form through its scripted seams,
// then priced a little: prices and brands typed row by row, moves up and down, every row
// settled, the description panel, the file opened again, and the form cleared.
#include "FuzzCheck.h"
#include "RecordMutator.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace zelt;
using namespace zelt::fixture;
using zelt::fuzz::check;

namespace {

constexpr int LargestRecords = 20; // longer inputs are passed over, to keep runs fast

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

// After the totals are recalculated every unit price reads as an amount, and the proposal
// total and every lot value as a number (a sum may be too large for an amount).
void checkTotals(const frm_Recebimento_Proposta& form)
{
    const Grid& grid = form.Grid_DadosArq;
    for (int row = 1; row < grid.rows(); ++row)
        check(Amount::fromRegional(grid.text(row, ColUnitPrice)).has_value(), "a settled unit price is an amount");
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
    priceRows(form);
    form.LoadQuotation();
    checkLoaded(form, records);
    form.Cancelar();
    check(form.Grid_DadosArq.rows() == 1 && form.Gasparzinho.rows() == 1, "clearing empties the grids");
    return 0;
}
