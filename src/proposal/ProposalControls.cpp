// The proposal window's controls in their design state.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"

namespace zelt {

namespace {

const QString DateMask = QStringLiteral("##/##/####");
// A telephone of eight digits after the area code, or a mobile of nine.
const QString PhoneMask = QStringLiteral("(##) ####-####");
const QString MobileMask = QStringLiteral("(##) #####-####");
const QString ProposalData = QStringLiteral("Dados da Proposta para gravar o Arquivo:");

QString s(const char* text) { return QString::fromUtf8(text); }

} // namespace

frm_Recebimento_Proposta::frm_Recebimento_Proposta(ProposalHost& host, Dialogs& dialogs, Platform& platform,
                                                   DraftStore& drafts, const SupplierIdentity& identity, ProposalSession& session,
                                                   QObject* parent)
    : QObject(parent),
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
      Frame3(s("Frame3"), s("Dados do fornecedor")),
      Opt_Cnpj(s("Opt_Cnpj"), s("Pessoa juridica")),
      Msk_CnpjFrn(s("Msk_CnpjFrn"), s("C.N.P.J. do fornecedor"), CnpjMask),
      Opt_Cpf(s("Opt_Cpf"), s("Pessoa física")),
      Msk_CpfFrn(s("Msk_CpfFrn"), s("C.P.F. do fornecedor"), CpfMask),
      Frame1(s("Frame1"), s("Arquivos")),
      Cmd_LocalizarArq(s("Cmd_LocalizarArq"), s("Localizar Arquivo:")),
      Cmd_GerarArq(s("Cmd_GerarArq"), s("Gerar arquivo para enviar")),
      Cmb_lote(s("Cmb_lote"), s("Lotes")),
      Frame_Diretorio(s("Frame_Diretorio"), s("Local onde será gerado o arquivo")),
      Drive1(s("Drive1"), s("Unidade")),
      Dir1(s("Dir1"), s("Pasta")),
      Cmd_FecharDiretorio(s("Cmd_FecharDiretorio"), s("Fechar diretorio")),
      Frame_Nome(s("Frame_Nome"), QString()),
      Txt_Nome(s("Txt_Nome"), s("Cliente")),
      Frame7(s("Frame7"), s("Dados pessoais")),
      Cmd_CadDados(s("Cmd_CadDados"), s("Informar")),
      Frame6(s("Frame6"), ProposalData),
      Grid_DadosArq(s("Grid_DadosArq"), s("Itens da proposta"), 10),
      Label3(s("Label3"), ProposalTotalCaption),
      Label_Total(s("Label_Total"), ProposalTotalCaption),
      Frm_lote(s("Frm_lote"), s("Lotes")),
      Grid_Atualizacao(s("Grid_Atualizacao"), s("Lotes"), 2),
      Label30(s("Label30"), s("Dê um duplo clique sobre o número do lote para consultar  e/ou  atualizar os itens que fazem parte do mesmo.")),
      Frame8(s("Frame8"), s("Atualizar valor do lote")),
      Cmd_Voltar(s("Cmd_Voltar"), s("Voltar")),
      Frame9(s("Frame9"), ProposalData),
      Gasparzinho(s("Gasparzinho"), s("Todos os itens"), 10),
      Label32(s("Label32"), ProposalTotalCaption),
      Label_Total_Gasparzinho(s("Label_Total_Gasparzinho"), s("Valor Total do Lote")),
      FrameDescricao(s("FrameDescricao"), s("Descrição completa")),
      Label6(s("Label6"), s("Descrição completa")),
      TextDescricao(s("TextDescricao"), s("Descrição completa")),
      Command1(s("Command1"), s("Fechar")),
      Frame10(s("Frame10"), s("Progresso")),
      ProgressBar1(s("ProgressBar1"), s("Progresso")),
      Label31(s("Label31"), s("Carregando / Atualizando , Aguarde...")),
      Frame_Dados(s("Frame_Dados"), s("Dados pessoais do fornecedor")),
      Txt_IncEstadual(s("Txt_IncEstadual"), s("Insc. Estadual:"), 25),
      Txt_Endereco(s("Txt_Endereco"), s("Endereço:"), 60),
      Txt_CidFrn(s("Txt_CidFrn"), s("Cidade:"), 60),
      Txt_Estado(s("Txt_Estado"), s("Estado:"), 36),
      Msk_TelFrn(s("Msk_TelFrn"), s("Telefone:"), PhoneMask, MobileMask),
      Msk_FaxFrn(s("Msk_FaxFrn"), s("Fax:"), PhoneMask, MobileMask),
      Txt_Email(s("Txt_Email"), s("e - mail:"), 36),
      Txt_Banco(s("Txt_Banco"), s("Banco:"), 26),
      Txt_Agencia(s("Txt_Agencia"), s("Agência:"), 26),
      Txt_Conta(s("Txt_Conta"), s("Conta:"), 26),
      Txt_NomRep(s("Txt_NomRep"), s("Nome:"), 60),
      Txt_RgRep(s("Txt_RgRep"), s("Identidade:"), 60),
      Txt_OrgaoExp(s("Txt_OrgaoExp"), s("Orgão Expedidor:"), 23),
      Txt_EstadoCivil(s("Txt_EstadoCivil"), s("Estado Civil"), 60),
      Txt_Nacionalidade(s("Txt_Nacionalidade"), s("Nacionalidade:"), 26),
      Msk_CpfRep(s("Msk_CpfRep"), s("CPF:"), CpfMask),
      Txt_EmailRep(s("Txt_EmailRep"), s("e-mail:"), 36),
      Command2(s("Command2"), s("Fechar")),
      mnu_Arquivo(s("mnu_Arquivo"), s("&Arquivos"), QString()),

