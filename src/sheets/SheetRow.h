#pragma once
// One item of a quotation as a spreadsheet holds it: a row of the all-items order. Texts are
// those the item grid shows (Brazilian amounts, "1.234,5000"); the form makes these rows from its
// grid and takes changed prices and brands back by record number.
#include <QList>
#include <QString>

namespace zelt {

struct SheetRow {
    int record = 0;       // the item's record number in the quotation file, from 1
    QString lot;          // lot number as the quotation writes it ("0001"), empty without lots
    QString code;         // item code
    QString unit;         // unit of supply as displayed
    QString description;
    QString quantity;     // as displayed ("10", "1,5")
    QString unitPrice;    // as displayed ("1.234,5000"), empty when not priced
    QString brand;
    QString total;        // row total as displayed

    bool operator==(const SheetRow&) const = default;
};

using SheetRows = QList<SheetRow>;

} // namespace zelt
