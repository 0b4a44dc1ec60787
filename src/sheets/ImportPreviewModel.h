#pragma once
// The preview of an import as a table for an item view: one row an entry, however many, shown
// without a widget per cell.
#include "sheets/ImportPreview.h"

#include <QAbstractTableModel>

namespace zelt {

class ImportPreviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Situation, SheetRowColumn, Record, Lot, Code, OldPrice, NewPrice, OldBrand, NewBrand, Reason, ColumnCount };

    explicit ImportPreviewModel(ImportPreview preview, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const ImportPreview& preview() const { return m_preview; }
    // "Muda", "Recusado", "Sem item", "Sem preço"
    static QString situationText(ImportEntry::Kind kind);

private:
    QString text(const ImportEntry& entry, int column) const;

    ImportPreview m_preview;
};

} // namespace zelt
