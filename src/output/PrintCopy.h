#pragma once
// The print copy of a whole proposal: the documents that the generate command writes for it, in
// the same order, made into one page that prints them one after another, each from a new sheet.
// The documents' content is theirs; the copy adds only the rules of the printed page.
#include "output/DocumentLayout.h"
#include "output/ProposalDocument.h"

#include <QByteArray>
#include <QList>

namespace zelt {

// The documents of a proposal of rowCount item rows, in the order they are written: one up to
// 300 rows, else two, three or four parts of 200 rows (the last one takes the rest).
QList<DocumentKind> ProposalDocumentKinds(int rowCount, bool byLots);

struct PrintCopy {
    BuiltDocument::Outcome outcome = BuiltDocument::Outcome::NoRows;
    QByteArray html; // one line in the documents' own encoding (Windows-1252), with their declaration
};

// rows are the grid's as they stand; each document sees the cells the ones before it filled, as
// the written documents do, and the grid itself is left as it is.
PrintCopy BuildPrintCopy(const QList<DocumentKind>& documents, ItemRows rows, const ProposalInputs& inputs);

} // namespace zelt
