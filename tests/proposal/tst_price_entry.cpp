// Typing unit prices and brands into the item grid, settling rows as the supplier moves, the
// proposal total, and the full-description panel.
#include "forms/WindowTexts.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/Windows1252.h"
#include "support/GridCells.h"
#include "support/GridMoves.h"
#include "support/QuotationFixture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// ASCII code of backspace, as the key handler receives it; type() turns each "\b" in a string into
// this same code.
constexpr int Backspace = 8;
// The exact text of every refusal for a too-long price or brand. priceSizeLimit and brandKeys
// expect one such message for each refused key.
const QString SizeExceeded = QStringLiteral("Tamanho máximo do campo foi excedido");

// A loaded proposal form with an item quotation of the given quantities, every unit price 1.
class PricedForm : public LoadedProposalForm {
public:
    // The quantities set the row count: item n goes to grid row n with code 1000+n, unit UN and a
    // long description. Where prices is shorter or empty, QList::value falls back to "1", so
    // PricedForm({"3", "2"}, {"5"}) prices row 1 at 5 and row 2 at 1.
    explicit PricedForm(const QStringList& quantities, const QStringList& prices = {})
    {
        QList<Item> items;
        for (int n = 1; n <= quantities.size(); ++n) {
            Item item;
            // Codes 1001, 1002, … keep every row's code distinct and numeric.
            item.itemCode = QStringLiteral("%1").arg(1000 + n);
            item.unit = QStringLiteral("UN");
            item.description = QStringLiteral("Descrição completa do item %1, com especificação técnica").arg(n);
            item.quantity = quantities[n - 1];
            item.unitPrice = prices.value(n - 1, QStringLiteral("1"));
            items << item;
        }
        // The form is loaded before the quotation is opened into it, the same order
        // descriptionPanel follows.
        load();
        openQuotation(m_files.write(QStringLiteral("itens.LCT"), items));
    }

    Grid& grid() { return form().Grid_DadosArq; }

    // Delegates to the shared fixture move, so every test moves through the same path the
    // supplier's clicks take.
    void moveTo(int row, int col) { fixture::moveTo(form(), row, col); }

    // Types keys into the current cell; "\b" is backspace. The codes after the handler, one a key.
    QList<int> type(const QString& keys)
    {
        QList<int> after;
        // Windows-1252 gives one byte per character, so a character such as ç reaches the handler
        // as a single code from 0 to 255.
        const QByteArray codes = toWindows1252(keys);
        for (const char code : codes) {
            // The cast through unsigned char keeps codes above 127 positive instead of turning
            // them negative.
            int keyAscii = static_cast<unsigned char>(code);
            form().Grid_DadosArq_KeyPress(keyAscii);
            // The handler may rewrite keyAscii, to 0 for a refused key or to ',' for '.'. The list
            // keeps each rewritten code, so tests count refusals with after.count(0).
            after << keyAscii;
        }
        return after;
    }

    QString cell(int row, int col) { return grid().text(row, col); }

    // The supplier opens the same quotation file again.
    void reopen() { openQuotation(m_files.path(QStringLiteral("itens.LCT"))); }

private:
    // Owns the written itens.LCT for the form's whole life; reopen() finds the file again by name
    // through it.
    QuotationFixture m_files;
};

// Adds the row totals in ten-thousandths, so "4,5000" adds 45000. Empty totals, as unsettled rows
// show, add nothing. Tests compare the result with tenThousandths of Label_Total to prove the
// proposal total is exactly the sum of the totals shown.
qint64 sumOfTotals(const Grid& grid)
{
    qint64 sum = 0;
    for (const QString& cell : column(grid, ColTotal)) {
        if (!cell.isEmpty())
            sum += tenThousandths(cell);
    }
    return sum;
}

// repeated("2", 10) gives ten rows of quantity 2.
QStringList repeated(const QString& text, int times) { return QStringList(times, text); }

} // namespace

// Each slot that has a _data partner runs once for each row of that table. QFETCH reads the
// columns by name, so the type it names must match the addColumn type exactly.
class PriceEntryTest : public QObject {
    Q_OBJECT

private slots:
    void unitPriceKeys_data();
    void unitPriceKeys();
    void freshCell_data();
    void freshCell();
    void movingMarksTheCellFresh();
    void priceSizeLimit_data();
    void priceSizeLimit();
    void brandKeys_data();
    void brandKeys();
    void otherColumnsIgnoreKeys_data();
    void otherColumnsIgnoreKeys();
    void typingAPriceAndMovingDown();
    void settlingOnSelectionChange_data();
    void settlingOnSelectionChange();
    void movingUpIntoTheLastRow();
    void settledPrice_data();
    void settledPrice();
    void recalcRows_data();
    void recalcRows();
    void recalcRowsWithoutDataRows();
    void proposalTotalIsTheSumOfTheRows();
    void rowTotalBeyondTheLargestAmountCounts();
    void loadedTotalStaysWhenSettled_data();
    void loadedTotalStaysWhenSettled();
    void runningTotalEqualsAFullRecount_data();
    void runningTotalEqualsAFullRecount();
    void codeMovesMakeTheNextKeyReplace();
    void openLotTotalFollowsEveryMove();
    void descriptionPanel_data();
    void descriptionPanel();
};

