#pragma once
// Spreadsheet files for tests: zips written part by part (also with lying sizes or a password),
// the smallest XLSX and ODS around a sheet's XML, and a part of a zip rewritten in place, the way
// a supplier's spreadsheet changes a file.
#include "sheets/SheetZip.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <functional>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <utility>
#include <zlib.h>

namespace zelt::sheetfiles {

struct Part {
    QString name;
    QByteArray bytes;
    bool stored = false;
};

inline bool writeZip(const QString& path, const QList<Part>& parts)
{
    SheetZipWriter zip(path);
    for (const Part& part : parts) {
        if (!zip.add(part.name, part.bytes, part.stored))
            return false;
    }
    return zip.close();
}

// One part, deflated here, whose inflated size the zip states as declaredSize whatever it
// really is; with a password, the part is encrypted.
inline bool writeZipPart(const QString& path, const QString& name, const QByteArray& bytes, quint64 declaredSize,
                         const char* password = nullptr)
{
    const QByteArray zlib = qCompress(bytes, 9);
    // qCompress: 4 bytes of length, the zlib header (2 bytes), the deflated data, the Adler-32 (4).
    const QByteArray deflated = zlib.mid(6, zlib.size() - 10);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size()));
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (zip == nullptr)
        return false;
    zip_fileinfo info{};
    const QByteArray utf8 = name.toUtf8();
    bool ok;
    if (password != nullptr) {
        ok = zipOpenNewFileInZip3(zip, utf8.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0, -MAX_WBITS,
                                  DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, password, crc) == ZIP_OK
            && zipWriteInFileInZip(zip, bytes.constData(), static_cast<unsigned>(bytes.size())) == ZIP_OK
            && zipCloseFileInZip(zip) == ZIP_OK;
    } else {
        ok = zipOpenNewFileInZip2(zip, utf8.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 9, 1) == ZIP_OK
            && zipWriteInFileInZip(zip, deflated.constData(), static_cast<unsigned>(deflated.size())) == ZIP_OK
            && zipCloseFileInZipRaw64(zip, declaredSize, crc) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Every part of a zip, in order.
inline QList<Part> readParts(const QString& path)
{
    QList<Part> parts;
    unzFile zip = unzOpen64(QFile::encodeName(path).constData());
    if (zip == nullptr)
        return parts;
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        unz_file_info64 info{};
        char name[1024];
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        QByteArray bytes(static_cast<qsizetype>(info.uncompressed_size), '\0');
        if (unzOpenCurrentFile(zip) == UNZ_OK) {
            unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
            unzCloseCurrentFile(zip);
        }
        parts << Part{QString::fromUtf8(name), bytes, info.compression_method == 0};
    }
    unzClose(zip);
    return parts;
}

inline QByteArray readPart(const QString& path, const QString& name)
{
    for (const Part& part : readParts(path)) {
        if (part.name == name)
            return part.bytes;
    }
    return {};
}

// Every part copied, the named one passed through change; a stored part stays stored.
inline bool rewritePart(const QString& path, const QString& name, const std::function<QByteArray(QByteArray)>& change)
{
    QList<Part> parts = readParts(path);
    if (parts.isEmpty())
        return false;
    for (Part& part : parts) {
        if (part.name == name)
            part.bytes = change(part.bytes);
    }
    QFile::remove(path);
    return writeZip(path, parts);
}

inline const QByteArray ContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";

// An XLSX of one sheet: sheetData is the inside of <worksheet>; shared strings given in order.
inline bool writeXlsx(const QString& path, const QByteArray& worksheetInside, const QStringList& shared = {})
{
    QByteArray strings = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";
    for (const QString& s : shared)
        strings += "<si><t xml:space=\"preserve\">" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    strings += "</sst>";
    const QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                             "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        + worksheetInside + "</worksheet>";
    return writeZip(path, {{QStringLiteral("[Content_Types].xml"), ContentTypes},
                           {QStringLiteral("xl/workbook.xml"), "<workbook><sheets><sheet name=\"A\" sheetId=\"1\"/></sheets></workbook>"},
                           {QStringLiteral("xl/sharedStrings.xml"), strings},
                           {QStringLiteral("xl/worksheets/sheet1.xml"), sheet}});
}

// A row of inline-string and number cells: a cell text "=12.5" is the number 12.5, anything
// else a string.
inline QByteArray xlsxRow(int row, const QStringList& cells)
{
    QByteArray xml = "<row r=\"" + QByteArray::number(row) + "\">";
    for (int c = 0; c < cells.size(); ++c) {
        if (cells[c].isEmpty())
            continue;
        const QByteArray ref = QByteArray(1, static_cast<char>('A' + c)) + QByteArray::number(row);
        if (cells[c].startsWith(u'='))
            xml += "<c r=\"" + ref + "\"><v>" + cells[c].mid(1).toUtf8() + "</v></c>";
        else
            xml += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + cells[c].toHtmlEscaped().toUtf8() + "</t></is></c>";
    }
    return xml + "</row>";
}

inline const QByteArray OdsNamespaces =
    "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
    "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
    "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";

// An ODS whose first table holds the rows given (table-row elements).
inline bool writeOds(const QString& path, const QByteArray& rows, const QByteArray& manifest = {})
{
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><office:document-content " + OdsNamespaces
        + "><office:body><office:spreadsheet><table:table table:name=\"A\">" + rows
        + "</table:table></office:spreadsheet></office:body></office:document-content>";
    QList<Part> parts{{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", true},
                      {QStringLiteral("content.xml"), content}};
    if (!manifest.isEmpty())
        parts << Part{QStringLiteral("META-INF/manifest.xml"), manifest};
    return writeZip(path, parts);
}

// A row of ODS cells: "=12.5" a float, anything else a string.
inline QByteArray odsRow(const QStringList& cells, int repeated = 1)
{
    QByteArray xml = "<table:table-row";
    if (repeated > 1)
        xml += " table:number-rows-repeated=\"" + QByteArray::number(repeated) + "\"";
    xml += ">";
    for (const QString& cell : cells) {
        if (cell.isEmpty())
            xml += "<table:table-cell/>";
        else if (cell.startsWith(u'='))
            xml += "<table:table-cell office:value-type=\"float\" office:value=\"" + cell.mid(1).toUtf8() + "\"><text:p>"
                + cell.mid(1).toUtf8() + "</text:p></table:table-cell>";
        else
            xml += "<table:table-cell office:value-type=\"string\"><text:p>" + cell.toHtmlEscaped().toUtf8() + "</text:p></table:table-cell>";
    }
    return xml + "</table:table-row>";
}

} // namespace zelt::sheetfiles
