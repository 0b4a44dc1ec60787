/*
 * Matches item-grid rows to earlier offers only when asked: match points the hints at a grid and
 * an offer table and marks every row as not yet looked up, offerOf looks a row up by its code and
 * unit on first ask and caches the answer, and hint and toolTip read from that offer.
 */
#include "proposal/PriceHints.h"
#include "output/ItemColumns.h"
#include "quotation/TextForms.h"

namespace zelt {

namespace {

const OfferedPrice NotLookedUp; // a row not yet matched

} // namespace

void PriceHints::match(const Grid& grid, const QHash<QString, OfferedPrice>& offers)
{
    m_grid = &grid;
    m_offers = &offers;
    // The sentinel's address tells a row never looked up apart from one looked up and found to
    // have no offer, which holds nullptr.
    m_byRow = QList<const OfferedPrice*>(grid.rows(), &NotLookedUp);
}

void PriceHints::clear()
{
    m_grid = nullptr;
    m_offers = nullptr;
    m_byRow.clear();
}

const OfferedPrice* PriceHints::offerOf(int row) const
{
    if (isEmpty() || row < 1 || row >= m_byRow.size())
        return nullptr;
    const OfferedPrice*& matched = m_byRow[row];
    if (matched == &NotLookedUp) {
        const auto offer = m_offers->constFind(OfferedPriceKey(m_grid->text(row, ColCode), m_grid->text(row, ColUnit)));
        matched = offer == m_offers->cend() ? nullptr : &*offer;
    }
    return matched;
}

QString PriceHints::hint(int row, int col) const
{
    const OfferedPrice* offer = offerOf(row);
    if (!offer)
        return {};
    if (col == ColUnitPrice)
        return offer->price;
    if (col == ColBrand)
        return offer->brand;
    return {};
}

QString PriceHints::toolTip(int row) const
{
    const OfferedPrice* offer = offerOf(row);
    if (!offer)
        return {};
    return QStringLiteral("Último preço: %1 em %2, cotação %3 de %4")
        .arg(offer->price, FormatDate(offer->answeredOn), offer->quotation, offer->client);
}

} // namespace zelt
