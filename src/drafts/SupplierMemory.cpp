/*
 * Joins an item's trimmed code and unit, with a control character between them, into one key.
 */
#include "drafts/SupplierMemory.h"

namespace zelt {

QString OfferedPriceKey(const QString& code, const QString& unit)
{
    return code.trimmed() + QChar(0x1F) + unit.trimmed();
}

} // namespace zelt
