#pragma once
// The items of the proposal form's menu for what the program remembers: the prices offered
// before taken into the selected rows or every row, a switch for each kind of memory, and the
// erasing of everything kept. They follow the form's own items.
class QMenu;
class QWidget;

namespace zelt {

class GridView;
class SupplierRecall;
class frm_Recebimento_Proposta;

// owner: the form's view, where the shortcuts work.
void AddMemoryMenu(QMenu* menu, QWidget* owner, frm_Recebimento_Proposta& form, GridView& items, SupplierRecall& recall);

} // namespace zelt
