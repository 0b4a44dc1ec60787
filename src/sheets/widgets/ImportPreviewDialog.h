#pragma once
// The preview of a spreadsheet import, before anything changes: what changes, what was refused
// and why, the sheet's rows without an item, the items without a price. "Aplicar" takes the
// changes, "Cancelar" leaves everything as it was.
#include "sheets/ImportPreviewModel.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace zelt {

class ImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ImportPreviewDialog(const ImportPreview& preview, const QString& sheetName, QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QPushButton* applyButton() const { return m_apply; }
    QPushButton* cancelButton() const { return m_cancel; }

private:
    ImportPreviewModel m_model;
    QLabel* m_summary;
    QTableView* m_table;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};

} // namespace zelt