void PriceEntryTest::unitPriceKeys_data()
{
    // Each row gives the key code and what row 2's price cell must hold after that one key,
    // starting from the raw "12".
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after"); // the cell after the key; holding "12" before

    // The digit itself is the row tag; each digit is appended, so '7' gives "127".
    for (char digit = '0'; digit <= '9'; ++digit)
        QTest::newRow(QByteArray(1, digit)) << int(digit) << QStringLiteral("12") + QLatin1Char(digit);
    QTest::newRow("comma") << int(',') << QStringLiteral("12,");
    // A point is accepted as the decimal comma, so both rows end as "12,".
    QTest::newRow("point, as the comma") << int('.') << QStringLiteral("12,");
    QTest::newRow("backspace") << Backspace << QStringLiteral("1");
    // Signs, the space, the control codes 13, 27 and 9, letters including 'e', and the code 0xE7
    // are all refused, leaving "12" unchanged.
    for (const int refused : {int('-'), int('+'), int(' '), 13, 27, 9, int('a'), int('Z'), int('e'), 0xE7})
        QTest::newRow(qPrintable(QStringLiteral("refused %1").arg(refused))) << refused << QStringLiteral("12");
}

void PriceEntryTest::unitPriceKeys()
{
    QFETCH(int, key);
    QFETCH(QString, after);

    PricedForm w({"1", "2", "3"});
    w.moveTo(2, ColUnitPrice);
    // A raw, unformatted price written by hand, so the key acts on known text.
    w.grid().setText(2, ColUnitPrice, QStringLiteral("12"));
    // With FreshCell set, the first key would replace the whole cell, as freshCell shows. Clearing
    // it makes an accepted key append.
    w.form().FreshCell = false;
    const QString total = w.cell(2, ColTotal);
    const QString proposalTotal = w.form().Label_Total.caption();

    // keyAscii is passed by reference, and the handler's rewrite of it is checked below.
    int keyAscii = key;
    w.form().Grid_DadosArq_KeyPress(keyAscii);

    QCOMPARE(w.cell(2, ColUnitPrice), after);
    const bool accepted = after != QStringLiteral("12");
    // For example, '.' leaves "12," and keyAscii ','; 'a' leaves "12" and keyAscii 0.
    QCOMPARE(keyAscii, accepted ? (key == '.' ? ',' : key) : 0); // a point goes in as the comma
    QCOMPARE(w.form().Linha_Grid1, 2);
    QVERIFY(w.dialogs.messages.isEmpty());
    // Typing changes neither the row total nor the proposal total.
    QCOMPARE(w.cell(2, ColTotal), total);
    QCOMPARE(w.form().Label_Total.caption(), proposalTotal);
}

void PriceEntryTest::freshCell_data()
{
    QTest::addColumn<QString>("keys");
    // Moving onto a cell marks it fresh. The first accepted digit or comma then replaces the whole
    // text, while backspace and refused keys keep the cell fresh, so a later digit still replaces.
    QTest::addColumn<QStringList>("steps"); // the cell after each key, from "5,0000" freshly entered

    QTest::newRow("1 2 3 4") << "1234" << QStringList{"1", "12", "123", "1234"};
    QTest::newRow("backspace keeps the cell fresh") << "\b7" << QStringList{"5,000", "7"};
    QTest::newRow("two backspaces") << "\b\b7" << QStringList{"5,000", "5,00", "7"};
    QTest::newRow("a refused key keeps the cell fresh") << "-a3" << QStringList{"5,0000", "5,0000", "3"};
    QTest::newRow("comma replaces") << ",5" << QStringList{",", ",5"};
    QTest::newRow("point replaces, as the comma") << ".5" << QStringList{",", ",5"};
    // After 7 the cell is no longer fresh, so the backspace deletes the 7 and the 8 goes into the
    // empty cell.
    QTest::newRow("after the first key, appended") << "7\b8" << QStringList{"7", "", "8"};
    // Each backspace takes one character off "5,0000" until the cell is empty. Further backspaces
    // on the empty cell leave it empty, and the final 1 is all the cell holds.
    QTest::newRow("backspace down to nothing") << "\b\b\b\b\b\b\b1" << QStringList{"5,000", "5,00", "5,0", "5,", "5", "", "", "1"};
}

void PriceEntryTest::freshCell()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, steps);

    // Row 2 is priced 5, so the loaded cell already shows the settled "5,0000" before any key.
    PricedForm w({"1", "2", "3"}, {"1", "5", "1"});
    w.moveTo(2, ColUnitPrice);
    QCOMPARE(w.cell(2, ColUnitPrice), QStringLiteral("5,0000"));
    QVERIFY(w.form().FreshCell);

    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Keys go in one at a time, so each text along the way can be compared with its step.
        w.type(keys.mid(i, 1));
        QCOMPARE(w.cell(2, ColUnitPrice), steps[i]);
    }
    QVERIFY(w.dialogs.messages.isEmpty());
}

void PriceEntryTest::movingMarksTheCellFresh()
{
    PricedForm w({"1", "2"});
    w.moveTo(1, ColBrand);
    // An accepted key ends the freshness that moveTo set.
    w.type(QStringLiteral("ACME"));
    QVERIFY(!w.form().FreshCell);

    // A row or column change on the lot grid marks the item cell fresh again, so the following "X"
    // replaces "ACME" instead of extending it.
    w.form().Grid_Atualizacao_RowColChange();
    QVERIFY(w.form().FreshCell);
    w.type(QStringLiteral("X"));
    QCOMPARE(w.cell(1, ColBrand), QStringLiteral("X"));

    w.moveTo(2, ColBrand);
    QVERIFY(w.form().FreshCell);
}

