/*
 * Writes the HTML around a proposal's item or lot tables, piece by piece, onto an HtmlLine.
 * WriteOpeningBlocks writes head, heading, validity, process, bidder, supplier, payment and
 * representative in the order they appear on the page. WriteClosingBlocks writes the total,
 * declarations, signature and notes and closes body and html. The table writer must therefore run
 * between the two calls.
 */
#include "output/DocumentBlocks.h"

#include "output/PrintRules.h"

namespace zelt {

namespace {

void writeHead(HtmlLine& out, DocumentMedium medium)
{
    out.glue(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">")
        .piece(u"<html>")
        .piece(u"<head>")
        .piece(u"<title></title>")
        .piece(u"<meta http-equiv='Content-Type' content='text/html; charset=iso-8859-1'>");
    // Only the print copy carries the page rules; other media get no style block.
    if (medium == DocumentMedium::PrintCopy)
        out.piece(u"<style>").glue(PrintRules()).glue(u"</style>");
    out.piece(u"</head>")
        .piece(u"<body>");
}

void writeHeading(HtmlLine& out, const QString& clientName)
{
    // The client name is trimmed and shown underlined in blue, followed by the "Proposta de
    // Preços" title in black.
    out.piece(u"<font color = 'blue' >")
        .piece(u"<p align='; center; '><U> ").value(clientName.trimmed()).glue(u" </U> <br>")
        .piece(u"<font color = 'black' >")
        .piece(u"<strong>Proposta de Preços </strong><br>")
        .piece(u"</font>");
}

// A bold label in black followed by an underlined value: the validity and the process lines.
void writeUnderlinedLine(HtmlLine& out, QStringView label, const QString& text)
{
    out.piece(u"<font color = 'black' >")
        .piece(label)
        .piece(u"</font>")
        .piece(u"<strong> <u> ").value(text).glue(u" </u> </strong><br>");
}

void writeBidder(HtmlLine& out, const ProposalInputs& inputs)
{
    // The company name goes in bold, and the supplier document follows on its own line.
    out.piece(u"<font color = 'black' >")
        .piece(u"</b><strong>Razão Social do Licitante: </strong>")
        .piece(u"</font>")
        .piece(u"<strong> ").value(inputs.companyName).glue(u" </strong><br>")
        .piece(u"</b>").value(inputs.supplierDocument).glue(u" <BR>")
        .piece(u"</font>");
}

void writeSupplier(HtmlLine& out, const SupplierParticulars& p)
{
    // The state registration and address each take a line, city with state shares one, and phone,
    // fax and e-mail share the last, followed by a blank line.
    out.piece(u"<font color = 'black' >")
        .piece(u"<b>Insc. Estadual: </b>").value(p.stateRegistration).glue(u"<br>")
        .piece(u"<b>Endereço: </b>").value(p.address).glue(u"<br>")
        .piece(u"<b>Cidade: </b>").value(p.city).glue(u" <b>Estado: </b>").value(p.state).glue(u"<br>")
        .piece(u"<b>Telefone:</b> ").value(p.phone).glue(u" <b>Fax: </b>").value(p.fax)
        .glue(u" <b>e-mail: </b>").value(p.email).glue(u" <br><br>");
}

void writePayment(HtmlLine& out, PaymentBlock form, const SupplierParticulars& p)
{
    // Only the placing of the blank line changes: BreaksAfterHeading puts it between the heading
    // and the bank line, while the other form puts it after the account.
    const bool breaksAfterHeading = form == PaymentBlock::BreaksAfterHeading;
    out.piece(u"<b>")
        .glue(QString(38, QLatin1Char(' ')))
        .glue(u"INFORMAÇÕES PARA PAGAMENTOS(quando por sistema bancário)</strong></b><br>")
        .glue(breaksAfterHeading ? u"<br>" : u"")
        .piece(u"<b>Banco:</b> ").value(p.bank)
        .glue(u" <b>Agência:</b> ").value(p.branch)
        .glue(u" <b>Conta:</b> ").value(p.account)
        .glue(breaksAfterHeading ? u" <br>" : u" <br><br>");
}

void writeRepresentative(HtmlLine& out, const SupplierParticulars& p)
{
    // The closing </font> here ends the black font that writeSupplier opened and left open.
    out.piece(u"<b>REPRESENTANTE LEGAL PARA FINS DE ASSINATURA DO CONTRATO:</b><br>")
        .piece(u"<b>Nome:</b> ").value(p.representativeName).glue(u" <br>")
        .piece(u"<b>Identidade:</b> ").value(p.representativeIdentity)
        .glue(u" <b>Orgão Expedidor:</b> ").value(p.identityIssuer).glue(u" <br>")
        .piece(u"<b>Estado Civil:</b> ").value(p.representativeMaritalStatus)
        .glue(u" <b>Nacionalidade:</b> ").value(p.representativeNationality).glue(u" <br>")
        .piece(u"<b>CPF:</b> ").value(p.representativeCpf).glue(u" <b>e-mail:</b> ").value(p.representativeEmail).glue(u" <br>")
        .piece(u"</font><br>");
}

void writeTotal(HtmlLine& out, const DocumentLayout& layout, const QString& total)
{
    // Only the item family still has its table open when the total is written.
    if (layout.family == DocumentFamily::Items)
        out.piece(u"</table>");
    // A borderless table whose left cell (65%) stays empty, so the total heading and amount sit in
    // the right 35%.
    out.piece(u"</p>")
        .piece(u"<table width=  '100%' border='0' >")
        .piece(u"<font size='; 2; ' align='; reghit;'  >")
        .piece(u"<td width='65%' >")
        .piece(u"</td>")
        .piece(u"<td  width='35%' >")
        .piece(u"<font color ='black' >")
        .piece(QString::fromLatin1(layout.totalHeading))
        .piece(u"</font>")
        .piece(u"<font color='blue' align='left' >")
        .spacedValue(total).glue(u" </font>")
        .piece(u"</td>")
        .piece(u"</table>")
        .piece(u"</p>");
}

void writeDeclarations(HtmlLine& out)
{
    out.piece(u"<p align='; Left;'>")
        .piece(u"<font size='1'>Declaramos para todos os efeitos legais que, ao")
        .piece(u"apresentar esta proposta, com os preço e prazos acima indicados, estamos de")
        .piece(u"pleno acordo com as condições gerais e especiais estabelecidas para esta licitação,")
        .piece(u"as quais nos submetemos incondicional e integralmente<br>")
        .piece(u"Declaramos também que até a presente data")
        .piece(u"inexistem fatos impeditivos a participação desta empresa ao presente certame")
        .piece(u"licitatório, ciente da obrigatoriedade de declarar ocorrências  posteriores.</font>");
}

void writeSignature(HtmlLine& out)
{
    out.piece(u"<p align='; Left; '><font size='-1'>Assinatura:")
        .piece(u"____________________________________________________")
        .piece(u"Data ____/____/_______ </font>");
}

void writeNotesAndEnd(HtmlLine& out, const QString& notes)
{
    // The notes follow a blue "Obs:" in red, and then paragraph, body and html are closed, so
    // nothing may be written after this.
    out.piece(u"<br><br>  <font size='-1' color='blue'>    Obs: </font> <font size='-1' color='red'>")
        .spacedValue(notes)
        .piece(u"</font>")
        .piece(u"</p>")
        .piece(u"</body>")
        .piece(u"</html>");
}

} // namespace

void WriteOpeningBlocks(HtmlLine& out, const DocumentLayout& layout, const ProposalInputs& inputs,
                        DocumentMedium medium)
{
    // An invalid date gives an empty validity line; a valid one is written day/month/year with a
    // four-digit year.
    const QString validity = inputs.validity.isValid() ? inputs.validity.toString(u"dd/MM/yyyy") : QString();
    writeHead(out, medium);
    writeHeading(out, inputs.clientName);
    writeUnderlinedLine(out, u"</b><strong>Validade de Proposta: </strong>", validity);
    writeUnderlinedLine(out, u"</b><strong>Processo: </strong>", inputs.processNumber);
    writeBidder(out, inputs);
    writeSupplier(out, inputs.particulars);
    // The layout decides which payment form is used.
    writePayment(out, layout.payment, inputs.particulars);
    writeRepresentative(out, inputs.particulars);
}

void WriteClosingBlocks(HtmlLine& out, const DocumentLayout& layout, const QString& total,
                        const QString& notes)
{
    // The total is always written first, so the declarations and signature come after the amount.
    writeTotal(out, layout, total);
    writeDeclarations(out);
    writeSignature(out);
    writeNotesAndEnd(out, notes);
}

} // namespace zelt
