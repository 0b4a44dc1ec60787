// A quotation file handed to the program from outside, through the real windows offscreen: named
// when the program starts, it waits for the sign-in and then opens in the proposal form exactly as
// when chosen in the form's dialog; sent by a later start, it reaches the running program.
#include "app/QuotationHandOver.h"
#include "app/SingleInstance.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "support/LaterStart.h"
#include "support/QuotationFixture.h"
#include "support/RunningProgram.h"

#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The program as main() wires it: files handed over wait for the sign-in, then open.
struct Program : RunningProgram {
    // The base RunningProgram is built before this member, so main already exists when handOver
    // receives it.
    QuotationHandOver handOver{main};

    Program()
    {
        // Each file the hand-over releases goes straight to the view's openQuotationFile, the same
        // slot the form's own opening path ends in.
        QObject::connect(&handOver, &QuotationHandOver::openRequested, &view, &MDIPrincipalView::openQuotationFile);
    }
    // Returns null while no proposal form is open; the tests use null to mean not opened yet, or
    // closed.
    frm_Recebimento_Proposta* form() const { return view.findChild<frm_Recebimento_Proposta*>(); }

    // Types a company name and a CNPJ into the sign-in fields, found by object name, then submits
    // with Return and lets events settle.
    void signIn()
    {
        auto* name = widget<QLineEdit>("Text1");
        name->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(name, QStringLiteral("Papelaria Boa Vista Ltda"));
        auto* cnpj = widget<QLineEdit>("msk_CGC");
        cnpj->setFocus(Qt::TabFocusReason);
        // The cursor goes to position 0 so the digits fill the CNPJ mask from its start.
        cnpj->setCursorPosition(0);
        QTest::keyClicks(cnpj, QStringLiteral("11222333000181"));
        QTest::keyClick(cnpj, Qt::Key_Return);
        settle();
    }
    void chooseInDialog(const QString& path)
    {
        // The path is queued before the click, so the file dialog the button opens returns it
        // without user input.
        dialogs.chosenFiles.enqueue(path);
        QTest::mouseClick(widget<QPushButton>("Cmd_LocalizarArq"), Qt::LeftButton);
        settle();
    }
    // What the form shows of the quotation it holds.
    QStringList shown() const
    {
        const frm_Recebimento_Proposta* f = form();
        // A missing form gives a one-entry list, so the comparison fails with a readable
        // difference rather than a null dereference.
        if (!f)
            return {QStringLiteral("no form")};
        // Collects the file name, path, header fields, total, date, lot label, the row counts of
        // the three grids and then code|price for each row, so two lists are equal only when both
        // loads ended the same way.
        QStringList seen{f->QuotationFileName, f->QuotationPath, f->Msk_CnpjCliente.text(), f->Txt_PrsLct.text(),
                         f->Txt_Nome.text(), f->Label_Total.caption(), f->Msk_DatMovimento.text(),
                         f->Label29.visible() ? QStringLiteral("lot label") : QString(),
                         QString::number(f->Grid_DadosArq.dataRows()), QString::number(f->Gasparzinho.dataRows()),
                         QString::number(f->Grid_Atualizacao.dataRows())};
        for (int row = 1; row <= f->Grid_DadosArq.dataRows(); ++row)
            seen << f->Grid_DadosArq.text(row, ColCode) + QLatin1Char('|') + f->Grid_DadosArq.text(row, ColUnitPrice);
        return seen;
    }
};

QList<Item> items(int count)
{
    QList<Item> list;
    for (int n = 1; n <= count; ++n) {
        Item item;
        // Codes run from 101 upwards; only item 2 carries the price 12,5, which the form shows as
        // 12,5000.
        item.itemCode = QStringLiteral("%1").arg(100 + n);
        item.unit = QStringLiteral("UN");
        item.description = QStringLiteral("Item %1").arg(n);
        item.quantity = QString::number(n);
        item.unitPrice = n == 2 ? QStringLiteral("12,5") : QString();
        item.clientName = QStringLiteral("Prefeitura Municipal");
        list << item;
    }
    return list;
}

} // namespace

class HandedFileTest : public QObject {
    Q_OBJECT

    QuotationFixture m_files;

private slots:
    void initTestCase()
    {
        QVERIFY(!m_files.write(QStringLiteral("itens.LCT"), items(3)).isEmpty());
        QVERIFY(!m_files.write(QStringLiteral("lotes.lct"), itemsOfLots({"1", "1", "2"})).isEmpty());
        QList<Item> old = items(2);
        // Marking row 2 with a blank versionMark makes this file the older-version case.
        old[1].versionMark = QStringLiteral(" ");
        QVERIFY(!m_files.write(QStringLiteral("antiga.LCT"), old).isEmpty());
        QVERIFY(!m_files.writeBytes(QStringLiteral("vazia.LCT"), QByteArray()).isEmpty());
        // path(QString()) yields the fixture folder itself; a folder named pasta.LCT is the case
        // of a path that is not a file.
        QVERIFY(QDir(m_files.path(QString())).mkdir(QStringLiteral("pasta.LCT")));
    }

