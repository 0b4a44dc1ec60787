// Opening a quotation file: recognising its lots, then filling the item grid (an item
// quotation) or the all-items grid and the lot grid (a quotation by lots).
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/LotDisplay.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "quotation/RecordDisplay.h"
#include "quotation/RowTotal.h"
#include "quotation/TextForms.h"
#include <QFileInfo>
#include <cmath>
#include <limits>
#include <optional>

namespace zelt {

namespace {


// The total of an item quotation's row at load: empty when the quantity or the price is blank,
// the row total of the two fields when the price cell reads as a number, else "0,0000" (also
// for a price field that only its cell's "0,0000" made a number).
QString itemTotalOnLoad(const QString& quantityField, const QString& priceField, const QString& priceCell)
{
    if (quantityField.isEmpty() || priceField.isEmpty())
        return QString();
    return isRegionalNumber(priceCell) ? RowTotal(quantityField, priceField) : FormatAmount(Amount(), CellPattern);
}

// The stored total of a quotation by lots: the field read as a number, or unchanged.
QString storedTotalOnLoad(const QString& quantityField, const QString& priceField, const QString& totalField)
{
    if (quantityField.isEmpty() || priceField.isEmpty())
        return QString();
    return FormatRegional(totalField, CellPattern).value_or(totalField);
}

// A unit-price cell that does not read as a number becomes "0", and one whose amount is zero
// "0,0000".
void normaliseZeroPrice(Grid& grid, int row, const char* pattern)
{
    const QString cell = grid.text(row, ColUnitPrice);
    const bool number = isRegionalNumber(cell);
    if (!number)
        grid.setText(row, ColUnitPrice, QStringLiteral("0"));
    const auto amount = Amount::fromRegional(cell);
    if (!number || (amount && amount->isZero()))
        grid.setText(row, ColUnitPrice, FormatAmount(Amount(), pattern));
}

} // namespace

void frm_Recebimento_Proposta::showVersionFailure()
{
    m_dialogs.message(MessageIcon::Information, QStringLiteral("Importante"),
                      QStringLiteral("Favor solicitar que seu cliente atualize o sistema de gerar Proposta!\n"
                                     " A versao esta incompativel! Obrigado!"));
}

void frm_Recebimento_Proposta::Cmd_LocalizarArq_Click()
{
    const auto chosen = m_dialogs.openFile(QStringLiteral("Procurar Arquivos"), quotationStartFolder(),
                                           {{QStringLiteral("Arqs. Textos(*.LCT)"), QStringLiteral("*.LCT")},
                                            {QStringLiteral("Todos Arqs. (*.*)"), QStringLiteral("*.*")}});
    if (!chosen || chosen->isEmpty())
        return; // the dialog cancelled: the form stays as it was
    openQuotationFile(*chosen);
}

void frm_Recebimento_Proposta::openQuotationFile(const QString& path)
{
    for (Control* lotLabel : std::initializer_list<Control*>{&Label28, &Label29, &Label8, &Cmb_lote})
        lotLabel->hide();
    Msk_DatMovimento.clear();
    if (path.isEmpty())
        return;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        return;
    QString error;
    const auto file = QuotationFile::read(path, &error);
    if (!file) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        return;
    }
    QuotationFileName = name;
    QuotationPath = path;
    rememberQuotationFolder();
    loadFrom(*file);
}

void frm_Recebimento_Proposta::LoadQuotation()
{
    QString error;
    const auto file = QuotationFile::read(QuotationPath, &error);
    if (!file) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        return;
    }
    loadFrom(*file);
}

void frm_Recebimento_Proposta::loadFrom(const QuotationFile& file)
{
    m_lotItems.clear();
    if (detectLots(file))
        loadLotQuotation(file);
    else
        loadItemQuotation(file);
    RecalcTotals();
    m_contentKey = file.contentKey();
    followDraft();
    offerPreviousPrices();
}

