// The proposal window walked by keys, offscreen with its real widgets: Enter down the price and
// brand columns, Escape giving back what was being typed, Tab from the items to the validity,
// Ctrl+O, Enter on a lot, the find bar (Ctrl+F, Enter, F3, Shift+F3, Escape) and the menu's later
// commands.
#include "forms/widgets/GridView.h"
#include "proposal/frm_Recebimento_Proposta.h"
#include "proposal/widgets/ProposalFormView.h"
#include "support/QuotationFixture.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// The proposal window loaded, shown and active, with the seams of the fixture.
struct Window {
    // The members are built in the order they are declared. form is taken from w, and view wraps
    // form, so this order must stay as it is.
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    ProposalFormView view{form};
    QuotationFixture files;

    // Shown and made active so that the focus widget exists and key events offscreen reach real
    // widgets.
    Window()
    {
        view.show();
        QApplication::setActiveWindow(&view);
    }

    // Looks up a child of the view by its object name. findChild gives null when no child has that
    // name.
    template <typename W> W* widget(const char* name) const { return view.findChild<W*>(QString::fromLatin1(name)); }
    GridView* items() const { return widget<GridView>("Grid_DadosArq"); }
    // focusWidget may be null, for example before anything took focus; focusedName then gives an
    // empty string.
    static QWidget* focused() { return QApplication::focusWidget(); }
    static QString focusedName() { return focused() ? focused()->objectName() : QString(); }

    // Opens a quotation with Ctrl+O, the file dialog answered by the test.
    void open(const QList<Item>& quotation, const char* name = "cotacao.LCT")
    {
        // The path is queued before the shortcut, so the file dialog the form opens takes this
        // file as the supplier's choice.
        w.dialogs.chosenFiles.enqueue(files.write(QString::fromLatin1(name), quotation));
        // With nothing focused, the shortcut goes to the view itself so that it still reaches the
        // window.
        QWidget* target = focused() ? focused() : &view;
        QTest::keySequence(target, QKeySequence(Qt::CTRL | Qt::Key_O));
        // Lets queued work finish before the caller checks the grid or focus.
        QCoreApplication::processEvents();
    }
    void click(int row, int col) const
    {
        GridView* grid = items();
        // Grid rows count the header as row 0, while the view's model starts at the first data
        // row; hence row - 1. scrollTo keeps the cell's rectangle inside the viewport for the
        // click.
        const QModelIndex cell = grid->model()->index(row - 1, col);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    static void type(const QString& keys)
    {
        // Each character goes as one key event, its key code taken from its upper-case form and
        // its text kept as typed. No events are processed between the keys.
        for (QChar c : keys)
            QTest::sendKeyEvent(QTest::Click, focused(), Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Unlike type, each key is followed by processing events, so moves and settling done later
        // in the event loop are seen by the next check.
        QTest::keyClick(focused(), key, modifiers);
        QCoreApplication::processEvents();
    }
    // The text shown beside the find bar, such as "2 de 3" or "Nenhum item encontrado".
    QString foundCount() const { return widget<QLabel>("Label_Encontrados")->text(); }
};

// Item n has code 100 + n, quantity 2 and unit price 5,0000. A row total is thus twice its price,
// for example 12 typed gives 24,0000.
Item item(int n, const QString& description, const QString& lot = {})
{
    Item it;
    it.itemCode = QString::number(100 + n);
    it.lotItemCode = it.itemCode;
    it.unit = QStringLiteral("UN");
    it.description = description;
    it.quantity = QStringLiteral("2");
    it.unitPrice = QStringLiteral("5,0000");
    it.clientName = QStringLiteral("Prefeitura");
    it.lotNumber = lot;
    return it;
}

// "acucar" finds rows 1, 3 and 5 whatever their accents and case, and "oleo" finds row 4 alone.
QList<Item> groceries()
{
    return {item(1, QStringLiteral("AÇÚCAR CRISTAL 5 KG")), item(2, QStringLiteral("Café torrado 500 g")),
            item(3, QStringLiteral("Açúcar refinado 1 kg")), item(4, QStringLiteral("Óleo de soja")),
            item(5, QStringLiteral("acucar mascavo"))};
}

} // namespace

class KeyboardRoadTest : public QObject {
    Q_OBJECT

private slots:
    void enterGoesDownThePriceAndBrandColumns_data();
    void enterGoesDownThePriceAndBrandColumns();
    void escapeGivesBackWhatWasBeingTyped_data();
    void escapeGivesBackWhatWasBeingTyped();
    void tabFromTheItemsGoesToTheValidity();
    void ctrlOOpensAQuotationAtItsFirstPrice();
    void enterOnALotOpensIt();
    void theFindBarGoesFromFindToFind();
    void theFindBarSearchesTheLotsWhileTheyShow();
    void theMenuOffersFindAndCheckAfterItsOwnItems();
};

void KeyboardRoadTest::enterGoesDownThePriceAndBrandColumns_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    // For the quantity column nothing is typed and the cell keeps its loaded text.
    QTest::addColumn<QString>("settled"); // row 1 once left
    QTest::addColumn<int>("rowAfterEnter");
    QTest::newRow("price") << int(ColUnitPrice) << QStringLiteral("12") << QStringLiteral("12,0000") << 2;
    QTest::newRow("brand") << int(ColBrand) << QStringLiteral("Acme") << QStringLiteral("Acme") << 2;
    QTest::newRow("quantity: Enter stays") << int(ColQuantity) << QString() << QString() << 1;
}

