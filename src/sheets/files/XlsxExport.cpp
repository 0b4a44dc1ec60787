// The items as an XLSX workbook written by libxlsxwriter: amounts as numbers shown with four
// decimals, the description wrapped, the header row frozen, the columns sized.
#include "sheets/SheetExport.h"
#include "sheets/SheetValues.h"

#include <QFile>
#include <QTemporaryDir>
#include <xlsxwriter.h>

namespace zelt {

namespace {

struct Formats {
    lxw_format* header;
    lxw_format* amount;
    lxw_format* wrapped;
    lxw_format* text;
};

Formats makeFormats(lxw_workbook* book)
{
    Formats formats{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book),
                    workbook_add_format(book)};
    format_set_bold(formats.header);
    format_set_num_format(formats.amount, "0.0000");
    format_set_align(formats.amount, LXW_ALIGN_VERTICAL_TOP);
    format_set_text_wrap(formats.wrapped);
    format_set_align(formats.wrapped, LXW_ALIGN_VERTICAL_TOP);
    format_set_align(formats.text, LXW_ALIGN_VERTICAL_TOP);
    return formats;
}

lxw_error writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const ExportCell& cell,
                    const Formats& formats, bool wrapped)
{
    switch (cell.kind) {
    case ExportCell::Kind::Empty: return LXW_NO_ERROR;
    case ExportCell::Kind::Count: return worksheet_write_number(sheet, row, col, static_cast<double>(cell.count), formats.text);
    case ExportCell::Kind::Amount: return worksheet_write_number(sheet, row, col, cell.amount.toDouble(), formats.amount);
    case ExportCell::Kind::Text: {
        const QByteArray utf8 = XmlSafeText(cell.text).toUtf8();
        return worksheet_write_string(sheet, row, col, utf8.constData(), wrapped ? formats.wrapped : formats.text);
    }
    }
    return LXW_NO_ERROR;
}

QString writeBook(const QByteArray& path, const SheetRows& rows)
{
    lxw_workbook* book = workbook_new(path.constData());
    if (book == nullptr)
        return QStringLiteral("Não foi possível criar a planilha.");
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Itens");
    const Formats formats = makeFormats(book);
    lxw_error error = LXW_NO_ERROR;
    lxw_col_t col = 0;
    for (const SheetColumn column : SheetColumnOrder) {
        worksheet_set_column(sheet, col, col, SheetColumnWidth(column), nullptr);
        const QByteArray caption = SheetCaption(column).toUtf8();
        worksheet_write_string(sheet, 0, col++, caption.constData(), formats.header);
    }
    worksheet_freeze_panes(sheet, 1, 0);
    lxw_row_t row = 1;
    for (const SheetRow& item : rows) {
        col = 0;
        for (const SheetColumn column : SheetColumnOrder) {
            const lxw_error cellError = writeCell(sheet, row, col++, ExportCellOf(item, column), formats,
                                                  column == SheetColumn::Description);
            if (cellError != LXW_NO_ERROR && error == LXW_NO_ERROR)
                error = cellError;
        }
        ++row;
    }
    const lxw_error closed = workbook_close(book);
    if (error != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        return QStringLiteral("Não foi possível criar a planilha (%1).")
            .arg(QString::fromUtf8(lxw_strerror(error != LXW_NO_ERROR ? error : closed)));
    return QString();
}

} // namespace

QByteArray XlsxSheetBytes(const SheetRows& rows, QString* error)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        *error = QStringLiteral("Não foi possível criar a pasta temporária da planilha.");
        return {};
    }
    const QString path = folder.filePath(QStringLiteral("itens.xlsx"));
    *error = writeBook(QFile::encodeName(path), rows);
    if (!error->isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Não foi possível ler a planilha criada.");
        return {};
    }
    return file.readAll();
}

} // namespace zelt
