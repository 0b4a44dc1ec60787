#pragma once
// The item sheet of the proposal form: the three grids (the items shown, the lots, every item of
// a quotation by lots), the record buffer, the open file and its content key, the lot index and
// the running totals, with the rules of loading, lots, settling and totals. It shows no message:
// it answers with outcomes, which the form turns into messages, and tells what it settled and
// stored by its signals.
#include "forms/Grid.h"
#include "proposal/ItemColumns.h"
#include "proposal/LotItemIndex.h"
#include "quotation/ColumnSum.h"
#include "quotation/ItemRow.h"
#include "quotation/QuotationRecord.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace zelt {

struct QuotationLoad;

// How far a reading of the quotation's records went.
struct ItemsRead {
    bool complete = true; // false: a record without the version mark stopped it
    int lastFilled = 0;     // the last record whose row was filled; 0: none
    int lastIdentified = 0; // the last record filled that carries an identification; 0: none
    QString identification; // of the last identified record: its first 24 characters
    QString clientName;     // of the last filled record
};

// The lots that a quotation file announces: lots 1, 2, 3, ... in the order of its records.
struct LotsFound {
    bool byLots = false;
    QStringList lots; // each as the lot list shows it
    // The identification of the last lot's first record that carries one, for the form's header.
    std::optional<QString> identification;
};

// Told as each row of the open lot is copied, with its row number.
using RowProgress = std::function<void(int row)>;

class ItemSheet : public QObject {
    Q_OBJECT
public:
    // The open lot is kept with the session that outlives the window.
    explicit ItemSheet(int& currentLot, QObject* parent = nullptr);

    Grid Grid_DadosArq;    // the items of an item quotation, or of the open lot
    Grid Grid_Atualizacao; // the lots and their values
    Grid Gasparzinho;      // every item of a quotation by lots; row n is record n

    // The open file.
    QString QuotationFileName; // the chosen file's name, without its folder
    QString QuotationPath;     // the chosen file's full path
    QString ContentKey;        // the open file's content, as its load read it
    int RecordCount = 0;
    QuotationRecord RecordBuffer;
    int& CurrentLot; // the lot open in the item grid (0 when none), or the last one opened

    // ---- Typed access
    bool byLots() const { return Gasparzinho.dataRows() > 0; }
    // The grid that holds every item: the all-items grid of a quotation by lots, else the item grid.
    const Grid& everyItem() const { return byLots() ? Gasparzinho : Grid_DadosArq; }
    Grid& everyItem() { return byLots() ? Gasparzinho : Grid_DadosArq; }
    ItemRow itemRow(int row) const;       // a data row of the item grid
    ItemRows itemRows(const Grid& grid) const;
    // Sets the unit price and the brand of a row of the item grid as if the supplier had typed them
    // and moved on: the row is settled and told as rowSettled. The totals are counted by the caller,
    // once for many rows.
    void setPriceAndBrand(int row, const QString& unitPrice, const QString& brand);

    // ---- Loading
    // Clears the lots, the lot list and the open lot, and lists the lots the file announces.
    LotsFound findLots(const QuotationLoad& load);
    // The records read go into grid (the item grid, or the all-items grid of a quotation by
    // lots), with their totals; the last record read into the record buffer.
    ItemsRead readItems(QuotationLoad& load, Grid& grid);
    // The items of the open lot into the item grid, in file order, from what the load kept.
    ItemsRead readLotItems();
    // Puts each lot's value into the lot grid.
    void indexLots(QuotationLoad& load);
    // The load is over: the file's content key is kept, and the load told as loaded.
    void finishLoad(const QString& contentKey);

    // ---- Settling and totals
    // A row settled: its unit price normalised and its total recomputed.
    void settleRow(int row, bool blanksAreEmpty);
    // A move in the item grid from row previous to the current row: the row left is settled and
    // told, then the totals counted.
    void settleAfterMove(int previous);
    // Every row of the item grid settled, the totals counted, and told; false when it has none.
    bool settleAll();
    // The same for the rows changed since rows were last settled so (every row, when none were
    // since the load or the rows changed in number): a row left alone since reads the same when
    // settled again, so it is neither written again nor told.
    bool settleChanged();
    // Counts the rows whose cells changed since the last count; told as totalsCounted.
    void countTotals();
    // After rows set or settled by an entry: the totals counted, and the entry told as
    // entrySettled, as after a move.
    void finishEntry();
    const QString& itemTotal() const { return m_itemTotal; }

    // ---- Lots
    int lotGridRowOf(int lot) const;
    // Whether the lot's row in the lot grid holds a value other than zero.
    bool lotHasValue(int lot) const;
    bool hasValuedLot() const;
    // The all-items row of an item row, by its lot number and record number, which the current
    // cell visits on the way; 0 when there is none.
    int allItemsRowOf(int itemRow);
    // The same, without moving the current cell.
    int storedRowOf(int itemRow) const;
    // The prices of the open lot put back from the all-items grid, or stored into it with the
    // lot's value; storing is told as lotStored.
    void restoreLotPrices(const RowProgress& progress);
    void storeLotPrices(const QString& lotValue, const RowProgress& progress);
    // The lot's value set in its row of the lot grid, as a stored lot has it; told as lotStored.
    void storeLotValue(int lot, const QString& value);
    // The open lot left for the lot list: told as lotLeft, then the item grid emptied.
    void leaveLot();

    // ---- The quotation answered or cleared away
    void answered() { emit answeredWith(); }
    void clear();

signals:
    void loaded();
    void rowSettled(int row); // a row of the item grid
    void rowsSettled(const QList<int>& rows); // rows of the item grid settled together, in order
    void entrySettled();      // a move or the leaving of the grid: settled and counted
    void totalsCounted();
    void lotStored(int lot);
    void lotLeft(int lot);
    void answeredWith();
    void cleared();

private:
    void addLotItemRow(CellBytes& cells, int row) const;
    ItemsRead readOf(const QList<int>& rows) const;
    void countRows(const Grid::ChangedRows& changed);
    void countItemRow(int row);
    void noteUnsettled(const Grid::ChangedRows& changed);
    void tellSettled(const QList<int>& rows);
    void settleAndTell(int row);
    void copyLotPrices(bool store, const RowProgress& progress);

    ColumnSum m_itemTotals;  // the row totals of the item grid, as last counted
    QString m_itemTotal;     // their sum, as the proposal shows it
    // The rows of the item grid changed since settleAll or settleChanged last settled them: every
    // row, or those in the set.
    bool m_allUnsettled = true;
    QSet<int> m_unsettled;
    LotItemIndex m_lotItems; // what each load of a quotation by lots keeps of its records
};

} // namespace zelt