void KeyboardRoadTest::enterGoesDownThePriceAndBrandColumns()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, settled);
    QFETCH(int, rowAfterEnter);
    Window win;
    win.open(groceries());
    const Grid& grid = win.form.Grid_DadosArq;
    win.click(1, col);
    // Kept for the quantity case, where nothing typed means the cell must end as it began.
    const QString before = grid.text(1, col);
    Window::type(typed);
    Window::key(Qt::Key_Return);
    QCOMPARE(grid.row(), rowAfterEnter);
    QCOMPARE(grid.col(), col);
    QCOMPARE(grid.text(1, col), settled.isEmpty() ? before : settled); // Enter itself typed nothing
    if (col == ColUnitPrice)
        QCOMPARE(grid.text(1, ColTotal), QStringLiteral("24,0000")); // the row left settled as on an arrow move
    // At the last row Enter stays there.
    win.click(grid.dataRows(), col);
    Window::key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(grid.row(), grid.dataRows());
}

void KeyboardRoadTest::escapeGivesBackWhatWasBeingTyped_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("before");
    // The price loaded from the file is 5,0000, and the brand starts empty.
    QTest::newRow("price") << int(ColUnitPrice) << QStringLiteral("123") << QStringLiteral("5,0000");
    QTest::newRow("brand") << int(ColBrand) << QStringLiteral("Nova") << QString();
}

void KeyboardRoadTest::escapeGivesBackWhatWasBeingTyped()
{
    QFETCH(int, col);
    QFETCH(QString, typed);
    QFETCH(QString, before);
    Window win;
    win.open(groceries());
    const Grid& grid = win.form.Grid_DadosArq;
    win.click(2, col);
    Window::type(typed);
    // Backspace removes one typed character, for example "123" becomes "12", before Escape
    // restores the loaded text.
    Window::key(Qt::Key_Backspace);
    QCOMPARE(grid.text(2, col), typed.chopped(1));
    Window::key(Qt::Key_Escape);
    QCOMPARE(grid.text(2, col), before);
    Window::type(QStringLiteral("7")); // the cell is fresh again: the key replaces its text
    QCOMPARE(grid.text(2, col), QStringLiteral("7"));
    // Escape after a move gives back nothing of the row left.
    Window::key(Qt::Key_Down);
    Window::key(Qt::Key_Escape);
    // After Down, row 2 was settled: price 7 became 7,0000, while a brand stays as typed. Escape
    // in the new row leaves row 2 as it is.
    QCOMPARE(grid.text(2, col), col == ColUnitPrice ? QStringLiteral("7,0000") : QStringLiteral("7"));
    // None of these keys showed a message box.
    QVERIFY(win.w.dialogs.messages.isEmpty());
}

void KeyboardRoadTest::tabFromTheItemsGoesToTheValidity()
{
    Window win;
    win.open(groceries());
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_DadosArq"));
    // Tab order runs from the item grid to the validity field, then to Cmd_GerarArq. Two Backtabs
    // walk it back.
    Window::key(Qt::Key_Tab);
    QCOMPARE(Window::focusedName(), QStringLiteral("Msk_VldProp"));
    Window::key(Qt::Key_Tab);
    QCOMPARE(Window::focusedName(), QStringLiteral("Cmd_GerarArq"));
    Window::key(Qt::Key_Backtab);
    Window::key(Qt::Key_Backtab);
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_DadosArq"));
}

