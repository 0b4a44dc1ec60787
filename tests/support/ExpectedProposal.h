/*
 * Writes into an ExpectedHtml, piece by piece, the text a proposal document must contain: the head
 * and bidder blocks, the item table's start, header, item and lot rows, and the closing with
 * total, declarations, signature and notes. The functions only append, and ExpectedHtml matches
 * pieces strictly in sequence, so they must be called in the document's order: expectOpening,
 * expectTableStart, expectHeaderRow, the rows, then expectClosing. Labels and tags are placed with
 * dot, so any run of blanks may precede them. Values are glued with plus, so their surrounding
 * blanks are checked exactly.
 */
#pragma once
// The blocks of a proposal document as the tests expect them, written out from the document's
// description piece by piece, independently of the program's own tables.
#include "support/ExpectedHtml.h"

#include <QStringList>

namespace zelt::fixture {

// What a test expects a document to show, values as they should appear in the HTML.
struct ExpectedParts {
    // Placed with plus between "<U> " and " </U> <br>", so one blank on each side is required
    // exactly.
    QString client;   // trimmed
    // Glued between "<strong> <u> " and " </u> </strong><br>", like process.
    QString validity; // DD/MM/YYYY or empty
    QString process;
    QString company;
    QString supplierDocument;
    // Must hold at least 17 entries, since expectOpening indexes p[0] to p[16] directly.
    QStringList particulars; // the 17 fields of the supplier details panel, in the panel's order
    // When true, a "<br>" follows the payment heading and the bank line ends with " <br>" instead
    // of " <br><br>". Both forms have two breaks in all, placed differently.
    bool breaksAfterHeading = false; // the payment block's second form
    // When true, expectClosing emits no "</table>" before the total, so the pieces the test adds
    // for its lots must close the tables.
    bool lots = false;               // the lot tables are closed before the total
    // Default heading of the total; a test may set another text, which is placed with dot.
    QString totalHeading = QStringLiteral("</b><strong>Valor total..: </strong>");
    // Placed with dot, then " </font>" glued right after it, so the total must be followed by
    // exactly one blank and the tag.
    QString total;
    // Placed with dot between the "Obs:" line and "</font>".
    QString notes;
};

// Appends sections 1 to 8 of the document. For example, with process "123" the process line must
// read "<strong> <u> 123 </u> </strong><br>". Two blanks before 123 would fail, because the value
// is attached with plus.
inline void expectOpening(ExpectedHtml& e, const ExpectedParts& d)
{
    // The particulars are used by position: 0–6 for the supplier panel, 7–9 for bank, branch and
    // account, and 10–16 for the representative.
    const QStringList& p = d.particulars;
    // 1 head
    e.dot(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">"))
        .dot(QStringLiteral("<html>")).dot(QStringLiteral("<head>")).dot(QStringLiteral("<title></title>"))
        .dot(QStringLiteral("<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>"))
        .dot(QStringLiteral("</head>")).dot(QStringLiteral("<body>"));
    // 2 heading
    e.dot(QStringLiteral("<font color = 'blue' >"))
        .dot(QStringLiteral("<p align='; center; '><U> ")).plus(d.client).plus(QStringLiteral(" </U> <br>"))
        .dot(QStringLiteral("<font color = 'black' >"))
        .dot(QStringLiteral("<strong>Proposta de Preços </strong><br>"))
        .dot(QStringLiteral("</font>"));
    // 3 validity
    e.dot(QStringLiteral("<font color = 'black' >")).dot(QStringLiteral("</b><strong>Validade de Proposta: </strong>"))
        .dot(QStringLiteral("</font>"))
        .dot(QStringLiteral("<strong> <u> ")).plus(d.validity).plus(QStringLiteral(" </u> </strong><br>"));
    // 4 process
    e.dot(QStringLiteral("<font color = 'black' >")).dot(QStringLiteral("</b><strong>Processo: </strong>"))
        .dot(QStringLiteral("</font>"))
        .dot(QStringLiteral("<strong> <u> ")).plus(d.process).plus(QStringLiteral(" </u> </strong><br>"));
    // 5 bidder
    e.dot(QStringLiteral("<font color = 'black' >"))
        .dot(QStringLiteral("</b><strong>Razão Social do Licitante: </strong>"))
        .dot(QStringLiteral("</font>"))
        .dot(QStringLiteral("<strong> ")).plus(d.company).plus(QStringLiteral(" </strong><br>"))
        .dot(QStringLiteral("</b>")).plus(d.supplierDocument).plus(QStringLiteral(" <BR>"))
        .dot(QStringLiteral("</font>"));
    // 6 supplier
    e.dot(QStringLiteral("<font color = 'black' >"))
        .dot(QStringLiteral("<b>Insc. Estadual: </b>")).plus(p[0]).plus(QStringLiteral("<br>"))
        .dot(QStringLiteral("<b>Endereço: </b>")).plus(p[1]).plus(QStringLiteral("<br>"))
        .dot(QStringLiteral("<b>Cidade: </b>")).plus(p[2]).plus(QStringLiteral(" <b>Estado: </b>")).plus(p[3])
        .plus(QStringLiteral("<br>"))
        .dot(QStringLiteral("<b>Telefone:</b> ")).plus(p[4]).plus(QStringLiteral(" <b>Fax: </b>")).plus(p[5])
        .plus(QStringLiteral(" <b>e-mail: </b>")).plus(p[6]).plus(QStringLiteral(" <br><br>"));
    // 7 payment
    e.dot(QStringLiteral("<b>")).plus(QString(38, QLatin1Char(' ')))
        .plus(QStringLiteral("INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)</strong></b><br>"))
        .plus(d.breaksAfterHeading ? QStringLiteral("<br>") : QString())
        .dot(QStringLiteral("<b>Banco:</b> ")).plus(p[7]).plus(QStringLiteral(" <b>Agência:</b> ")).plus(p[8])
        .plus(QStringLiteral(" <b>Conta:</b> ")).plus(p[9])
        .plus(d.breaksAfterHeading ? QStringLiteral(" <br>") : QStringLiteral(" <br><br>"));
    // 8 representative
    e.dot(QStringLiteral("<b>REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO:</b><br>"))
        .dot(QStringLiteral("<b>Nome:</b> ")).plus(p[10]).plus(QStringLiteral(" <br>"))
        .dot(QStringLiteral("<b>Identidade:</b> ")).plus(p[11]).plus(QStringLiteral(" <b>Orgão Expedidor:</b> "))
        .plus(p[12]).plus(QStringLiteral(" <br>"))
        .dot(QStringLiteral("<b>Estado Civil:</b> ")).plus(p[13]).plus(QStringLiteral(" <b>Nacionalidade:</b> "))
        .plus(p[14]).plus(QStringLiteral(" <br>"))
        .dot(QStringLiteral("<b>CPF:</b> ")).plus(p[15]).plus(QStringLiteral(" <b>e-mail:</b> ")).plus(p[16])
        .plus(QStringLiteral(" <br>"))
        .dot(QStringLiteral("</font><br>"));
}

