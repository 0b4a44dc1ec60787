#pragma once
// The printable price proposal ("Proposta de Preços") that the supplier signs: built from plain
// inputs, returned as the Windows-1252 bytes it is written in. Writing a document fills in some
// texts of the rows it is given (empty totals, blank brands, the unit prices of printed lots), and
// the caller keeps them.
#include "output/DocumentLayout.h"
#include "output/DocumentMedium.h"
#include "quotation/ItemRow.h"
#include "quotation/SupplierParticulars.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace zelt {

class ByteSink;     // output/HtmlLine.h
class DocumentRows; // output/DocumentRows.h

struct ProposalInputs {
    QString clientName;       // the buying body, as its field holds it
    QString processNumber;    // process/year, as its field holds it
    QDate validity;           // the proposal's validity date; null while none was given
    QString companyName;      // the supplier's company name, as typed at sign-in
    QString supplierDocument; // SupplierDocumentText
    SupplierParticulars particulars;
    QString notes;            // the buying body's notes of the last record read, whole
};

// "CPF: " and the CPF field's text when that field is not empty, else "CNPJ" and the CNPJ
// field's text (both fields with their punctuation and prompt characters).
QString SupplierDocumentText(const QString& cpfField, const QString& cnpjField);

// Data rows first to last; empty when first > last.
struct RowRange {
    int first = 1;
    int last = 0;
    bool contains(int row) const { return row >= first && row <= last; }
    int count() const { return last >= first ? last - first + 1 : 0; }
};

struct BuiltDocument {
    enum class Outcome {
        NoRows, // nothing to print: nothing was done
        Built,  // html holds the document
        Failed, // a cell could not be read; the cells filled so far stay filled
    };
    Outcome outcome = Outcome::NoRows;
    QByteArray html;      // the document's single line in Windows-1252, without its line end (unless
                          // it went to a sink)
    QString totalCaption; // unless NoRows: the layout's total as the proposal shows it afterwards
};

// The rows a document reads among rowCount data rows, and the only ones whose texts it may fill:
// the rows it prints for an item document; every row for a lot document, which finds its lots
// among all of them.
RowRange RowsRead(const DocumentLayout& layout, int rowCount);

// rows are every data row, row 1 first.
BuiltDocument BuildProposalDocument(const DocumentLayout& layout, ItemRows& rows,
                                    const ProposalInputs& inputs, DocumentMedium medium = DocumentMedium::File);
// rows are the rows that RowsRead names among the rowCount data rows, the first of them first.
BuiltDocument BuildProposalDocument(const DocumentLayout& layout, ItemRows& rows, int rowCount,
                                    const ProposalInputs& inputs, DocumentMedium medium = DocumentMedium::File);
// rows reads and fills the rows that RowsRead names among the rowCount data rows, by their number.
// With a sink, the document's line goes there while it is built, and html stays empty; a document
// that fails may have given it part of its line.
BuiltDocument BuildProposalDocument(const DocumentLayout& layout, DocumentRows& rows, int rowCount,
                                    const ProposalInputs& inputs, DocumentMedium medium = DocumentMedium::File,
                                    ByteSink* sink = nullptr);

} // namespace zelt
