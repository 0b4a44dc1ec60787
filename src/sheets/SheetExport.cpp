/*
 * Maps a file name to a sheet format by its extension, and a format back to its extension.
 */
#include "sheets/SheetExport.h"

#include <QFileInfo>

namespace zelt {

std::optional<SheetFormat> SheetFormatOfName(const QString& fileName)
{
    // Only the text after the last dot counts, in any case: "x.tar.CSV" gives Csv, and a name
    // without a dot gives nothing.
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return SheetFormat::Xlsx;
    if (suffix == QLatin1String("ods"))
        return SheetFormat::Ods;
    if (suffix == QLatin1String("csv"))
        return SheetFormat::Csv;
    return std::nullopt;
}

QString SheetExtension(SheetFormat format)
{
    switch (format) {
    case SheetFormat::Xlsx: return QStringLiteral(".xlsx");
    case SheetFormat::Ods: return QStringLiteral(".ods");
    case SheetFormat::Csv: return QStringLiteral(".csv");
    }
    return QString();
}

} // namespace zelt