void PriceEntryTest::priceSizeLimit_data()
{
    // Up to nine digits are allowed before the comma; each further one is refused with a message.
    // Leading zeros do not count, and digits after a comma have no limit. On settling, the price
    // is rounded to four decimals, so "123456789,123456" becomes 123.456.789,1235.
    QTest::addColumn<QString>("keys"); // typed into an empty cell that is not fresh
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("refused");
    QTest::addColumn<QString>("settled"); // after moving down

    QTest::newRow("the tenth digit") << "1234567890" << "123456789" << 1 << "123.456.789,0000";
    QTest::newRow("nine digits, comma, six more") << "123456789,123456" << "123456789,123456" << 0
                                                  << "123.456.789,1235";
    // Eleven nines: the 10th and 11th are refused, which gives two messages, two zero codes and a
    // nine-digit price.
    QTest::newRow("every further digit refused") << "99999999999" << "999999999" << 2 << "999.999.999,0000";
    QTest::newRow("leading zeros do not count") << "000000000123456789" << "000000000123456789" << 0
                                                << "123.456.789,0000";
    // Three zeros plus nine significant digits are accepted; the tenth significant digit, the
    // final 0, is refused.
    QTest::newRow("leading zeros, then a tenth digit") << "0001234567890" << "000123456789" << 1
                                                       << "123.456.789,0000";
    // A comma first, then fourteen digits, none refused; settled to four decimals this is 0,1235.
    QTest::newRow("after a leading comma, no limit") << ",12345678901234" << ",12345678901234" << 0 << "0,1235";
    // Rounded to four decimals, 1,99999 carries into the units and settles as 2,0000.
    QTest::newRow("digits after the comma") << "1,99999" << "1,99999" << 0 << "2,0000";
}

void PriceEntryTest::priceSizeLimit()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(int, refused);
    QFETCH(QString, settled);

    PricedForm w({"1", "1", "1"});
    w.moveTo(1, ColUnitPrice);
    // An empty cell that is not fresh, so every accepted key appends and the limit sees each
    // digit.
    w.grid().setText(1, ColUnitPrice, QString());
    w.form().FreshCell = false;
    // The grid's focus request is expected once for each refused key.
    QSignalSpy focus(&w.grid(), &Grid::focusRequested);

    const QList<int> after = w.type(keys);

    QCOMPARE(w.cell(1, ColUnitPrice), text);
    QCOMPARE(after.count(0), refused);
    QCOMPARE(w.dialogs.messages.size(), refused);
    for (const RecordedMessage& message : w.dialogs.messages) {
        QCOMPARE(message.icon, MessageIcon::Information);
        QCOMPARE(message.title, AttentionTitle);
        QCOMPARE(message.text, SizeExceeded);
        QCOMPARE(message.buttons, MessageButtons::Ok);
    }
    QCOMPARE(focus.count(), refused);

    // Moving down settles row 1: thousands points and four decimals are added, and with quantity 1
    // the row total equals the price.
    w.moveTo(2, ColUnitPrice);
    QCOMPARE(w.cell(1, ColUnitPrice), settled);
    QCOMPARE(w.cell(1, ColTotal), settled); // quantity 1
}

void PriceEntryTest::brandKeys_data()
{
    // The brand holds at most 27 characters, and each further one is refused with a message. Enter
    // is swallowed: its code becomes 0 but no message shows. In a fresh cell, the first accepted
    // key or backspace empties the cell first.
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("fresh");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("refused");

    const QString a27(27, QLatin1Char('a'));
    QTest::newRow("27 characters") << "" << false << a27 << a27 << 0;
    QTest::newRow("the 28th refused") << "" << false << a27 + "b" << a27 << 1;
    // The first 'a' replaces "Marca antiga", 27 a's fill the cell, then 'b' and 'c' are refused:
    // two messages.
    QTest::newRow("fresh: replaced, then 27") << "Marca antiga" << true << a27 + "bc" << a27 << 2;
    QTest::newRow("Enter swallowed") << "ACME" << false << "\r" << "ACME" << 0;
    // Enter does not end the freshness, so 'X' still replaces "ACME".
    QTest::newRow("Enter swallowed in a fresh cell") << "ACME" << true << "\rX" << "X" << 0;
    QTest::newRow("backspace") << "ACME" << false << "\b\bX" << "ACX" << 0;
    // A backspace in a fresh cell empties it instead of deleting one character, so "X" alone
    // remains.
    QTest::newRow("backspace in a fresh cell") << "ACME" << true << "\bX" << "X" << 0;
    // Accents, punctuation, digits and spaces are all accepted in the brand, unlike the price.
    QTest::newRow("any character") << "" << false << "Ação, 1.5 - ç/Ç!" << "Ação, 1.5 - ç/Ç!" << 0;
    // At the limit, a backspace frees one place, so 'z' is accepted: 26 a's, then z.
    QTest::newRow("backspace after the limit") << a27 << false << "\bz" << QString(26, QLatin1Char('a')) + "z" << 0;
}

void PriceEntryTest::brandKeys()
{
    QFETCH(QString, before);
    QFETCH(bool, fresh);
    QFETCH(QString, keys);
    QFETCH(QString, after);
    QFETCH(int, refused);

    PricedForm w({"1", "1"});
    w.moveTo(2, ColBrand);
    w.grid().setText(2, ColBrand, before);
    w.form().FreshCell = fresh;
    const QString total = w.cell(2, ColTotal);

    const QList<int> codes = w.type(keys);

    QCOMPARE(w.cell(2, ColBrand), after);
    QCOMPARE(w.dialogs.messages.size(), refused);
    for (const RecordedMessage& message : w.dialogs.messages) {
        QCOMPARE(message.icon, MessageIcon::Information);
        QCOMPARE(message.title, AttentionTitle);
        QCOMPARE(message.text, SizeExceeded);
    }
    // Enter also comes back as code 0, though without a message, so the zero codes are the
    // refusals plus the Enters.
    const int enters = static_cast<int>(keys.count(QLatin1Char('\r')));
    QCOMPARE(codes.count(0), refused + enters);
    QCOMPARE(w.cell(2, ColTotal), total);
    QCOMPARE(w.form().Linha_Grid1, 2);
}

void PriceEntryTest::otherColumnsIgnoreKeys_data()
{
    QTest::addColumn<int>("col");

    // Every column except unit price and brand must ignore keys entirely.
    for (const int col : {int(ColCode), int(ColUnit), int(ColDescription), int(ColQuantity), int(ColTotal), int(ColLot)})
        QTest::newRow(qPrintable(QString::number(col))) << col;
}