bool frm_Recebimento_Proposta::detectLots(const QuotationFile& file)
{
    Cmb_lote.clear();
    Cmb_lote.setEnabled(false);
    CurrentLot = 0;
    RecordCount = file.recordCount();
    Grid_Atualizacao.setRows(1);
    Gasparzinho.setRows(1);

    bool byLots = false;
    double expected = 1;
    for (int n = 1; n <= RecordCount; ++n) {
        const double lot = LeadingNumber(file.lotNumber(n));
        if (lot <= 0 || lot != expected)
            continue;
        Cmb_lote.setEnabled(true);
        expected = lot + 1;
        Cmb_lote.addItem(LotDisplay(static_cast<qint64>(lot)));
        if (file.identificationPresent(n)) {
            file.readRecord(n, RecordBuffer);
            showHeaderFrom(RecordBuffer);
            const int row = Grid_Atualizacao.rows();
            Grid_Atualizacao.addRow();
            Grid_Atualizacao.setText(row, 0, LotDisplay(static_cast<qint64>(lot)));
            Grid_Atualizacao.setText(row, 1, FormatAmount(Amount(), CellPattern));
        }
        byLots = true;
    }
    return byLots;
}

void frm_Recebimento_Proposta::showHeaderFrom(const QuotationRecord& record)
{
    const QString identification = record.trimmed(Field::Identification);
    Msk_CnpjCliente.setText(ClientCnpjDisplay(identification));
    Txt_PrsLct.setText(ProcessTextDisplay(identification));
}

void frm_Recebimento_Proposta::showClientFrom(const QuotationFile& file, int lastFilled, int lastIdentified)
{
    if (lastIdentified > 0) {
        QuotationRecord record;
        file.readRecord(lastIdentified, record);
        showHeaderFrom(record);
    }
    if (lastFilled > 0) {
        QuotationRecord record;
        file.readRecord(lastFilled, record);
        Txt_Nome.setText(record.trimmed(Field::ClientName));
    }
}

// Columns 2 to 6 of a row, unit to brand, from the record buffer: the same in every grid of items.
void frm_Recebimento_Proposta::fillDescriptiveCells(Grid& grid, int row)
{
    const QuotationRecord& r = RecordBuffer;
    grid.setText(row, ColUnit, UnitDisplay(r.trimmed(Field::Unit)));
    grid.setText(row, ColDescription, r.trimmed(Field::Description));
    grid.setText(row, ColQuantity, r.trimmed(Field::Quantity));
    grid.setText(row, ColUnitPrice, UnitPriceDisplay(r.trimmed(Field::UnitPrice)));
    grid.setText(row, ColBrand, r.trimmed(Field::Brand));
}

// Fills columns 1 to 9 of row n from the record buffer; column 1 and column 7 differ by kind.
void frm_Recebimento_Proposta::fillItemRow(Grid& grid, int n, bool byLots)
{
    const QuotationRecord& r = RecordBuffer;
    const QString quantity = r.trimmed(Field::Quantity);
    const QString price = r.trimmed(Field::UnitPrice);
    grid.setText(n, ColCode, r.trimmed(byLots ? Field::LotItemCode : Field::ItemCode));
    fillDescriptiveCells(grid, n);
    grid.setText(n, ColTotal, byLots ? storedTotalOnLoad(quantity, price, r.trimmed(Field::TotalValue))
                                     : itemTotalOnLoad(quantity, price, grid.text(n, ColUnitPrice)));
    grid.setText(n, ColLot, byLots ? r.trimmed(Field::LotNumber) : QString());
    grid.setText(n, ColSeq, QString::number(n));
}

// Reads every record into grid; false, after the version message, when a record without the
// version mark stopped it.
bool frm_Recebimento_Proposta::readItems(const QuotationFile& file, Grid& grid, bool byLots)
{
    RecordCount = file.recordCount();
    int lastFilled = 0;
    int lastIdentified = 0;
    bool complete = true;
    {
        const Grid::Batch batch(grid);
        for (int n = 1; n <= RecordCount; ++n) {
            grid.addRow();
            file.readRecord(n, RecordBuffer);
            grid.setText(n, ColKey, RecordBuffer.trimmed(Field::Identification).left(24));
            if (!RecordBuffer.hasCurrentVersion()) {
                complete = false;
                break;
            }
            fillItemRow(grid, n, byLots);
            lastFilled = n;
            if (RecordBuffer.present(Field::Identification))
                lastIdentified = n;
        }
    }
    showClientFrom(file, lastFilled, lastIdentified);
    if (!complete)
        showVersionFailure();
    return complete;
}

