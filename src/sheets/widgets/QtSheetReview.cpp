/*
 * Shows the import preview modally over the active window; true means the person pressed Aplicar.
 */
#include "sheets/widgets/QtSheetReview.h"
#include "sheets/widgets/ImportPreviewDialog.h"

#include <QApplication>

namespace zelt {

bool QtSheetReview::apply(const ImportPreview& preview, const QString& sheetName)
{
    ImportPreviewDialog dialog(preview, sheetName, QApplication::activeWindow());
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zelt
