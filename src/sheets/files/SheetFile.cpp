// Which reader a spreadsheet file goes to, from its first bytes, after its size is known.
#include "sheets/SheetLimits.h"
#include "sheets/SheetReaders.h"
#include "sheets/SheetZip.h"

#include <QFile>
#include <QFileInfo>

namespace zelt {

namespace {

const QByteArray CompoundFileMark("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
const QByteArray ZipMark("PK\x03\x04", 4);

// A compound file holding an encrypted workbook names its "EncryptedPackage" stream.
bool holdsEncryptedPackage(const QByteArray& bytes)
{
    const QString name = QStringLiteral("EncryptedPackage");
    QByteArray utf16;
    for (const QChar c : name) {
        utf16 += static_cast<char>(c.unicode());
        utf16 += '\0';
    }
    return bytes.contains(utf16);
}

SheetRead readZipped(const QString& path)
{
    SheetZip zip(path);
    if (const QString refusal = zip.open(); !refusal.isEmpty())
        return SheetRead::refused(refusal);
    if (zip.has(QStringLiteral("content.xml")))
        return ReadOdsSheet(path);
    if (zip.has(QStringLiteral("xl/workbook.xml")) || zip.has(QStringLiteral("[Content_Types].xml"))
        || zip.has(QStringLiteral("xl/worksheets/sheet1.xml")))
        return ReadXlsxSheet(path);
    return SheetRead::refused(QStringLiteral("O arquivo compactado não é uma planilha .xlsx nem .ods."));
}

} // namespace

SheetRead ReadSheetFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return SheetRead::refused(QStringLiteral("O arquivo da planilha não foi encontrado:\n%1").arg(path));
    if (!info.isFile())
        return SheetRead::refused(QStringLiteral("Não é um arquivo de planilha:\n%1").arg(path));
    if (info.size() > MaxSheetFileBytes)
        return SheetRead::refused(QStringLiteral("A planilha tem %1 bytes; o programa lê arquivos de até %2 bytes.")
                                      .arg(GroupedCount(info.size()), GroupedCount(MaxSheetFileBytes)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return SheetRead::refused(QStringLiteral("Não foi possível abrir a planilha:\n%1\n%2").arg(path, file.errorString()));
    const QByteArray start = file.peek(8);
    if (start.startsWith(ZipMark)) {
        file.close();
        return readZipped(path);
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return SheetRead::refused(QStringLiteral("Não foi possível ler a planilha:\n%1\n%2").arg(path, file.errorString()));
    if (bytes.startsWith(CompoundFileMark)) {
        if (holdsEncryptedPackage(bytes))
            return SheetRead::refused(PasswordProtectedText());
        return SheetRead::refused(QStringLiteral("Planilhas no formato antigo do Excel (.xls) não são lidas. "
                                                 "Salve-a como .xlsx, .ods ou .csv e importe de novo."));
    }
    if (bytes.trimmed().isEmpty() || bytes == QByteArray("\xEF\xBB\xBF"))
        return SheetRead::refused(QStringLiteral("A planilha está vazia."));
    return ReadCsvSheet(bytes);
}

} // namespace zelt
