// The proposal window's load, its layout of the grids, its working folder, the answer folder
// chooser, its menu and its close.
#include "forms/WindowTexts.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/Numbers.h"
#include <QDir>
#include <QFileInfo>

namespace zelt {

namespace {

// One column of the item grids: its header text, its width in each grid in twips, and its
// alignment.
struct ItemColumnLayout {
    const char* header;
    int width;         // in the item grid
    int widthAllItems; // in the all-items grid
    Grid::Align align;
};

// Indexed by grid column. Column 0 has no header and zero width. Column 9, "Seq", is 0 wide in the
// item grid and 1200 wide in the all-items grid, so only the all-items grid shows it.
const ItemColumnLayout ItemColumns[10] = {
    {"", 0, 0, Grid::Align::Left},
    {"Cod. do Item", 1200, 1200, Grid::Align::Centre},
    {"Unidade", 1200, 1200, Grid::Align::Centre},
    {"Descrição do material/serviço", 5000, 5000, Grid::Align::Left},
    {"Quantidade", 1800, 1800, Grid::Align::Right},
    {"Valor do Iten", 2400, 2400, Grid::Align::Right},
    {"Marca do Item", 4200, 4200, Grid::Align::Left},
    {"Valor Total", 2100, 2100, Grid::Align::Centre},
    {"N° Lote", 1200, 1200, Grid::Align::Left},
    {"Seq", 0, 1200, Grid::Align::Left},
};

void layOutItemGrid(Grid& grid, bool allItems)
{
    // The grid is cut back to its header row. After layout it has no data rows, so ProposalMode
    // reports QuotationKind::None until items are loaded.
    grid.setRows(1);
    grid.setCols(10);
    for (int col = 0; col < 10; ++col) {
        const ItemColumnLayout& column = ItemColumns[col];
        grid.setColWidth(col, allItems ? column.widthAllItems : column.width);
        grid.setColAlignment(col, column.align);
        grid.setText(0, col, QString::fromUtf8(column.header));
    }
    grid.setBold(true);
    grid.setRows(1);
}

} // namespace

// Toolbar buttons 1, 4 and 5 are enabled and 2 and 3 disabled, using ProposalHost's numbering.
void frm_Recebimento_Proposta::Form_Load()
{
    Me.move(0, 0);
    m_host.setToolbarButtonEnabled(1, true);
    m_host.setToolbarButtonEnabled(2, false);
    m_host.setToolbarButtonEnabled(3, false);
    m_host.setToolbarButtonEnabled(4, true);
    m_host.setToolbarButtonEnabled(5, true);
    FrameDescricao.hide();
    TextDescricao.setText(QString());
    sizeToMainWindow();

    Grid_Atualizacao.setText(0, 0, QStringLiteral("Nº Lote"));
    Grid_Atualizacao.setText(0, 1, QStringLiteral("Valor Lote"));
    Grid_Atualizacao.setColWidth(0, 1000);
    Grid_Atualizacao.setColWidth(1, 1500);
    Grid_Atualizacao.setBold(true);
    // Both item grids are laid out again, which drops any rows they held.
    FormataGrid();
    Label_Total.setCaption(QString());

    showSupplierDocument();
    Label_RazaoSocial.setCaption(m_identity.SupplierName);
    // Must run before the Dir1 line: it sets AnswerDirectory to the application's Arquivos folder.
    // If that is not a directory, Dir1 falls back to the application folder.
    CriaPatas();
    Drive1.setDrives(m_platform.drives());
    Drive1.setDrive(driveOf(m_platform.applicationFolder()));
    Dir1.setPath(QFileInfo(AnswerDirectory).isDir() ? AnswerDirectory : m_platform.applicationFolder());
    Frame10.hide();
    Label31.hide();
    recallRemembered();
}

// The window only ever grows, never shrinks. For example, a client width of 20000 twips gives a
// window 19600 wide, Frame6 19300 and the grid 19050. For height, Frame6 grows by the amount the
// new window height exceeds DesignHeight, and the grid stays 300 shorter than Frame6.
void frm_Recebimento_Proposta::sizeToMainWindow()
{
    const int mainWidth = m_host.clientWidth();
    const int mainHeight = m_host.clientHeight();
    if (mainWidth > Me.width()) {
        Me.resize(mainWidth - 400, Me.height());
        Frame6.resize(Me.width() - 300, Frame6.height());
        Grid_DadosArq.resize(Frame6.width() - 250, Grid_DadosArq.height());
    }
    if (mainHeight > Me.height()) {
        Me.resize(Me.width(), mainHeight - 1300);
        Frame6.resize(Frame6.width(), Frame6.height() + Me.height() - DesignHeight);
        Grid_DadosArq.resize(Grid_DadosArq.width(), Frame6.height() - 300);
    }
}

void frm_Recebimento_Proposta::showSupplierDocument()
{
    // Only a SupplierKind whose leading number is 2 selects the CPF field; any other value shows
    // the CNPJ.
    const bool naturalPerson = LeadingNumber(m_identity.SupplierKind) == 2;
    if (!naturalPerson) {
        Opt_Cnpj.setValue(true);
        Opt_Cpf.setValue(false);
        Opt_Cnpj_Click();
        Msk_CnpjFrn.setText(m_identity.SupplierDocument);
    } else {
        Opt_Cpf.setValue(true);
        Opt_Cnpj.setValue(false);
        Opt_Cpf_Click();
        Msk_CpfFrn.setText(m_identity.SupplierDocument);
    }
    // The supplier's document type cannot be switched in this window.
    Frame3.setEnabled(false);
}

// Returns the longest drive name that begins the folder's path, or an empty string if none does.
// For example, with the drives "/" and "/home", the folder "/home/a/app" gives "/home".
QString frm_Recebimento_Proposta::driveOf(const QString& folder) const
{
    QString best;
    for (const QString& drive : Drive1.drives()) {
        if (folder.startsWith(drive) && drive.size() > best.size())
            best = drive;
    }
    return best;
}

void frm_Recebimento_Proposta::Form_Unload()
{
    // Closing the form disables all five toolbar buttons and re-enables the main window's menus.
    m_platform.helpQuit();
    for (int button = 1; button <= 5; ++button)
        m_host.setToolbarButtonEnabled(button, false);
    m_host.EnableMenus(true);
}

void frm_Recebimento_Proposta::Form_KeyPress(int& keyAscii)
{
    // 27 is the Escape key. While the particulars frame is shown, Escape acts like pressing
    // Command2.
    if (keyAscii == 27 && Frame_Dados.visible())
        Command2_Click();
}

void frm_Recebimento_Proposta::FormataGrid()
{
    layOutItemGrid(Grid_DadosArq, false);
    layOutItemGrid(Gasparzinho, true);
}

void frm_Recebimento_Proposta::CriaPatas()
{
    const QDir application(m_platform.applicationFolder());
    const QString folder = application.filePath(QStringLiteral("Arquivos"));
    // Creation is attempted unless a file with that name exists. AnswerDirectory is set either
    // way, and Form_Load's isDir check covers the case where it is not a folder.
    if (!QFileInfo(folder).isFile())
        application.mkdir(QStringLiteral("Arquivos")); // already there, or not possible: no message
    AnswerDirectory = folder;
}

void frm_Recebimento_Proposta::Drive1_Change()
{
    QString folder;
    switch (m_platform.driveFolder(Drive1.drive(), &folder)) {
    case Platform::DriveState::Ready:
        Dir1.setPath(folder);
        break;
    case Platform::DriveState::Unavailable:
        m_dialogs.message(MessageIcon::Information, AttentionTitle, QStringLiteral("Partição inválida."));
        break;
    // A failed lookup shows no message and leaves Dir1 as it was.
    case Platform::DriveState::Failed:
        break;
    }
}

void frm_Recebimento_Proposta::Cmd_FecharDiretorio_Click() { Frame_Diretorio.hide(); }

// Index 7 asks the holder to unload the window. Indexes without a case (the separators 6 and 8,
// and also 9 and 10) do nothing here.
void frm_Recebimento_Proposta::Arquivo_Click(int index)
{
    switch (index) {
    case 1: Salvar(); break;
    case 2: Excluir(); break;
    case 3: Cancelar(); break;
    case 5: Imprimir(); break;
    case 7: emit unloadRequested(); break;
    default: break;
    }
}

} // namespace zelt
