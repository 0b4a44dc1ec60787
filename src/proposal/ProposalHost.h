#pragma once
// What the proposal form asks of the main window that holds it.

namespace zelt {

class ProposalHost {
public:
    virtual ~ProposalHost() = default;
    // Toolbar buttons by index from 1 (Salvar, Excluir, Cancelar, the separator, Imprimir).
    virtual void setToolbarButtonEnabled(int index, bool enabled) = 0;
    // Every menu control of the main window.
    virtual void EnableMenus(bool enabled) = 0;
    // The main window's client area, in twips.
    virtual int clientWidth() const = 0;
    virtual int clientHeight() const = 0;
};

} // namespace zelt
