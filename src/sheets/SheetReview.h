#pragma once
// The supplier's look at an import before anything changes: the program passes the preview
// dialog, tests pass a scripted answer.
#include "sheets/ImportPreview.h"

#include <QString>

namespace zelt {

class SheetReview {
public:
    virtual ~SheetReview() = default;
    // True when the supplier applies the changes the preview lists.
    virtual bool apply(const ImportPreview& preview, const QString& sheetName) = 0;
};

} // namespace zelt
