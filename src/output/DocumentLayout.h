#pragma once
// The proposal documents the program writes. They are one document, built by one builder; what
// differs between them is a row of the table of layouts: the rows they print, the file, the texts
// they fill empty cells with, how they write their totals, how they close the lot tables and how
// the payment block breaks its lines.

namespace zelt {

// The ten documents, named as the proposal form's operations that write them.
enum class DocumentKind {
    Imprimir2,
    ImprimirLote2,
    ImprimirParcial1,
    ImprimirParcial2,
    ImprimirParcial3,
    ImprimirParcial4,
    ImprimirLoteParcial1,
    ImprimirLoteParcial2,
    ImprimirLoteParcial3,
    ImprimirLoteParcial4,
};

enum class DocumentFamily {
    Items, // one item table
    Lots,  // one table per lot, headed by the lot's number and value
};

// Which of the proposal's totals the document's sum stands for.
enum class DocumentTotal {
    Proposal, // the proposal's total
    Lot,      // the lot's total
};

enum class PaymentBlock {
    BreaksAfterBank,    // the heading ends in one line break, the bank line in two
    BreaksAfterHeading, // the heading ends in two line breaks, the bank line in one
};

// What follows the item rows of each lot.
enum class LotTableClosing {
    TableAndBreak,   // "</table>" and "<br>" after each lot
    Table,           // "</table>" after each lot
    OnceAfterLastLot // nothing after each lot, one "</table>" after the last
};

struct DocumentLayout {
    DocumentFamily family;
    const char* fileName;  // in the application folder
    int firstRow;          // the rows printed: firstRow to lastRow, data rows from 1
    int lastRow;           // 0: to the grid's last row
    const char* emptyTotal; // what an empty row total becomes
    DocumentTotal total;
    const char* totalShown;   // that total as the proposal shows it
    const char* totalPattern; // the "Valor total" value: the total shown, read back and written again
    const char* totalHeading; // the piece before the total
    PaymentBlock payment;
    // Lot documents only.
    const char* zeroUnitPrice;   // what a zero unit price of a printed lot becomes
    const char* lotValuePattern;
    LotTableClosing lotClosing;
};

const DocumentLayout& LayoutOf(DocumentKind kind);

} // namespace zelt