void frm_Recebimento_Proposta::loadItemQuotation(const QuotationFile& file)
{
    Frm_lote.hide();
    Frame6.show();
    Label3.setCaption(ProposalTotalCaption);
    Msk_DatMovimento.setText(FormatDate(m_platform.today()));
    Grid_DadosArq.setRows(1);
    readItems(file, Grid_DadosArq, false);
}

void frm_Recebimento_Proposta::loadLotQuotation(const QuotationFile& file)
{
    Label3.setCaption(QStringLiteral("Valor Total do Lote em R$:    "));
    Frame6.hide();
    Frame8.hide();
    Frm_lote.show();
    Msk_DatMovimento.setText(FormatDate(m_platform.today()));
    Grid_DadosArq.setRows(1);
    Gasparzinho.setRows(1);
    if (!readItems(file, Gasparzinho, true))
        Grid_Atualizacao.setRows(1);
    m_lotItems.build(Gasparzinho);
    sumLotValues();
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Favor, escolha o lote para que seja carregado os itens."));
}

// The lot of an all-items row: its lot number read as a whole number, or 0.
static int lotOfRow(const Grid& grid, int row)
{
    const auto lot = RegionalNumber(grid.text(row, ColLot));
    if (!lot || *lot < 1 || *lot != std::floor(*lot) || *lot > 1e9)
        return 0;
    return static_cast<int>(*lot);
}

// Lots are reached in the order 1, 2, 3, ... while the all-items grid is walked once; each
// reached lot gets the sum of its items' totals in the lot grid's row of that number (a lot
// whose first record had no identification has no row, and the rows after it keep their lots).
void frm_Recebimento_Proposta::sumLotValues()
{
    Grid& all = Gasparzinho;
    const Grid::Batch batch(all);
    QList<int> lots(all.rows(), 0);
    int reached = 0;
    for (int row = 1; row < all.rows(); ++row) {
        lots[row] = lotOfRow(all, row);
        if (lots[row] == reached + 1)
            ++reached;
    }
    QList<AmountSum> sums(reached + 1);
    for (int row = 1; row < all.rows(); ++row) {
        const int lot = lots[row];
        if (lot < 1 || lot > reached)
            continue;
        normaliseZeroPrice(all, row, CellPattern);
        sums[lot].add(all.text(row, ColTotal)); // an empty or unreadable total adds nothing
    }
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        const int lot = static_cast<int>(LeadingNumber(Grid_Atualizacao.text(row, 0)));
        if (lot >= 1 && lot <= reached)
            Grid_Atualizacao.setText(row, 1, sums[lot].format(CellPattern));
    }
}

// Only the rows whose cells changed since the last run are read again (every row after a
// load, a clearing or any change of the row count); the others were normalised and counted then.
void frm_Recebimento_Proposta::RecalcTotals()
{
    Grid& grid = Grid_DadosArq;
    const Grid::ChangedRows changed = grid.takeChangedRows();
    if (changed.all) {
        m_itemTotals.reset(grid.rows());
        for (int row = 1; row < grid.rows(); ++row)
            countItemRow(row);
    } else {
        for (const int row : changed.rows)
            countItemRow(row);
    }
    grid.takeChangedRows(); // the prices just normalised, in rows already counted
    Label_Total.setCaption(m_itemTotals.format(TotalPattern));
    if (CurrentLot > 0)
        Label_Total_Gasparzinho.setCaption(Label_Total.caption());
}

void frm_Recebimento_Proposta::countItemRow(int row)
{
    normaliseZeroPrice(Grid_DadosArq, row, TotalPattern);
    m_itemTotals.count(row, Grid_DadosArq.text(row, ColTotal)); // an empty or unreadable total counts nothing
}

} // namespace zelt
