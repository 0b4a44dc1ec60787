#pragma once
// What importing a sheet would do to the open quotation's items, worked out before anything
// changes: the rows that change, the sheet's rows that match no item, the values refused with the
// reason, and the items the sheet leaves without a price.
#include "sheets/SheetRow.h"
#include "sheets/SheetTable.h"

#include <QList>
#include <QString>
#include <optional>

namespace zelt {

struct ImportEntry {
    enum class Kind { Change, Refused, Unmatched, Unpriced };
    Kind kind = Kind::Change;
    int sheetRow = 0; // the row's number in the sheet; 0 for an item the sheet does not price
    int item = -1;    // index of the item in the rows given; -1 when none matched
    int record = 0;
    QString lot;
    QString code;
    QString oldPrice;
    QString newPrice;   // as the grid will show it once settled ("1.234,5000")
    QString typedPrice; // as it is set into the cell, to be settled as a typed price ("1234,5")
    QString oldBrand;
    QString newBrand;
    bool priceChanges = false;
    bool brandChanges = false;
    QString reason; // Refused and Unmatched: why
};

struct ImportPreview {
    QList<ImportEntry> entries; // the changes in item order, then refusals and unmatched rows in
                                // sheet order, then the items left without a price
    int changes = 0;
    int refused = 0;
    int unmatched = 0;
    int unpriced = 0;
    int unchanged = 0; // rows matched that price their item as it is already priced, same brand

    QList<ImportEntry> accepted() const; // the changes alone
    // "3 itens mudam, 1 valor recusado, ..." for the dialog's head.
    QString summary() const;
};

struct ImportOutcome {
    std::optional<ImportPreview> preview;
    QString refusal; // the sheet as a whole cannot be imported: why, in Portuguese
};

// The sheet set against the items (in a quotation by lots with a lot open: that lot's items, and
// openLot its number, so that other lots' rows are told apart).
ImportOutcome PreviewImport(const SheetTable& table, const SheetRows& items, int openLot = 0);

} // namespace zelt
