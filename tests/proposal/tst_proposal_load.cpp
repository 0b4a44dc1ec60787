// The proposal window as it opens: toolbar, size, grids, supplier document, working folder,
// drive chooser, form-level keys, menu, clearing and closing.
#include "forms/WindowTexts.h"
#include "support/QuotationFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// How an empty date mask reads before anything is typed.
const QString EmptyDate = QStringLiteral("__/__/____");

// A width and height taken from a control, so design sizes can be compared after load resizes the
// form.
struct Size {
    int width;
    int height;
};

// Two overloads, one for controls and one for grids.
Size sizeOf(const Control& control) { return {control.width(), control.height()}; }
Size sizeOf(const Grid& grid) { return {grid.width(), grid.height()}; }

// Three items with codes 101 to 103, quantity n and unit price "2,5"; they have no total, brand or
// lot.
QList<Item> threeItems()
{
    QList<Item> items;
    for (int n = 1; n <= 3; ++n) {
        Item item;
        item.itemCode = QString::number(100 + n);
        item.unit = QStringLiteral("UN");
        item.description = QStringLiteral("Caneta esferográfica azul %1").arg(n);
        item.quantity = QString::number(n);
        item.unitPrice = QStringLiteral("2,5");
        item.clientName = QStringLiteral("Prefeitura Municipal");
        items << item;
    }
    return items;
}

} // namespace

class ProposalLoadTest : public QObject {
    Q_OBJECT

private slots:
    void toolbarAfterLoad();
    void sizeFollowsTheMainWindow_data();
    void sizeFollowsTheMainWindow();
    void controlsShownAtLoad_data();
    void controlsShownAtLoad();
    void itemGridColumns_data();
    void itemGridColumns();
    void lotGridBeforeAQuotation();
    void supplierDocument_data();
    void supplierDocument();
    void workingFolderIsCreated();
    void workingFolderAlreadyThereIsKept();
    void ordinaryFileNamedArquivosIsNotReplaced();
    void driveChange_data();
    void driveChange();
    void closingTheDirectoryChooser();
    void escapeKey_data();
    void escapeKey();
    void menu_data();
    void menu();
    void menuCancelarClears();
    void cancelar_data();
    void cancelar();
    void unloadGivesTheMainWindowItsMenuBack();
    void variablesOutliveTheWindow();
};

void ProposalLoadTest::toolbarAfterLoad()
{
    // After load, toolbar buttons 1, 4 and 5 are enabled and 2 and 3 disabled.
    LoadedProposalForm w;
    w.load();

    const QMap<int, bool> expected{{1, true}, {2, false}, {3, false}, {4, true}, {5, true}};
    QCOMPARE(w.host.toolbar, expected);
    // Loading does not call the host's menu.
    QVERIFY(w.host.menuCalls.isEmpty());
}

// width and height: the proposal window expected, 0 for its design size (14925 x 7935); the item
// panel and the grid follow the window's width and grow with its height.
void ProposalLoadTest::sizeFollowsTheMainWindow_data()
{
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("mainHeight");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("frame6Width");
    QTest::addColumn<int>("gridWidth");

    // The form keeps its design size unless the main window is strictly larger than 14925 by 7935,
    // so the design size itself is not resized.
    QTest::newRow("smaller") << 12000 << 6000 << 0 << 0 << 0 << 0;
    QTest::newRow("just the design size") << 14925 << 7935 << 0 << 0 << 0 << 0;
    // Width is the main width minus 400: 20000 gives 19600, the item panel is 300 narrower (19300)
    // and the grid 250 narrower still (19050).
    QTest::newRow("20000 wide") << 20000 << 6000 << 19600 << 0 << 19300 << 19050;
    // Any main width above 14925 resizes the form, even when 15000 - 400 = 14600 comes out below
    // the design width.
    QTest::newRow("a little wider: narrower than the design") << 15000 << 7000 << 14600 << 0 << 14300 << 14050;
    QTest::newRow("taller") << 12000 << 10000 << 0 << 8700 << 0 << 0;
    // Height is the main height minus 1300: 8000 gives 6700, lower than the design, because 8000
    // is above 7935.
    QTest::newRow("a little taller: lower than the design") << 12000 << 8000 << 0 << 6700 << 0 << 0;
    QTest::newRow("wider and taller") << 20000 << 12000 << 19600 << 10700 << 19300 << 19050;
}