void PriceEntryTest::otherColumnsIgnoreKeys()
{
    QFETCH(int, col);

    PricedForm w({"2", "3", "4"});
    w.moveTo(3, col);
    const QStringList before = column(w.grid(), col);

    // Digits, comma, backspace, a letter and Enter together cover each kind of key that the price
    // and brand columns handle.
    w.type(QStringLiteral("12,5\bX\r"));

    QCOMPARE(column(w.grid(), col), before);
    QCOMPARE(w.form().Linha_Grid1, 3);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void PriceEntryTest::typingAPriceAndMovingDown()
{
    PricedForm w({"3", "2", "1"}, {"5", "1", "1"});
    w.moveTo(1, ColUnitPrice);
    QCOMPARE(w.cell(1, ColUnitPrice), QStringLiteral("5,0000"));
    // 3 × 5 + 2 × 1 + 1 × 1 = 18,0000 as loaded.
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("18,0000"));

    // Typing leaves the raw "1234" and the old total 15,0000; nothing is recalculated yet.
    w.type(QStringLiteral("1234"));
    QCOMPARE(w.cell(1, ColUnitPrice), QStringLiteral("1234"));
    QCOMPARE(w.cell(1, ColTotal), QStringLiteral("15,0000"));
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("18,0000"));

    // Moving down settles row 1: 1.234,0000 × 3 = 3.702,0000, and the proposal total becomes 3.702
    // + 2 + 1 = 3.705,0000.
    w.moveTo(2, ColUnitPrice);
    QCOMPARE(w.cell(1, ColUnitPrice), QStringLiteral("1.234,0000"));
    QCOMPARE(w.cell(1, ColTotal), QStringLiteral("3.702,0000"));
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("3.705,0000"));
    QCOMPARE(w.grid().row(), 2);
    QCOMPARE(w.grid().col(), int(ColUnitPrice));
}

// Ten rows of quantity 2, each holding the raw price "1,5" and no total, as if typed and not yet
// settled. The supplier types 7 in row `from` (unless typeFirst is false) and moves to (to, col).
void PriceEntryTest::settlingOnSelectionChange_data()
{
    QTest::addColumn<bool>("typeFirst");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("col");
    QTest::addColumn<QList<int>>("settled");
    QTest::addColumn<int>("currentRow");

    // settled lists the one row a move settles. A move of one row settles the row left. A jump
    // settles the row next to the destination on the side it came from, so 3 to 8 settles 7, and
    // row 3 keeps its raw "7" with no total.
    QTest::newRow("down one row") << true << 3 << 4 << 5 << QList<int>{3} << 4;
    QTest::newRow("up one row") << true << 5 << 4 << 5 << QList<int>{5} << 4;
    QTest::newRow("jump down: the row above the new one") << true << 3 << 8 << 5 << QList<int>{7} << 8;
    QTest::newRow("jump up: the row below the new one") << true << 8 << 3 << 5 << QList<int>{4} << 3;
    QTest::newRow("up into the first row") << true << 2 << 1 << 5 << QList<int>{2} << 1;
    QTest::newRow("down into the last row") << true << 9 << 10 << 5 << QList<int>{9} << 10;
    QTest::newRow("same cell again") << true << 3 << 3 << 5 << QList<int>{} << 3;
    // A move to column 6 settles the destination row itself, here row 3 again: 7,0000 with total
    // 14,0000.
    QTest::newRow("to column 6, same row") << true << 3 << 3 << 6 << QList<int>{3} << 3;
    // Row 8, the destination, settles to 1,5000 and 3,0000, while row 3 stays raw.
    QTest::newRow("to column 6 of another row") << true << 3 << 8 << 6 << QList<int>{8} << 8;
    QTest::newRow("to column 1") << true << 3 << 5 << 1 << QList<int>{5} << 5;
    // With no key typed, Linha_Grid1 is still 0, and a move within column 5 settles nothing.
    QTest::newRow("no key yet: nothing in column 5") << false << 3 << 4 << 5 << QList<int>{} << 4;
    QTest::newRow("no key yet: column 6 settles") << false << 3 << 4 << 6 << QList<int>{4} << 4;
    // Row 0 is the header: nothing settles and it becomes the current row.
    QTest::newRow("the header row") << true << 3 << 0 << 5 << QList<int>{} << 0;
}

void PriceEntryTest::settlingOnSelectionChange()
{
    QFETCH(bool, typeFirst);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, col);
    QFETCH(QList<int>, settled);
    QFETCH(int, currentRow);

    PricedForm w(repeated(QStringLiteral("2"), 10));
    for (int row = 1; row <= 10; ++row) {
        // Every row holds the unsettled "1,5" with an empty total, so any row a move settles shows
        // up as 1,5000 and 3,0000.
        w.grid().setText(row, ColUnitPrice, QStringLiteral("1,5"));
        w.grid().setText(row, ColTotal, QString());
    }
    w.moveTo(from, ColUnitPrice);
    if (typeFirst) {
        w.type(QStringLiteral("7"));
        QCOMPARE(w.form().Linha_Grid1, from);
    }
    // The first accepted key records its row in Linha_Grid1; without one it is still 0 after the
    // load.
    QCOMPARE(w.form().Linha_Grid1, typeFirst ? from : 0);

    w.moveTo(to, col);

    for (int row = 1; row <= 10; ++row) {
        const bool typed = typeFirst && row == from;
        const bool isSettled = settled.contains(row);
        const QString raw = typed ? QStringLiteral("7") : QStringLiteral("1,5");
        const QString settledPrice = typed ? QStringLiteral("7,0000") : QStringLiteral("1,5000");
        const QString total = typed ? QStringLiteral("14,0000") : QStringLiteral("3,0000");
        QCOMPARE(w.cell(row, ColUnitPrice), isSettled ? settledPrice : raw);
        QCOMPARE(w.cell(row, ColTotal), isSettled ? total : QString());
    }
    QCOMPARE(w.grid().row(), currentRow);
    QCOMPARE(w.grid().col(), col);
    // After any move, the proposal total must equal the sum of the totals shown, empty ones
    // counting as zero.
    QCOMPARE(tenThousandths(w.form().Label_Total.caption()), sumOfTotals(w.grid()));
    QVERIFY(w.dialogs.messages.isEmpty());
}

