// Lots of a quotation by lots: a double click on the lot grid opens a lot, reading its items
// again from the quotation file into the item grid and putting back the prices already given;
// the back button returns to the lot list, storing the lot's prices and value in the all-items
// grid when the supplier confirms them.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/LotDisplay.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "quotation/TextForms.h"

#include <cmath>
#include <limits>

namespace zelt {

namespace {

// The copied columns: unit price, brand and row total.
constexpr ItemColumn PriceColumns[] = {ColUnitPrice, ColBrand, ColTotal};

// The total of a lot item whose quantity and price are both given, until its row is settled:
// written with a point, and read as zero.
const QString UnsettledTotal = QStringLiteral("0.0000");

// The lot number written in a cell of the lot grid; 0 when the cell holds no lot.
int lotInCell(const QString& text)
{
    const double lot = LeadingNumber(text);
    if (lot < 1 || lot > std::numeric_limits<int>::max() || lot != std::floor(lot))
        return 0;
    return static_cast<int>(lot);
}

} // namespace

void frm_Recebimento_Proposta::Grid_Atualizacao_DblClick()
{
    const Grid& lots = Grid_Atualizacao;
    const int lot = lots.row() >= 1 ? lotInCell(lots.text(lots.row(), 0)) : 0;
    if (lot == 0)
        return; // no lot in that row (a lot grid left empty by a failed load): nothing to open
    Frame6.show();
    Label28.show();
    Label29.show();
    CurrentLot = lot;
    Label29.setCaption(LotDisplay(CurrentLot));
    Frm_lote.hide();
    Frame8.show();
    LoadLotItems();
}

void frm_Recebimento_Proposta::LoadLotItems()
{
    if (CurrentLot <= 0)
        return;
    QString error;
    const auto file = QuotationFile::read(QuotationPath, &error);
    if (!file) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        closeLotView();
        return;
    }
    if (file->contentKey() != m_contentKey) {
        // Another file now stands under the name (a second download): its items are not the ones
        // priced, and matching them by lot and record number would put prices on other items.
        m_dialogs.message(MessageIcon::Information, AttentionTitle,
                          QStringLiteral("O arquivo %1 foi alterado depois de aberto.\n"
                                         "Abra-o novamente em \"Localizar Arquivo:\" para continuar.")
                              .arg(QuotationFileName));
        closeLotView();
        return;
    }
    RecordCount = file->recordCount();
    Msk_DatMovimento.setText(FormatDate(m_platform.today()));
    Grid_DadosArq.setRows(1);
    readLotItems(*file);

    const int lotRow = lotGridRowOf(CurrentLot);
    if (lotRow > 0 && !IsZeroAmount(Grid_Atualizacao.text(lotRow, 1))) {
        Frame10.show();
        Label31.show();
        RestoreLotPrices();
        // The restored totals are the lot's total from the start, so that the back button
        // confirms and stores this lot's value, not the total of the lot open before it.
        RecalcTotals();
    } else {
        Label_Total.setCaption(FormatAmount(Amount(), TotalPattern));
        Label_Total_Gasparzinho.setCaption(Label_Total.caption());
    }
    showPriceHints();
}

// Reads the records of the open lot into the item grid, in file order, and stops at the first
// one without the version mark.
void frm_Recebimento_Proposta::readLotItems(const QuotationFile& file)
{
    Grid& grid = Grid_DadosArq;
    int lastRead = 0;
    int lastFilled = 0;
    int lastIdentified = 0;
    bool complete = true;
    {
        const Grid::Batch batch(grid);
        for (int n = 1; n <= RecordCount; ++n) {
            lastRead = n;
            if (LeadingNumber(file.lotNumber(n)) != CurrentLot)
                continue; // an item of another lot, passed over without decoding the rest of it
            file.readRecord(n, RecordBuffer);
            const int row = grid.rows();
            grid.addRow();
            grid.setText(row, ColKey, RecordBuffer.trimmed(Field::Identification).left(24));
            if (!RecordBuffer.hasCurrentVersion()) {
                complete = false;
                break;
            }
            fillLotItemRow(row, n);
            lastFilled = n;
            if (RecordBuffer.present(Field::Identification))
                lastIdentified = n;
        }
    }
    // Every record read passes through the record buffer, also one passed over: the reading
    // leaves in it the last record read, the file's last or the one without the version mark.
    file.readRecord(lastRead, RecordBuffer);
    showClientFrom(file, lastFilled, lastIdentified);
    if (!complete)
        showVersionFailure();
}

// Columns 1 to 9 of an item row of the open lot from record n in the record buffer.
void frm_Recebimento_Proposta::fillLotItemRow(int row, int n)
{
    Grid& grid = Grid_DadosArq;
    const QuotationRecord& r = RecordBuffer;
    const bool priced = !r.trimmed(Field::Quantity).isEmpty() && !r.trimmed(Field::UnitPrice).isEmpty();
    grid.setText(row, ColCode, r.trimmed(Field::LotItemCode));
    fillDescriptiveCells(grid, row);
    grid.setText(row, ColTotal, priced ? UnsettledTotal : QString());
    grid.setText(row, ColLot, r.field(Field::LotNumber)); // the whole field, trailing blanks too
    grid.setText(row, ColSeq, QString::number(n));
}

