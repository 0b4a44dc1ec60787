// The proposal window's controls in their design state.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/ProposalDraft.h"

namespace zelt {

namespace {

// Day/month/year mask used by the two date fields, Msk_DatMovimento and Msk_VldProp.
const QString DateMask = QStringLiteral("##/##/####");
// Shared caption of Frame6 and Frame9, the frames that hold the item grid and the all-items grid.
const QString ProposalData = QStringLiteral("Dados da Proposta para gravar o Arquivo:");

// Every control name and caption passes through here, so that accented captions such as "Razão
// Social" are read as UTF-8.
QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

// Besides the controls, m_mode watches the visibility of Frm_lote, Frame6 and Label29 to report
// the window's mode. m_draft is built from the sheet, the panel and Msk_VldProp, and starts
// following their signals as soon as it is constructed. CurrentLot, ProposalValidity, Linha_Grid1
// and FreshCell are initialised from the session object passed in, not from the window.
frm_Recebimento_Proposta::frm_Recebimento_Proposta(ProposalHost& host, Dialogs& dialogs, Platform& platform,
                                                   DraftStore& drafts, const SupplierIdentity& identity, ProposalSession& session,
                                                   QObject* parent)
    : QObject(parent),
      m_sheet(session.CurrentLot),
      Me(s("frm_Recebimento_Proposta"), s("Recebimento de Proposta")),
      Frame4(s("Frame4"), QString()),
      Frame5(s("Frame5"), s("Razão Social")),
      Label_RazaoSocial(s("Label_RazaoSocial"), s("Razão Social")),
      Frame2(s("Frame2"), s("Informações")),
      Msk_CnpjCliente(s("Msk_CnpjCliente"), s("CNPJ do cliente"), CnpjMask),
      Txt_PrsLct(s("Txt_PrsLct"), s("Processo/Ano"), 11),
      Msk_DatMovimento(s("Msk_DatMovimento"), s("Data"), DateMask),
      Msk_VldProp(s("Msk_VldProp"), s("Validade da Proposta"), DateMask),
      Label28(s("Label28"), s("Lote :")),
      Label29(s("Label29"), s("Número do lote")),
      Label8(s("Label8"), s("Lote: ")),
      Frame3(m_panel.Frame3),
      Opt_Cnpj(m_panel.Opt_Cnpj),
      Msk_CnpjFrn(m_panel.Msk_CnpjFrn),
      Opt_Cpf(m_panel.Opt_Cpf),
      Msk_CpfFrn(m_panel.Msk_CpfFrn),
      Frame1(s("Frame1"), s("Arquivos")),
      Cmd_LocalizarArq(s("Cmd_LocalizarArq"), s("Localizar Arquivo:")),
      Cmd_GerarArq(s("Cmd_GerarArq"), s("Gerar arquivo para enviar")),
      Cmb_lote(s("Cmb_lote"), s("Lotes")),
      Frame_Diretorio(m_folder.Frame_Diretorio),
      Drive1(m_folder.Drive1),
      Dir1(m_folder.Dir1),
      Cmd_FecharDiretorio(m_folder.Cmd_FecharDiretorio),
      Frame_Nome(s("Frame_Nome"), QString()),
      Txt_Nome(s("Txt_Nome"), s("Cliente")),
      Frame7(s("Frame7"), s("Dados pessoais")),
      Cmd_CadDados(s("Cmd_CadDados"), s("Informar")),
      Frame6(s("Frame6"), ProposalData),
      Grid_DadosArq(m_sheet.Grid_DadosArq),
      Label3(s("Label3"), ProposalTotalCaption),
      Label_Total(s("Label_Total"), ProposalTotalCaption),
      Frm_lote(s("Frm_lote"), s("Lotes")),
      Grid_Atualizacao(m_sheet.Grid_Atualizacao),
      Label30(s("Label30"), s("Dê um duplo clique sobre o número do lote para consultar  e/ou  atualizar os itens que fazem parte do mesmo.")),
      Frame8(s("Frame8"), s("Atualizar valor do lote")),
      Cmd_Voltar(s("Cmd_Voltar"), s("Voltar")),
      Frame9(s("Frame9"), ProposalData),
      Gasparzinho(m_sheet.Gasparzinho),
      Label32(s("Label32"), ProposalTotalCaption),
      Label_Total_Gasparzinho(s("Label_Total_Gasparzinho"), s("Valor Total do Lote")),
      FrameDescricao(s("FrameDescricao"), s("Descrição completa")),
      Label6(s("Label6"), s("Descrição completa")),
      TextDescricao(s("TextDescricao"), s("Descrição completa")),
      Command1(s("Command1"), s("Fechar")),
      Frame10(s("Frame10"), s("Progresso")),
      ProgressBar1(s("ProgressBar1"), s("Progresso")),
      Label31(s("Label31"), s("Carregando / Atualizando , Aguarde...")),
      Frame_Dados(m_panel.Frame_Dados),
      Txt_IncEstadual(m_panel.Txt_IncEstadual),
      Txt_Endereco(m_panel.Txt_Endereco),
      Txt_CidFrn(m_panel.Txt_CidFrn),
      Txt_Estado(m_panel.Txt_Estado),
      Msk_TelFrn(m_panel.Msk_TelFrn),
      Msk_FaxFrn(m_panel.Msk_FaxFrn),
      Txt_Email(m_panel.Txt_Email),
      Txt_Banco(m_panel.Txt_Banco),
      Txt_Agencia(m_panel.Txt_Agencia),
      Txt_Conta(m_panel.Txt_Conta),
      Txt_NomRep(m_panel.Txt_NomRep),
      Txt_RgRep(m_panel.Txt_RgRep),
      Txt_OrgaoExp(m_panel.Txt_OrgaoExp),
      Txt_EstadoCivil(m_panel.Txt_EstadoCivil),
      Txt_Nacionalidade(m_panel.Txt_Nacionalidade),
      Msk_CpfRep(m_panel.Msk_CpfRep),
      Txt_EmailRep(m_panel.Txt_EmailRep),
      Command2(m_panel.Command2),
      mnu_Arquivo(s("mnu_Arquivo"), s("&Arquivos"), QString()),
      QuotationFileName(m_sheet.QuotationFileName),
      QuotationPath(m_sheet.QuotationPath),
      RecordCount(m_sheet.RecordCount),
      RecordBuffer(m_sheet.RecordBuffer),
      AnswerDirectory(m_folder.AnswerDirectory),
      CurrentLot(m_sheet.CurrentLot),
      ProposalValidity(session.ProposalValidity),
      Linha_Grid1(session.Linha_Grid1),
      FreshCell(session.FreshCell),
      mnu_LocalizarItem(s("mnu_LocalizarItem"), s("&Localizar item…"), s("Ctrl+F")),
      mnu_ConferirProposta(s("mnu_ConferirProposta"), s("C&onferir proposta…"), QString()),
      m_host(host),
      m_dialogs(dialogs),
      m_platform(platform),
      m_identity(identity),
      m_arquivo1(s("Arquivo(1)"), s("&Salvar"), s("F2")),
      m_arquivo2(s("Arquivo(2)"), s("&Excluir"), s("F3")),
      m_arquivo3(s("Arquivo(3)"), s("&Cancelar"), s("F4")),
      m_arquivo5(s("Arquivo(5)"), s("&Imprimir"), s("Ctrl+P")),
      m_arquivo6(s("Arquivo(6)"), s("-"), QString()),
      m_arquivo7(s("Arquivo(7)"), s("Sai&r"), s("F5")),
      m_arquivo8(s("Arquivo(8)"), s("-"), QString()),
      m_arquivo9(s("Arquivo(9)"), s("E&xportar planilha…"), s("Ctrl+E")),
      m_arquivo10(s("Arquivo(10)"), s("I&mportar planilha…"), s("Ctrl+I")),
      m_mode(m_sheet, Frm_lote, Frame6, Label29),
      m_draft(std::make_unique<ProposalDraft>(drafts, dialogs, session.DraftFailureShown, m_sheet, m_panel, Msk_VldProp))
{
    // The window's caption is its label, "Recebimento de Proposta". The loop gives only the listed
    // controls their label as a caption, so Frame4 and Frame_Nome, built with an empty label, show
    // none.
    Me.setCaption(Me.label());
    Me.resize(DesignWidth, DesignHeight);
    for (Control* captioned : std::initializer_list<Control*>{
             &Frame5, &Frame2, &Label28, &Label8, &Frame1, &Frame7, &Cmd_CadDados, &Frame6, &Label3, &Frm_lote,
             &Label30, &Frame8, &Frame9, &Label32, &Label6, &Command1, &Label31})
        captioned->setCaption(captioned->label());
    Cmd_Voltar.setToolTip(s("Voltar"));

    // In the design state the process number, the client-name frame and the lot combo are shown
    // for reading only.
    Txt_PrsLct.setEnabled(false);
    Frame_Nome.setEnabled(false);
    Cmb_lote.setEnabled(false);
    // Label29 starts hidden, so ProposalMode::lotView reports List. Frm_lote starts hidden, so
    // lotListShown is false until a quotation by lots shows these controls.
    for (Control* hidden : std::initializer_list<Control*>{
             &Label28, &Label29, &Label8, &Cmb_lote, &Frm_lote, &Frame8, &Frame9, &FrameDescricao, &Frame10, &Label31})
        hidden->hide();
    // The item grid is kept 250 narrower and 300 shorter than Frame6. sizeToMainWindow keeps these
    // same margins when it enlarges them.
    Frame6.resize(DesignFrame6Width, DesignFrame6Height);
    Grid_DadosArq.resize(DesignFrame6Width - 250, DesignFrame6Height - 300);
    // Two rows: the header row 0 and one data row, which lotValuesShown reads as lot row 1.
    Grid_Atualizacao.setRows(2);

    // The grids tell of every move of their current cell, the user's and the program's.
    connect(&Grid_DadosArq, &Grid::currentChanged, this, &frm_Recebimento_Proposta::Grid_DadosArq_RowColChange);
    connect(&Grid_Atualizacao, &Grid::currentChanged, this, &frm_Recebimento_Proposta::Grid_Atualizacao_RowColChange);
    // The totals shown follow the item sheet's count.
    connect(&m_sheet, &ItemSheet::totalsCounted, this, &frm_Recebimento_Proposta::showTotals);

    // The Excluir and Imprimir items are hidden and disabled. Arquivo_Click still dispatches
    // indexes 2 and 5 if it is called with them.
    m_arquivo2.setVisible(false);
    m_arquivo2.setEnabled(false);
    m_arquivo5.setVisible(false);
    m_arquivo5.setEnabled(false);
}

// Defined in this file, which includes ProposalDraft.h, so the unique_ptr m_draft is destroyed
// where ProposalDraft is a complete type.
frm_Recebimento_Proposta::~frm_Recebimento_Proposta() = default;

// Maps a design index to its menu item. Index 4 has no item, so Arquivo(4), or any index outside 1
// to 10, returns nullptr; callers must check the result.
MenuItem* frm_Recebimento_Proposta::Arquivo(int index)
{
    switch (index) {
    case 1: return &m_arquivo1;
    case 2: return &m_arquivo2;
    case 3: return &m_arquivo3;
    case 5: return &m_arquivo5;
    case 6: return &m_arquivo6;
    case 7: return &m_arquivo7;
    case 8: return &m_arquivo8;
    case 9: return &m_arquivo9;
    case 10: return &m_arquivo10;
    default: return nullptr;
    }
}

QList<MenuItem*> frm_Recebimento_Proposta::ArquivoItems()
{
    // Nine items in index order, with no item for 4.
    return {&m_arquivo1, &m_arquivo2, &m_arquivo3, &m_arquivo5, &m_arquivo6, &m_arquivo7, &m_arquivo8, &m_arquivo9, &m_arquivo10};
}

// Gives access to the draft keeper owned by m_draft.
const DraftKeeper& frm_Recebimento_Proposta::drafts() const { return m_draft->keeper(); }

} // namespace zelt
