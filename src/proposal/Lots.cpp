// Lots of a quotation by lots: a double click on the lot grid opens a lot, the item sheet taking
// its items from what the load kept into the item grid and putting back the prices already
// given; the back button returns to the lot list, the sheet storing the lot's prices and value in
// the all-items grid when the supplier confirms them.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/LotDisplay.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationStream.h"
#include "quotation/TextForms.h"

#include <cmath>
#include <limits>

namespace zelt {

namespace {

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
    if (!m_mode.lotRemembered())
        return;
    // The lot's items come from what the load kept; the file is read once more only for its
    // content key, nothing of it held.
    QString error;
    auto file = QuotationStream::open(QuotationPath, &error);
    if (!file || !file->readContentKey(&error)) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        closeLotView();
        return;
    }
    if (file->contentKey() != m_sheet.ContentKey) {
        // Another file now stands under the name (a second download): its items are not the ones
        // priced, and matching them by lot and record number would put prices on other items.
        m_dialogs.message(MessageIcon::Information, AttentionTitle,
                          QStringLiteral("O arquivo %1 foi alterado depois de aberto.\n"
                                         "Abra-o novamente em \"Localizar Arquivo:\" para continuar.")
                              .arg(QuotationFileName));
        closeLotView();
        return;
    }
    Msk_DatMovimento.setText(FormatDate(m_platform.today()));
    showRead(m_sheet.readLotItems());

    if (m_sheet.lotHasValue(CurrentLot)) {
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

void frm_Recebimento_Proposta::RestoreLotPrices()
{
    ProgressBar1.setMaximum(Grid_DadosArq.dataRows());
    m_sheet.restoreLotPrices([this](int row) { ProgressBar1.setValue(row); });
    ProgressBar1.setValue(0);
    Frame10.hide();
    Label31.hide();
}

// The lot's value is the lot's total as shown.
void frm_Recebimento_Proposta::StoreLotPrices()
{
    ProgressBar1.setMaximum(Grid_DadosArq.dataRows());
    m_sheet.storeLotPrices(Label_Total_Gasparzinho.caption(), [this](int row) { ProgressBar1.setValue(row); });
    ProgressBar1.setValue(0);
    // The callers show the progress panel before storing; it goes away with the work done.
    Frame10.hide();
    Label31.hide();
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
    } else if (m_sheet.lotHasValue(CurrentLot)) {
        // Every price of a lot stored before was taken away: the stored prices follow the grid,
        // so that neither the answer nor the documents carry prices the supplier removed.
        Frame10.show();
        Label31.show();
        StoreLotPrices();
    }
    closeLotView(); // what was typed in the lot since it was opened is dropped
}

// Generating while a lot is open: the lot is returned from first, as its back button does.
// False when the supplier cancelled and the lot stays open.
bool frm_Recebimento_Proposta::returnFromOpenLot()
{
    if (!m_mode.lotOpen())
        return true;
    Cmd_Voltar_Click();
    return !m_mode.lotOpen();
}

// Back to the lot list; CurrentLot keeps the lot last opened. The draft goes back to the lot as
// stored, dropping what was typed in it and not confirmed.
void frm_Recebimento_Proposta::closeLotView()
{
    Frm_lote.show();
    Frame6.hide();
    Frame8.hide();
    Label28.hide();
    Label29.hide();
    m_sheet.leaveLot();
}

} // namespace zelt
