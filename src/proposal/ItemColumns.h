#pragma once
// What each column of the item grid and of the all-items grid holds; row n of the grid that
// holds every item is record n of the quotation and of its answer.

namespace zelt {

enum ItemColumn : int {
    ColKey = 0,         // the quotation key: the first 24 characters of the identification
    ColCode = 1,        // item code
    ColUnit = 2,        // unit of supply
    ColDescription = 3, // description
    ColQuantity = 4,    // quantity
    ColUnitPrice = 5,   // unit price, typed by the supplier
    ColBrand = 6,       // brand, typed by the supplier
    ColTotal = 7,       // row total, quantity times unit price
    ColLot = 8,         // lot number
    ColSeq = 9,         // record number in the quotation file
};

inline constexpr int ItemColumnCount = 10;

} // namespace zelt