void ProposalLoadTest::sizeFollowsTheMainWindow()
{
    QFETCH(int, mainWidth);
    QFETCH(int, mainHeight);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, frame6Width);
    QFETCH(int, gridWidth);

    LoadedProposalForm w;
    // create() gives the form at its design sizes, before load adapts it to the host.
    const frm_Recebimento_Proposta& design = w.create();
    const Size designFrame6 = sizeOf(design.Frame6);
    const Size designGrid = sizeOf(design.Grid_DadosArq);
    QCOMPARE(design.Me.width(), 14925);
    QCOMPARE(design.Me.height(), 7935);

    w.host.width = mainWidth;
    w.host.height = mainHeight;
    const frm_Recebimento_Proposta& form = w.load();

    // The loaded form is placed at the top-left corner.
    QCOMPARE(form.Me.left(), 0);
    QCOMPARE(form.Me.top(), 0);
    QCOMPARE(form.Me.width(), width ? width : 14925);
    QCOMPARE(form.Me.height(), height ? height : 7935);
    QCOMPARE(form.Frame6.width(), frame6Width ? frame6Width : designFrame6.width);
    QCOMPARE(form.Grid_DadosArq.width(), gridWidth ? gridWidth : designGrid.width);
    // The panel's height changes by the same amount as the form's, up or down: 8700 - 7935 adds
    // 765, 6700 - 7935 takes away 1235. The grid stays 300 shorter than the panel.
    if (height) {
        QCOMPARE(form.Frame6.height(), designFrame6.height + (height - 7935));
        QCOMPARE(form.Grid_DadosArq.height(), form.Frame6.height() - 300);
    } else {
        QCOMPARE(form.Frame6.height(), designFrame6.height);
        QCOMPARE(form.Grid_DadosArq.height(), designGrid.height);
    }
}

void ProposalLoadTest::controlsShownAtLoad_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("shown");

    // Twenty controls shown at load.
    for (const char* name : {"Frame4", "Frame5", "Frame2", "Msk_CnpjCliente", "Txt_PrsLct", "Msk_DatMovimento",
                             "Msk_VldProp", "Frame1", "Cmd_LocalizarArq", "Cmd_GerarArq", "Frame_Diretorio",
                             "Drive1", "Dir1", "Frame_Nome", "Txt_Nome", "Frame7", "Cmd_CadDados", "Frame6",
                             "Label3", "Label_Total"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    // Twelve controls hidden at load.
    for (const char* name : {"Label28", "Label29", "Label8", "Frame3", "Cmb_lote", "Frm_lote", "Frame8", "Frame9",
                             "FrameDescricao", "Frame10", "Label31", "Frame_Dados"})
        QTest::newRow(name) << QString::fromLatin1(name) << false;
}

void ProposalLoadTest::controlsShownAtLoad()
{
    QFETCH(QString, control);
    QFETCH(bool, shown);

    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    // Every name in the data must be in this list; a missing one leaves found null and the check
    // fails with that name.
    const QList<const Control*> all{
        &form.Frame4, &form.Frame5, &form.Frame2, &form.Msk_CnpjCliente, &form.Txt_PrsLct,
        &form.Msk_DatMovimento, &form.Msk_VldProp, &form.Frame1, &form.Cmd_LocalizarArq, &form.Cmd_GerarArq,
        &form.Frame_Diretorio, &form.Drive1, &form.Dir1, &form.Frame_Nome, &form.Txt_Nome, &form.Frame7,
        &form.Cmd_CadDados, &form.Frame6, &form.Label3, &form.Label_Total, &form.Label28, &form.Label29,
        &form.Label8, &form.Frame3, &form.Cmb_lote, &form.Frm_lote, &form.Frame8, &form.Frame9,
        &form.FrameDescricao, &form.Frame10, &form.Label31, &form.Frame_Dados};
    const Control* found = nullptr;
    for (const Control* c : all) {
        if (c->name() == control)
            found = c;
    }
    QVERIFY2(found != nullptr, qPrintable(control));
    QCOMPARE(found->visible(), shown);

    // The fields start empty.
    QCOMPARE(form.Msk_CnpjCliente.text(), EmptyCnpjText);
    QCOMPARE(form.Msk_DatMovimento.text(), EmptyDate);
    QCOMPARE(form.Msk_VldProp.text(), EmptyDate);
    QVERIFY(form.Txt_PrsLct.text().isEmpty());
    // The process number field starts disabled.
    QVERIFY(!form.Txt_PrsLct.enabled());
    QVERIFY(form.Txt_Nome.text().isEmpty());
    QVERIFY(form.Label_Total.caption().isEmpty());
    QVERIFY(form.TextDescricao.text().isEmpty());
}

void ProposalLoadTest::itemGridColumns_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("itemWidth");
    QTest::addColumn<int>("allItemsWidth");
    QTest::addColumn<int>("alignment");

    // Alignments are stored as int so they can be a data column.
    const int left = static_cast<int>(Grid::Align::Left);
    const int centre = static_cast<int>(Grid::Align::Centre);
    const int right = static_cast<int>(Grid::Align::Right);
    // Column 0 has no header and zero width in both grids.
    QTest::newRow("0 hidden key") << 0 << QString() << 0 << 0 << left;
    QTest::newRow("1 code") << 1 << QStringLiteral("Cod. do Item") << 1200 << 1200 << centre;
    QTest::newRow("2 unit") << 2 << QStringLiteral("Unidade") << 1200 << 1200 << centre;
    QTest::newRow("3 description") << 3 << QStringLiteral("Descrição do material/serviço") << 5000 << 5000 << left;
    QTest::newRow("4 quantity") << 4 << QStringLiteral("Quantidade") << 1800 << 1800 << right;
    QTest::newRow("5 unit price") << 5 << QStringLiteral("Valor do Iten") << 2400 << 2400 << right;
    QTest::newRow("6 brand") << 6 << QStringLiteral("Marca do Item") << 4200 << 4200 << left;
    QTest::newRow("7 total") << 7 << QStringLiteral("Valor Total") << 2100 << 2100 << centre;
    QTest::newRow("8 lot, degree sign") << 8 << QStringLiteral("N° Lote") << 1200 << 1200 << left;
    // Column 9 is the only one whose width differs: zero in the item grid, 1200 in the all-items
    // grid.
    QTest::newRow("9 record number") << 9 << QStringLiteral("Seq") << 0 << 1200 << left;
}

