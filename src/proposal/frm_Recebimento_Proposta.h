#pragma once
// The proposal form: the window in which a quotation is opened, priced and answered. It is made
// of parts, each owning its controls and state: the item sheet (the grids, the record buffer, the
// open file, the rules of loading, lots, settling and totals), the supplier panel, the answer
// folder, and the draft that follows them by their signals. The form holds the other controls,
// names the parts' controls as its own, keeps the handlers and commands as short delegations and
// turns the parts' outcomes into messages.
#include "forms/ChildCommands.h"
#include "forms/Control.h"
#include "forms/Dialogs.h"
#include "forms/Platform.h"
#include "proposal/AnswerFolder.h"
#include "proposal/ItemSheet.h"
#include "proposal/ProposalCheck.h"
#include "proposal/PriceHints.h"
#include "proposal/ProposalHost.h"
#include "proposal/ProposalMode.h"
#include "proposal/ProposalSession.h"
#include "proposal/SupplierPanel.h"
#include "proposal/SupplierRecall.h"
#include "sheets/SheetRow.h"
#include <QDate>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>

namespace zelt {

class DraftKeeper;
class DraftStore;
class ProposalDraft;
struct QuotationLoad;
struct ProposalInputs;
enum class AnswerLayout;
enum class DocumentKind;
struct PrintCopy;
class SheetReview;
struct ImportEntry;

class frm_Recebimento_Proposta : public QObject, public ChildCommands {
    Q_OBJECT
    // The parts come first: the controls and the state they own are named below as the form's.
    ItemSheet m_sheet;
    SupplierPanel m_panel;
    AnswerFolder m_folder;

public:
    // The window's design size and that of its item panel, in twips.
    static constexpr int DesignWidth = 14925;
    static constexpr int DesignHeight = 7935;
    static constexpr int DesignFrame6Width = 14625;
    static constexpr int DesignFrame6Height = 4635;

    frm_Recebimento_Proposta(ProposalHost& host, Dialogs& dialogs, Platform& platform, DraftStore& drafts,
                             const SupplierIdentity& identity, ProposalSession& session,
                             QObject* parent = nullptr);
    ~frm_Recebimento_Proposta() override;

    // ---- The window and its header
    Control Me; // caption, place and size of the window, in twips
    Frame Frame4;
    Frame Frame5;
    Label Label_RazaoSocial;
    Frame Frame2;
    MaskedField Msk_CnpjCliente;
    TextField Txt_PrsLct;
    MaskedField Msk_DatMovimento;
    MaskedField Msk_VldProp;
    Label Label28;
    Label Label29;
    Label Label8;
    Frame& Frame3;
    OptionButton& Opt_Cnpj;
    MaskedField& Msk_CnpjFrn;
    OptionButton& Opt_Cpf;
    MaskedField& Msk_CpfFrn;
    Frame Frame1;
    Button Cmd_LocalizarArq;
    Button Cmd_GerarArq;
    ComboBox Cmb_lote;

    // ---- Where the answer goes
    Frame& Frame_Diretorio;
    DriveList& Drive1;
    DirectoryList& Dir1;
    Button& Cmd_FecharDiretorio;

    // ---- Client name and personal data button
    Frame Frame_Nome;
    TextField Txt_Nome;
    Frame Frame7;
    Button Cmd_CadDados;

    // ---- Items
    Frame Frame6;
    Grid& Grid_DadosArq;
    Label Label3;
    Label Label_Total;

    // ---- Lots
    Frame Frm_lote;
    Grid& Grid_Atualizacao;
    Label Label30;
    Frame Frame8;
    Button Cmd_Voltar;
    Frame Frame9;
    Grid& Gasparzinho;
    Label Label32;
    Label Label_Total_Gasparzinho;

    // ---- Full description, progress
    Frame FrameDescricao;
    Label Label6;
    TextField TextDescricao;
    Button Command1;
    Frame Frame10;
    ProgressBar ProgressBar1;
    Label Label31;

    // ---- Supplier details panel
    Frame& Frame_Dados;
    TextField& Txt_IncEstadual;
    TextField& Txt_Endereco;
    TextField& Txt_CidFrn;
    TextField& Txt_Estado;
    MaskedField& Msk_TelFrn;
    MaskedField& Msk_FaxFrn;
    TextField& Txt_Email;
    TextField& Txt_Banco;
    TextField& Txt_Agencia;
    TextField& Txt_Conta;
    TextField& Txt_NomRep;
    TextField& Txt_RgRep;
    TextField& Txt_OrgaoExp;
    TextField& Txt_EstadoCivil;
    TextField& Txt_Nacionalidade;
    MaskedField& Msk_CpfRep;
    TextField& Txt_EmailRep;
    Button& Command2;

