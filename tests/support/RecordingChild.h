#pragma once
// A child window that records which of its commands the main window's toolbar called.
#include "forms/ChildCommands.h"

#include <QStringList>

namespace zelt {

class RecordingChild : public ChildCommands {
public:
    void Salvar() override { calls << QStringLiteral("Salvar"); }
    void Excluir() override { calls << QStringLiteral("Excluir"); }
    void Cancelar() override { calls << QStringLiteral("Cancelar"); }
    void Localizar() override { calls << QStringLiteral("Localizar"); }
    void Imprimir() override { calls << QStringLiteral("Imprimir"); }
    QStringList calls;
};

} // namespace zelt
