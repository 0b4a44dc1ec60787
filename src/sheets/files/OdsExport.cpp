// The items as an OpenDocument spreadsheet, zipped by minizip: the "mimetype" entry first and
// stored, then the content, its styles, the view settings that freeze the header, the manifest.
#include "sheets/SheetExport.h"
#include "sheets/SheetValues.h"

#include "sheets/SheetZip.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamWriter>

namespace zelt {

namespace {

// OpenDocument namespace URIs. The prefixes bound to them in startDocument are the ones the
// written elements use.
const QString OfficeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString StyleNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:style:1.0");
const QString TextNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
const QString TableNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString FoNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0");
const QString NumberNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0");
const QString ConfigNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:config:1.0");
const QString ManifestNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
// The table's name in content.xml. settingsXml names the same table, and the view settings apply
// only when the two match.
const QString SheetName = QStringLiteral("Itens");

// Declares every prefix on the root element and leaves the root open. Each caller closes it with
// writeEndDocument.
void startDocument(QXmlStreamWriter& xml, const QString& root)
{
    xml.writeStartDocument();
    xml.writeNamespace(OfficeNs, QStringLiteral("office"));
    xml.writeNamespace(StyleNs, QStringLiteral("style"));
    xml.writeNamespace(TextNs, QStringLiteral("text"));
    xml.writeNamespace(TableNs, QStringLiteral("table"));
    xml.writeNamespace(FoNs, QStringLiteral("fo"));
    xml.writeNamespace(NumberNs, QStringLiteral("number"));
    xml.writeNamespace(ConfigNs, QStringLiteral("config"));
    xml.writeStartElement(OfficeNs, root);
    xml.writeAttribute(OfficeNs, QStringLiteral("version"), QStringLiteral("1.2"));
}

// Leaves the style element open, so attributes written next still go on it. The caller must end
// it.
void writeStyle(QXmlStreamWriter& xml, const QString& name, const QString& family)
{
    xml.writeStartElement(StyleNs, QStringLiteral("style"));
    xml.writeAttribute(StyleNs, QStringLiteral("name"), name);
    xml.writeAttribute(StyleNs, QStringLiteral("family"), family);
}

// The N4 data style shows four decimals for amounts. Column styles are named co0, co1, and so on,
// in SheetColumnOrder, and contentXml refers to them by the same index. The cell styles are ceHead
// (bold), ceAmount, ceWrap and ceTop (both aligned to the top).
void writeAutomaticStyles(QXmlStreamWriter& xml)
{
    xml.writeStartElement(OfficeNs, QStringLiteral("automatic-styles"));
    xml.writeStartElement(NumberNs, QStringLiteral("number-style"));
    xml.writeAttribute(StyleNs, QStringLiteral("name"), QStringLiteral("N4"));
    xml.writeEmptyElement(NumberNs, QStringLiteral("number"));
    xml.writeAttribute(NumberNs, QStringLiteral("decimal-places"), QStringLiteral("4"));
    xml.writeAttribute(NumberNs, QStringLiteral("min-integer-digits"), QStringLiteral("1"));
    xml.writeEndElement();
    int index = 0;
    for (const SheetColumn column : SheetColumnOrder) {
        writeStyle(xml, QStringLiteral("co%1").arg(index++), QStringLiteral("table-column"));
        xml.writeEmptyElement(StyleNs, QStringLiteral("table-column-properties"));
        // About 0.21 cm a character of the default font.
        xml.writeAttribute(StyleNs, QStringLiteral("column-width"),
                           QStringLiteral("%1cm").arg(SheetColumnWidth(column) * 0.21, 0, 'f', 2));
        xml.writeEndElement();
    }
    writeStyle(xml, QStringLiteral("ceHead"), QStringLiteral("table-cell"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("text-properties"));
    xml.writeAttribute(FoNs, QStringLiteral("font-weight"), QStringLiteral("bold"));
    xml.writeEndElement();
    writeStyle(xml, QStringLiteral("ceAmount"), QStringLiteral("table-cell"));
    // This attribute is written before the empty child element, so it lands on style:style.
    // Written after, it would go on table-cell-properties.
    xml.writeAttribute(StyleNs, QStringLiteral("data-style-name"), QStringLiteral("N4"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("table-cell-properties"));
    xml.writeAttribute(StyleNs, QStringLiteral("vertical-align"), QStringLiteral("top"));
    xml.writeEndElement();
    writeStyle(xml, QStringLiteral("ceWrap"), QStringLiteral("table-cell"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("table-cell-properties"));
    xml.writeAttribute(FoNs, QStringLiteral("wrap-option"), QStringLiteral("wrap"));
    xml.writeAttribute(StyleNs, QStringLiteral("vertical-align"), QStringLiteral("top"));
    xml.writeEndElement();
    writeStyle(xml, QStringLiteral("ceTop"), QStringLiteral("table-cell"));
    xml.writeEmptyElement(StyleNs, QStringLiteral("table-cell-properties"));
    xml.writeAttribute(StyleNs, QStringLiteral("vertical-align"), QStringLiteral("top"));
    xml.writeEndElement();
    // Closes automatic-styles; each style was ended right after its properties.
    xml.writeEndElement();
}

// A paragraph's text: runs of blanks, tabs and line breaks as OpenDocument marks them.
void writeParagraph(QXmlStreamWriter& xml, const QString& line)
{
    xml.writeStartElement(TextNs, QStringLiteral("p"));
    QString run;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'\t') {
            // The pending run is written before the tab element, so characters keep their order.
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(TextNs, QStringLiteral("tab"));
        } else if (c == u' ' && (i == 0 || line.at(i - 1) == u' ' || i + 1 == line.size())) {
            xml.writeCharacters(run);
            run.clear();
            xml.writeEmptyElement(TextNs, QStringLiteral("s"));
        } else {
            run += c;
        }
    }
    // The rest of the line is written here. An empty line still gives an empty paragraph.
    xml.writeCharacters(run);
    xml.writeEndElement();
}

void writeTextCell(QXmlStreamWriter& xml, const QString& text, const QString& style)
{
    xml.writeStartElement(TableNs, QStringLiteral("table-cell"));
    xml.writeAttribute(TableNs, QStringLiteral("style-name"), style);
    xml.writeAttribute(OfficeNs, QStringLiteral("value-type"), QStringLiteral("string"));
    QString safe = XmlSafeText(text);
    // CRLF is replaced before a lone CR. In the other order, CRLF would become two line feeds and
    // add an empty paragraph.
    safe.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    safe.replace(u'\r', u'\n');
    // Each line becomes its own paragraph: "a\r\nb" gives two paragraphs.
    for (const QString& line : safe.split(u'\n'))
        writeParagraph(xml, line);
    xml.writeEndElement();
}

void writeNumberCell(QXmlStreamWriter& xml, const QString& value, const QString& shown, const QString& style)
{
    xml.writeStartElement(TableNs, QStringLiteral("table-cell"));
    xml.writeAttribute(TableNs, QStringLiteral("style-name"), style);
    xml.writeAttribute(OfficeNs, QStringLiteral("value-type"), QStringLiteral("float"));
    // office:value holds the machine value with '.', and the paragraph holds the text shown with
    // ','. For 1234.5 these are "1234.5000" and "1234,5000".
    xml.writeAttribute(OfficeNs, QStringLiteral("value"), value);
    xml.writeTextElement(TextNs, QStringLiteral("p"), shown);
    xml.writeEndElement();
}

void writeCell(QXmlStreamWriter& xml, const ExportCell& cell, bool wrapped)
{
    switch (cell.kind) {
    case ExportCell::Kind::Empty:
        // An empty cell still takes its position, so the cells after it stay in their columns.
        xml.writeEmptyElement(TableNs, QStringLiteral("table-cell"));
        break;
    case ExportCell::Kind::Count:
        // Counts are written without decimals and use the plain top-aligned style.
        writeNumberCell(xml, QString::number(cell.count), QString::number(cell.count), QStringLiteral("ceTop"));
        break;
    case ExportCell::Kind::Amount:
        writeNumberCell(xml, AmountValueText(cell.amount), AmountCommaText(cell.amount), QStringLiteral("ceAmount"));
        break;
    case ExportCell::Kind::Text:
        // Only description cells wrap (see contentXml). Other texts stay on one line.
        writeTextCell(xml, cell.text, wrapped ? QStringLiteral("ceWrap") : QStringLiteral("ceTop"));
        break;
    }
}

QByteArray contentXml(const SheetRows& rows)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml, QStringLiteral("document-content"));
    writeAutomaticStyles(xml);
    xml.writeStartElement(OfficeNs, QStringLiteral("body"));
    xml.writeStartElement(OfficeNs, QStringLiteral("spreadsheet"));
    xml.writeStartElement(TableNs, QStringLiteral("table"));
    xml.writeAttribute(TableNs, QStringLiteral("name"), SheetName);
    // Declares SheetColumnCount columns, each using the co style of the same index written in
    // writeAutomaticStyles.
    for (int col = 0; col < SheetColumnCount; ++col) {
        xml.writeEmptyElement(TableNs, QStringLiteral("table-column"));
        xml.writeAttribute(TableNs, QStringLiteral("style-name"), QStringLiteral("co%1").arg(col));
    }
    // The captions go in table-header-rows, so a reader treats them as the header row rather than
    // as an item.
    xml.writeStartElement(TableNs, QStringLiteral("table-header-rows"));
    xml.writeStartElement(TableNs, QStringLiteral("table-row"));
    for (const QString& caption : SheetCaptions())
        writeTextCell(xml, caption, QStringLiteral("ceHead"));
    xml.writeEndElement();
    xml.writeEndElement();
    for (const SheetRow& row : rows) {
        xml.writeStartElement(TableNs, QStringLiteral("table-row"));
        // Cells follow SheetColumnOrder, the same order as the captions and column styles.
        for (const SheetColumn column : SheetColumnOrder)
            writeCell(xml, ExportCellOf(row, column), column == SheetColumn::Description);
        xml.writeEndElement();
    }
    // writeEndDocument closes every element still open: the table, spreadsheet, body and root.
    xml.writeEndDocument();
    return bytes;
}

QByteArray stylesXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml, QStringLiteral("document-styles"));
    // Only the root element with its namespaces; the styles in use are automatic ones inside
    // content.xml.
    xml.writeEndDocument();
    return bytes;
}