    // ---- Menu "&Arquivos": items 1, 2, 3, 5, 6 and 7 (there is no item 4), then the spreadsheet
    // items 8 (a separator), 9 and 10
    MenuItem mnu_Arquivo;
    MenuItem* Arquivo(int index);
    QList<MenuItem*> ArquivoItems();
    // After them, apart: the proposal as PDF and on paper (ProposalPrinting.cpp).
    MenuItem mnu_SalvarPdf{QStringLiteral("mnu_SalvarPdf"), QStringLiteral("Salvar proposta em P&DF…"),
                           QStringLiteral("Ctrl+Shift+S")};
    MenuItem mnu_ImprimirProposta{QStringLiteral("mnu_ImprimirProposta"), QStringLiteral("Imprimir &proposta…"),
                                  QStringLiteral("Ctrl+Shift+P")};

    // ---- Form state shared by the handlers (the item sheet's and the answer folder's)
    QString& QuotationFileName; // the chosen file's name, without its folder
    QString& QuotationPath;     // the chosen file's full path
    int& RecordCount;
    QuotationRecord& RecordBuffer;
    QString& AnswerDirectory;
    // Kept in the session, so that they outlive the window (wider than the 16 bits of old, as
    // quotations grew past 32767 items).
    int& CurrentLot;
    QDate& ProposalValidity;
    int& Linha_Grid1;
    bool& FreshCell;

    // ---- The parts
    ItemSheet& sheet() { return m_sheet; }
    SupplierPanel& supplierPanel() { return m_panel; }
    AnswerFolder& answerFolder() { return m_folder; }
    const ProposalMode& mode() const { return m_mode; }

    // ---- Load, layout, working folder
    void Form_Load();
    void Form_Unload();
    void Form_KeyPress(int& keyAscii);
    void FormataGrid();
    void CriaPatas();
    void Drive1_Change();
    void Cmd_FecharDiretorio_Click();
    void Arquivo_Click(int index);

    // ---- Opening a quotation
    void Cmd_LocalizarArq_Click();
    // The file as if chosen in the dialog of Cmd_LocalizarArq: the same checks and messages.
    void openQuotationFile(const QString& path);
    void LoadQuotation();
    void RecalcTotals();

    // ---- Price entry
    void Grid_DadosArq_KeyPress(int& keyAscii);
    void Grid_DadosArq_RowColChange();
    void Grid_DadosArq_SelChange();
    void Grid_DadosArq_LostFocus();
    void Grid_DadosArq_DblClick();
    void Grid_Atualizacao_RowColChange();
    void Command1_Click();
    void RecalcRows();

    // ---- Lots of a quotation by lots
    void Grid_Atualizacao_DblClick();
    void Cmd_Voltar_Click();
    void LoadLotItems();
    void RestoreLotPrices();
    void StoreLotPrices();

    // ---- Supplier details
    void Cmd_CadDados_Click();
    void Command2_Click();
    void Opt_Cnpj_Click();
    void Opt_Cpf_Click();

    // ---- Generating the documents and the answer
    void Cmd_GerarArq_Click();

    // ---- The answer file
    void WriteItemAnswer();
    void WriteLotAnswer();
    bool HasValuedLot() const;

    // ---- Commands of the main window's toolbar and of the menu
    void Salvar() override;
    void Excluir() override {}
    void Cancelar() override;
    void Localizar() override {}
    void Imprimir() override;
    void ajudar() {}
    // The whole proposal, as the generate command would write its documents, saved as a PDF file
    // or printed; neither changes the form.
    void SalvarPdf();
    void ImprimirProposta();

    // ---- Spreadsheets of the items (menu items 9 and 10): the items exported, a filled sheet
    // imported after the supplier's review, which the view passes.
    void ExportarPlanilha();
    void ImportarPlanilha();
    void setSheetReview(SheetReview* review) { m_sheetReview = review; }

