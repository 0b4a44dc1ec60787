#include "sheets/SheetExport.h"

#include <QFileInfo>
#include <QSaveFile>

namespace zelt {

std::optional<SheetFormat> SheetFormatOfName(const QString& fileName)
{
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

QString ExportSheet(const QString& path, const SheetRows& rows, SheetFormat format)
{
    QString error;
    QByteArray bytes;
    switch (format) {
    case SheetFormat::Xlsx: bytes = XlsxSheetBytes(rows, &error); break;
    case SheetFormat::Ods: bytes = OdsSheetBytes(rows); break;
    case SheetFormat::Csv: bytes = CsvSheetBytes(rows); break;
    }
    if (!error.isEmpty())
        return error;
    if (bytes.isEmpty())
        return QStringLiteral("Não foi possível criar a planilha.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("Não foi possível gravar a planilha em\n%1\n%2").arg(path, file.errorString());
    return QString();
}

} // namespace zelt