    // Named at start: after the sign-in the form holds what the dialog's choice gives, with the
    // same messages.
    void aFileNamedAtStartOpensAfterSignIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("an item quotation") << QStringLiteral("itens.LCT");
        QTest::newRow("a quotation by lots, lower-case name") << QStringLiteral("lotes.lct");
        QTest::newRow("an older version") << QStringLiteral("antiga.LCT");
        QTest::newRow("an empty file") << QStringLiteral("vazia.LCT");
        QTest::newRow("a folder") << QStringLiteral("pasta.LCT");
        // sumiu.LCT is never written, so this row covers a path that does not exist.
        QTest::newRow("a file that is not there") << QStringLiteral("sumiu.LCT");
    }
    void aFileNamedAtStartOpensAfterSignIn()
    {
        QFETCH(QString, name);
        const QString path = m_files.path(name);

        // The baseline: the same file chosen through the dialog after signing in, whose form and
        // messages the handed file must match.
        Program chosen;
        chosen.signIn();
        chosen.chooseInDialog(path);

        Program named;
        named.handOver.receive(path);
        // The 200 ms pause gives a premature open the chance to happen before the checks below.
        QTest::qWait(200);
        QVERIFY(!named.form()); // waiting for the sign-in
        QVERIFY(named.dialogs.messages.isEmpty());
        named.signIn();
        // The hand-over's waiting list empties once the file has been passed on after the sign-in.
        QTRY_VERIFY(named.handOver.waiting().isEmpty());
        RunningProgram::settle();

        QCOMPARE(named.shown(), chosen.shown());
        QCOMPARE(named.dialogs.texts(), chosen.dialogs.texts());
        // The file dialog queue shows the named file never went through a dialog.
        QCOMPARE(named.dialogs.fileDialogs.size(), 0); // no dialog was shown for it
        QCOMPARE(named.view.workspace()->activeSubWindow()->objectName(), QStringLiteral("frm_Recebimento_PropostaWindow"));
    }

    void anItemQuotationNamedAtStartIsLoaded()
    {
        Program named;
        named.handOver.receive(m_files.path(QStringLiteral("itens.LCT")));
        named.signIn();
        // Waits, within QTRY's default timeout, until the form exists and holds all three rows.
        QTRY_VERIFY(named.form() && named.form()->Grid_DadosArq.dataRows() == 3);
        QCOMPARE(named.form()->QuotationFileName, QStringLiteral("itens.LCT"));
        QCOMPARE(named.form()->Grid_DadosArq.text(2, ColUnitPrice), QStringLiteral("12,5000"));
        QCOMPARE(named.form()->Txt_Nome.text(), QStringLiteral("Prefeitura Municipal"));
    }

    // A later start hands its file to the running program, whose proposal form (closed by the
    // supplier, or holding another quotation) opens it; before the sign-in it waits.
    void aLaterStartsFileReachesTheRunningProgram_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("formClosed");
        QTest::newRow("form open with another quotation") << true << false;
        QTest::newRow("form closed") << true << true;
        QTest::newRow("not signed in yet") << false << false;
    }
    void aLaterStartsFileReachesTheRunningProgram()
    {
        QFETCH(bool, signedIn);
        QFETCH(bool, formClosed);
        QTemporaryDir sockets;
        // The socket name sits inside a fresh temporary folder, so parallel runs do not meet each
        // other's instance.
        const QString name = sockets.filePath(QStringLiteral("zelt"));
        Program running;
        SingleInstance instance(name);
        QObject::connect(&instance, &SingleInstance::fileReceived, &running.handOver, &QuotationHandOver::receive);
        // Starting with no file and no other instance listening makes this the running program.
        QCOMPARE(instance.start(QString()), SingleInstance::Start::Listening);
        if (signedIn) {
            running.signIn();
            running.chooseInDialog(m_files.path(QStringLiteral("lotes.lct")));
            // itemsOfLots with lots 1, 1, 2 gives two lot rows, so the form holds another
            // quotation before the handover.
            QCOMPARE(running.form()->Grid_Atualizacao.dataRows(), 2);
        }
        if (formClosed) {
            running.view.workspace()->activeSubWindow()->close();
            RunningProgram::settle();
            QVERIFY(!running.form());
        }

        const QString file = m_files.path(QStringLiteral("itens.LCT"));
        // A second start on the same name hands its file over instead of starting a program of its
        // own.
        QCOMPARE(laterStart(name, file), SingleInstance::Start::HandedOver);
        if (!signedIn) {
            // Before the sign-in, the received file is kept as the waiting one and no form
            // appears.
            QTRY_COMPARE(running.handOver.waiting(), file);
            QVERIFY(!running.form());
            running.signIn();
        }
        QTRY_VERIFY(running.form() && running.form()->QuotationPath == file);
        QCOMPARE(running.form()->Grid_DadosArq.dataRows(), 3);
        // Gasparzinho being empty shows the lot data of the earlier quotation was replaced, not
        // merged.
        QCOMPARE(running.form()->Gasparzinho.dataRows(), 0);
        // The handed file reuses the single proposal form rather than opening a second one.
        QCOMPARE(running.view.findChildren<frm_Recebimento_Proposta*>().size(), 1);
    }
};

QTEST_MAIN(HandedFileTest)
#include "tst_handed_file.moc"