void ProposalLoadTest::itemGridColumns()
{
    QFETCH(int, col);
    QFETCH(QString, header);
    QFETCH(int, itemWidth);
    QFETCH(int, allItemsWidth);
    QFETCH(int, alignment);

    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();

    // Both grids start with only the header row, ten columns, bold text, and the same headers and
    // alignments.
    for (const Grid* grid : {&form.Grid_DadosArq, &form.Gasparzinho}) {
        QCOMPARE(grid->rows(), 1);
        QCOMPARE(grid->cols(), 10);
        QVERIFY(grid->bold());
        QCOMPARE(grid->text(0, col), header);
        QCOMPARE(static_cast<int>(grid->colAlignment(col)), alignment);
    }
    QCOMPARE(form.Grid_DadosArq.colWidth(col), itemWidth);
    QCOMPARE(form.Gasparzinho.colWidth(col), allItemsWidth);
}

void ProposalLoadTest::lotGridBeforeAQuotation()
{
    LoadedProposalForm w;
    const frm_Recebimento_Proposta& form = w.load();
    const Grid& lots = form.Grid_Atualizacao;

    QCOMPARE(lots.cols(), 2);
    QCOMPARE(lots.text(0, 0), QStringLiteral("Nº Lote"));
    QCOMPARE(lots.text(0, 1), QStringLiteral("Valor Lote"));
    QCOMPARE(lots.colWidth(0), 1000);
    QCOMPARE(lots.colWidth(1), 1500);
    QVERIFY(lots.bold());
    // Unlike the item grids, the lot grid starts with an empty data row under its header.
    QCOMPARE(lots.rows(), 2); // the header and one empty row
    QVERIFY(lots.text(1, 0).isEmpty());
    QVERIFY(lots.text(1, 1).isEmpty());
}

void ProposalLoadTest::supplierDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<bool>("cpf");

    QTest::newRow("legal entity") << QStringLiteral("1") << QStringLiteral("11.222.333/0001-81") << false;
    QTest::newRow("natural person") << QStringLiteral("2") << QStringLiteral("123.456.789-09") << true;
    // "02" counts as 2, so the kind is read as a number, not compared as text.
    QTest::newRow("kind 02 reads as 2") << QStringLiteral("02") << QStringLiteral("123.456.789-09") << true;
    // Any kind other than 2, such as 3, is treated as a CNPJ.
    QTest::newRow("any kind but 2 is a legal entity") << QStringLiteral("3") << QStringLiteral("11.222.333/0001-81")
                                                      << false;
}