void frm_Recebimento_Proposta::RestoreLotPrices()
{
    Grid& items = Grid_DadosArq;
    {
        const Grid::Batch batch(items);
        ProgressBar1.setMaximum(items.dataRows());
        for (int row = 1; row < items.rows(); ++row) {
            ProgressBar1.setValue(row);
            const int stored = allItemsRowOf(row);
            if (stored == 0)
                continue; // keeps the cells read from the file
            for (const ItemColumn col : PriceColumns) {
                items.setCurrent(row, col);
                items.setText(row, col, Gasparzinho.text(stored, col));
            }
        }
        ProgressBar1.setValue(0);
    }
    Frame10.hide();
    Label31.hide();
}

void frm_Recebimento_Proposta::StoreLotPrices()
{
    Grid& items = Grid_DadosArq;
    {
        const Grid::Batch itemBatch(items);
        const Grid::Batch storeBatch(Gasparzinho);
        ProgressBar1.setMaximum(items.dataRows());
        for (int row = 1; row < items.rows(); ++row) {
            ProgressBar1.setValue(row);
            const int stored = allItemsRowOf(row);
            if (stored == 0)
                continue;
            for (const ItemColumn col : PriceColumns) {
                items.setCurrent(row, col);
                Gasparzinho.setText(stored, col, items.text(row, col));
            }
        }
        ProgressBar1.setValue(0);
    }
    const int lotRow = lotGridRowOf(CurrentLot);
    if (lotRow > 0)
        Grid_Atualizacao.setText(lotRow, 1, Label_Total_Gasparzinho.caption());
    keepLotDraft(CurrentLot);
    // The callers show the progress panel before storing; it goes away with the work done.
    Frame10.hide();
    Label31.hide();
}

// The all-items row of an item row, by its lot number and record number, which the current
// cell visits on the way (columns 8 and 9); 0 when the all-items grid holds no such item.
int frm_Recebimento_Proposta::allItemsRowOf(int itemRow)
{
    Grid& items = Grid_DadosArq;
    items.setCurrent(itemRow, ColLot);
    const QString lot = items.text(itemRow, ColLot);
    items.setCurrent(itemRow, ColSeq);
    return m_lotItems.find(Gasparzinho, lot, items.text(itemRow, ColSeq));
}

// The first row of the lot grid that holds the lot; 0 when none does.
int frm_Recebimento_Proposta::lotGridRowOf(int lot) const
{
    for (int row = 1; row < Grid_Atualizacao.rows(); ++row) {
        if (LeadingNumber(Grid_Atualizacao.text(row, 0)) == lot)
            return row;
    }
    return 0;
}

void frm_Recebimento_Proposta::Cmd_Voltar_Click()
{
    if (!IsZeroAmount(Label_Total.caption())) {
        const Answer answer = m_dialogs.message(MessageIcon::None, CheckTitle,
                                                QStringLiteral("Confirma Valor do Lote?   ") + Label_Total.caption(),
                                                MessageButtons::YesNoCancel);
        if (answer == Answer::Yes) {
            Frame10.show();
            Label31.show();
            StoreLotPrices();
            closeLotView();
            Label_Total.setCaption(QString());
            return;
        }
        if (answer != Answer::No)
            return; // the lot stays open with everything typed
    } else if (lotHasStoredValue()) {
        // Every price of a lot stored before was taken away: the stored prices follow the grid,
        // so that neither the answer nor the documents carry prices the supplier removed.
        Frame10.show();
        Label31.show();
        StoreLotPrices();
    }
    closeLotView(); // what was typed in the lot since it was opened is dropped
}

// Whether the open lot's row in the lot grid holds a value other than zero.
bool frm_Recebimento_Proposta::lotHasStoredValue() const
{
    const int lotRow = lotGridRowOf(CurrentLot);
    return lotRow > 0 && !IsZeroAmount(Grid_Atualizacao.text(lotRow, 1));
}

// Generating while a lot is open: the lot is returned from first, as its back button does.
// False when the supplier cancelled and the lot stays open.
bool frm_Recebimento_Proposta::returnFromOpenLot()
{
    if (!Label29.visible())
        return true;
    Cmd_Voltar_Click();
    return !Label29.visible();
}

// Back to the lot list; CurrentLot keeps the lot last opened. The draft goes back to the lot as
// stored, dropping what was typed in it and not confirmed.
void frm_Recebimento_Proposta::closeLotView()
{
    keepLotDraft(CurrentLot);
    Frm_lote.show();
    Frame6.hide();
    Frame8.hide();
    Label28.hide();
    Label29.hide();
    Grid_DadosArq.setRows(1);
}

} // namespace zelt
