// A spreadsheet file written whole: the bytes of its format, then the file replaced at once.
#include "sheets/SheetExport.h"

#include <QSaveFile>

namespace zelt {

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
