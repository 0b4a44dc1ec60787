#pragma once
// Writing the answer to a quotation: one record per item row, in the order of the rows, into
// the chosen folder. The new file replaces an earlier answer of the same name only once it is
// written whole; on any failure the earlier one stays as it was.
#include "output/AnswerRecord.h"
#include "quotation/ItemRow.h"
#include "quotation/QuotationRecord.h"
#include "quotation/SupplierIdentity.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace zelt {

struct AnswerInput {
    AnswerLayout layout = AnswerLayout::Items;
    ItemRows rows;                // row i becoming record i
    SupplierIdentity supplier;    // the kind of person and the document written into each record
    QString folder;               // where the answer goes
    QString processText;          // "000123/2014", as the proposal window shows it
    QuotationRecord recordBuffer; // what the last read left: the fields an answer does not set
};

struct AnswerReport {
    bool written = false;
    QString fileName;       // the answer's name, also when it could not be written
    QString path;           // the folder and the name
    QString message;        // when not written: why, in Portuguese, naming the file
    QStringList unitPrices; // when written: the unit price written for each row, in order
};

AnswerReport WriteAnswer(const AnswerInput& input);

} // namespace zelt