void writeConfigItem(QXmlStreamWriter& xml, const QString& name, const QString& type, const QString& value)
{
    xml.writeStartElement(ConfigNs, QStringLiteral("config-item"));
    xml.writeAttribute(ConfigNs, QStringLiteral("name"), name);
    xml.writeAttribute(ConfigNs, QStringLiteral("type"), type);
    xml.writeCharacters(value);
    xml.writeEndElement();
}

// The view of the sheet with its first row frozen.
QByteArray settingsXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml, QStringLiteral("document-settings"));
    xml.writeStartElement(OfficeNs, QStringLiteral("settings"));
    xml.writeStartElement(ConfigNs, QStringLiteral("config-item-set"));
    xml.writeAttribute(ConfigNs, QStringLiteral("name"), QStringLiteral("ooo:view-settings"));
    xml.writeStartElement(ConfigNs, QStringLiteral("config-item-map-indexed"));
    xml.writeAttribute(ConfigNs, QStringLiteral("name"), QStringLiteral("Views"));
    xml.writeStartElement(ConfigNs, QStringLiteral("config-item-map-entry"));
    writeConfigItem(xml, QStringLiteral("ViewId"), QStringLiteral("string"), QStringLiteral("view1"));
    xml.writeStartElement(ConfigNs, QStringLiteral("config-item-map-named"));
    xml.writeAttribute(ConfigNs, QStringLiteral("name"), QStringLiteral("Tables"));
    xml.writeStartElement(ConfigNs, QStringLiteral("config-item-map-entry"));
    xml.writeAttribute(ConfigNs, QStringLiteral("name"), SheetName);
    // These items go in the map entry named after SheetName, which is what ties the frozen row to
    // the Itens table.
    writeConfigItem(xml, QStringLiteral("VerticalSplitMode"), QStringLiteral("short"), QStringLiteral("2"));
    writeConfigItem(xml, QStringLiteral("VerticalSplitPosition"), QStringLiteral("int"), QStringLiteral("1"));
    writeConfigItem(xml, QStringLiteral("ActiveSplitRange"), QStringLiteral("short"), QStringLiteral("2"));
    writeConfigItem(xml, QStringLiteral("PositionTop"), QStringLiteral("int"), QStringLiteral("0"));
    writeConfigItem(xml, QStringLiteral("PositionBottom"), QStringLiteral("int"), QStringLiteral("1"));
    writeConfigItem(xml, QStringLiteral("ActiveTable"), QStringLiteral("string"), SheetName);
    // Closes the nested map entries, maps and sets that are still open, down to the root.
    xml.writeEndDocument();
    return bytes;
}

