#pragma once
// Texts that more than one window shows, named once so that they stay alike everywhere.
#include <QString>

namespace zelt {

// The title of the program's warning boxes, and of the checks made before writing an answer.
inline const QString AttentionTitle = QStringLiteral("Atenção");
inline const QString CheckTitle = QStringLiteral("Atenção!");
// The title of the boxes that ask for a date.
inline const QString DateTitle = QStringLiteral("Informe a Data Corretamente!");

// The masks of the taxpayer documents, and how their fields read while empty. A CNPJ may carry
// letters in its first twelve places (the Receita Federal's alphanumeric CNPJ); its check digits
// are digits.
inline const QString CnpjMask = QStringLiteral("AA.AAA.AAA/AAAA-##");
inline const QString CpfMask = QStringLiteral("###.###.###-##");
inline const QString EmptyCnpjText = QStringLiteral("__.___.___/____-__");
inline const QString EmptyCpfText = QStringLiteral("___.___.___-__");

// The caption beside the proposal's total.
inline const QString ProposalTotalCaption = QStringLiteral("Valor Total da Proposta em R$:");

} // namespace zelt