    // ---- Proposal documents. Each is written into the application folder and shown in the
    // browser, from the grid given (the item grid, or the all-items grid of a quotation by
    // lots), the process number and the client's name; a failure is reported here and the
    // caller goes on.
    void Imprimir2(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirLote2(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirParcial1(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirParcial2(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirParcial3(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirParcial4(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirLoteParcial1(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirLoteParcial2(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirLoteParcial3(Grid& grid, const QString& processNumber, const QString& clientName);
    void ImprimirLoteParcial4(Grid& grid, const QString& processNumber, const QString& clientName);

    // The supplier details fields in the order of the panel's rows, and what they hold.
    QList<Control*> supplierDetailFields() { return m_panel.fields(); }
    SupplierParticulars supplierParticulars() const { return m_panel.particulars(); }

    // The draft of the open quotation: what the supplier typed, kept as it settles.
    const DraftKeeper& drafts() const;

    // ---- Finding an item, the check before sending, typing given back
    MenuItem mnu_LocalizarItem;
    MenuItem mnu_ConferirProposta;
    void LocalizarItem_Click() { emit findRequested(); }
    void ConferirProposta_Click();
    // Escape in the item grid: the cell being typed into gets back the text it had before the
    // typing began, and is fresh again; false when nothing was being typed there.
    bool Grid_DadosArq_Escape();
    // What the proposal lacks, as the check lists it now.
    QList<CheckLine> checkLines() const;
    // Goes to what a line of the check names (opening its lot when needed).
    void goToCheckLine(const CheckLine& line);

    // ---- What the program remembers of its supplier; none unless given before the load.
    void setRecall(SupplierRecall* recall) { m_recall = recall; }
    SupplierRecall* recall() const { return m_recall; }
    // In the supplier panel: the particulars came from the last answer, and when.
    Label Label_DadosAnteriores{QStringLiteral("Label_DadosAnteriores"), QStringLiteral("Origem dos dados pessoais")};
    // The prices hinted in the given rows of the item grid (or in every row), taken as if typed
    // and settled.
    void UsePreviousPrices(const QList<int>& rows);
    void UseAllPreviousPrices();
    // The hints of the item grid from the prices read by the last load (none while switched off).
    void showPriceHints();
    // Reads the prices offered before again (after a switch or an erase) and shows their hints.
    void offerPreviousPrices();

signals:
    // The window asks to be closed ("Sai&r").
    void unloadRequested();
    // The supplier asked to find an item in the grid that is showing.
    void findRequested();

private:
    void sizeToMainWindow();
    void showTotals();
    void loadFrom(QuotationLoad& load);
    void loadItemQuotation(QuotationLoad& load);
    void loadLotQuotation(QuotationLoad& load);
    bool detectLots(const QuotationLoad& load);
    void showRead(const ItemsRead& read);
    void showVersionFailure();
    void showHeaderFrom(const QString& identification);
    bool editCurrentCell(int keyAscii);
    void typeUnitPrice(int& keyAscii);
    void takePointAsComma(int& keyAscii) const;
    void typeBrand(int& keyAscii);
    void refuseBySize(int& keyAscii);
    bool checkSupplierDocument();
    void writeAnswer(Grid& source, AnswerLayout layout);
    void closeLotView();
    bool returnFromOpenLot();
    bool refuseZeroPrice(bool walk);
    bool takeProposalValidity();
    void writeProposalDocument(DocumentKind kind, Grid& grid, const QString& processNumber,
                               const QString& clientName);
    ProposalInputs proposalInputs(const QString& processNumber, const QString& clientName) const;
    bool proposalPrintCopy(PrintCopy& copy);
    void rememberTypingStart();
    bool checkBeforeSending(bool lotAnswer);
    bool answerRefused(bool lotAnswer) const;
    bool showCheck(bool beforeSending);
    CheckInputs checkInputs() const;
    std::optional<ExistingAnswer> existingAnswer() const;
    bool openLotOf(int lot);
    void moveInItemGrid(int row, int col);

    QString quotationStartFolder() const;
    void rememberQuotationFolder();
    void recallRemembered();
    void rememberAnswer(const Grid& source);
    bool lotIsOpen() const;
    SheetRows sheetRowsOnForm() const;
    SheetRows importableRows() const;
    void applySheetRows(const QList<ImportEntry>& accepted);
    void storeSheetRows(const QList<ImportEntry>& accepted);

    ProposalHost& m_host;
    Dialogs& m_dialogs;
    Platform& m_platform;
    const SupplierIdentity& m_identity;
    MenuItem m_arquivo1;
    MenuItem m_arquivo2;
    MenuItem m_arquivo3;
    MenuItem m_arquivo5;
    MenuItem m_arquivo6;
    MenuItem m_arquivo7;
    MenuItem m_arquivo8;
    MenuItem m_arquivo9;
    MenuItem m_arquivo10;
    SheetReview* m_sheetReview = nullptr;
    ProposalMode m_mode;
    std::unique_ptr<ProposalDraft> m_draft;
    SupplierRecall* m_recall = nullptr;
    QHash<QString, OfferedPrice> m_offeredPrices; // read once by each load
    PriceHints m_priceHints; // the item grid's rows matched to m_offeredPrices
    // The cell being typed into and its text before the first key; held until the cell moves.
    struct TypingStart {
        bool held = false;
        int row = 0;
        int col = 0;
        QString text;
    } m_typingStart;
};

} // namespace zelt
