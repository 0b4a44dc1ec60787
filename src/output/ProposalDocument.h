#pragma once
// The printable price proposal ("Proposta de Preços") that the supplier signs: built from plain
// inputs, returned as text. The rows are those of the grid the document is made from; writing a
// document fills some of their cells (empty totals, blank brands, the unit prices of printed
// lots), and the caller puts them back into its grid.
#include "output/DocumentLayout.h"
#include "output/DocumentMedium.h"
#include "output/SupplierParticulars.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace zelt {

// Data rows of an item grid, grid row 1 first, each with its cells by ItemColumn.
using ItemRows = QList<QStringList>;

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

struct BuiltDocument {
    enum class Outcome {
        NoRows, // nothing to print: nothing was done
        Built,  // html holds the document
        Failed, // a cell could not be read; the cells filled so far stay filled
    };
    Outcome outcome = Outcome::NoRows;
    QString html;         // the document's single line, without its line end
    QString totalCaption; // unless NoRows: the caption of the layout's totals label afterwards
};

BuiltDocument BuildProposalDocument(const DocumentLayout& layout, ItemRows& rows,
                                    const ProposalInputs& inputs, DocumentMedium medium = DocumentMedium::File);

} // namespace zelt
