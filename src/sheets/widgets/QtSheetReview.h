#pragma once
// The import preview dialog, modal over the window that is active, as the program's review of
// an import.
#include "sheets/SheetReview.h"

namespace zelt {

class QtSheetReview : public SheetReview {
public:
    bool apply(const ImportPreview& preview, const QString& sheetName) override;
};

} // namespace zelt