void ProposalLoadTest::supplierDocument()
{
    QFETCH(QString, kind);
    QFETCH(QString, document);
    QFETCH(bool, cpf);

    LoadedProposalForm w;
    w.identity.SupplierKind = kind;
    w.identity.SupplierDocument = document;
    const frm_Recebimento_Proposta& form = w.load();

    // The kind picks the option and which mask shows the document and is enabled; the other mask
    // keeps its empty text and is disabled.
    QCOMPARE(form.Opt_Cpf.value(), cpf);
    QCOMPARE(form.Opt_Cnpj.value(), !cpf);
    QCOMPARE(form.Msk_CpfFrn.text(), cpf ? document : EmptyCpfText);
    QCOMPARE(form.Msk_CnpjFrn.text(), cpf ? EmptyCnpjText : document);
    QCOMPARE(form.Msk_CpfFrn.enabled(), cpf);
    QCOMPARE(form.Msk_CnpjFrn.enabled(), !cpf);
    // The lot frame is disabled and hidden for every kind.
    QVERIFY(!form.Frame3.enabled());
    QVERIFY(!form.Frame3.visible());
    QCOMPARE(form.Label_RazaoSocial.caption(), w.identity.SupplierName);
}

void ProposalLoadTest::workingFolderIsCreated()
{
    LoadedProposalForm w;
    // The working folder "Arquivos" is under the application folder and does not exist before
    // load.
    const QString folder = QDir(w.platform.folder).filePath(QStringLiteral("Arquivos"));
    QVERIFY(!QFileInfo::exists(folder));

    const frm_Recebimento_Proposta& form = w.load();

    QVERIFY(QFileInfo(folder).isDir());
    // Comparing QDir objects compares the paths they resolve to.
    QCOMPARE(QDir(form.AnswerDirectory), QDir(folder));
    QCOMPARE(QDir(form.Dir1.path()), QDir(folder));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalLoadTest::workingFolderAlreadyThereIsKept()
{
    LoadedProposalForm w;
    QDir application(w.platform.folder);
    // An existing folder holding a 10-byte answer file.
    QVERIFY(application.mkdir(QStringLiteral("Arquivos")));
    const QString answer = application.filePath(QStringLiteral("Arquivos/resposta.LCT"));
    QFile file(answer);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("old answer");
    file.close();

    const frm_Recebimento_Proposta& form = w.load();

    QVERIFY(QFileInfo(answer).isFile());
    // Ten bytes, as written, so load left the file untouched.
    QCOMPARE(QFileInfo(answer).size(), qint64(10));
    QCOMPARE(QDir(form.Dir1.path()), QDir(application.filePath(QStringLiteral("Arquivos"))));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalLoadTest::ordinaryFileNamedArquivosIsNotReplaced()
{
    LoadedProposalForm w;
    // A plain file, not a folder, takes the name "Arquivos".
    const QString path = QDir(w.platform.folder).filePath(QStringLiteral("Arquivos"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a folder");
    file.close();

    const frm_Recebimento_Proposta& form = w.load();

    QVERIFY(QFileInfo(path).isFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("not a folder"));
    // The answer directory still names that path although it is a file, and no error box is shown.
    QCOMPARE(QDir(form.AnswerDirectory), QDir(path));
    QVERIFY(QFileInfo(form.Dir1.path()).isDir()); // the list shows a folder that exists
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalLoadTest::driveChange_data()
{
    QTest::addColumn<QString>("folder"); // what the drive gives: "-" unavailable, "" a failure
    QTest::addColumn<bool>("message");
    QTest::addColumn<bool>("moves");

    // The drive is absent from the platform's map, so the "Partição inválida." box is shown and
    // the list stays where it was.
    QTest::newRow("no medium") << QStringLiteral("-") << true << false;
    // The drive maps to an empty folder: nothing is shown and the list does not move.
    QTest::newRow("other failure") << QString() << false << false;
    // The drive maps to a folder, and the list moves to it without a message.
    QTest::newRow("ready") << QStringLiteral("/media/pendrive") << false << true;
}

void ProposalLoadTest::driveChange()
{
    QFETCH(QString, folder);
    QFETCH(bool, message);
    QFETCH(bool, moves);

    LoadedProposalForm w;
    const QString drive = QStringLiteral("/media/pendrive");
    // "-" means the drive is left out of the map.
    if (folder != QStringLiteral("-"))
        w.platform.driveFolders.insert(drive, folder);
    frm_Recebimento_Proposta& form = w.load();
    const QString before = form.Dir1.path();

    // Set the drive, then call the change handler as the control's change event would.
    form.Drive1.setDrive(drive);
    form.Drive1_Change();

    QCOMPARE(form.Dir1.path(), moves ? folder : before);
    // The chooser keeps the new drive even when the list does not move.
    QCOMPARE(form.Drive1.drive(), drive);
    QCOMPARE(w.dialogs.messages.size(), message ? 1 : 0);
    if (message) {
        const RecordedMessage& shown = w.dialogs.messages.first();
        QCOMPARE(shown.icon, MessageIcon::Information);
        QCOMPARE(shown.title, AttentionTitle);
        QCOMPARE(shown.text, QStringLiteral("Partição inválida."));
        QCOMPARE(shown.buttons, MessageButtons::Ok);
    }
}

void ProposalLoadTest::closingTheDirectoryChooser()
{
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    const QString before = form.Dir1.path();

    // Closing the chooser hides it and changes neither the list's path nor the answer directory.
    form.Cmd_FecharDiretorio_Click();

    QVERIFY(!form.Frame_Diretorio.visible());
    QCOMPARE(form.Dir1.path(), before);
    QCOMPARE(QDir(form.AnswerDirectory), QDir(QDir(w.platform.folder).filePath(QStringLiteral("Arquivos"))));
}

void ProposalLoadTest::escapeKey_data()
{
    QTest::addColumn<bool>("panelShown");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shownAfter");

    // Escape (27) hides the data panel; with the panel already closed it stays closed.
    QTest::newRow("Escape, panel open") << true << 27 << false;
    QTest::newRow("Escape, panel closed") << false << 27 << false;
    // Enter (13) and a letter leave the panel as it is.
    QTest::newRow("Enter, panel open") << true << 13 << true;
    QTest::newRow("a letter, panel open") << true << int('a') << true;
}

void ProposalLoadTest::escapeKey()
{
    QFETCH(bool, panelShown);
    QFETCH(int, key);
    QFETCH(bool, shownAfter);

    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    if (panelShown)
        form.Cmd_CadDados_Click();
    QCOMPARE(form.Frame_Dados.visible(), panelShown);
    form.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 100"));
    form.Msk_TelFrn.setText(QStringLiteral("(61) 3333-4444"));

    int keyAscii = key;
    form.Form_KeyPress(keyAscii);

    QCOMPARE(form.Frame_Dados.visible(), shownAfter);
    // Hiding the panel keeps what was typed in its fields.
    QCOMPARE(form.Txt_Endereco.text(), QStringLiteral("Rua das Flores, 100"));
    QCOMPARE(form.Msk_TelFrn.text(), QStringLiteral("(61) 3333-4444"));

    // "Informar" opens the panel again with what was typed.
    form.Cmd_CadDados_Click();
    QVERIFY(form.Frame_Dados.visible());
    // Reopened, the panel sits at left 0, top 90.
    QCOMPARE(form.Frame_Dados.left(), 0);
    QCOMPARE(form.Frame_Dados.top(), 90);
    QCOMPARE(form.Txt_Endereco.text(), QStringLiteral("Rua das Flores, 100"));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalLoadTest::menu_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("shown");

    // Index 4 is not used. Excluir and Imprimir are hidden and disabled; items 6 and 8 are
    // separators.
    QTest::newRow("1 Salvar") << 1 << QStringLiteral("&Salvar") << QStringLiteral("F2") << true;
    QTest::newRow("2 Excluir") << 2 << QStringLiteral("&Excluir") << QStringLiteral("F3") << false;
    QTest::newRow("3 Cancelar") << 3 << QStringLiteral("&Cancelar") << QStringLiteral("F4") << true;
    QTest::newRow("5 Imprimir") << 5 << QStringLiteral("&Imprimir") << QStringLiteral("Ctrl+P") << false;
    QTest::newRow("6 separator") << 6 << QStringLiteral("-") << QString() << true;
    QTest::newRow("7 Sair") << 7 << QStringLiteral("Sai&r") << QStringLiteral("F5") << true;
    QTest::newRow("8 separator") << 8 << QStringLiteral("-") << QString() << true;
    QTest::newRow("9 Exportar planilha") << 9 << QStringLiteral("E&xportar planilha…") << QStringLiteral("Ctrl+E") << true;
    QTest::newRow("10 Importar planilha") << 10 << QStringLiteral("I&mportar planilha…") << QStringLiteral("Ctrl+I") << true;
}

void ProposalLoadTest::menu()
{
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, shown);

    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();

    QCOMPARE(form.mnu_Arquivo.caption(), QStringLiteral("&Arquivos"));
    // Nine items, and index 4 returns null, so the indices are not positions in the list.
    QCOMPARE(form.ArquivoItems().size(), 9);
    QVERIFY(form.Arquivo(4) == nullptr);
    const MenuItem* item = form.Arquivo(index);
    QVERIFY(item != nullptr);
    QCOMPARE(item->caption(), caption);
    QCOMPARE(item->shortcut(), shortcut);
    QCOMPARE(item->visible(), shown);
    // Each item is enabled exactly when it is shown.
    QCOMPARE(item->enabled(), shown);
    QCOMPARE(item->isSeparator(), index == 6 || index == 8);
}

void ProposalLoadTest::menuCancelarClears()
{
    QuotationFixture files;
    LoadedProposalForm w;
    w.load();
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), threeItems()));
    frm_Recebimento_Proposta& form = w.form();
    // Three items plus the header row.
    QCOMPARE(form.Grid_DadosArq.rows(), 4);
    // Counts the form's unload requests.
    QSignalSpy unload(&form, &frm_Recebimento_Proposta::unloadRequested);

    // Item 3 (Cancelar) empties the grid to its header and clears the client fields without asking
    // to close the window.
    form.Arquivo_Click(3);

    QCOMPARE(form.Grid_DadosArq.rows(), 1);
    QCOMPARE(form.Msk_CnpjCliente.text(), EmptyCnpjText);
    QVERIFY(form.Txt_Nome.text().isEmpty());
    QCOMPARE(unload.count(), 0);

    // Item 7 (Sair) asks for unload once.
    form.Arquivo_Click(7);
    QCOMPARE(unload.count(), 1);
}

void ProposalLoadTest::cancelar_data()
{
    QTest::addColumn<QString>("loaded"); // nothing, items, lots, an open lot

    QTest::newRow("nothing loaded") << QString();
    QTest::newRow("item quotation") << QStringLiteral("items");
    QTest::newRow("quotation by lots") << QStringLiteral("lots");
    QTest::newRow("the items of a lot open") << QStringLiteral("open lot");
}

void ProposalLoadTest::cancelar()
{
    QFETCH(QString, loaded);

    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // The address and phone typed here survive Cancelar; the validity date is cleared.
    form.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 100"));
    form.Msk_TelFrn.setText(QStringLiteral("(61) 3333-4444"));
    form.Msk_VldProp.setText(QStringLiteral("30/04/2024"));
    if (loaded == QStringLiteral("items")) {
        w.openQuotation(files.write(QStringLiteral("itens.LCT"), threeItems()));
    } else if (!loaded.isEmpty()) {
        // A quotation whose items are in lots 1, 1 and 2 shows the lot frame.
        w.openQuotation(files.write(QStringLiteral("lotes.LCT"), itemsOfLots({"1", "1", "2"})));
        QVERIFY(form.Frm_lote.visible());
    }
    if (loaded == QStringLiteral("open lot")) {
        // The items of lot 1 open in the item grid, as opening a lot leaves the window.
        form.CurrentLot = 1;
        form.Frm_lote.hide();
        form.Frame6.show();
        form.Frame8.show();
        form.Label28.show();
        form.Label29.setCaption(QStringLiteral("0001"));
        form.Label29.show();
        form.Grid_DadosArq.setRows(3);
        // One row totalling 7 and a recalculation give the item label a value that Cancelar must
        // leave alone.
        form.Grid_DadosArq.setText(1, ColTotal, QStringLiteral("7,0000"));
        form.RecalcTotals();
    }
    // Values taken before Cancelar, to show afterwards that it kept them.
    const QString total = form.Label_Total.caption();
    const QString fileName = form.QuotationFileName;
    const QString answerDirectory = form.AnswerDirectory;
    const int messages = static_cast<int>(w.dialogs.messages.size());

    form.Cancelar();

    QCOMPARE(form.Msk_CnpjCliente.text(), EmptyCnpjText);
    QVERIFY(form.Txt_PrsLct.text().isEmpty());
    QCOMPARE(form.Msk_DatMovimento.text(), EmptyDate);
    QCOMPARE(form.Grid_DadosArq.rows(), 1);
    // All three grids go back to the header alone; the lot grid loses even the empty row it had at
    // load.
    QCOMPARE(form.Grid_Atualizacao.rows(), 1);
    QCOMPARE(form.Gasparzinho.rows(), 1);
    QCOMPARE(form.Grid_DadosArq.text(0, ColCode), QStringLiteral("Cod. do Item"));
    QCOMPARE(form.Grid_Atualizacao.text(0, 0), QStringLiteral("Nº Lote"));
    QVERIFY(!form.Frm_lote.visible());
    QVERIFY(form.Frame6.visible());
    // The lot label is reset to "0.0000", written with a point.
    QCOMPARE(form.Label_Total_Gasparzinho.caption(), QStringLiteral("0.0000"));
    QVERIFY(form.Txt_Nome.text().isEmpty());
    QCOMPARE(form.Msk_VldProp.text(), EmptyDate);

    // Nothing else changes.
    QCOMPARE(form.Label_Total.caption(), total);
    QCOMPARE(form.QuotationFileName, fileName);
    QCOMPARE(form.AnswerDirectory, answerDirectory);
    QCOMPARE(form.Txt_Endereco.text(), QStringLiteral("Rua das Flores, 100"));
    QCOMPARE(form.Msk_TelFrn.text(), QStringLiteral("(61) 3333-4444"));
    QCOMPARE(form.Msk_CnpjFrn.text(), w.identity.SupplierDocument);
    // The CNPJ option stays selected, as for the supplier this fixture loads by default.
    QCOMPARE(form.Opt_Cnpj.value(), true);
    QCOMPARE(w.dialogs.messages.size(), messages);
    // No lot work is left behind: no lot open, none remembered.
    QCOMPARE(form.CurrentLot, 0);
    QVERIFY(!form.Frame8.visible());
    QVERIFY(!form.Label28.visible());
    QVERIFY(!form.Label29.visible());
}

void ProposalLoadTest::unloadGivesTheMainWindowItsMenuBack()
{
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();

    // Unloading disables toolbar buttons 1 to 5, calls the host's menu once with true and quits
    // help once, without any message.
    form.Form_Unload();

    const QMap<int, bool> expected{{1, false}, {2, false}, {3, false}, {4, false}, {5, false}};
    QCOMPARE(w.host.toolbar, expected);
    QCOMPARE(w.host.menuCalls, QList<bool>{true});
    QCOMPARE(w.platform.helpQuitCalls, 1);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void ProposalLoadTest::variablesOutliveTheWindow()
{
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& first = w.load();
    // Form-level values set on the first form.
    first.CurrentLot = 3;
    first.Linha_Grid1 = 7;
    first.FreshCell = true;
    first.ProposalValidity = QDate(2024, 4, 30);
    first.Txt_Endereco.setText(QStringLiteral("Rua das Flores, 100"));
    // Unload and close the window, then load it again.
    first.Form_Unload();
    w.close();

    frm_Recebimento_Proposta& second = w.load();

    // The lot, grid row, fresh-cell flag and validity outlive closing and reloading.
    QCOMPARE(second.CurrentLot, 3);
    QCOMPARE(second.Linha_Grid1, 7);
    QCOMPARE(second.FreshCell, true);
    QCOMPARE(second.ProposalValidity, QDate(2024, 4, 30));
    // The controls start anew.
    QVERIFY(second.Txt_Endereco.text().isEmpty());
    // The new load enables toolbar button 1 again after unloading disabled it.
    QCOMPARE(w.host.toolbar.value(1), true);

    // Loading a quotation sets only the lot back to none.
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), threeItems()));
    // The lot goes back to 0 while the grid row and the validity keep their values.
    QCOMPARE(second.CurrentLot, 0);
    QCOMPARE(second.Linha_Grid1, 7);
    QCOMPARE(second.ProposalValidity, QDate(2024, 4, 30));
}

// Runs the test slots without a GUI application.
QTEST_GUILESS_MAIN(ProposalLoadTest)
#include "tst_proposal_load.moc"
