// Opening a quotation file: the item sheet recognises its lots and reads its records into the
// item grid (an item quotation) or the all-items grid and the lot grid (a quotation by lots); the
// form shows the header, the client and the panels, and tells what the reading met.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/QuotationLoad.h"
#include "quotation/RecordDisplay.h"
#include "quotation/TextForms.h"
#include <QFileInfo>

namespace zelt {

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
    auto load = ReadQuotation(path, &error);
    if (!load) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        return;
    }
    QuotationFileName = name;
    QuotationPath = path;
    rememberQuotationFolder();
    loadFrom(*load);
}

void frm_Recebimento_Proposta::LoadQuotation()
{
    QString error;
    auto load = ReadQuotation(QuotationPath, &error);
    if (!load) {
        m_dialogs.message(MessageIcon::Information, AttentionTitle, error);
        return;
    }
    loadFrom(*load);
}

void frm_Recebimento_Proposta::loadFrom(QuotationLoad& load)
{
    if (detectLots(load))
        loadLotQuotation(load);
    else
        loadItemQuotation(load);
    RecalcTotals();
    m_sheet.finishLoad(load.contentKey);
    offerPreviousPrices();
}

bool frm_Recebimento_Proposta::detectLots(const QuotationLoad& load)
{
    const LotsFound found = m_sheet.findLots(load);
    Cmb_lote.clear();
    Cmb_lote.setEnabled(!found.lots.isEmpty());
    for (const QString& lot : found.lots)
        Cmb_lote.addItem(lot);
    if (found.identification)
        showHeaderFrom(*found.identification);
    return found.byLots;
}

void frm_Recebimento_Proposta::showHeaderFrom(const QString& identification)
{
    Msk_CnpjCliente.setText(ClientCnpjDisplay(identification));
    Txt_PrsLct.setText(ProcessTextDisplay(identification));
}

// The client of the records read, and the version message when a record stopped the reading.
void frm_Recebimento_Proposta::showRead(const ItemsRead& read)
{
    if (read.lastIdentified > 0)
        showHeaderFrom(read.identification);
    if (read.lastFilled > 0)
        Txt_Nome.setText(read.clientName);
    if (!read.complete)
        showVersionFailure();
}

void frm_Recebimento_Proposta::loadItemQuotation(QuotationLoad& load)
{
    Frm_lote.hide();
    Frame6.show();
    Label3.setCaption(ProposalTotalCaption);
    Msk_DatMovimento.setText(FormatDate(m_platform.today()));
    Grid_DadosArq.setRows(1);
    showRead(m_sheet.readItems(load, Grid_DadosArq));
}

void frm_Recebimento_Proposta::loadLotQuotation(QuotationLoad& load)
{
    Label3.setCaption(QStringLiteral("Valor Total do Lote em R$:    "));
    Frame6.hide();
    Frame8.hide();
    Frm_lote.show();
    Msk_DatMovimento.setText(FormatDate(m_platform.today()));
    Grid_DadosArq.setRows(1);
    Gasparzinho.setRows(1);
    const ItemsRead read = m_sheet.readItems(load, Gasparzinho);
    showRead(read);
    if (!read.complete)
        Grid_Atualizacao.setRows(1);
    m_sheet.indexLots(load);
    m_dialogs.message(MessageIcon::Information, AttentionTitle,
                      QStringLiteral("Favor, escolha o lote para que seja carregado os itens."));
}

// The item sheet counts the rows changed since its last count; the totals shown follow it.
void frm_Recebimento_Proposta::RecalcTotals() { m_sheet.countTotals(); }

void frm_Recebimento_Proposta::showTotals()
{
    Label_Total.setCaption(m_sheet.itemTotal());
    if (m_mode.lotRemembered())
        Label_Total_Gasparzinho.setCaption(Label_Total.caption());
}

} // namespace zelt