void KeyboardRoadTest::ctrlOOpensAQuotationAtItsFirstPrice()
{
    Window win;
    // Ctrl+O is sent from the validity field, not the grid, and still opens the quotation.
    win.widget<QLineEdit>("Msk_VldProp")->setFocus();
    win.open(groceries());
    QCOMPARE(win.w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(win.form.Grid_DadosArq.dataRows(), 5);
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_DadosArq"));
    QCOMPARE(win.form.Grid_DadosArq.row(), 1);
    QCOMPARE(win.form.Grid_DadosArq.col(), int(ColUnitPrice));
    // The first price cell is entered fresh, so "3" replaces the loaded 5,0000 instead of adding
    // to it.
    Window::type(QStringLiteral("3"));
    QCOMPARE(win.form.Grid_DadosArq.text(1, ColUnitPrice), QStringLiteral("3"));
}

void KeyboardRoadTest::enterOnALotOpensIt()
{
    Window win;
    // Three items over lots 1 and 2, so the lot list shows first and takes focus.
    win.open({item(1, QStringLiteral("Arroz"), QStringLiteral("1")), item(2, QStringLiteral("Feijão"), QStringLiteral("2")),
              item(3, QStringLiteral("Milho"), QStringLiteral("2"))},
             "lotes.LCT");
    QCoreApplication::processEvents();
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_Atualizacao"));
    Window::key(Qt::Key_Down);
    const Grid& lots = win.form.Grid_Atualizacao;
    // The lot number is read from column 0 of the lot list's current row, blanks trimmed.
    const int lot = lots.text(lots.row(), 0).trimmed().toInt();
    QVERIFY(lot >= 1);
    Window::key(Qt::Key_Return);
    QCOMPARE(win.form.CurrentLot, lot);
    QVERIFY(win.form.Label29.visible());
    // Lot 2 holds two items and lot 1 holds one.
    QCOMPARE(win.form.Grid_DadosArq.dataRows(), lot == 2 ? 2 : 1);
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_DadosArq"));
    QCOMPARE(win.form.Grid_DadosArq.row(), 1);
    QCOMPARE(win.form.Grid_DadosArq.col(), int(ColUnitPrice));
    for (int row = 1; row <= win.form.Grid_DadosArq.dataRows(); ++row) {
        // Price 1 on each row, quantity 2: each row totals 2,0000, so lot 2 sums to 4,0000.
        Window::type(QStringLiteral("1"));
        Window::key(Qt::Key_Return);
    }
    // F2 confirms the lot (the validity given first, as Salvar asks) and the lots take the keys again.
    win.form.Msk_VldProp.setText(QStringLiteral("31/12/2024"));
    // The Yes is queued before F2 so that it answers the lot's confirmation.
    win.w.dialogs.answers.enqueue(Answer::Yes);
    Window::key(Qt::Key_F2);
    QCoreApplication::processEvents();
    QVERIFY(!win.form.Label29.visible());
    QCOMPARE(win.w.dialogs.texts().last(), QStringLiteral("Confirma Valor do Lote?   %1").arg(lot == 2 ? "4,0000" : "2,0000"));
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_Atualizacao"));
}

void KeyboardRoadTest::theFindBarGoesFromFindToFind()
{
    Window win;
    win.open(groceries());
    // Arquivo(2) is watched only to show that F3 inside the bar never triggers it.
    auto* excluir = win.view.findChild<QAction*>(QStringLiteral("Arquivo(2)"));
    QVERIFY(excluir);
    int excluded = 0;
    connect(excluir, &QAction::triggered, &win.view, [&excluded] { ++excluded; });
    const Grid& grid = win.form.Grid_DadosArq;

    Window::key(Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(Window::focusedName(), QStringLiteral("Txt_LocalizarItem"));
    QCOMPARE(Window::focused()->accessibleName(), QStringLiteral("Localizar item"));
    // Leaving the grid settled it and made its last row current (as any loss of focus does): the
    // finds start there.
    Window::type(QStringLiteral("acucar"));
    // Rows 1, 3 and 5 match. The current row 5 is the third of them, hence "3 de 3".
    QCOMPARE(win.foundCount(), QStringLiteral("3 de 3"));
    QCOMPARE(grid.row(), 5);
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> steps{
        {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_F3, Qt::NoModifier}, {Qt::Key_F3, Qt::NoModifier},
        {Qt::Key_F3, Qt::ShiftModifier}, {Qt::Key_F3, Qt::ShiftModifier}};
    const QList<int> rows{1, 3, 5, 3, 1}; // round past the last, then back round past the first
    for (qsizetype i = 0; i < steps.size(); ++i) {
        Window::key(steps[i].first, steps[i].second);
        // From row 5, Return goes round to 1, F3 gives 3 then 5, and Shift+F3 gives 3 then 1.
        QCOMPARE(grid.row(), rows[i]);
        QCOMPARE(grid.col(), int(ColUnitPrice));
        // The count gives the row's place among the finds: row 1 is 1, row 3 is 2, row 5 is 3.
        QCOMPARE(win.foundCount(), QStringLiteral("%1 de 3").arg(rows[i] == 1 ? 1 : rows[i] == 3 ? 2 : 3));
    }
    QCOMPARE(excluded, 0); // F3 in the bar is the bar's; the hidden Excluir stays idle

    // Escape closes the bar; the cell found was entered as by a click: a key replaces its text.
    Window::key(Qt::Key_Escape);
    QVERIFY(!win.widget<QWidget>("LocalizarItem")->isVisible());
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_DadosArq"));
    Window::type(QStringLiteral("9"));
    QCOMPARE(grid.text(1, ColUnitPrice), QStringLiteral("9"));
    Window::key(Qt::Key_F, Qt::ControlModifier);
    // Reopened, the bar keeps the last query selected, so typing replaces it.
    QCOMPARE(win.widget<QLineEdit>("Txt_LocalizarItem")->selectedText(), QStringLiteral("acucar"));
    Window::type(QStringLiteral("oleo"));
    // "oleo" moves to row 4. Leaving row 1 settled its 9 as 9,0000, with total 2 × 9 = 18,0000.
    QCOMPARE(grid.row(), 4);
    QCOMPARE(win.foundCount(), QStringLiteral("1 de 1"));
    QCOMPARE(grid.text(1, ColUnitPrice), QStringLiteral("9,0000"));
    QCOMPARE(grid.text(1, ColTotal), QStringLiteral("18,0000"));
    Window::type(QStringLiteral(" de palmeira"));
    // "oleo de palmeira" needs every word, and "Óleo de soja" lacks "palmeira".
    QCOMPARE(win.foundCount(), QStringLiteral("Nenhum item encontrado"));

    // Outside the bar F3 does nothing.
    Window::key(Qt::Key_Escape);
    Window::key(Qt::Key_F3);
    // Outside the bar F3 leaves the current row at 4 and does not reach Excluir.
    QCOMPARE(grid.row(), 4);
    QCOMPARE(excluded, 0);
}

void KeyboardRoadTest::theFindBarSearchesTheLotsWhileTheyShow()
{
    Window win;
    QList<Item> quotation;
    // Twelve items, each in a lot of its own number, so the lot list has twelve rows.
    for (int n = 1; n <= 12; ++n)
        quotation << item(n, QStringLiteral("Item %1").arg(n), QString::number(n));
    win.open(quotation, "lotes.LCT");
    Window::key(Qt::Key_F, Qt::ControlModifier);
    Window::type(QStringLiteral("11"));
    QCOMPARE(win.foundCount(), QStringLiteral("1 de 1"));
    // The find moves the lot list itself, to the row of lot 11.
    QCOMPARE(win.form.Grid_Atualizacao.row(), 11);
    Window::key(Qt::Key_Escape);
    QCOMPARE(Window::focusedName(), QStringLiteral("Grid_Atualizacao"));
    Window::key(Qt::Key_Return); // and the lot found opens
    QCOMPARE(win.form.CurrentLot, 11);
}

void KeyboardRoadTest::theMenuOffersFindAndCheckAfterItsOwnItems()
{
    Window win;
    win.open(groceries());
    const QList<QAction*> all = win.view.menu()->actions();
    QVERIFY(all.size() > 9);
    // The sixth action is the form's Arquivo(7). The two added commands come last, after a
    // separator.
    QCOMPARE(all[5]->objectName(), QStringLiteral("Arquivo(7)")); // after the form's own items and apart
    const QList<QAction*> actions = all.mid(all.size() - 3);
    QVERIFY(actions[0]->isSeparator());
    QCOMPARE(actions[1]->objectName(), QStringLiteral("mnu_LocalizarItem"));
    QCOMPARE(actions[1]->text(), QStringLiteral("&Localizar item…"));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
    QCOMPARE(actions[2]->objectName(), QStringLiteral("mnu_ConferirProposta"));
    QCOMPARE(actions[2]->text(), QStringLiteral("C&onferir proposta…"));

    actions[1]->trigger();
    QCOMPARE(Window::focusedName(), QStringLiteral("Txt_LocalizarItem"));
    // With no validity given, the check lists that line in its own dialog and shows no message
    // box.
    actions[2]->trigger();
    QCOMPARE(win.w.dialogs.checks.size(), 1);
    QVERIFY(win.w.dialogs.checks[0].lines.contains(QStringLiteral("Validade da Proposta não informada")));
    QVERIFY(win.w.dialogs.messages.isEmpty());
}

QTEST_MAIN(KeyboardRoadTest)
#include "tst_keyboard_road.moc"
