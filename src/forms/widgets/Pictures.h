#pragma once
// The pictures of the toolbar and of the picture buttons.
#include <QIcon>
#include <QString>

namespace zelt {

// The toolbar's picture list: "salvar", "excluir", "cancelar", "imprimir", "ajuda", "lt",
// addressed from 1.
QIcon ToolbarPicture(int index);
// A picture by its label ("iniciar", "desistir", "localizar", "gerar", "voltar" ...).
QIcon Picture(const QString& label);

} // namespace zelt