      CurrentLot(session.CurrentLot),
      ProposalValidity(session.ProposalValidity),
      Linha_Grid1(session.Linha_Grid1),
      FreshCell(session.FreshCell),
      mnu_LocalizarItem(s("mnu_LocalizarItem"), s("&Localizar item…"), s("Ctrl+F")),
      mnu_ConferirProposta(s("mnu_ConferirProposta"), s("C&onferir proposta…"), QString()),
      m_host(host),
      m_dialogs(dialogs),
      m_platform(platform),
      m_drafts(drafts),
      m_draftFailureShown(session.DraftFailureShown),
      m_identity(identity),
      m_arquivo1(s("Arquivo(1)"), s("&Salvar"), s("F2")),
      m_arquivo2(s("Arquivo(2)"), s("&Excluir"), s("F3")),
      m_arquivo3(s("Arquivo(3)"), s("&Cancelar"), s("F4")),
      m_arquivo5(s("Arquivo(5)"), s("&Imprimir"), s("Ctrl+P")),
      m_arquivo6(s("Arquivo(6)"), s("-"), QString()),
      m_arquivo7(s("Arquivo(7)"), s("Sai&r"), s("F5"))
{
    Me.setCaption(Me.label());
    Me.resize(DesignWidth, DesignHeight);
    for (Control* captioned : std::initializer_list<Control*>{
             &Frame5, &Frame2, &Label28, &Label8, &Frame3, &Opt_Cnpj, &Opt_Cpf, &Frame1, &Frame_Diretorio,
             &Frame7, &Cmd_CadDados, &Frame6, &Label3, &Frm_lote, &Label30, &Frame8, &Frame9, &Label32,
             &Label6, &Command1, &Label31, &Frame_Dados, &Command2})
        captioned->setCaption(captioned->label());
    Cmd_FecharDiretorio.setCaption(s("X"));
    Cmd_FecharDiretorio.setToolTip(s("Fechar diretorio"));
    Cmd_Voltar.setToolTip(s("Voltar"));
    Opt_Cnpj.setValue(true);

    Txt_PrsLct.setEnabled(false);
    Frame_Nome.setEnabled(false);
    Cmb_lote.setEnabled(false);
    for (Control* hidden : std::initializer_list<Control*>{
             &Label28, &Label29, &Label8, &Frame3, &Cmb_lote, &Frm_lote, &Frame8, &Frame9, &FrameDescricao,
             &Frame10, &Label31, &Frame_Dados})
        hidden->hide();
    Frame6.resize(DesignFrame6Width, DesignFrame6Height);
    Grid_DadosArq.resize(DesignFrame6Width - 250, DesignFrame6Height - 300);
    Frame_Dados.resize(11175, 5145);
    Grid_Atualizacao.setRows(2);

    // The grids tell of every move of their current cell, the user's and the program's.
    connect(&Grid_DadosArq, &Grid::currentChanged, this, &frm_Recebimento_Proposta::Grid_DadosArq_RowColChange);
    connect(&Grid_Atualizacao, &Grid::currentChanged, this, &frm_Recebimento_Proposta::Grid_Atualizacao_RowColChange);
    // Every change of the supplier's particulars and of the validity goes into the draft.
    QList<Control*> kept = supplierDetailFields();
    kept << &Msk_VldProp;
    for (Control* field : kept)
        connect(field, &Control::changed, this, &frm_Recebimento_Proposta::keepDetailsDraft);

    m_arquivo2.setVisible(false);
    m_arquivo2.setEnabled(false);
    m_arquivo5.setVisible(false);
    m_arquivo5.setEnabled(false);
}

frm_Recebimento_Proposta::~frm_Recebimento_Proposta() = default;

MenuItem* frm_Recebimento_Proposta::Arquivo(int index)
{
    switch (index) {
    case 1: return &m_arquivo1;
    case 2: return &m_arquivo2;
    case 3: return &m_arquivo3;
    case 5: return &m_arquivo5;
    case 6: return &m_arquivo6;
    case 7: return &m_arquivo7;
    default: return nullptr;
    }
}

QList<MenuItem*> frm_Recebimento_Proposta::ArquivoItems()
{
    return {&m_arquivo1, &m_arquivo2, &m_arquivo3, &m_arquivo5, &m_arquivo6, &m_arquivo7};
}

QList<Control*> frm_Recebimento_Proposta::supplierDetailFields()
{
    return {&Txt_IncEstadual, &Txt_Endereco, &Txt_CidFrn, &Txt_Estado, &Msk_TelFrn, &Msk_FaxFrn,
            &Txt_Email, &Txt_Banco, &Txt_Agencia, &Txt_Conta, &Txt_NomRep, &Txt_RgRep, &Txt_OrgaoExp,
            &Txt_EstadoCivil, &Txt_Nacionalidade, &Msk_CpfRep, &Txt_EmailRep};
}

SupplierParticulars frm_Recebimento_Proposta::supplierParticulars() const
{
    return {Txt_IncEstadual.text(), Txt_Endereco.text(), Txt_CidFrn.text(),  Txt_Estado.text(),
            Msk_TelFrn.text(),      Msk_FaxFrn.text(),   Txt_Email.text(),   Txt_Banco.text(),
            Txt_Agencia.text(),     Txt_Conta.text(),    Txt_NomRep.text(),  Txt_RgRep.text(),
            Txt_OrgaoExp.text(),    Txt_EstadoCivil.text(), Txt_Nacionalidade.text(), Msk_CpfRep.text(),
            Txt_EmailRep.text()};
}

} // namespace zelt
