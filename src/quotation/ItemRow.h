#pragma once
// One item of a quotation as the proposal holds it, and the value of a lot: the texts the
// supplier sees, which the answer writers and the proposal documents take as they are.
#include <QList>
#include <QString>

namespace zelt {

struct ItemRow {
    QString key;         // the quotation key: the first 24 characters of the identification
    QString code;        // item code
    QString unit;        // unit of supply
    QString description; // description
    QString quantity;    // quantity
    QString unitPrice;   // unit price, typed by the supplier
    QString brand;       // brand, typed by the supplier
    QString total;       // row total, quantity times unit price
    QString lot;         // lot number; empty in a quotation by items
    QString record;      // record number in the quotation file

    bool operator==(const ItemRow&) const = default;
};

// Item rows in the order of the quotation's records: row i becomes record i of an answer.
using ItemRows = QList<ItemRow>;

// A lot of a quotation by lots: its number and its value, as the lot list shows them.
struct LotValue {
    QString lot;
    QString value;

    bool operator==(const LotValue&) const = default;
};

} // namespace zelt