QByteArray manifestXml()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument();
    xml.writeNamespace(ManifestNs, QStringLiteral("manifest"));
    xml.writeStartElement(ManifestNs, QStringLiteral("manifest"));
    xml.writeAttribute(ManifestNs, QStringLiteral("version"), QStringLiteral("1.2"));
    auto entry = [&xml](const QString& path, const QString& type) {
        xml.writeEmptyElement(ManifestNs, QStringLiteral("file-entry"));
        xml.writeAttribute(ManifestNs, QStringLiteral("full-path"), path);
        // Only the root entry "/" carries the manifest version.
        if (path == QLatin1String("/"))
            xml.writeAttribute(ManifestNs, QStringLiteral("version"), QStringLiteral("1.2"));
        xml.writeAttribute(ManifestNs, QStringLiteral("media-type"), type);
    };
    // The same media type string that the mimetype part holds in OdsSheetBytes.
    entry(QStringLiteral("/"), QStringLiteral("application/vnd.oasis.opendocument.spreadsheet"));
    entry(QStringLiteral("content.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("styles.xml"), QStringLiteral("text/xml"));
    entry(QStringLiteral("settings.xml"), QStringLiteral("text/xml"));
    xml.writeEndDocument();
    return bytes;
}

} // namespace

QByteArray OdsSheetBytes(const SheetRows& rows)
{
    // The zip writer takes a path, so the file is built in a temporary folder and read back. The
    // folder and the file are removed when the folder object goes out of scope.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString path = folder.filePath(QStringLiteral("itens.ods"));
    SheetZipWriter zip(path);
    // The mimetype part must come first and uncompressed, so it is added first with stored set.
    // The && chain stops at the first part that fails.
    const bool written = zip.add(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet", true)
        && zip.add(QStringLiteral("content.xml"), contentXml(rows))
        && zip.add(QStringLiteral("styles.xml"), stylesXml())
        && zip.add(QStringLiteral("settings.xml"), settingsXml())
        && zip.add(QStringLiteral("META-INF/manifest.xml"), manifestXml());
    // close() is called even when an add failed, because it is evaluated before written. Any
    // failure returns an empty array.
    if (!zip.close() || !written)
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The bytes are read before the function returns and the temporary folder is removed.
    return file.readAll();
}

} // namespace zelt