// The supplier typed in row 6 of a longer quotation; in the shorter one opened since, moving up
// into its last row settles that row and makes the row above it current.
void PriceEntryTest::movingUpIntoTheLastRow()
{
    PricedForm w(repeated(QStringLiteral("2"), 6));
    w.moveTo(6, ColUnitPrice);
    w.type(QStringLiteral("9"));
    // Keeps curta.LCT on disk for the rest of the test.
    QuotationFixture files;
    QList<Item> shorter;
    for (int n = 1; n <= 4; ++n) {
        Item item;
        item.itemCode = QString::number(n);
        item.quantity = QStringLiteral("2");
        shorter << item;
    }
    w.openQuotation(files.write(QStringLiteral("curta.LCT"), shorter));
    // Opening the shorter file leaves Linha_Grid1 at 6, past its four rows.
    QCOMPARE(w.form().Linha_Grid1, 6);
    for (int row = 1; row <= 4; ++row) {
        w.grid().setText(row, ColUnitPrice, QStringLiteral("1,5"));
        w.grid().setText(row, ColTotal, QString());
    }

    // Expected: row 4 settles to 1,5000 and 3,0000, rows 1 to 3 keep no total, and the current row
    // ends on 3, so the proposal total is row 4's alone.
    w.moveTo(4, ColUnitPrice);

    QCOMPARE(w.cell(4, ColUnitPrice), QStringLiteral("1,5000"));
    QCOMPARE(w.cell(4, ColTotal), QStringLiteral("3,0000"));
    for (int row = 1; row <= 3; ++row)
        QVERIFY(w.cell(row, ColTotal).isEmpty());
    QCOMPARE(w.grid().row(), 3);
    QCOMPARE(w.grid().col(), int(ColUnitPrice));
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("3,0000"));
}

void PriceEntryTest::settledPrice_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("keys"); // typed into the fresh unit-price cell
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");

    QTest::newRow("12") << "2" << "12" << "12,0000" << "24,0000";
    QTest::newRow("1234,5") << "1" << "1234,5" << "1.234,5000" << "1.234,5000";
    // 0,12346 settles as 0,1235, and the total 0,2470 is 2 × 0,1235, the rounded price; 2 ×
    // 0,12346 would round to 0,2469.
    QTest::newRow("0,12346") << "2" << "0,12346" << "0,1235" << "0,2470";
    QTest::newRow(",5") << "3" << ",5" << "0,5000" << "1,5000";
    QTest::newRow("lone comma") << "3" << "," << "0,0000" << "0,0000";
    // Two commas make no number, so both price and total settle as zero.
    QTest::newRow("two commas") << "3" << "1,2,3" << "0,0000" << "0,0000";
    // Six backspaces empty the fresh "5,0000" one character at a time, and the empty cell settles
    // as 0,0000.
    QTest::newRow("emptied by backspace") << "3" << "\b\b\b\b\b\b" << "0,0000" << "0,0000";
    QTest::newRow("zero") << "3" << "000" << "0,0000" << "0,0000";
    // A quantity that is not a number gives a zero total, while the price still settles.
    QTest::newRow("quantity not a number") << "uma dúzia" << "10" << "10,0000" << "0,0000";
    QTest::newRow("decimal quantity") << "0,3333" << "3" << "3,0000" << "0,9999";
    // The point in "1.500" is read as a thousands separator: 1500 × 0,1 = 150,0000.
    QTest::newRow("thousands in quantity") << "1.500" << "0,1" << "0,1000" << "150,0000";
    QTest::newRow("product of decimals") << "3" << "1,1" << "1,1000" << "3,3000";
    QTest::newRow("the largest price") << "1.000" << "999999999,9999" << "999.999.999,9999" << "999.999.999.999,9000";
}

