#pragma once
// The mode of the proposal form, which every check asks instead of reading the controls or the
// grids itself: what is loaded (no quotation, one by items, one by lots) and, for a quotation by
// lots, whether the lot list or an open lot is shown. Where the form's behaviour follows what the
// window shows, the question names what it reads.
#include "forms/Control.h"
#include "proposal/ItemSheet.h"

namespace zelt {

enum class QuotationKind { None, Items, Lots };
enum class LotView { List, Open };

class ProposalMode {
public:
    ProposalMode(const ItemSheet& sheet, const Frame& lotList, const Frame& itemPanel, const Label& openLotNumber)
        : m_sheet(sheet), m_lotList(lotList), m_itemPanel(itemPanel), m_openLotNumber(openLotNumber)
    {
    }

    QuotationKind quotation() const
    {
        if (m_sheet.byLots())
            return QuotationKind::Lots;
        return m_sheet.Grid_DadosArq.dataRows() > 0 ? QuotationKind::Items : QuotationKind::None;
    }
    bool byLots() const { return quotation() == QuotationKind::Lots; }
    // An open lot shows its number beside "Lote :".
    LotView lotView() const { return m_openLotNumber.visible() ? LotView::Open : LotView::List; }
    bool lotOpen() const { return lotView() == LotView::Open; }
    // The lot list is shown: the answer and the documents are made from every lot.
    bool lotListShown() const { return m_lotList.visible(); }
    // The item panel is shown: an item quotation, or the items of a lot.
    bool itemPanelShown() const { return m_itemPanel.visible(); }
    // A lot was opened since the quotation was loaded (the last one stays remembered).
    bool lotRemembered() const { return m_sheet.CurrentLot > 0; }

private:
    const ItemSheet& m_sheet;
    const Frame& m_lotList;
    const Frame& m_itemPanel;
    const Label& m_openLotNumber;
};

} // namespace zelt
