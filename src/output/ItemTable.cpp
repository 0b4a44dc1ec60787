/*
 * Writes the bordered item table into an HtmlLine from one list of seven columns, each with its
 * header cell's pieces and its item cell's field and openings. The header row writes those pieces
 * one by one. An item row glues fixed byte runs, built once from the same list, between its
 * escaped values, so header and item cells stay in the same order. The lot heading row repeats the
 * header's cell openings, and only the print copy wraps the heading rows in thead.
 */
#include "output/ItemTable.h"

#include <array>

namespace zelt {

namespace {

// A cell of the table's header row: its pieces in order.
using HeaderCell = std::array<const char16_t*, 5>; // unused places are null

// A cell of an item row: opening, alignment, then the value between lead and "</font>".
struct ItemCell {
    ItemField text;
    const char16_t* opening;
    const char16_t* division;
    const char16_t* lead;
};

struct TableColumn {
    HeaderCell header;
    ItemCell item;
};

// The columns as printed, left to right.
constexpr std::array<TableColumn, 7> TableColumns{{
    {{u"<td  width='3%'>", u"<font size='2'>", u"<strong> Codigo </strong></font>", u"</td>", nullptr},
     {&ItemRow::code, u"<td  width='3%'  valign=' 8%' top' align='; Right; '>", u"<div align='right'>", u"<font size='-2'>"}},
    {{u"<td width='3%'  align='; center; '>", u"<font size='2'>", u"<strong> Un </strong></font>", u"</td>", nullptr},
     {&ItemRow::unit, u"<td width='3%'   valign=' 4%' top' align= '; center; '>", u"<div align='center'>", u"<font size='-2'>"}},
    {{u"<td width='16%'  align='; Right; '>", u"<div align='right'><font size='-1'>", u"<strong> Quantidade </strong></font>", u"</div>", u"</td>"},
     {&ItemRow::quantity, u"<td width='16%'  valign=' 8%' top' align='; Right; '>", u"<div align='right'>", u"<font size='-2'> "}},
    {{u"<td width='70%'>", u"<div align=' left '><font size='-1'>", u"<strong>Descricao</strong></font>", u"</div>", u"</td>"},
     {&ItemRow::description, u"<td width='70%' valign=' top' align='; LEFT; '>", u"<div align='justified'>", u"<font size='-2'> "}},
    {{u"<td width='62%'>", u"<div align=' left '><font size='-1'>", u"<strong>Marca</strong></font>", u"</div>", u"</td>"},
     {&ItemRow::brand, u"<td width='62%' valign=   top' ;align='; LEFT; '>", u"<div align='justified'>", u"<font size='-2'> "}},
    {{u"<td width='10%' align='; Right; '>", u"<div align='right'><font size='-1'>", u"<strong>Valor Unitário</strong></font>", u"</div></td>", nullptr},
     {&ItemRow::unitPrice, u"<td width='10%'  valign=' 8%' top' align='; Right; '>", u"<div align='right'>", u"<font size='-2'> "}},
    {{u"<td width='10%' align='; Right; '>", u"<div align='right'><font size='-1'>", u"<strong>Valor Total</strong></font>", u"</div>", u"</td>"},
     {&ItemRow::total, u"<td width='10%' valign=' 8%' top' align='; Right; '>", u"<div align='right'>", u"<font size='-2'>"}},
}};

void writeCell(HtmlLine& out, const HeaderCell& cell)
{
    // Each piece is preceded by a blank. Null places are skipped, so a cell can have four pieces
    // or five.
    for (const char16_t* piece : cell) {
        if (piece)
            out.piece(piece);
    }
}

// The fixed pieces of an item row as bytes: those before its first value, those between each two
// values and those after its last. Every row has the same, so they are written once.
using ItemRowPieces = std::array<QByteArray, TableColumns.size() + 1>;

ItemRowPieces itemRowPieces()
{
    // Built on a line without a sink, so take returns its bytes and empties it. The first entry is
    // " <tr>" followed by the first cell's opening, alignment and lead. Each middle entry is
    // "</font> </div> </td>", closing the value before, followed by the next cell's openings. The
    // last entry closes the seventh cell and adds " </tr>".
    ItemRowPieces pieces;
    HtmlLine line;
    line.piece(u"<tr>");
    for (std::size_t column = 0; column < TableColumns.size(); ++column) {
        const ItemCell& cell = TableColumns[column].item;
        line.piece(cell.opening).piece(cell.division).piece(cell.lead);
        pieces[column] = line.take();
        line.glue(u"</font>").piece(u"</div>").piece(u"</td>");
    }
    line.piece(u"</tr>");
    pieces.back() = line.take();
    return pieces;
}

} // namespace

void WriteTableStart(HtmlLine& out)
{
    // The glued ">" closes the tag with no blank before it.
    out.piece(u"<table border='1' bordercolor='#D1D1D1' cellspacing='0' cellpadding='0'").glue(u">");
}

void OpenTableHeader(HtmlLine& out, DocumentMedium medium)
{
    if (medium == DocumentMedium::PrintCopy)
        out.piece(u"<thead>");
}

void CloseTableHeader(HtmlLine& out, DocumentMedium medium)
{
    if (medium == DocumentMedium::PrintCopy)
        out.piece(u"</thead>");
}

void WriteHeaderRow(HtmlLine& out)
{
    out.piece(u"<tr>");
    for (const TableColumn& column : TableColumns)
        writeCell(out, column.header);
    out.piece(u"</tr>");
}

void WriteItemRow(HtmlLine& out, const DocumentRows& rows, int row)
{
    // Built on the first call and shared by every later call; C++ makes this initialization
    // thread-safe.
    static const ItemRowPieces pieces = itemRowPieces();
    for (std::size_t column = 0; column < TableColumns.size(); ++column) {
        out.glue(pieces[column]);
        const DocumentCell cell = rows.cell(row, TableColumns[column].item.text);
        // A given cell's bytes are escaped as they stand, with no decoding to text first.
        if (cell.given)
            out.value(cell.byteView());
        else
            out.value(cell.text);
    }
    // Closes the seventh cell and the row.
    out.glue(pieces.back());
}

void WriteLotHeadingRow(HtmlLine& out, const LotValue& lot)
{
    // The openings of the header row's cells, so that the number stands under "Un" and the
    // value under "Descricao".
    out.piece(u"<tr>");
    // The number is written between "<strong> " and " </strong>", so lot 3 shows as " 3 ".
    writeCell(out, {u"<td  width='3%'>", u"<font size='2'>", u"<strong>Lote: </strong></font>", u"</td>", nullptr});
    out.piece(u"<td width='3%'  align='; center; '>")
        .piece(u"<font size='2'>")
        .piece(u"<strong> ").value(lot.lot).glue(u" </strong></font>")
        .piece(u"</td>");
    writeCell(out, {u"<td width='16%'  align='; Right; '>", u"<div align='right'><font size='-1'>",
                    u"<strong>  </strong></font>", u"</div>", u"</td>"});
    // The value arrives already formatted; in LotTables that is done with the layout's
    // lotValuePattern. It is escaped like any other value.
    out.piece(u"<td width='70%'>")
        .piece(u"<div align=' left '><font size='-1'>")
        .piece(u"<strong>Valor Lote..: ").value(lot.value).glue(u" </strong></font>")
        .piece(u"</div>")
        .piece(u"</td>");
    // Header-style cells with empty text fill the last three columns, so the row has seven cells
    // like the header row.
    writeCell(out, {u"<td width='62%'>", u"<div align=' left '><font size='-1'>", u"<strong></strong></font>",
                    u"</div>", u"</td>"});
    writeCell(out, {u"<td width='10%' align='; Right; '>", u"<div align='right'><font size='-1'>",
                    u"<strong></strong></font>", u"</div></td>", nullptr});
    writeCell(out, {u"<td width='10%' align='; Right; '>", u"<div align='right'><font size='-1'>",
                    u"<strong></strong></font>", u"</div>", u"</td>"});
    out.piece(u"</tr>");
}

} // namespace zelt
