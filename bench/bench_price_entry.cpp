// One move in the item grid: the row left is settled (its unit price normalised, its total
// recomputed) and RecalcTotals runs. The cost should not grow with the number of items:
// compare the times at 5, 700 and 20,000 rows. And the grid left after a price typed into one
// row: the rows changed are settled, set against settling every row as saving does.
#include "BenchQuotations.h"
#include "quotation/Amount.h"
#include "support/QuotationFixture.h"

#include <benchmark/benchmark.h>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::descriptionOf;

namespace {

// An item quotation of the given size, every item with a quantity and a unit price.
QList<Item> itemsOf(int count)
{
    QList<Item> items;
    items.reserve(count);
    for (int n = 1; n <= count; ++n) {
        Item item;
        item.itemCode = QString::number(100000 + n);
        item.unit = QStringLiteral("UNID");
        item.description = descriptionOf(n);
        item.quantity = QString::number(1 + n % 500);
        item.unitPrice = FormatAmount(Amount::fromUnits(10000LL * (1 + n % 997) + n % 10000), CellPattern);
        items << item;
    }
    return items;
}

// The form with count items loaded; false, with the benchmark told, when it did not take them all.
bool loadItems(benchmark::State& state, QuotationFixture& files, LoadedProposalForm& w, int count)
{
    w.load();
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), itemsOf(count)));
    if (w.form().Grid_DadosArq.dataRows() == count)
        return true;
    state.SkipWithError("the form did not load every item");
    return false;
}

void SettleRowAndRecalcTotals(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    QuotationFixture files;
    LoadedProposalForm w;
    if (!loadItems(state, files, w, count))
        return;
    frm_Recebimento_Proposta& form = w.form();
    Grid& grid = form.Grid_DadosArq;
    const int row = (count + 1) / 2;
    const QString typed[] = {QStringLiteral("12,5"), QStringLiteral("1234")};
    const int cols[] = {ColQuantity, ColBrand}; // left and right of the price: the row is settled
    int move = 0;
    for (auto _ : state) {
        grid.setText(row, ColUnitPrice, typed[move % 2]); // a price as the supplier types it
        grid.setCurrent(row, cols[move % 2]);
        form.Grid_DadosArq_RowColChange();
        form.Grid_DadosArq_SelChange();
        ++move;
    }
    benchmark::DoNotOptimize(form.Label_Total.caption().size());
    if (grid.text(row, ColUnitPrice).section(QLatin1Char(','), 1).size() != 4)
        state.SkipWithError("the row was not settled");
}

BENCHMARK(SettleRowAndRecalcTotals)->Arg(5)->Arg(700)->Arg(20000)->Unit(benchmark::kMicrosecond);

// A price typed into one row, then the grid left (second argument 1), or every row settled as
// saving does (0), at 700 and 20,000 rows; the draft in memory hears the rows settled.
void LeaveGridAfterTyping(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const bool leave = state.range(1) == 1;
    QuotationFixture files;
    LoadedProposalForm w;
    if (!loadItems(state, files, w, count))
        return;
    frm_Recebimento_Proposta& form = w.form();
    Grid& grid = form.Grid_DadosArq;
    form.Grid_DadosArq_LostFocus(); // every row settled once, as after the first leaving
    const int row = (count + 1) / 2;
    const QString typed[] = {QStringLiteral("12,5"), QStringLiteral("1234")};
    int n = 0;
    for (auto _ : state) {
        grid.setText(row, ColUnitPrice, typed[n++ % 2]);
        if (leave)
            form.Grid_DadosArq_LostFocus();
        else
            form.RecalcRows();
    }
    benchmark::DoNotOptimize(form.Label_Total.caption().size());
    if (grid.text(row, ColUnitPrice).section(QLatin1Char(','), 1).size() != 4)
        state.SkipWithError("the row was not settled");
}

BENCHMARK(LeaveGridAfterTyping)->Args({700, 0})->Args({700, 1})->Args({20000, 0})->Args({20000, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
