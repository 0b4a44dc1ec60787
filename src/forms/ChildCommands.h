#pragma once
// The commands the main window's toolbar calls by name on the active child window.

namespace zelt {

class ChildCommands {
public:
    virtual ~ChildCommands() = default;
    virtual void Salvar() = 0;
    virtual void Excluir() = 0;
    virtual void Cancelar() = 0;
    virtual void Localizar() = 0;
    virtual void Imprimir() = 0;
};

} // namespace zelt
