#pragma once
// The quotation file named when the program starts: "zelt arquivo.LCT" in a terminal, or the
// file manager's "zelt %f" when a quotation is opened from it.
#include <QString>
#include <QStringList>

namespace zelt {

// The file named after the program, as an absolute path (a relative one is taken from the
// working folder, a local file:// address as its path); empty when none was named or the argument is an
// option (it begins with "-").
QString QuotationFileArgument(const QStringList& arguments, const QString& workingFolder);

} // namespace zelt
