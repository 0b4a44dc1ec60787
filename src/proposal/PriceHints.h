#pragma once
// The prices offered before as hints of the item grid: a row is matched to its item's last
// offer, by code and unit in the one lookup a load reads, when the grid first asks about it (a
// shown row, a row settled or taken), so that a load of many rows pays for none it does not
// show; the texts are made only when shown.
#include "drafts/SupplierMemory.h"
#include "forms/Grid.h"
#include <QList>

namespace zelt {

class PriceHints : public Grid::HintSource {
public:
    // The rows of grid from now on match the offers (which must outlive the hints, unchanged).
    void match(const Grid& grid, const QHash<QString, OfferedPrice>& offers);
    void clear();
    bool isEmpty() const { return !m_offers || m_offers->isEmpty(); }

    const OfferedPrice* offerOf(int row) const;
    bool hinted(int row) const override { return offerOf(row) != nullptr; }
    QString hint(int row, int col) const override;
    QString toolTip(int row) const override;

private:
    const Grid* m_grid = nullptr;
    const QHash<QString, OfferedPrice>* m_offers = nullptr;
    mutable QList<const OfferedPrice*> m_byRow; // by grid row, once looked up
};

} // namespace zelt