void PriceEntryTest::settledPrice()
{
    QFETCH(QString, quantity);
    QFETCH(QString, keys);
    QFETCH(QString, price);
    QFETCH(QString, total);

    // Row 1 starts at 5, so the typed keys act on a fresh "5,0000".
    PricedForm w({quantity, "1"}, {"5", "1"});
    w.moveTo(1, ColUnitPrice);
    w.type(keys);

    // A move to column 6 of the same row settles that row.
    w.moveTo(1, ColBrand);

    QCOMPARE(w.cell(1, ColUnitPrice), price);
    QCOMPARE(w.cell(1, ColTotal), total);
    QCOMPARE(tenThousandths(w.form().Label_Total.caption()), sumOfTotals(w.grid()));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void PriceEntryTest::recalcRows_data()
{
    QTest::addColumn<QStringList>("quantities");
    QTest::addColumn<QStringList>("prices"); // raw cell texts
    QTest::addColumn<QStringList>("settledPrices");
    QTest::addColumn<QStringList>("totals");
    QTest::addColumn<QString>("proposalTotal");

    // 24 + 1,5 + 1.234,5 = 1.260,0000.
    QTest::newRow("raw prices") << QStringList{"2", "3", "1"} << QStringList{"12", "0,5", "1234,5"}
                                << QStringList{"12,0000", "0,5000", "1.234,5000"}
                                << QStringList{"24,0000", "1,5000", "1.234,5000"} << "1.260,0000";
    // Empty text, blanks and a lone comma each settle as zero.
    QTest::newRow("empty, blanks, comma") << QStringList{"2", "3", "4"} << QStringList{"", "   ", ","}
                                          << QStringList{"0,0000", "0,0000", "0,0000"}
                                          << QStringList{"0,0000", "0,0000", "0,0000"} << "0,0000";
    QTest::newRow("already settled") << QStringList{"2", "2"} << QStringList{"1.234,5000", "0,0000"}
                                     << QStringList{"1.234,5000", "0,0000"} << QStringList{"2.469,0000", "0,0000"}
                                     << "2.469,0000";
    // "abc" × 7 gives 0,0000, so only row 2's 14,0000 counts.
    QTest::newRow("quantity not a number") << QStringList{"abc", "2"} << QStringList{"7", "7"}
                                           << QStringList{"7,0000", "7,0000"} << QStringList{"0,0000", "14,0000"}
                                           << "14,0000";
    QTest::newRow("one row") << QStringList{"1"} << QStringList{"0,0001"} << QStringList{"0,0001"}
                             << QStringList{"0,0001"} << "0,0001";
}

void PriceEntryTest::recalcRows()
{
    QFETCH(QStringList, quantities);
    QFETCH(QStringList, prices);
    QFETCH(QStringList, settledPrices);
    QFETCH(QStringList, totals);
    QFETCH(QString, proposalTotal);

    PricedForm w(quantities);
    for (int row = 1; row <= prices.size(); ++row) {
        w.grid().setText(row, ColUnitPrice, prices[row - 1]);
        // Every total is preset to 99,0000, so each total checked must come from the
        // recalculation.
        w.grid().setText(row, ColTotal, QStringLiteral("99,0000"));
    }
    // Whatever cell is current, here row 1's brand, losing focus settles every row and ends on the
    // last row's unit price.
    w.grid().setCurrent(1, ColBrand);

    w.form().Grid_DadosArq_LostFocus();

    QCOMPARE(column(w.grid(), ColUnitPrice), settledPrices);
    QCOMPARE(column(w.grid(), ColTotal), totals);
    QCOMPARE(w.form().Label_Total.caption(), proposalTotal);
    QCOMPARE(w.grid().row(), static_cast<int>(prices.size()));
    QCOMPARE(w.grid().col(), int(ColUnitPrice));
    QVERIFY(w.dialogs.messages.isEmpty());
}

void PriceEntryTest::recalcRowsWithoutDataRows()
{
    QuotationFixture files;
    LoadedProposalForm w;
    frm_Recebimento_Proposta& form = w.load();
    // Before any quotation, the grid has only its header row and no total.
    QVERIFY(form.Label_Total.caption().isEmpty());

    // With no data rows, losing focus writes no total and leaves row 0 current.
    form.Grid_DadosArq_LostFocus();
    QVERIFY(form.Label_Total.caption().isEmpty());
    QCOMPARE(form.Grid_DadosArq.row(), 0);

    form.Label_Total.setCaption(QStringLiteral("12,0000"));
    // RecalcRows keeps a caption set by hand when there are no rows to recount.
    form.RecalcRows();
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("12,0000"));

    // A change of selection still shows the total of nothing.
    form.Grid_DadosArq_SelChange();
    QCOMPARE(form.Label_Total.caption(), QStringLiteral("0,0000"));
}

// Many rows with prices whose row totals are rounded from floating point: the proposal total is
// the sum of the totals shown, to the last decimal, after every move and after the loss of focus.
void PriceEntryTest::proposalTotalIsTheSumOfTheRows()
{
    // Eight quantities and eight prices are cycled over 80 rows; mixing decimals, thousands and
    // small fractions makes the row totals need rounding.
    const QStringList quantities{"3", "0,3333", "7,5", "1.000", "12", "0,1", "33", "2,25"};
    const QStringList typed{"0,1", "19,99", "0,3333", "1,1", "0,07", "123456,789", "3,3", "0,0001"};
    constexpr int rows = 80;
    QStringList allQuantities;
    for (int row = 0; row < rows; ++row)
        allQuantities << quantities[row % quantities.size()];
    PricedForm w(allQuantities);

    for (int row = 1; row <= rows; ++row) {
        w.moveTo(row, ColUnitPrice);
        // (row × 3) mod 8 picks the price, so row 7 gets index 5, "123456,789", while its quantity
        // is index 6, "33".
        w.type(typed[(row * 3) % typed.size()]);
        // This runs after typing, before the next move settles the row, so the sum is over the
        // totals shown, not the prices typed.
        QCOMPARE(tenThousandths(w.form().Label_Total.caption()), sumOfTotals(w.grid()));
    }
    w.form().Grid_DadosArq_LostFocus();

    QCOMPARE(tenThousandths(w.form().Label_Total.caption()), sumOfTotals(w.grid()));
    for (int row = 1; row <= rows; ++row)
        QCOMPARE(w.cell(row, ColUnitPrice).section(QLatin1Char(','), 1).size(), 4);
    QCOMPARE(w.cell(7, ColTotal), QStringLiteral("4.074.074,0370")); // 33 x 123.456,789
}

// A typed price large enough to take a row total past the largest amount: the total shown
// still holds that row, exactly.
void PriceEntryTest::rowTotalBeyondTheLargestAmountCounts()
{
    PricedForm w({"1000000", "1"});
    w.moveTo(1, ColUnitPrice);
    // Nine digits, the most the price column accepts before a comma.
    w.type(QStringLiteral("999999999"));
    w.moveTo(2, ColUnitPrice);

    QCOMPARE(w.cell(1, ColTotal), QStringLiteral("999.999.999.000.000,0000"));
    // 1.000.000 × 999.999.999 = 999.999.999.000.000; adding row 2's 1 gives …001, with no digit
    // lost.
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("999.999.999.000.001,0000"));
}

