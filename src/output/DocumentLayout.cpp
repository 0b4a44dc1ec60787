/*
 * Keeps one layout per document kind in a fixed table and returns a kind's layout by indexing with
 * the enum's value, so the rows must stay in DocumentKind's order. The rows differ only in data,
 * and the same builder reads every field of them, so a new document needs a new kind and a row
 * here rather than new code.
 */
#include "output/DocumentLayout.h"

#include <array>
#include <cstddef>

namespace zelt {

namespace {

// Patterns for formatted sums: Four and LotFour give four decimal places, Three and LotThree
// three; the Lot ones group more digits before the decimal point.
constexpr const char* Four = "###,###,##0.0000";
constexpr const char* Three = "###,###,##0.000";
constexpr const char* LotFour = "###,###,###,##0.0000";
constexpr const char* LotThree = "###,###,###,##0.000";

constexpr const char* ItemsHeading = "</b><strong>Valor total..: </strong>";
constexpr const char* LotsHeading = "</b><strong>Valor total dos Lotes..: </strong>";

// Short names, so that each row of the table fits one line under the column heading.
constexpr auto Items = DocumentFamily::Items;
constexpr auto Lots = DocumentFamily::Lots;
constexpr auto ProposalTotal = DocumentTotal::Proposal;
constexpr auto LotTotal = DocumentTotal::Lot;
constexpr auto BankLast = PaymentBlock::BreaksAfterBank;
constexpr auto HeadingLast = PaymentBlock::BreaksAfterHeading;
constexpr auto NoLots = LotTableClosing::TableAndBreak; // not used by the item documents

// In the order of DocumentKind.
constexpr std::array<DocumentLayout, 10> Layouts{{
    // family file              rows      empty total  total          shown         total pattern heading       payment      zero price  lot value closing
    {Items, "PROPOSTA.HTML",  1,   0,   "0,0000",    ProposalTotal, Four,         Three,        ItemsHeading, BankLast,    "",         "",       NoLots}, // Imprimir2
    {Lots,  "PROPOSTA.HTML",  1,   0,   "0,000",     LotTotal,      Three,        Three,        LotsHeading,  BankLast,    "0,000",    LotThree, LotTableClosing::TableAndBreak}, // ImprimirLote2
    {Items, "PROPOSTA1.HTML", 1,   200, "0,0000",    ProposalTotal, Four,         Four,         ItemsHeading, HeadingLast, "",         "",       NoLots}, // ImprimirParcial1
    {Items, "PROPOSTA2.HTML", 201, 400, "0,0000",    ProposalTotal, Three,        Four,         ItemsHeading, BankLast,    "",         "",       NoLots}, // ImprimirParcial2
    {Items, "PROPOSTA3.HTML", 401, 600, "0,0000",    ProposalTotal, Four,         Three,        ItemsHeading, BankLast,    "",         "",       NoLots}, // ImprimirParcial3
    {Items, "PROPOSTA4.HTML", 601, 0,   "0,0000",    ProposalTotal, Four,         Three,        ItemsHeading, BankLast,    "",         "",       NoLots}, // ImprimirParcial4
    {Lots,  "PROPOSTA1.HTML", 1,   200, "0,000",     ProposalTotal, Three,        Three,        ItemsHeading, HeadingLast, "0,0000",   LotThree, LotTableClosing::Table}, // ImprimirLoteParcial1
    {Lots,  "PROPOSTA2.HTML", 201, 400, "0,0000",    ProposalTotal, Four,         Three,        ItemsHeading, BankLast,    "0,0000",   LotFour,  LotTableClosing::Table}, // ImprimirLoteParcial2
    {Lots,  "PROPOSTA3.HTML", 401, 600, "0,0000",    ProposalTotal, Four,         Four,         ItemsHeading, BankLast,    "0,0000",   LotFour,  LotTableClosing::Table}, // ImprimirLoteParcial3
    {Lots,  "PROPOSTA4.HTML", 601, 0,   "0,0000",    ProposalTotal, Three,        Four,         ItemsHeading, BankLast,    "0,0000",   LotThree, LotTableClosing::OnceAfterLastLot}, // ImprimirLoteParcial4
}};

} // namespace

// Imprimir2 is 0 and gets the first row, ImprimirLoteParcial4 is 9 and gets the last. std::array's
// operator[] checks no bounds, so a kind without a row would read past the table.
const DocumentLayout& LayoutOf(DocumentKind kind)
{
    return Layouts[static_cast<std::size_t>(kind)];
}

} // namespace zelt
