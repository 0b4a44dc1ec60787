// The whole road through the real windows, offscreen: sign in, open a quotation, price it with
// keys typed into the grid (lot by lot for a quotation by lots), give the validity date,
// generate, and find the documents and the answer file on disk, read back.
#include "forms/widgets/GridView.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "quotation/QuotationFile.h"
#include "quotation/QuotationRecord.h"
#include "support/QuotationFixture.h"
#include "support/RunningProgram.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

const QString AnswerName = QStringLiteral("112223330001812014000123.LCT");

struct Program : RunningProgram {
    frm_Recebimento_Proposta* form() const { return view.findChild<frm_Recebimento_Proposta*>(); }

    void click(const char* button) const
    {
        auto* target = widget<QPushButton>(button);
        QVERIFY2(target && target->isVisible(), button);
        QTest::mouseClick(target, Qt::LeftButton);
        settle();
    }
    static void typeInto(QLineEdit* field, const QString& keys)
    {
        field->setFocus(Qt::TabFocusReason);
        field->setCursorPosition(0);
        QTest::keyClicks(field, keys);
    }

    void signIn()
    {
        typeInto(widget<QLineEdit>("Text1"), QStringLiteral("Papelaria Boa Vista Ltda"));
        typeInto(widget<QLineEdit>("msk_CGC"), QStringLiteral("11222333000181"));
        QTest::keyClick(widget<QLineEdit>("msk_CGC"), Qt::Key_Return);
        settle();
    }
    void open(const QString& path)
    {
        dialogs.chosenFiles.enqueue(path);
        click("Cmd_LocalizarArq");
    }
    // Clicks the unit price of the item grid's first row, then for each row types its keys and
    // goes down with the arrow key, as a supplier prices a list.
    void typePrices(const QStringList& prices)
    {
        auto* grid = widget<GridView>("Grid_DadosArq");
        const QModelIndex first = grid->model()->index(0, ColUnitPrice);
        grid->scrollTo(first);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
        for (qsizetype i = 0; i < prices.size(); ++i) {
            QTest::keyClicks(grid, prices[i]);
            if (i + 1 < prices.size())
                QTest::keyClick(grid, Qt::Key_Down);
        }
    }
    void typeBrand(int row, const QString& brand)
    {
        auto* grid = widget<GridView>("Grid_DadosArq");
        const QModelIndex cell = grid->model()->index(row - 1, ColBrand);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        for (QChar c : brand) // accented letters as a keyboard sends them, with their text
            QTest::sendKeyEvent(QTest::Click, grid, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    void openLot(int lotRow)
    {
        auto* lots = widget<GridView>("Grid_Atualizacao");
        const QRect cell = lots->visualRect(lots->model()->index(lotRow - 1, 0));
        QTest::mouseDClick(lots->viewport(), Qt::LeftButton, {}, cell.center());
        settle();
    }
    void generate()
    {
        typeInto(widget<QLineEdit>("Msk_VldProp"), QStringLiteral("31122026"));
        click("Cmd_GerarArq");
    }
    QString answerPath() const { return QDir(form() ? form()->Dir1.path() : QString()).filePath(AnswerName); }
    QStringList documents() const
    {
        QStringList names;
        for (const QString& path : platform.opened)
            names << QFileInfo(path).fileName();
        return names;
    }
};

Item item(int n, const QString& lot = {})
{
    Item it;
    it.itemCode = QStringLiteral("%1").arg(100 + n);
    it.lotItemCode = it.itemCode;
    it.unit = QStringLiteral("UN");
    it.description = QStringLiteral("Item %1 da cotação").arg(n);
    it.quantity = QString::number(n % 7 + 1);
    it.clientName = QStringLiteral("Prefeitura Municipal");
    it.lotNumber = lot;
    return it;
}

// The unit price typed for item n, and what the answer must carry for it.
QString typedPrice(int n) { return QStringLiteral("%1,%2").arg(n).arg(n % 100, 2, 10, QLatin1Char('0')); }

QString fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

} // namespace

class RoadTest : public QObject {
    Q_OBJECT

private slots:
    void anItemQuotationPricedByKeysIsAnswered();
    void theWholeRoadIsWalkedWithKeysAlone();
    void aQuotationByLotsPricedLotByLotIsAnswered();
};

void RoadTest::anItemQuotationPricedByKeysIsAnswered()
{
    constexpr int Count = 350;
    QuotationFixture files;
    QList<Item> quotation;
    for (int n = 1; n <= Count; ++n)
        quotation << item(n);
    Program p;
    p.signIn();
    QVERIFY(p.form());
    p.open(files.write(QStringLiteral("cotacao.LCT"), quotation));
    QCOMPARE(p.form()->Grid_DadosArq.dataRows(), Count);

    QStringList prices;
    for (int n = 1; n <= Count; ++n)
        prices << typedPrice(n);
    p.typePrices(prices);
    p.typeBrand(2, QStringLiteral("Açúcar União"));
    p.generate();

    QCOMPARE(p.documents(), (QStringList{QStringLiteral("PROPOSTA1.HTML"), QStringLiteral("PROPOSTA2.HTML")}));
    QVERIFY(fileText(p.platform.opened[1]).contains(QStringLiteral("350,5000")));
    QCOMPARE(p.dialogs.messages.last().text.section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("Arquivo gerado com sucesso.\n") + AnswerName);
    const auto answer = QuotationFile::read(p.answerPath());
    QVERIFY(answer);
    QCOMPARE(answer->recordCount(), Count);
    QuotationRecord record;
    for (int n = 1; n <= Count; ++n) {
        answer->readRecord(n, record);
        const QString price = QStringLiteral("%1,%2").arg(n).arg(n % 100, 2, 10, QLatin1Char('0')) + QStringLiteral("00");
        QCOMPARE(record.trimmed(Field::UnitPrice), price);
        QCOMPARE(record.trimmed(Field::ItemCode), QString::number(100 + n));
        QCOMPARE(record.field(Field::Identification).mid(24, 15), QStringLiteral("111222333000181"));
    }
    answer->readRecord(2, record);
    QCOMPARE(record.trimmed(Field::Brand), QStringLiteral("Açúcar União"));
    QCOMPARE(record.trimmed(Field::TotalValue), QStringLiteral("6,0600")); // 3 × 2,02
    QCOMPARE(p.form()->Grid_DadosArq.dataRows(), 0); // the form is cleared for the next quotation
}

void RoadTest::aQuotationByLotsPricedLotByLotIsAnswered()
{
    QuotationFixture files;
    const QList<Item> quotation{item(1, "1"), item(2, "1"), item(3, "2"), item(4, "1"), item(5, "2")};
    Program p;
    p.signIn();
    p.open(files.write(QStringLiteral("lotes.LCT"), quotation));
    QCOMPARE(p.form()->Grid_Atualizacao.dataRows(), 2);

    p.openLot(1);
    QCOMPARE(p.form()->CurrentLot, 1);
    p.typePrices({QStringLiteral("10"), QStringLiteral("1,5"), QStringLiteral("2")}); // items 1, 2 and 4
    p.dialogs.answers.enqueue(Answer::Yes);
    p.click("Cmd_Voltar");
    p.openLot(2);
    p.typePrices({QStringLiteral("3"), QStringLiteral("4,25")}); // items 3 and 5
    p.dialogs.answers.enqueue(Answer::Yes);
    p.click("Cmd_Voltar");

    // Lot 1: 2×10 + 3×1,5 + 5×2 = 34,5; lot 2: 4×3 + 6×4,25 = 37,5.
    QCOMPARE(p.form()->Grid_Atualizacao.text(1, 1), QStringLiteral("34,5000"));
    QCOMPARE(p.form()->Grid_Atualizacao.text(2, 1), QStringLiteral("37,5000"));
    p.generate();

    QCOMPARE(p.documents(), QStringList{QStringLiteral("PROPOSTA.HTML")});
    const QString document = fileText(p.platform.opened[0]);
    QVERIFY(document.contains(QStringLiteral("34,5000")) || document.contains(QStringLiteral("34,500")));
    const auto answer = QuotationFile::read(p.answerPath());
    QVERIFY(answer);
    QCOMPARE(answer->recordCount(), 5);
    const QStringList prices{"10,000", "1,500", "3,000", "2,000", "4,250"};
    const QStringList totals{"20,0000", "4,5000", "12,0000", "10,0000", "25,5000"};
    QuotationRecord record;
    for (int n = 1; n <= 5; ++n) {
        answer->readRecord(n, record);
        QCOMPARE(record.trimmed(Field::UnitPrice), prices[n - 1]);
        QCOMPARE(record.trimmed(Field::TotalValue), totals[n - 1]);
        QCOMPARE(record.trimmed(Field::LotNumber), quotation[n - 1].lotNumber);
        QCOMPARE(record.trimmed(Field::Sequence), QString::number(n));
    }
}

// Sign-in to answer without the mouse: every key goes to the widget that has the focus, and the
// focus moves only by keys.
void RoadTest::theWholeRoadIsWalkedWithKeysAlone()
{
    QuotationFixture files;
    const QList<Item> quotation{item(1), item(2), item(3)};
    const QString path = files.write(QStringLiteral("cotacao.LCT"), quotation);
    Program p;
    auto focused = [] { return QApplication::focusWidget(); };
    auto focusedName = [&focused] { return focused() ? focused()->objectName() : QString(); };
    auto key = [&focused](Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(focused(), k, modifiers);
        RunningProgram::settle();
    };
    auto type = [&focused](const QString& keys) {
        for (QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    };

    // Sign in: the company's name, Tab to the CNPJ, Enter. tabTo presses Tab until the named
    // field has the focus (a few steps at most).
    auto tabTo = [&focusedName, &key](const QString& name) {
        for (int tabs = 0; tabs < 8 && focusedName() != name; ++tabs)
            key(Qt::Key_Tab);
    };
    // The company's name is typed where the window starts: its field, or the list of the names
    // remembered that holds that field.
    QVERIFY2(focusedName() == QLatin1String("Text1") || focusedName() == QLatin1String("Cmb_RazaoSocial"),
             qPrintable(focusedName()));
    type(QStringLiteral("Papelaria Boa Vista Ltda"));
    tabTo(QStringLiteral("msk_CGC"));
    QCOMPARE(focusedName(), QStringLiteral("msk_CGC"));
    type(QStringLiteral("11222333000181"));
    key(Qt::Key_Return);
    QVERIFY(p.form());

    // Ctrl+O: the quotation opens at its first price.
    p.dialogs.chosenFiles.enqueue(path);
    key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(p.form()->Grid_DadosArq.dataRows(), 3);
    QCOMPARE(focusedName(), QStringLiteral("Grid_DadosArq"));

    // Prices down the column with Enter; then the brands of the last two rows, going up.
    type(QStringLiteral("10"));
    key(Qt::Key_Return);
    type(QStringLiteral("2,5"));
    key(Qt::Key_Return);
    type(QStringLiteral("3"));
    key(Qt::Key_Right);
    type(QStringLiteral("Acme"));
    key(Qt::Key_Up);
    type(QStringLiteral("Açúcar União"));
    key(Qt::Key_Escape); // typed wrongly: given back, and typed again
    QCOMPARE(p.form()->Grid_DadosArq.text(2, ColBrand), QString());
    type(QStringLiteral("Boa"));
    key(Qt::Key_Up);
    type(QStringLiteral("Zeta"));

    // Ctrl+F finds the second item again to correct its price.
    key(Qt::Key_F, Qt::ControlModifier);
    type(QStringLiteral("item 2 cotacao"));
    QCOMPARE(p.form()->Grid_DadosArq.row(), 2);
    key(Qt::Key_Escape);
    QCOMPARE(focusedName(), QStringLiteral("Grid_DadosArq"));
    QCOMPARE(p.form()->Grid_DadosArq.col(), int(ColUnitPrice));
    type(QStringLiteral("4"));

    // Tab to the validity, then to the generate button, Space.
    key(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("Msk_VldProp"));
    type(QStringLiteral("31122026"));
    key(Qt::Key_Tab);
    QCOMPARE(focusedName(), QStringLiteral("Cmd_GerarArq"));
    key(Qt::Key_Space);

    // The particulars were left empty: the check says so, and the supplier sends as it is.
    QCOMPARE(p.dialogs.checks.size(), 1);
    QVERIFY(p.dialogs.checks[0].beforeSending);
    QCOMPARE(p.dialogs.checks[0].lines.size(), 3);
    QCOMPARE(p.documents(), QStringList{QStringLiteral("PROPOSTA.HTML")});
    QCOMPARE(p.dialogs.messages.last().text.section(QLatin1Char('\n'), 0, 1),
             QStringLiteral("Arquivo gerado com sucesso.\n") + AnswerName);
    const auto answer = QuotationFile::read(p.answerPath());
    QVERIFY(answer);
    const QStringList prices{"10,0000", "4,0000", "3,0000"};
    const QStringList brands{"Zeta", "Boa", "Acme"};
    QuotationRecord record;
    for (int n = 1; n <= 3; ++n) {
        answer->readRecord(n, record);
        QCOMPARE(record.trimmed(Field::UnitPrice), prices[n - 1]);
        QCOMPARE(record.trimmed(Field::Brand), brands[n - 1]);
    }
}

QTEST_MAIN(RoadTest)
#include "tst_road.moc"
