#pragma once
// A quotation file loaded in one pass: each record, as the read hands it over, is decoded
// straight into the cells of the grid that will hold it (the item grid, or the all-items grid
// of a quotation by lots), the lots are found, the totals summed and the content key taken.
// Nothing of the form changes until the whole file was read.
#include "forms/CellBytes.h"
#include "quotation/Amount.h"
#include "quotation/QuotationRecord.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace zelt {

// What a load keeps of each record read into the all-items grid, to open its lot later
// without reading the file again.
struct LoadedRecord {
    bool filled = false;       // read whole (not the record without the version mark)
    double lot = 0;            // the lot number as LeadingNumber reads it
    bool quantityGiven = false; // the quantity field is not blank
    bool priceGiven = false;    // the unit-price field is not blank
    bool identified = false;    // the identification is present
    quint8 lotLeadingBlanks = 0; // blanks before the lot number in its field
};

struct QuotationLoad {
    bool byLots = false;
    bool rowsReadByLots = false; // how the rows were decoded; read again when it was not byLots
    int recordCount = 0;
    QString contentKey;
    QuotationRecord lastRead; // the last record read into the grid: the record buffer afterwards

    // The lots announced, in order, and those whose first record carries an identification
    // (the lot grid's rows); the identification of the last of those.
    QList<qint64> lots;
    QList<qint64> listedLots;
    std::optional<QString> lotIdentification;

    // The records read into the grid, until one without the version mark (its row included).
    std::shared_ptr<CellBytes> cells;
    bool complete = true;
    CellBytes clientNames{1};
    std::vector<LoadedRecord> records; // by row, from 0

    // A quotation by items: what each row's total counts, by row (row 0 the header).
    QList<std::optional<AmountSum::Units>> rowTotals;
    // A quotation by lots: the lots reached in order 1, 2, 3, ... through the rows, each with the
    // sum of its items' totals; the rows of lots reached late whose blank unit price shows as zero.
    int lotsReached = 0;
    QList<AmountSum> lotValues; // by lot number, up to lotsReached
    QList<int> zeroPricesLater;
};

// Reads and decodes the file; no value, and a message in Portuguese in *error, when it cannot be
// opened or read.
std::optional<QuotationLoad> ReadQuotation(const QString& path, QString* error);

} // namespace zelt
