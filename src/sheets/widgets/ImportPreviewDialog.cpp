/*
 * Builds the modal import preview: a selectable summary label, a read-only table showing the
 * dialog's own ImportPreviewModel built from the preview, and an Aplicar/Cancelar button box.
 * Aplicar can be pressed only when the preview counts at least one change. The box's accepted and
 * rejected signals end the dialog through QDialog::accept and reject, so the caller reads the
 * choice from exec's result.
 */
#include "sheets/widgets/ImportPreviewDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zelt {

ImportPreviewDialog::ImportPreviewDialog(const ImportPreview& preview, const QString& sheetName, QWidget* parent)
    : QDialog(parent), m_model(preview)
{
    setObjectName(QStringLiteral("ImportPreviewDialog"));
    setWindowTitle(QStringLiteral("Importar planilha – %1").arg(sheetName));
    setAccessibleName(QStringLiteral("Importar planilha"));
    m_summary = new QLabel(preview.summary(), this);
    m_summary->setObjectName(QStringLiteral("Label_Resumo"));
    m_summary->setAccessibleName(QStringLiteral("Resumo da importação"));
    m_summary->setWordWrap(true);
    m_summary->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("Grid_Importacao"));
    m_table->setAccessibleName(QStringLiteral("Mudanças da planilha"));
    // m_model is a member of the dialog, not a child object, so the view only points at it and
    // never owns it.
    m_table->setModel(&m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Fixed row heights and column widths: the view never measures 20,000 rows.
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row gets the same height, the font's line height plus 6 pixels: a 14-pixel font gives
    // 20-pixel rows.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // One starting width per model column, in column order; the last column also stretches over
    // whatever width the view has left.
    const int widths[ImportPreviewModel::ColumnCount] = {90, 70, 60, 50, 110, 110, 110, 150, 150, 300};
    for (int column = 0; column < ImportPreviewModel::ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);

    auto* buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(QStringLiteral("&Aplicar"), QDialogButtonBox::AcceptRole);
    m_apply->setObjectName(QStringLiteral("Cmd_Aplicar"));
    m_apply->setAccessibleName(QStringLiteral("Aplicar"));
    // With no changes there is nothing to apply, so the button stays greyed.
    m_apply->setEnabled(preview.changes > 0);
    m_cancel = buttons->addButton(QStringLiteral("&Cancelar"), QDialogButtonBox::RejectRole);
    m_cancel->setObjectName(QStringLiteral("Cmd_Cancelar"));
    m_cancel->setAccessibleName(QStringLiteral("Cancelar"));
    (preview.changes > 0 ? m_apply : m_cancel)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table, 1);
    layout->addWidget(buttons);
    resize(1100, 600);
    // Keyboard focus starts in the grid, so arrow keys and a screen reader land on the changes
    // first.
    m_table->setFocus();
}

} // namespace zelt