void PriceEntryTest::loadedTotalStaysWhenSettled_data()
{
    QTest::addColumn<QString>("quantity"); // as the file holds them
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");

    QTest::newRow("3 x 1,5") << "3" << "1,5" << "4,5000";
    // 3 × 0,3333 = 0,9999, with no rounding up to 1.
    QTest::newRow("thirds") << "3" << "0,3333" << "0,9999";
    // The expected 2,0003 equals 2,0001 × 1,0001, each value at four decimals. The exact product,
    // 2,0001500025, would give 2,0002.
    QTest::newRow("decimals beyond four") << "2,00005" << "1,00005" << "2,0003";
    QTest::newRow("fifteen digits and four decimals") << "1" << "123456789112,3457" << "123.456.789.112,3457";
    // 3 × 4.022.089.692.264.449.297 = 12.066.269.076.793.347.891, a product beyond the signed
    // 64-bit range.
    QTest::newRow("price beyond 64 bits") << "3" << "4022089692264449297" << "12.066.269.076.793.347.891,0000";
    QTest::newRow("zero price") << "12" << "0" << "0,0000";
}

// A row total read at the load is the one the supplier sees after merely moving through the
// row, and after the grid settles every row.
void PriceEntryTest::loadedTotalStaysWhenSettled()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, total);

    PricedForm w({quantity, "1"}, {price, "1"});
    // The total as shown right after the load, before any move.
    QCOMPARE(w.cell(1, ColTotal), total);

    w.moveTo(1, ColUnitPrice);
    // A move to column 6 of the same row settles row 1 without any key typed.
    w.moveTo(1, ColBrand); // settles row 1
    QCOMPARE(w.cell(1, ColTotal), total);
    w.moveTo(2, ColBrand);

    w.form().Grid_DadosArq_LostFocus();
    QCOMPARE(w.cell(1, ColTotal), total);
    QVERIFY(w.dialogs.messages.isEmpty());
}

void PriceEntryTest::runningTotalEqualsAFullRecount_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("currentLot");

    // Fixed seeds make every run repeat the same sequence of actions.
    QTest::newRow("no lot, seed 1") << quint32(1) << 0;
    QTest::newRow("no lot, seed 2") << quint32(2) << 0;
    QTest::newRow("lot 3 open, seed 3") << quint32(3) << 3;
}

// A long mix of moves, typing, cells written by the code (as opening a lot writes them), row
// counts changed, settling every row, reopening and clearing: after each, the proposal total is
// the sum of every row total shown and no unit price is left as RecalcTotals would not leave it;
// at the end, recounting every row from scratch changes nothing.
void PriceEntryTest::runningTotalEqualsAFullRecount()
{
    QFETCH(quint32, seed);
    QFETCH(int, currentLot);

    QStringList quantities;
    // Six quantities cycled over 30 rows, including "abc", which gives zero totals.
    for (int n = 1; n <= 30; ++n)
        quantities << QStringList{"1", "3", "0,3333", "1.000", "abc", "2,5"}[n % 6];
    PricedForm w(quantities);
    w.drafts.keeps = false; // reopening is the window's reload from the file here, without an offer
    frm_Recebimento_Proposta& form = w.form();
    Grid& grid = w.grid();
    // Set by hand so the lot total caption is also checked against the proposal total.
    form.CurrentLot = currentLot;
    // Texts written straight into cells, including non-numbers, a negative total and values past
    // 64 bits, to check that recounting copes with any text.
    const QStringList prices{"", "abc", "0", "000", "12,5", "1.234,5678", "4022089692264449297", ",", "0,00004"};
    const QStringList totals{"", "7,0000", "abc", "-3,5000", "99999999999999999999999,9999", "0,0001"};
    QRandomGenerator random(seed);
    const auto pick = [&random](const QStringList& texts) { return texts[random.bounded(int(texts.size()))]; };

    for (int step = 0; step < 400; ++step) {
        // About 40% moves, 30% typing, 15% cells written by code, 7% row-count changes, 4% loss of
        // focus, 2% reopening and 2% Cancelar.
        const int action = random.bounded(100);
        // Row 0, the header, is used when only the header is left.
        const int row = grid.rows() > 1 ? 1 + random.bounded(grid.rows() - 1) : 0;
        if (action < 40) {
            // The move goes to one of the four columns that start at ColQuantity.
            w.moveTo(row, ColQuantity + random.bounded(4));
        } else if (action < 70) {
            w.type(pick({"7", "12", ",5", "3,25", "\b", "1,2,", "999999999"}));
            form.RecalcTotals();
        } else if (action < 85) {
            grid.setText(row, ColUnitPrice, pick(prices));
            grid.setText(row, ColTotal, pick(totals));
            form.RecalcTotals();
        } else if (action < 92) {
            // bounded(-4, 5) gives a change from -4 to 4; std::max keeps at least the header row.
            grid.setRows(std::max(1, grid.rows() + random.bounded(-4, 5)));
            form.RecalcTotals();
        } else if (action < 96) {
            form.Grid_DadosArq_LostFocus();
        } else if (action < 98) {
            w.reopen();
            form.CurrentLot = currentLot; // as opening the lot again would
            form.RecalcTotals();
        } else {
            form.Cancelar();
            form.RecalcTotals();
        }

        AmountSum recount;
        for (int r = 1; r < grid.rows(); ++r) {
            recount.add(grid.text(r, ColTotal));
            const QString price = grid.text(r, ColUnitPrice);
            // Each price must be a regional number, and a zero may only show as the settled
            // "0,0000".
            const auto amount = Amount::fromRegional(price);
            QVERIFY2(isRegionalNumber(price) && !(amount && amount->isZero() && price != "0,0000"),
                     qPrintable(QStringLiteral("step %1, row %2: %3").arg(step).arg(r).arg(price)));
        }
        // The caption must be the formatted exact sum of every total shown.
        QCOMPARE(form.Label_Total.caption(), recount.format(TotalPattern));
        if (form.CurrentLot > 0)
            QCOMPARE(form.Label_Total_Gasparzinho.caption(), form.Label_Total.caption());
    }

    const QStringList shownPrices = column(grid, ColUnitPrice);
    const QString shownTotal = form.Label_Total.caption();
    // Adding then removing a row changes the row count, so RecalcTotals reads every row again; the
    // prices and total must not change.
    grid.setRows(grid.rows() + 1); // a new row count: every row is read again
    grid.setRows(grid.rows() - 1);
    form.RecalcTotals();
    QCOMPARE(column(grid, ColUnitPrice), shownPrices);
    QCOMPARE(form.Label_Total.caption(), shownTotal);
}

