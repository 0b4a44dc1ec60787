// The draft on its SQLite store: what keeping it adds when one row of a 20,000-item quotation
// settles (the write alone, and the whole settle with it against the settle with an in-memory
// store), and opening a quotation with the draft of 20,000 priced items restored against opening
// it without a draft.
#include "BenchQuotations.h"
#include "drafts/DraftKeeper.h"
#include "drafts/sqlite/SqliteDraftStore.h"
#include "quotation/Amount.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zelt;
using namespace zelt::fixture;
using zelt::bench::descriptionOf;

namespace {

constexpr int Items = 20000;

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
        items << item;
    }
    return items;
}

QString fileKey(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? DraftKeyOf(file.readAll()) : QString();
}

// One changed row through the keeper into SQLite: one transaction of one upsert.
void KeepOneRow(benchmark::State& state)
{
    QTemporaryDir dir;
    SqliteDraftStore store(dir.filePath(QStringLiteral("d.sqlite")));
    DraftKeeper keeper(store);
    keeper.follow(QStringLiteral("k"), {}, {});
    int n = 0;
    for (auto _ : state) {
        const QString price = FormatAmount(Amount::fromUnits(10000LL * (1 + n % 997)), CellPattern);
        if (!keeper.keepRows({{1 + n % Items, price, QStringLiteral("ACME"), price}}))
            state.SkipWithError("the store refused the row");
        ++n;
    }
}
BENCHMARK(KeepOneRow)->Unit(benchmark::kMicrosecond);

// A move that settles a row of 20,000 and keeps it: in memory (Arg 0) or in SQLite (Arg 1).
void SettleRowAndKeep(benchmark::State& state)
{
    QuotationFixture files;
    QTemporaryDir dir;
    SqliteDraftStore sqlite(dir.filePath(QStringLiteral("d.sqlite")));
    LoadedProposalForm w;
    if (state.range(0) == 1)
        w.draftStore = &sqlite;
    w.load();
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), itemsOf(Items)));
    frm_Recebimento_Proposta& form = w.form();
    const int row = Items / 2;
    const QString typed[] = {QStringLiteral("12,5"), QStringLiteral("1234")};
    const int cols[] = {ColQuantity, ColBrand};
    int move = 0;
    for (auto _ : state) {
        form.Grid_DadosArq.setText(row, ColUnitPrice, typed[move % 2]);
        form.Grid_DadosArq.setCurrent(row, cols[move % 2]);
        form.Grid_DadosArq_RowColChange();
        form.Grid_DadosArq_SelChange();
        ++move;
    }
    if (state.range(0) == 1 && !sqlite.find(fileKey(files.path(QStringLiteral("itens.LCT")))).draft)
        state.SkipWithError("no draft was kept");
}
BENCHMARK(SettleRowAndKeep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening the 20,000-item quotation: without a draft (Arg 0), or with the draft of every item
// priced, restored (Arg 1).
void OpenQuotation(benchmark::State& state)
{
    QuotationFixture files;
    QTemporaryDir dir;
    SqliteDraftStore sqlite(dir.filePath(QStringLiteral("d.sqlite")));
    const QString path = files.write(QStringLiteral("itens.LCT"), itemsOf(Items));
    const bool restore = state.range(0) == 1;
    if (restore) {
        QList<DraftRow> rows;
        for (int n = 1; n <= Items; ++n) {
            const QString price = FormatAmount(Amount::fromUnits(10000LL * (1 + n % 997)), CellPattern);
            rows << DraftRow{n, price, QStringLiteral("Marca %1").arg(n), price};
        }
        sqlite.putRows(fileKey(path), rows);
    }
    LoadedProposalForm w;
    w.draftStore = &sqlite;
    w.load();
    for (auto _ : state) {
        if (restore)
            w.dialogs.answers.enqueue(Answer::Yes);
        w.openQuotation(path);
    }
    if (w.form().Grid_DadosArq.dataRows() != Items || (restore && w.form().Grid_DadosArq.text(7, ColBrand) != "Marca 7"))
        state.SkipWithError("the quotation was not opened as expected");
}
BENCHMARK(OpenQuotation)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv); // the store folds its log on a timer
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
