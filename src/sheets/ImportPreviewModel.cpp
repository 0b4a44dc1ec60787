/*
 * Shows an ImportPreview, owned by the model, as a flat read-only table with one row per entry and
 * the columns of the Column enum. data gives the same text for the display, accessibility and
 * tooltip roles, and aligns the number and price columns to the right.
 */
#include "sheets/ImportPreviewModel.h"

namespace zelt {

ImportPreviewModel::ImportPreviewModel(ImportPreview preview, QObject* parent)
    : QAbstractTableModel(parent), m_preview(std::move(preview))
{
}

int ImportPreviewModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no rows below it.
    return parent.isValid() ? 0 : static_cast<int>(m_preview.entries.size());
}

int ImportPreviewModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QString ImportPreviewModel::situationText(ImportEntry::Kind kind)
{
    switch (kind) {
    case ImportEntry::Kind::Change: return QStringLiteral("Muda");
    case ImportEntry::Kind::Refused: return QStringLiteral("Recusado");
    case ImportEntry::Kind::Unmatched: return QStringLiteral("Sem item");
    case ImportEntry::Kind::Unpriced: return QStringLiteral("Sem preço");
    }
    // Reached only by a value outside the enum.
    return QString();
}

QString ImportPreviewModel::text(const ImportEntry& entry, int column) const
{
    const bool change = entry.kind == ImportEntry::Kind::Change;
    switch (column) {
    case Situation: return situationText(entry.kind);
    case SheetRowColumn: return entry.sheetRow > 0 ? QString::number(entry.sheetRow) : QString();
    case Record: return entry.record > 0 ? QString::number(entry.record) : QString();
    case Lot: return entry.lot;
    case Code: return entry.code;
    // Entries with no matched item (Unmatched) show no current price or brand.
    case OldPrice: return entry.item >= 0 ? entry.oldPrice : QString();
    // A change hides the side that stays the same. Other kinds show newPrice as stored, which is
    // empty for unpriced items since it is never set for them.
    case NewPrice: return change && !entry.priceChanges ? QString() : entry.newPrice;
    case OldBrand: return entry.item >= 0 ? entry.oldBrand : QString();
    case NewBrand: return change && !entry.brandChanges ? QString() : entry.newBrand;
    case Reason: return entry.reason;
    default: return QString();
    }
}

QVariant ImportPreviewModel::data(const QModelIndex& index, int role) const
{
    // Rows past the end of the entries give an empty value instead of reading out of range.
    if (!index.isValid() || index.row() >= m_preview.entries.size())
        return {};
    const ImportEntry& entry = m_preview.entries[index.row()];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return text(entry, index.column());
    if (role == Qt::TextAlignmentRole) {
        const bool number = index.column() == SheetRowColumn || index.column() == Record || index.column() == OldPrice
            || index.column() == NewPrice;
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::AccessibleTextRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // Order must follow the Column enum, since each section's number indexes this array.
    static const char* const Headers[ColumnCount] = {
        "Situação", "Linha da planilha", "Nº", "Lote", "Código do Item", "Valor atual", "Valor novo",
        "Marca atual", "Marca nova", "Motivo",
    };
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(Headers[section]) : QString();
}

} // namespace zelt
