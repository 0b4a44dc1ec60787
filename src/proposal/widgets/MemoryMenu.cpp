/*
 * Appends the form's memory actions to a menu: prices used before for the selected or all rows, a
 * checkable switch for each row of Switches, and erasing what is kept. Each action is also added
 * to owner so its shortcut works there; the switches' checks are reread from recall each time the
 * menu opens.
 */
#include "proposal/widgets/MemoryMenu.h"
#include "forms/widgets/GridView.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QWidget>
#include <algorithm>

namespace zelt {

namespace {

// One row of the switch table: its kind, its caption with an & mnemonic, and the action's
// objectName.
struct Switch {
    MemoryKind kind;
    const char* caption;
    const char* name;
};

const Switch Switches[] = {
    {MemoryKind::SignIn, "Lembrar ra&zão social e documento", "Lembrar_Identidade"},
    {MemoryKind::Particulars, "Lembrar &dados pessoais", "Lembrar_Dados"},
    {MemoryKind::Folders, "Lembrar &pastas", "Lembrar_Pastas"},
    {MemoryKind::Prices, "Lembrar preç&os oferecidos", "Lembrar_Precos"},
};

// The item grid's rows that the supplier selected, the current one among them (grid numbering).
QList<int> selectedRows(GridView& items, const Grid& grid)
{
    QList<int> rows;
    // selectedIndexes gives one index per cell, so a row repeats; +1 moves the model's 0-based row
    // to the grid's numbering.
    for (const QModelIndex& index : items.selectionModel()->selectedIndexes())
        rows << index.row() + 1;
    if (grid.row() > 0)
        rows << grid.row();
    std::sort(rows.begin(), rows.end());
    // Example: cells on model row 2 in two columns and current row 5 give {3, 3, 5}, then {3, 5}.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

QAction* addItem(QMenu* menu, QWidget* owner, const QString& caption, const char* name)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // Added to owner too, so its shortcut works while the menu is closed.
    owner->addAction(action);
    return action;
}

} // namespace

void AddMemoryMenu(QMenu* menu, QWidget* owner, frm_Recebimento_Proposta& form, GridView& items, SupplierRecall& recall)
{
    menu->addSeparator();
    QAction* selected = addItem(menu, owner, QStringLiteral("Usar preços &anteriores"), "UsarPrecosAnteriores");
    // Both the main Return key and the keypad Enter.
    selected->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    selected->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(selected, &QAction::triggered, owner, [&form, &items] {
        form.UsePreviousPrices(selectedRows(items, form.Grid_DadosArq));
    });
    QAction* all = addItem(menu, owner, QStringLiteral("Usar preços anteriores em &todos os itens"), "UsarTodosPrecosAnteriores");
    QObject::connect(all, &QAction::triggered, owner, [&form] { form.UseAllPreviousPrices(); });

    menu->addSeparator();
    QList<QPair<QAction*, MemoryKind>> switches;
    for (const Switch& s : Switches) {
        QAction* action = addItem(menu, owner, QString::fromUtf8(s.caption), s.name);
        action->setCheckable(true);
        switches.append({action, s.kind});
        const MemoryKind kind = s.kind;
        QObject::connect(action, &QAction::triggered, owner, [&form, &recall, kind](bool on) {
            recall.setOn(kind, on);
            // Only the price switch also goes back to the form.
            if (kind == MemoryKind::Prices)
                form.offerPreviousPrices();
        });
    }
    // The switches as the store holds them, each time the menu opens.
    auto showSwitches = [&recall, switches] {
        for (const auto& [action, kind] : switches)
            action->setChecked(recall.isOn(kind));
    };
    showSwitches();
    QObject::connect(menu, &QMenu::aboutToShow, owner, showSwitches);
    QAction* erase = addItem(menu, owner, QStringLiteral("Apagar dados &guardados"), "ApagarDadosGuardados");
    QObject::connect(erase, &QAction::triggered, owner, [&form, &recall] {
        // The form is called only when eraseAllAsked returns true.
        if (recall.eraseAllAsked())
            form.offerPreviousPrices();
    });
}

} // namespace zelt