// The ">" is glued to the attributes, so "...cellpadding='0'>" matches while "...cellpadding='0'
// >" does not.
inline void expectTableStart(ExpectedHtml& e)
{
    e.dot(QStringLiteral("<table border='1' bordercolor='#D1D1D1' cellspacing='0' cellpadding='0'")).plus(QStringLiteral(">"));
}

// Seven header cells in the printed column order. Blanks inside a piece, as in "<td  width='3%'>",
// must match exactly, since dot only allows blanks before a piece.
inline void expectHeaderRow(ExpectedHtml& e)
{
    e.dot(QStringLiteral("<tr>"))
        .dot(QStringLiteral("<td  width='3%'>")).dot(QStringLiteral("<font size='2'>"))
        .dot(QStringLiteral("<strong> Codigo </strong></font>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='3%'  align='; center; '>")).dot(QStringLiteral("<font size='2'>"))
        .dot(QStringLiteral("<strong> Un </strong></font>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='16%'  align='; Right; '>")).dot(QStringLiteral("<div align='right'><font size='-1'>"))
        .dot(QStringLiteral("<strong> Quantidade </strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='70%'>")).dot(QStringLiteral("<div align=' left '><font size='-1'>"))
        .dot(QStringLiteral("<strong>Descricao</strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='62%'>")).dot(QStringLiteral("<div align=' left '><font size='-1'>"))
        .dot(QStringLiteral("<strong>Marca</strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='10%' align='; Right; '>")).dot(QStringLiteral("<div align='right'><font size='-1'>"))
        .dot(QStringLiteral("<strong>Valor Unitário</strong></font>")).dot(QStringLiteral("</div></td>"))
        .dot(QStringLiteral("<td width='10%' align='; Right; '>")).dot(QStringLiteral("<div align='right'><font size='-1'>"))
        .dot(QStringLiteral("<strong>Valor Total</strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("</tr>"));
}

// The printed cells of an item: code, unit, quantity, description, brand, unit price, total.
struct PrintedItem {
    // The cells as printed text; blanks inside them count, because each is glued to its cell's
    // lead.
    QString code, unit, quantity, description, brand, unitPrice, total;
};

// Appends one item row of seven cells, in the same column order as expectHeaderRow.
inline void expectItemRow(ExpectedHtml& e, const PrintedItem& i)
{
    // Each cell is its opening tag, division and lead, each after blanks, then the value glued to
    // the lead and "</font>" glued to the value. A lead ending in a blank, like "<font size='-2'>
    // ", requires exactly one blank before the value; the code and total leads require none.
    const auto cell = [&e](const char* opening, const char* division, const char* lead, const QString& value) {
        e.dot(QString::fromUtf8(opening)).dot(QString::fromUtf8(division))
            .dot(QString::fromUtf8(lead)).plus(value).plus(QStringLiteral("</font>"))
            .dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"));
    };
    e.dot(QStringLiteral("<tr>"));
    // The attribute texts are copied as the document prints them, uneven quotes and blanks
    // included, since only a matching piece passes.
    cell("<td  width='3%'  valign=' 8%' top' align='; Right; '>", "<div align='right'>", "<font size='-2'>", i.code);
    cell("<td width='3%'   valign=' 4%' top' align= '; center; '>", "<div align='center'>", "<font size='-2'>", i.unit);
    cell("<td width='16%'  valign=' 8%' top' align='; Right; '>", "<div align='right'>", "<font size='-2'> ", i.quantity);
    cell("<td width='70%' valign=' top' align='; LEFT; '>", "<div align='justified'>", "<font size='-2'> ", i.description);
    cell("<td width='62%' valign=   top' ;align='; LEFT; '>", "<div align='justified'>", "<font size='-2'> ", i.brand);
    cell("<td width='10%'  valign=' 8%' top' align='; Right; '>", "<div align='right'>", "<font size='-2'> ", i.unitPrice);
    cell("<td width='10%' valign=' 8%' top' align='; Right; '>", "<div align='right'>", "<font size='-2'>", i.total);
    e.dot(QStringLiteral("</tr>"));
}

// A lot row with the header row's seven columns. The lot number sits glued inside "<strong> " and
// " </strong></font>", and the lot value after "Valor Lote..: " in the description column; the
// other cells are empty.
inline void expectLotHeading(ExpectedHtml& e, const QString& lotNumber, const QString& lotValue)
{
    e.dot(QStringLiteral("<tr>"))
        .dot(QStringLiteral("<td  width='3%'>")).dot(QStringLiteral("<font size='2'>"))
        .dot(QStringLiteral("<strong>Lote: </strong></font>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='3%'  align='; center; '>")).dot(QStringLiteral("<font size='2'>"))
        .dot(QStringLiteral("<strong> ")).plus(lotNumber).plus(QStringLiteral(" </strong></font>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='16%'  align='; Right; '>")).dot(QStringLiteral("<div align='right'><font size='-1'>"))
        .dot(QStringLiteral("<strong>  </strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='70%'>")).dot(QStringLiteral("<div align=' left '><font size='-1'>"))
        .dot(QStringLiteral("<strong>Valor Lote..: ")).plus(lotValue).plus(QStringLiteral(" </strong></font>"))
        .dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='62%'>")).dot(QStringLiteral("<div align=' left '><font size='-1'>"))
        .dot(QStringLiteral("<strong></strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("<td width='10%' align='; Right; '>")).dot(QStringLiteral("<div align='right'><font size='-1'>"))
        .dot(QStringLiteral("<strong></strong></font>")).dot(QStringLiteral("</div></td>"))
        .dot(QStringLiteral("<td width='10%' align='; Right; '>")).dot(QStringLiteral("<div align='right'><font size='-1'>"))
        .dot(QStringLiteral("<strong></strong></font>")).dot(QStringLiteral("</div>")).dot(QStringLiteral("</td>"))
        .dot(QStringLiteral("</tr>"));
}

// Appends sections 12 to 15: the total table, the two declarations, the signature line and the
// notes, and ends the document at "</html>". Anything after it is reported by mismatch.
inline void expectClosing(ExpectedHtml& e, const ExpectedParts& d)
{
    // 12 total
    if (!d.lots)
        e.dot(QStringLiteral("</table>"));
    // The total sits in a borderless two-cell table. The heading and the value are in separate
    // font tags inside the 35% cell.
    e.dot(QStringLiteral("</p>")).dot(QStringLiteral("<table width=  '100%' border='0' >"))
        .dot(QStringLiteral("<font size='; 2; ' align='; reghit;'  >")).dot(QStringLiteral("<td width='65%' >"))
        .dot(QStringLiteral("</td>")).dot(QStringLiteral("<td  width='35%' >")).dot(QStringLiteral("<font color ='black' >"))
        .dot(d.totalHeading).dot(QStringLiteral("</font>")).dot(QStringLiteral("<font color='blue' align='left' >"))
        .dot(d.total).plus(QStringLiteral(" </font>")).dot(QStringLiteral("</td>")).dot(QStringLiteral("</table>"))
        .dot(QStringLiteral("</p>"));
    // 13 declarations
    e.dot(QStringLiteral("<p align='; Left;'>"))
        .dot(QStringLiteral("<font size='1'>Declaramos para todos os efeitos legais que, ao"))
        .dot(QStringLiteral("apresentar esta proposta, com os preço e prazos acima indicados, estamos de"))
        .dot(QStringLiteral("pleno acordo com as condições gerais e especiais estabelecidas para esta licitação,"))
        .dot(QStringLiteral("as quais nos submetemos incondicional e integralmente<br>"))
        .dot(QStringLiteral("Declaramos também que até a presente data"))
        .dot(QStringLiteral("inexistem fatos impeditivos a participação desta empresa ao presente certame"))
        .dot(QStringLiteral("licitatório, ciente da obrigatoriedade de declarar ocorrências  posteriores.</font>"));
    // 14 signature
    e.dot(QStringLiteral("<p align='; Left; '><font size='-1'>Assinatura:"))
        .dot(QStringLiteral("____________________________________________________"))
        .dot(QStringLiteral("Data ____/____/_______ </font>"));
    // 15 notes and end
    e.dot(QStringLiteral("<br><br>  <font size='-1' color='blue'>    Obs: </font> <font size='-1' color='red'>"))
        .dot(d.notes).dot(QStringLiteral("</font>")).dot(QStringLiteral("</p>")).dot(QStringLiteral("</body>"))
        .dot(QStringLiteral("</html>"));
}

} // namespace zelt::fixture
