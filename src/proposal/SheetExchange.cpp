// Spreadsheets of the open quotation's items, from the menu "&Arquivos": the items exported to a
// sheet, and a filled sheet read back, previewed and its accepted rows set as if typed and settled.
// This is the one place where the form meets the sheets.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/RowTotal.h"
#include "quotation/TextForms.h"
#include "sheets/ImportPreview.h"
#include "sheets/SheetExport.h"
#include "sheets/SheetReaders.h"
#include "sheets/SheetReview.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace zelt {

namespace {

const QList<FileFilter> SheetFilters{
    {QStringLiteral("Planilha do Excel (*.xlsx)"), QStringLiteral("*.xlsx")},
    {QStringLiteral("Planilha do LibreOffice (*.ods)"), QStringLiteral("*.ods")},
    {QStringLiteral("Texto separado por ponto e vírgula (*.csv)"), QStringLiteral("*.csv")},
};
constexpr SheetFormat FilterFormats[] = {SheetFormat::Xlsx, SheetFormat::Ods, SheetFormat::Csv};
const QString ExportTitle = QStringLiteral("Exportar planilha");
const QString ImportTitle = QStringLiteral("Importar planilha");

// A grid row as the sheet sees it.
SheetRow sheetRowOf(const Grid& grid, int row, int record)
{
    return {record,
            TrimBlanks(grid.text(row, ColLot)),
            grid.text(row, ColCode),
            grid.text(row, ColUnit),
            grid.text(row, ColDescription),
            grid.text(row, ColQuantity),
            grid.text(row, ColUnitPrice),
            grid.text(row, ColBrand),
            grid.text(row, ColTotal)};
}

int recordOf(const Grid& grid, int row)
{
    const double record = LeadingNumber(grid.text(row, ColSeq));
    return record >= 1 && record < 2147483647.0 ? static_cast<int>(record) : 0;
}

} // namespace

bool frm_Recebimento_Proposta::lotIsOpen() const { return m_mode.byLots() && m_mode.lotOpen(); }

// Every item in the all-items order; with a lot open, its rows as they stand in the item grid.
SheetRows frm_Recebimento_Proposta::sheetRowsOnForm() const
{
    SheetRows rows;
    if (!m_sheet.byLots()) {
        for (int row = 1; row < Grid_DadosArq.rows(); ++row)
            rows << sheetRowOf(Grid_DadosArq, row, row);
        return rows;
    }
    QHash<int, int> openRows; // record -> item grid row of the open lot
    if (lotIsOpen()) {
        for (int row = 1; row < Grid_DadosArq.rows(); ++row)
            openRows.insert(recordOf(Grid_DadosArq, row), row);
    }
    for (int row = 1; row < Gasparzinho.rows(); ++row) {
        const int open = openRows.value(row, 0);
        rows << (open > 0 ? sheetRowOf(Grid_DadosArq, open, row) : sheetRowOf(Gasparzinho, row, row));
    }
    return rows;
}

// The items an import may price now: those of the open lot, else every item.
SheetRows frm_Recebimento_Proposta::importableRows() const
{
    if (!lotIsOpen())
        return sheetRowsOnForm();
    SheetRows rows;
    for (int row = 1; row < Grid_DadosArq.rows(); ++row)
        rows << sheetRowOf(Grid_DadosArq, row, recordOf(Grid_DadosArq, row));
    return rows;
}

void frm_Recebimento_Proposta::ExportarPlanilha()
{
    const SheetRows rows = sheetRowsOnForm();
    if (rows.isEmpty()) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("Abra uma cotação antes de exportar a planilha."));
        return;
    }
    const QFileInfo quotation(QuotationPath);
    const auto target = m_dialogs.saveFileAs(ExportTitle, quotation.absolutePath(), quotation.completeBaseName(), SheetFilters);
    if (!target)
        return;
    QString path = target->path;
    const auto typed = SheetFormatOfName(path);
    const SheetFormat format = typed ? *typed : FilterFormats[std::clamp(target->filter, 0, 2)];
    if (!typed)
        path += SheetExtension(format);
    const QString error = ExportSheet(path, rows, format);
    if (!error.isEmpty()) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        return;
    }
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Planilha gravada em\n%1").arg(QDir::toNativeSeparators(path)));
}

void frm_Recebimento_Proposta::ImportarPlanilha()
{
    const SheetRows rows = importableRows();
    if (rows.isEmpty()) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("Abra uma cotação antes de importar a planilha."));
        return;
    }
    QList<FileFilter> filters{{QStringLiteral("Planilhas (*.xlsx *.ods *.csv)"), QStringLiteral("*.xlsx *.ods *.csv")}};
    filters << SheetFilters;
    const auto path = m_dialogs.openFile(ImportTitle, QFileInfo(QuotationPath).absolutePath(), filters);
    if (!path)
        return;
    const SheetRead read = ReadSheetFile(*path);
    if (!read.ok()) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, read.refusal);
        return;
    }
    const int openLot = lotIsOpen() ? CurrentLot : 0;
    const ImportOutcome outcome = PreviewImport(*read.table, rows, openLot);
    if (!outcome.preview) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, outcome.refusal);
        return;
    }
    if (m_sheetReview == nullptr || !m_sheetReview->apply(*outcome.preview, QFileInfo(*path).fileName()))
        return;
    applySheetRows(outcome.preview->accepted());
}

// Each accepted row as if its price and brand were typed and the row settled.
void frm_Recebimento_Proposta::applySheetRows(const QList<ImportEntry>& accepted)
{
    if (m_sheet.byLots() && !lotIsOpen()) {
        storeSheetRows(accepted);
        return;
    }
    Grid& grid = Grid_DadosArq;
    {
        const Grid::Batch batch(grid);
        for (const ImportEntry& entry : accepted) {
            const int row = entry.item + 1;
            m_sheet.setPriceAndBrand(row, entry.priceChanges ? entry.typedPrice : grid.text(row, ColUnitPrice),
                                     entry.brandChanges ? entry.newBrand : grid.text(row, ColBrand));
        }
    }
    m_sheet.finishEntry();
}

// With no lot open, the rows go where a confirmed lot puts them: the all-items grid, and each
// lot's value the sum of its items' totals.
void frm_Recebimento_Proposta::storeSheetRows(const QList<ImportEntry>& accepted)
{
    QSet<int> lots;
    {
        const Grid::Batch batch(Gasparzinho);
        for (const ImportEntry& entry : accepted) {
            const int row = entry.item + 1;
            if (entry.priceChanges)
                Gasparzinho.setText(row, ColUnitPrice, entry.newPrice);
            if (entry.brandChanges)
                Gasparzinho.setText(row, ColBrand, entry.newBrand);
            Gasparzinho.setText(row, ColTotal, RowTotal(Gasparzinho.text(row, ColQuantity), Gasparzinho.text(row, ColUnitPrice)));
            lots.insert(static_cast<int>(LeadingNumber(Gasparzinho.text(row, ColLot))));
        }
    }
    for (const int lot : lots) {
        AmountSum value;
        for (int row = 1; row < Gasparzinho.rows(); ++row) {
            if (LeadingNumber(Gasparzinho.text(row, ColLot)) == lot)
                value.add(Gasparzinho.text(row, ColTotal));
        }
        m_sheet.storeLotValue(lot, value.format(TotalPattern)); // the draft keeps the lot as after its confirmation
    }
}

} // namespace zelt
