// Finding an item among 20,000 rows of the item grid: a search with the rows' text already kept
// (every key typed into the find bar, every F3) must answer within a frame (16 ms); the first
// search after the grid was filled also normalises every row once. Set against one pass over the
// rows that only compares their raw descriptions.
#include "BenchQuotations.h"
#include "forms/Grid.h"
#include "proposal/ItemColumns.h"
#include "proposal/ItemFinder.h"

#include <benchmark/benchmark.h>

using namespace zelt;
using zelt::bench::descriptionOf;

namespace {

void fill(Grid& grid, int count)
{
    const Grid::Batch batch(grid);
    grid.setRows(count + 1);
    for (int row = 1; row <= count; ++row) {
        grid.setText(row, ColCode, QString::number(100000 + row));
        grid.setText(row, ColDescription, descriptionOf(row));
        grid.setText(row, ColLot, QString::number(1 + row % 40));
    }
}

const QString Queries[] = {QStringLiteral("esferografica azul"), QStringLiteral("CERTIFICACAO inmetro 12"),
                           QStringLiteral("110007"), QStringLiteral("papel reciclado minima")};

void SearchKeptRows(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Grid grid(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens"), ItemColumnCount);
    fill(grid, count);
    ItemFinder finder(grid, {ColCode, ColDescription, ColLot});
    finder.find(QStringLiteral("x")); // the rows' text kept once
    qsizetype found = 0;
    int n = 0;
    for (auto _ : state)
        found += finder.find(Queries[n++ % 4]).size();
    benchmark::DoNotOptimize(found);
    if (found == 0)
        state.SkipWithError("nothing found");
}

void FirstSearchAfterFilling(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Grid grid(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens"), ItemColumnCount);
    fill(grid, count);
    ItemFinder finder(grid, {ColCode, ColDescription, ColLot});
    const QString descriptions[] = {descriptionOf(1), descriptionOf(2)};
    qsizetype found = 0;
    int n = 0;
    for (auto _ : state) {
        grid.setText(1, ColDescription, descriptions[n++ % 2]); // the kept text goes stale
        found += finder.find(Queries[0]).size();
    }
    benchmark::DoNotOptimize(found);
}

// The floor: one pass over the raw descriptions, comparing without regard to case only.
void RawPassOverDescriptions(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    Grid grid(QStringLiteral("Grid_DadosArq"), QStringLiteral("Itens"), ItemColumnCount);
    fill(grid, count);
    const QList<QStringList> rows = grid.dataRowTexts();
    qsizetype found = 0;
    for (auto _ : state) {
        for (const QStringList& row : rows)
            found += row[ColDescription].contains(QStringLiteral("azul"), Qt::CaseInsensitive) ? 1 : 0;
    }
    benchmark::DoNotOptimize(found);
}

} // namespace

BENCHMARK(SearchKeptRows)->Arg(700)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstSearchAfterFilling)->Arg(700)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(RawPassOverDescriptions)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
