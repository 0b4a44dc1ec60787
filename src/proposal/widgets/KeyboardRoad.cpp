// What makes the proposal window walkable by keys alone: Enter goes down the price and brand
// columns and opens a lot, Tab leaves the item grid for the validity date, Ctrl+O opens a
// quotation; and the commands that came after the menu's own: finding an item (Ctrl+F) and the
// check of what the proposal lacks.
#include "forms/widgets/GridView.h"
#include "proposal/ItemColumns.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/widgets/FindBar.h"
#include "proposal/widgets/ProposalFormView.h"
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <memory>

namespace zelt {

namespace {

constexpr int EnterKey = 13;

} // namespace

FindBar* ProposalFormView::buildFindBar()
{
    m_findBar = new FindBar(this);
    return m_findBar;
}

void ProposalFormView::bindKeyboardRoad()
{
    auto* items = findChild<GridView*>(m_form.Grid_DadosArq.name());
    auto* lots = findChild<GridView*>(m_form.Grid_Atualizacao.name());
    auto* validity = findChild<QLineEdit*>(m_form.Msk_VldProp.name());
    auto* generate = findChild<QPushButton*>(m_form.Cmd_GerarArq.name());
    auto* open = findChild<QPushButton*>(m_form.Cmd_LocalizarArq.name());
    frm_Recebimento_Proposta& form = m_form;

    items->setEnterMovesDown({ColUnitPrice, ColBrand});
    // Tab from the items goes to what the supplier gives next, not into the buying body's fields.
    setTabOrder(items, validity);
    setTabOrder(validity, generate);

    // Enter on a lot opens it, as a double click does; its items take the keys.
    GridView::Handlers lotHandlers;
    lotHandlers.dblClick = [&form] { form.Grid_Atualizacao_DblClick(); };
    // The items shown take the keys, at the first price unless a cell of theirs is current.
    auto enterItems = [&form, items] {
        const Grid& grid = form.Grid_DadosArq;
        if (!form.Frame6.visible() || grid.dataRows() == 0)
            return;
        items->setFocus(Qt::ShortcutFocusReason);
        if (grid.row() < 1 || grid.colWidth(grid.col()) == 0)
            items->moveAsClick(1, ColUnitPrice);
    };
    lotHandlers.keyPress = [&form, enterItems](int& keyAscii) {
        if (keyAscii != EnterKey)
            return;
        form.Grid_Atualizacao_DblClick();
        enterItems();
    };
    lots->setHandlers(std::move(lotHandlers));
    // Back in the lot list, the lots take the keys.
    auto wereShown = std::make_shared<bool>(false);
    auto lotsShown = [&form, lots, wereShown] {
        const bool shown = form.Frm_lote.visible() && !form.Frame6.visible();
        if (shown && !*wereShown)
            QMetaObject::invokeMethod(lots, [lots] { lots->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
        *wereShown = shown;
    };
    connect(&form.Frm_lote, &Control::changed, lots, lotsShown);
    connect(&form.Frame6, &Control::changed, lots, lotsShown);

    auto* openShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this, nullptr, nullptr,
                                       Qt::WidgetWithChildrenShortcut);
    // Opened by the keyboard, the quotation's first price takes the keys.
    connect(openShortcut, &QShortcut::activated, this, [open, enterItems] {
        open->click();
        enterItems();
    });
    open->setAccessibleDescription(QStringLiteral("Ctrl+O"));

    m_findBar->addGrid(items, m_form.Grid_DadosArq, {ColCode, ColDescription, ColLot}, ColUnitPrice,
                       [&form] { return form.Frame6.visible(); });
    m_findBar->addGrid(lots, m_form.Grid_Atualizacao, {-1, -1, 0}, 0,
                       [&form] { return form.Frm_lote.visible() && !form.Frame6.visible(); });
    connect(&m_form, &frm_Recebimento_Proposta::findRequested, m_findBar, &FindBar::open);

    m_menu->addSeparator();
    addMenuItem(m_form.mnu_LocalizarItem, [&form] { form.LocalizarItem_Click(); });
    addMenuItem(m_form.mnu_ConferirProposta, [&form] { form.ConferirProposta_Click(); });
}

} // namespace zelt