// After the grid settles every row and puts the current cell on the last price, a key typed
// there replaces the price instead of being added to it.
void PriceEntryTest::codeMovesMakeTheNextKeyReplace()
{
    PricedForm w({"1", "1", "1"});
    w.moveTo(1, ColUnitPrice);
    w.type(QStringLiteral("12"));
    w.form().Grid_DadosArq_LostFocus();
    // Losing focus leaves the current cell on the last row's unit price.
    QCOMPARE(w.grid().row(), 3);
    QCOMPARE(w.grid().col(), int(ColUnitPrice));

    w.type(QStringLiteral("7"));

    QCOMPARE(w.cell(3, ColUnitPrice), QStringLiteral("7"));
}

void PriceEntryTest::openLotTotalFollowsEveryMove()
{
    PricedForm w({"2", "3"}, {"1", "1"});
    // With a lot marked open, the lot caption must follow the proposal total.
    w.form().CurrentLot = 1;
    w.moveTo(1, ColUnitPrice);
    w.type(QStringLiteral("4"));

    w.moveTo(2, ColUnitPrice);
    // Row 1 settles to 2 × 4 = 8; with row 2's 3 × 1 the total is 11,0000.
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("11,0000"));
    QCOMPARE(w.form().Label_Total_Gasparzinho.caption(), QStringLiteral("11,0000"));

    w.type(QStringLiteral("2"));
    w.form().Grid_DadosArq_LostFocus();
    // Losing focus settles row 2 as 3 × 2 = 6, so 8 + 6 = 14,0000.
    QCOMPARE(w.form().Label_Total.caption(), QStringLiteral("14,0000"));
    QCOMPARE(w.form().Label_Total_Gasparzinho.caption(), QStringLiteral("14,0000"));
}

void PriceEntryTest::descriptionPanel_data()
{
    QTest::addColumn<int>("currentLot");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<int>("mainHeight");

    QTest::newRow("item quotation") << 0 << 12000 << 6000;
    QTest::newRow("a lot open") << 1 << 12000 << 6000;
    QTest::newRow("a wide window") << 0 << 20000 << 11000;
}

void PriceEntryTest::descriptionPanel()
{
    QFETCH(int, currentLot);
    QFETCH(int, mainWidth);
    QFETCH(int, mainHeight);

    QuotationFixture files;
    LoadedProposalForm w;
    // The host sizes vary per row, so the panel's size is checked against the form's own size.
    w.host.width = mainWidth;
    w.host.height = mainHeight;
    frm_Recebimento_Proposta& form = w.load();
    // Three items with empty lot numbers.
    QList<Item> items = itemsOfLots({"", "", ""});
    items[1].itemCode = QStringLiteral("4711");
    // 3000 characters, so the text box is checked to get the whole description.
    items[1].description = QStringLiteral("Cadeira giratória com braços, ") + QString(3000, QLatin1Char('x'));
    w.openQuotation(files.write(QStringLiteral("itens.LCT"), items));
    form.CurrentLot = currentLot;
    form.Frame8.show();
    form.Frame10.show();
    // Shown panels and old text set beforehand, so the double click is seen to hide the panels and
    // replace the text.
    form.TextDescricao.setText(QStringLiteral("texto anterior"));
    form.Grid_DadosArq.setCurrent(2, ColQuantity);

    form.Grid_DadosArq_DblClick();

    QCOMPARE(form.Label6.caption(), QStringLiteral("DESCRIÇÃO COMPLETA DO ITEM: 4711"));
    QCOMPARE(form.TextDescricao.text(), items[1].description);
    QVERIFY(form.FrameDescricao.visible());
    QCOMPARE(form.FrameDescricao.left(), 5);
    QCOMPARE(form.FrameDescricao.top(), 0);
    // The frame is 100 narrower and 500 shorter than the form, and the text box is as much smaller
    // than the frame.
    QCOMPARE(form.FrameDescricao.width(), form.Me.width() - 100);
    QCOMPARE(form.FrameDescricao.height(), form.Me.height() - 500);
    QCOMPARE(form.TextDescricao.width(), form.FrameDescricao.width() - 100);
    QCOMPARE(form.TextDescricao.height(), form.FrameDescricao.height() - 500);
    QVERIFY(!form.Frame8.visible());
    QVERIFY(!form.Frame10.visible());
    QCOMPARE(form.Grid_DadosArq.row(), 2);
    QCOMPARE(form.Grid_DadosArq.col(), int(ColQuantity));

    QSignalSpy focus(&form.Grid_DadosArq, &Grid::focusRequested);
    // Closing the panel shows Frame8 and Frame10 again only when a lot is open, and asks focus for
    // the item grid once.
    form.Command1_Click();

    QVERIFY(!form.FrameDescricao.visible());
    QCOMPARE(form.Frame8.visible(), currentLot > 0);
    QCOMPARE(form.Frame10.visible(), currentLot > 0);
    QCOMPARE(focus.count(), 1);
    QVERIFY(w.dialogs.messages.isEmpty());
}

QTEST_GUILESS_MAIN(PriceEntryTest)
#include "tst_price_entry.moc"
