#pragma once
// What a buying body would reject or query in a proposal about to be sent, one line by item:
// items without a price, items priced without a brand, lots not stored or stored with items
// unpriced, a validity date not typed or already past, the supplier's particulars left empty, and
// an answer to the same quotation already in the answer folder, which sending would replace.
// Computed from the form's data alone.
#include "quotation/SupplierParticulars.h"
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace zelt {

struct CheckLine {
    enum class Kind { Unpriced, NoBrand, LotNotStored, LotUnpriced, Validity, Particulars, AnswerExists };
    enum class Grid { None, Items, AllItems, Lots };
    Kind kind;
    QString text;
    Grid grid = Grid::None; // where the line's row is
    int row = 0;            // a data row of that grid, from 1
    int lot = 0;            // the lot of the line, 0 for none
    QString field;          // Particulars: the name of the first empty field
};

struct ExistingAnswer {
    QString fileName;
    QDateTime modified;
    qint64 size = 0;
};

struct CheckInputs {
    QList<QStringList> items;    // the item grid's data rows: an item quotation, or the open lot
    int openLot = 0;             // the lot whose items the item grid holds; 0 for none
    QList<QStringList> allItems; // a quotation by lots: every item, as stored
    QList<QStringList> lots;     // a quotation by lots: number and stored value of each lot
    QString validity;            // the validity field's text
    QDate today;
    SupplierParticulars particulars;
    std::optional<ExistingAnswer> answer;
};

QList<CheckLine> CheckProposal(const CheckInputs& inputs);

// The lines' texts, in order.
QStringList CheckTexts(const QList<CheckLine>& lines);

} // namespace zelt
