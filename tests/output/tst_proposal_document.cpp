// The proposal documents built from plain rows: every piece of the item, lot and split documents
// for small grids, the cells they fill, the rows each one prints, the lots it finds, escaping of
// inserted values, and the failures that leave no document.
#include "output/ProposalDocument.h"
#include "quotation/Windows1252.h"
#include "support/ExpectedProposal.h"

#include <QRegularExpression>
#include <QTest>

using namespace zelt;
using namespace zelt::fixture;

// Needed so that QFETCH can carry DocumentKind columns through the data rows.
Q_DECLARE_METATYPE(zelt::DocumentKind)

namespace {

// Seventeen values given to the document in this order; parts() expects the same list, so each one
// is printed as it was typed.
const QStringList Particulars = {
    QStringLiteral("123.456.789.110"), QStringLiteral("Rua das Flores, 100"), QStringLiteral("Campinas"),
    QStringLiteral("SP"), QStringLiteral("(19) 3232-4545"), QStringLiteral("(__) ____-____"),
    QStringLiteral("vendas@andrade.com.br"), QStringLiteral("Banco do Brasil"), QStringLiteral("1234-5"),
    QStringLiteral("98765-0"), QStringLiteral("José da Silva"), QStringLiteral("12.345.678-9"),
    QStringLiteral("SSP"), QStringLiteral("Casado"), QStringLiteral("Brasileira"),
    QStringLiteral("123.456.789-09"), QStringLiteral("jose@andrade.com.br")};

// Padded with spaces to 800 characters; the expected parts use the same padded text, so the
// padding is printed as it stands.
const QString Notes = QStringLiteral("Entrega em 10 dias.").leftJustified(800, QLatin1Char(' '));

// The client name has two spaces on each side, while parts() expects it without them, so the
// document trims that name.
ProposalInputs inputs()
{
    const QStringList& p = Particulars;
    return {QStringLiteral("  PREFEITURA MUNICIPAL DE ITU  "),
            QStringLiteral("000123/2014"),
            QDate(2024, 4, 30),
            QStringLiteral("Comercial Andrade Ltda"),
            QStringLiteral("CNPJ11.222.333/0001-81"),
            {p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10], p[11], p[12], p[13], p[14], p[15], p[16]},
            Notes};
}

// The expected pieces that match inputs(): the date 2024-04-30 is expected as "30/04/2024", and
// the client name is expected without its outer spaces.
ExpectedParts parts()
{
    ExpectedParts d;
    d.client = QStringLiteral("PREFEITURA MUNICIPAL DE ITU");
    d.validity = QStringLiteral("30/04/2024");
    d.process = QStringLiteral("000123/2014");
    d.company = QStringLiteral("Comercial Andrade Ltda");
    d.supplierDocument = QStringLiteral("CNPJ11.222.333/0001-81");
    d.particulars = Particulars;
    d.notes = Notes;
    return d;
}

// Row r: code "C r", quantity r, unit price 1,0000, brand "Marca r", total r,0005.
ItemRows itemRows(int count, const QString& lot = QString())
{
    ItemRows rows;
    for (int r = 1; r <= count; ++r) {
        rows << ItemRow{QStringLiteral("K"), QStringLiteral("C %1").arg(r), QStringLiteral("UN"),
                            QStringLiteral("Item %1").arg(r), QString::number(r), QStringLiteral("1,0000"),
                            QStringLiteral("Marca %1").arg(r), QStringLiteral("%1,0005").arg(r), lot,
                            QString::number(r)};
    }
    return rows;
}

// The total "r,0005" of row r in ten-thousandths: row 3 gives 30005.
qint64 unitsOfRow(int r) { return r * 10000LL + 5; }

// An amount of ten-thousandths with the given decimals, half away from zero, Brazilian separators.
QString money(qint64 units, int decimals)
{
    // Three decimals drop the last digit, rounding the half upward; this holds for the
    // non-negative sums used here. Example: 30005 becomes (30005 + 5) / 10 = 3001.
    const qint64 scale = decimals == 3 ? 10 : 1;
    const qint64 value = (units + scale / 2) / scale;
    // One whole unit, counted in the scale chosen above.
    const qint64 one = decimals == 3 ? 1000 : 10000;
    QString whole = QString::number(value / one);
    // Dots go in from the right every three digits: 1234567 becomes "1.234.567".
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, QLatin1Char('.'));
    // The fraction is padded with zeros on the left: 3001 with three decimals gives "3" and "001",
    // so "3,001".
    return whole + QLatin1Char(',') + QString::number(value % one).rightJustified(decimals, QLatin1Char('0'));
}

// Reorders the cells into the order PrintedItem expects: code, unit, quantity, description, brand,
// unit price, total.
PrintedItem printed(const ItemRow& cells)
{
    return {cells.code, cells.unit, cells.quantity, cells.description,
            cells.brand, cells.unitPrice, cells.total};
}

// The item codes that the document prints, in order.
QStringList printedCodes(const QString& html)
{
    // Captures the number after "C " in each printed code cell, so "C 12" gives "12".
    static const QRegularExpression code(QStringLiteral("<font size='-2'>C (\\d+)</font>"));
    QStringList codes;
    for (const QRegularExpressionMatch& m : code.globalMatch(html))
        codes << m.captured(1);
    return codes;
}

QStringList numbers(int first, int last)
{
    QStringList all;
    for (int r = first; r <= last; ++r)
        all << QString::number(r);
    return all;
}

// The lot headings of the document: number and value.
QStringList lotHeadings(const QString& html)
{
    // Each lot heading becomes "number=value", for example "1=3,001". The lazy groups keep each
    // match inside a single heading.
    static const QRegularExpression heading(QStringLiteral(
        "<strong>Lote: </strong></font> +</td> +<td width='3%'  align='; center; '> +<font size='2'> +"
        "<strong> (.*?) </strong></font>.*?<strong>Valor Lote..: (.*?) </strong>"));
    QStringList all;
    for (const QRegularExpressionMatch& m : heading.globalMatch(html))
        all << m.captured(1) + QLatin1Char('=') + m.captured(2);
    return all;
}

// Rows of every kind of cell that a document fills, in one lot when the document is a lot one.
ItemRows rowsToFill(DocumentKind kind, int count)
{
    // Lot documents get lot "1" on every row, so the whole grid forms one lot. Rows 1, 4, 7 and so
    // on get an empty total, a blank brand and a price of 0, which are the kinds of cell a
    // document fills.
    ItemRows rows = itemRows(count, LayoutOf(kind).family == DocumentFamily::Lots ? QStringLiteral("1") : QString());
    for (int r = 1; r <= count; r += 3) {
        rows[r - 1].total = QString();
        rows[r - 1].brand = QStringLiteral("  ");
        rows[r - 1].unitPrice = QStringLiteral("0");
    }
    return rows;
}

} // namespace

class ProposalDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void itemDocumentsPieceByPiece_data();
    void itemDocumentsPieceByPiece();
    void lotDocumentsPieceByPiece_data();
    void lotDocumentsPieceByPiece();
    void splitMembersPrintTheirRows_data();
    void splitMembersPrintTheirRows();
    void splitLotMembersListEveryLotInFull_data();
    void splitLotMembersListEveryLotInFull();
    void lotsAreFoundInOrderBelowTheLotBefore_data();
    void lotsAreFoundInOrderBelowTheLotBefore();
    void insertedValuesAreEscaped();
    void unreadableTotalLeavesNoDocument_data();
    void unreadableTotalLeavesNoDocument();
    void unreadableLotNumberLeavesNoDocument();
    void noRowsNothingDone();
    void onlyTheRowsReadChange_data();
    void onlyTheRowsReadChange();
    void theRowsReadMakeTheSameDocument_data();
    void theRowsReadMakeTheSameDocument();
    void supplierDocumentText_data();
    void supplierDocumentText();
};

// first is the first row printed; the two decimal counts are for the caption and for the printed
// total; the last column says whether the heading is followed by a break. Example:
// ImprimirParcial2 with 203 rows prints rows 201 to 203.
void ProposalDocumentTest::itemDocumentsPieceByPiece_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("labelDecimals");
    QTest::addColumn<int>("totalDecimals");
    QTest::addColumn<bool>("breaksAfterHeading");
    QTest::newRow("Imprimir2") << DocumentKind::Imprimir2 << 3 << 1 << 4 << 3 << false;
    QTest::newRow("ImprimirParcial1") << DocumentKind::ImprimirParcial1 << 3 << 1 << 4 << 4 << true;
    QTest::newRow("ImprimirParcial2") << DocumentKind::ImprimirParcial2 << 203 << 201 << 3 << 4 << false;
    QTest::newRow("ImprimirParcial3") << DocumentKind::ImprimirParcial3 << 403 << 401 << 4 << 3 << false;
    QTest::newRow("ImprimirParcial4") << DocumentKind::ImprimirParcial4 << 603 << 601 << 4 << 3 << false;
}

void ProposalDocumentTest::itemDocumentsPieceByPiece()
{
    QFETCH(DocumentKind, kind);
    QFETCH(int, rowCount);
    QFETCH(int, first);
    QFETCH(int, labelDecimals);
    QFETCH(int, totalDecimals);
    QFETCH(bool, breaksAfterHeading);

    ItemRows rows = itemRows(rowCount);
    const int last = rowCount;
    // The last row is the one printed with filled cells. When the range starts later, the row just
    // before it gets the same empty cells, to show that the document does not touch them.
    rows[last - 1].total = QString();             // becomes 0,0000
    rows[last - 1].brand = QStringLiteral("   "); // becomes "."
    if (first > 1) {                                   // outside the range: left alone
        rows[first - 2].total = QString();
        rows[first - 2].brand = QString();
    }
    const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs());
    const QString html = fromWindows1252(document.html);
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);

    // The last row is left out of the sum because its empty total counts as zero.
    qint64 sum = 0;
    for (int r = first; r < last; ++r)
        sum += unitsOfRow(r);
    // Imprimir2 with 3 rows: 10005 + 20005 = 30010, so the caption is "3,0010".
    const QString caption = money(sum, labelDecimals);
    QCOMPARE(document.totalCaption, caption);

    ExpectedParts d = parts();
    d.breaksAfterHeading = breaksAfterHeading;
    // With a three-decimal caption, the printed total is the caption read back. ImprimirParcial2:
    // rows 201 and 202 sum to 4030010, giving the caption "403,001", read back as 4030010 and
    // printed as "403,0010".
    d.total = money(labelDecimals == 3 ? (sum + 5) / 10 * 10 : sum, totalDecimals); // the caption read back
    ExpectedHtml e;
    expectOpening(e, d);
    expectTableStart(e);
    expectHeaderRow(e);
    for (int r = first; r <= last; ++r) {
        PrintedItem item{QStringLiteral("C %1").arg(r), QStringLiteral("UN"), QString::number(r),
                         QStringLiteral("Item %1").arg(r), QStringLiteral("Marca %1").arg(r),
                         QStringLiteral("1,0000"), money(unitsOfRow(r), 4)};
        // The last row is expected with the values the document writes into it, not the ones it
        // had.
        if (r == last) {
            item.brand = QStringLiteral(".");
            item.total = QStringLiteral("0,0000");
        }
        expectItemRow(e, item);
    }
    expectClosing(e, d);
    QCOMPARE(e.mismatch(html), QString());

    // The document writes its fills back into the grid, and the row outside the range keeps its
    // empty cells.
    QCOMPARE(rows[last - 1].total, QStringLiteral("0,0000"));
    QCOMPARE(rows[last - 1].brand, QStringLiteral("."));
    if (first > 1) {
        QCOMPARE(rows[first - 2].total, QString());
        QCOMPARE(rows[first - 2].brand, QString());
    }
}

// emptyTotal is what the empty total of the last row becomes, and zeroPrice is what the prices
// "abc" and "0" become. closing says where "</table>" goes: after each lot followed by "<br>",
// after each lot, or once after all lots.
void ProposalDocumentTest::lotDocumentsPieceByPiece_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("emptyTotal");
    QTest::addColumn<int>("labelDecimals");
    QTest::addColumn<int>("totalDecimals");
    QTest::addColumn<QString>("zeroPrice");
    QTest::addColumn<int>("lotValueDecimals");
    QTest::addColumn<QString>("closing"); // "break", "table" or "once"
    QTest::addColumn<bool>("breaksAfterHeading");
    QTest::addColumn<QString>("totalHeading");

    const QString lots = QStringLiteral("</b><strong>Valor total dos Lotes..: </strong>");
    const QString items = QStringLiteral("</b><strong>Valor total..: </strong>");
    QTest::newRow("ImprimirLote2") << DocumentKind::ImprimirLote2 << 4 << 1 << "0,000" << 3 << 3 << "0,000" << 3
                                   << "break" << false << lots;
    QTest::newRow("ImprimirLoteParcial1") << DocumentKind::ImprimirLoteParcial1 << 4 << 1 << "0,000" << 3 << 3
                                          << "0,0000" << 3 << "table" << true << items;
    QTest::newRow("ImprimirLoteParcial2") << DocumentKind::ImprimirLoteParcial2 << 204 << 201 << "0,0000" << 4 << 3
                                          << "0,0000" << 4 << "table" << false << items;
    QTest::newRow("ImprimirLoteParcial3") << DocumentKind::ImprimirLoteParcial3 << 404 << 401 << "0,0000" << 4 << 4
                                          << "0,0000" << 4 << "table" << false << items;
    QTest::newRow("ImprimirLoteParcial4") << DocumentKind::ImprimirLoteParcial4 << 604 << 601 << "0,0000" << 3 << 4
                                          << "0,0000" << 3 << "once" << false << items;
}

void ProposalDocumentTest::lotDocumentsPieceByPiece()
{
    QFETCH(DocumentKind, kind);
    QFETCH(int, rowCount);
    QFETCH(int, first);
    QFETCH(QString, emptyTotal);
    QFETCH(int, labelDecimals);
    QFETCH(int, totalDecimals);
    QFETCH(QString, zeroPrice);
    QFETCH(int, lotValueDecimals);
    QFETCH(QString, closing);
    QFETCH(bool, breaksAfterHeading);
    QFETCH(QString, totalHeading);

    // Lot 1: every row but the last two, the first of them (row first) shown as "0001"; lot 2:
    // the last two. Row 1 has a unit price of letters, row first a price 0, the last row an
    // empty total.
    const int last = rowCount;
    // Every row starts in lot 1; the last two rows are moved to lot 2.
    ItemRows rows = itemRows(rowCount, QStringLiteral("1"));
    // When first is 1, this row is row 1 and its "0001" gives the first lot heading; otherwise row
    // 1 keeps "1" and that is what is printed.
    rows[first - 1].lot = QStringLiteral("0001");
    rows[last - 2].lot = QStringLiteral("2");
    rows[last - 1].lot = QStringLiteral("2");
    rows[0].unitPrice = QStringLiteral("abc");
    rows[first - 1].unitPrice = QStringLiteral("0");
    rows[last - 1].total = QString();

    const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs());
    const QString html = fromWindows1252(document.html);
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);

    // The last row's empty total counts as zero, so the caption sums the rows from first through
    // last - 1.
    qint64 sum = 0;
    for (int r = first; r < last; ++r)
        sum += unitsOfRow(r);
    QCOMPARE(document.totalCaption, money(sum, labelDecimals));
    // A lot's value counts all of its rows, including those above the document's range.
    // ImprimirLoteParcial2 with 204 rows sums rows 1 to 202 for lot 1, yet prints only rows 201
    // and 202.
    qint64 lot1 = 0;
    for (int r = 1; r <= last - 2; ++r)
        lot1 += unitsOfRow(r);
    // Lot 2 is worth its first row alone, since the last row's total is empty.
    const qint64 lot2 = unitsOfRow(last - 1);

    ExpectedParts d = parts();
    d.breaksAfterHeading = breaksAfterHeading;
    d.lots = true;
    d.totalHeading = totalHeading;
    d.total = money(labelDecimals == 3 ? (sum + 5) / 10 * 10 : sum, totalDecimals);
    ExpectedHtml e;
    expectOpening(e, d);
    // Expects one lot's table: its heading with the lot value, the column headings, the lot's rows
    // that fall in the range, and the closing that the kind uses.
    const auto lotTable = [&](const QString& number, qint64 value, int from, int to) {
        expectTableStart(e);
        expectLotHeading(e, number, money(value, lotValueDecimals));
        expectHeaderRow(e);
        for (int r = std::max(from, first); r <= to; ++r)
            expectItemRow(e, printed(rows[r - 1]));
        if (closing == QLatin1String("break"))
            e.dot(QStringLiteral("</table>")).dot(QStringLiteral("<br>"));
        else if (closing == QLatin1String("table"))
            e.dot(QStringLiteral("</table>"));
    };
    // The first lot heading reads "0001" only when row 1 itself carries that text.
    lotTable(first == 1 ? QStringLiteral("0001") : QStringLiteral("1"), lot1, 1, last - 2);
    lotTable(QStringLiteral("2"), lot2, last - 1, last);
    if (closing == QLatin1String("once"))
        e.dot(QStringLiteral("</table>"));
    expectClosing(e, d);
    QCOMPARE(e.mismatch(html), QString());

    // The cells as the document leaves them, also outside its rows.
    QCOMPARE(rows[0].unitPrice, zeroPrice);
    QCOMPARE(rows[first - 1].unitPrice, zeroPrice);
    QCOMPARE(rows[last - 1].total, emptyTotal);
    // A row with a readable price keeps its own text.
    QCOMPARE(rows[last - 2].unitPrice, QStringLiteral("1,0000"));
    // Lot numbers are left as typed.
    QCOMPARE(rows[last - 1].lot, QStringLiteral("2"));
    // Printed as they are now.
    QVERIFY(html.contains(QStringLiteral("<font size='-2'> %1</font>").arg(zeroPrice)));
}

// ImprimirParcialN prints rows 200(N-1)+1 to 200N, stopping at the grid's end. "2 of 150" prints
// nothing (201 to 200). ImprimirParcial4 runs on to row 700, and Imprimir2 prints every row.
void ProposalDocumentTest::splitMembersPrintTheirRows_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("1 of 700") << DocumentKind::ImprimirParcial1 << 700 << 1 << 200;
    QTest::newRow("2 of 700") << DocumentKind::ImprimirParcial2 << 700 << 201 << 400;
    QTest::newRow("3 of 700") << DocumentKind::ImprimirParcial3 << 700 << 401 << 600;
    QTest::newRow("4 of 700") << DocumentKind::ImprimirParcial4 << 700 << 601 << 700;
    QTest::newRow("1 of 200") << DocumentKind::ImprimirParcial1 << 200 << 1 << 200;
    QTest::newRow("2 of 201") << DocumentKind::ImprimirParcial2 << 201 << 201 << 201;
    QTest::newRow("2 of 150") << DocumentKind::ImprimirParcial2 << 150 << 201 << 200;
    QTest::newRow("2 of 400") << DocumentKind::ImprimirParcial2 << 400 << 201 << 400;
    QTest::newRow("3 of 401") << DocumentKind::ImprimirParcial3 << 401 << 401 << 401;
    QTest::newRow("4 of 600") << DocumentKind::ImprimirParcial4 << 600 << 601 << 600;
    QTest::newRow("4 of 601") << DocumentKind::ImprimirParcial4 << 601 << 601 << 601;
    QTest::newRow("whole 700") << DocumentKind::Imprimir2 << 700 << 1 << 700;
}

void ProposalDocumentTest::splitMembersPrintTheirRows()
{
    QFETCH(DocumentKind, kind);
    QFETCH(int, rowCount);
    QFETCH(int, first);
    QFETCH(int, last);
    // With every brand blank, the brands that end up filled show exactly which rows the member
    // went through.
    ItemRows rows = itemRows(rowCount);
    for (ItemRow& cells : rows)
        cells.brand = QString();
    const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs());
    const QString html = fromWindows1252(document.html);
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);
    QCOMPARE(printedCodes(html), numbers(first, last));
    qint64 sum = 0;
    for (int r = first; r <= last; ++r)
        sum += unitsOfRow(r);
    // The caption has three decimals for ImprimirParcial2 and four for the other kinds here.
    QCOMPARE(document.totalCaption, money(sum, kind == DocumentKind::ImprimirParcial2 ? 3 : 4));
    // Only the member's rows have their blank brands filled.
    for (int r = 1; r <= rowCount; ++r)
        QCOMPARE(rows[r - 1].brand, first <= r && r <= last ? QStringLiteral(".") : QString());
}

// Lot 1 is rows 1 to 250 and lot 2 is rows 251 to 450. Each member prints only its own row range
// within the lots, e.g. member 2 prints rows 201 to 250 of lot 1 and 251 to 400 of lot 2.
void ProposalDocumentTest::splitLotMembersListEveryLotInFull_data()
{
    QTest::addColumn<DocumentKind>("kind");
    QTest::addColumn<QStringList>("lot1");
    QTest::addColumn<QStringList>("lot2");
    QTest::newRow("1") << DocumentKind::ImprimirLoteParcial1 << numbers(1, 200) << QStringList();
    QTest::newRow("2") << DocumentKind::ImprimirLoteParcial2 << numbers(201, 250) << numbers(251, 400);
    QTest::newRow("3") << DocumentKind::ImprimirLoteParcial3 << QStringList() << numbers(401, 450);
    QTest::newRow("4") << DocumentKind::ImprimirLoteParcial4 << QStringList() << QStringList();
}

void ProposalDocumentTest::splitLotMembersListEveryLotInFull()
{
    QFETCH(DocumentKind, kind);
    QFETCH(QStringList, lot1);
    QFETCH(QStringList, lot2);
    ItemRows rows = itemRows(450, QStringLiteral("1"));
    for (int r = 251; r <= 450; ++r)
        rows[r - 1].lot = QStringLiteral("2");
    const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs());
    const QString html = fromWindows1252(document.html);
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);

    qint64 value1 = 0;
    qint64 value2 = 0;
    for (int r = 1; r <= 450; ++r)
        (r <= 250 ? value1 : value2) += unitsOfRow(r);
    // Members 2 and 3 show lot values with four decimals; members 1 and 4 use three.
    const int decimals = kind == DocumentKind::ImprimirLoteParcial2 || kind == DocumentKind::ImprimirLoteParcial3 ? 4 : 3;
    // Both lot headings appear in every member, each with the value of the whole lot, even when
    // the member prints none of that lot's rows.
    QCOMPARE(lotHeadings(html),
             QStringList({QStringLiteral("1=") + money(value1, decimals), QStringLiteral("2=") + money(value2, decimals)}));
    // Codes before the second lot heading belong to lot 1, and codes after it to lot 2.
    const qsizetype secondLot = html.indexOf(QStringLiteral("<strong> 2 </strong>"));
    QCOMPARE(printedCodes(html.left(secondLot)), lot1);
    QCOMPARE(printedCodes(html.mid(secondLot)), lot2);
}

// Lot numbers are looked for as 1, 2, 3 and on, each below the lot found before it. A missing
// number stops the search ("1 2 4" never shows lot 4), a lot above lot 1 is skipped, and with no
// lot 1 no heading is printed.
void ProposalDocumentTest::lotsAreFoundInOrderBelowTheLotBefore_data()
{
    QTest::addColumn<QStringList>("lots");
    QTest::addColumn<QStringList>("headings"); // lot number as printed
    QTest::newRow("1 2 3") << QStringList{"1", "1", "2", "3", "3"} << QStringList{"1", "2", "3"};
    QTest::newRow("1 2 4: lot 4 not printed") << QStringList{"1", "2", "4"} << QStringList{"1", "2"};
    QTest::newRow("lot 2 above lot 1") << QStringList{"2", "2", "1"} << QStringList{"1"};
    QTest::newRow("0001") << QStringList{"0001", "2"} << QStringList{"0001", "2"};
    QTest::newRow("lot 2 again after lot 3") << QStringList{"1", "2", "3", "2"} << QStringList{"1", "2", "3"};
    QTest::newRow("no lot 1") << QStringList{"2", "3"} << QStringList{};
}

void ProposalDocumentTest::lotsAreFoundInOrderBelowTheLotBefore()
{
    QFETCH(QStringList, lots);
    QFETCH(QStringList, headings);
    // One row for each lot number in the data.
    ItemRows rows = itemRows(static_cast<int>(lots.size()));
    qint64 sum = 0;
    for (int r = 1; r <= lots.size(); ++r) {
        rows[r - 1].lot = lots[r - 1];
        sum += unitsOfRow(r);
    }
    const BuiltDocument document = BuildProposalDocument(LayoutOf(DocumentKind::ImprimirLote2), rows, inputs());
    const QString html = fromWindows1252(document.html);
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);
    QStringList found;
    for (const QString& heading : lotHeadings(html))
        found << heading.section(QLatin1Char('='), 0, 0);
    QCOMPARE(found, headings);
    // The document's total counts every row, printed or not.
    QVERIFY(html.contains(QStringLiteral("<font color='blue' align='left' > %1 </font>").arg(money(sum, 3))));
    QCOMPARE(document.totalCaption, money(sum, 3));
}

void ProposalDocumentTest::insertedValuesAreEscaped()
{
    ItemRows rows = itemRows(2);
    // Markup, quotes, an ampersand and apostrophes in each inserted field, including a brand that
    // tries to close the table.
    rows[0].description = QStringLiteral("Parafuso <b>3/8\" & porca 'M10'");
    rows[1].description = QStringLiteral("a < b");
    rows[1].brand = QStringLiteral("</td></tr></table><script>alert(1)</script>");
    ProposalInputs in = inputs();
    in.clientName = QStringLiteral("<script>document.title='x'</script> Câmara & Cia");
    in.particulars.address = QStringLiteral("Rua \"A\" <i>");
    in.notes = QStringLiteral("<img src=x onerror=alert(1)>");
    const BuiltDocument document = BuildProposalDocument(LayoutOf(DocumentKind::Imprimir2), rows, in);
    const QString html = fromWindows1252(document.html);
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);

    ExpectedParts d = parts();
    // The text outside the markup, such as "Câmara", is printed unchanged; only the five marked
    // characters become references.
    d.client = QStringLiteral("&lt;script&gt;document.title=&#39;x&#39;&lt;/script&gt; Câmara &amp; Cia");
    d.particulars[1] = QStringLiteral("Rua &quot;A&quot; &lt;i&gt;");
    d.notes = QStringLiteral("&lt;img src=x onerror=alert(1)&gt;");
    d.total = money(unitsOfRow(1) + unitsOfRow(2), 3);
    ExpectedHtml e;
    expectOpening(e, d);
    expectTableStart(e);
    expectHeaderRow(e);
    PrintedItem one = printed(rows[0]);
    one.description = QStringLiteral("Parafuso &lt;b&gt;3/8&quot; &amp; porca &#39;M10&#39;");
    expectItemRow(e, one);
    PrintedItem two = printed(rows[1]);
    two.description = QStringLiteral("a &lt; b");
    two.brand = QStringLiteral("&lt;/td&gt;&lt;/tr&gt;&lt;/table&gt;&lt;script&gt;alert(1)&lt;/script&gt;");
    expectItemRow(e, two);
    expectClosing(e, d);
    QCOMPARE(e.mismatch(html), QString());
    QVERIFY(!html.contains(QStringLiteral("<script")));
    // Only three "<tr>" appear in the page, so the escaped brand opens no row of its own.
    QCOMPARE(html.count(QStringLiteral("<tr>")), 3);
    // The grid keeps the texts as they were typed.
    QCOMPARE(rows[1].description, QStringLiteral("a < b"));
}

void ProposalDocumentTest::unreadableTotalLeavesNoDocument_data()
{
    QTest::addColumn<DocumentKind>("kind");
    // firstFill is what row 1's empty total becomes before the failure, with four decimals except
    // in the lot document.
    QTest::addColumn<QString>("firstFill");
    QTest::newRow("item") << DocumentKind::Imprimir2 << "0,0000";
    QTest::newRow("lot") << DocumentKind::ImprimirLote2 << "0,000";
    QTest::newRow("split") << DocumentKind::ImprimirParcial1 << "0,0000";
}

void ProposalDocumentTest::unreadableTotalLeavesNoDocument()
{
    QFETCH(DocumentKind, kind);
    QFETCH(QString, firstFill);
    // Rows are taken in order: row 1 gets its fills, row 2 is added, and row 3's total "1,2,3"
    // cannot be read. Row 4 is never reached, so its empty total stays.
    ItemRows rows = itemRows(4, QStringLiteral("1"));
    rows[0].total = QString();
    rows[0].brand = QString();
    rows[2].total = QStringLiteral("1,2,3");
    rows[2].brand = QString();
    rows[3].total = QString();
    const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs());
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Failed);
    QVERIFY(document.html.isEmpty());
    // Row 1 counts zero and row 2 counts 20005, so the caption shows "2,0005".
    QCOMPARE(document.totalCaption, QStringLiteral("2,0005")); // the running sum of rows 1 and 2
    QCOMPARE(rows[0].total, firstFill);
    QCOMPARE(rows[0].brand, QStringLiteral("."));
    QCOMPARE(rows[2].brand, QString()); // the pass stopped before it
    QCOMPARE(rows[3].total, QString());
}

void ProposalDocumentTest::unreadableLotNumberLeavesNoDocument()
{
    // Lot 1 is found at row 1; its pass reaches row 3, whose lot number is not a number, after
    // settling row 2 and before row 4.
    ItemRows rows = itemRows(4, QStringLiteral("1"));
    rows[1].unitPrice = QStringLiteral("x");
    rows[2].lot = QStringLiteral("um");
    rows[3].unitPrice = QStringLiteral("y");
    const BuiltDocument document = BuildProposalDocument(LayoutOf(DocumentKind::ImprimirLote2), rows, inputs());
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Failed);
    QVERIFY(document.html.isEmpty());
    // Row 2's price "x" was already settled as "0,000" before the failure; row 4's "y" is kept.
    QCOMPARE(rows[1].unitPrice, QStringLiteral("0,000"));
    QCOMPARE(rows[3].unitPrice, QStringLiteral("y"));

    // No lot 1 above it: the scan reaches it first.
    ItemRows later = itemRows(2, QStringLiteral("2"));
    later[1].lot = QStringLiteral("?");
    // The failure comes even for ImprimirLoteParcial4, a member that prints neither row of this
    // two-row grid.
    QCOMPARE(BuildProposalDocument(LayoutOf(DocumentKind::ImprimirLoteParcial4), later, inputs()).outcome,
             BuiltDocument::Outcome::Failed);
}

// Goes through each integer from 0 to ImprimirLoteParcial4 cast to a kind. An empty grid gives
// NoRows and an empty caption for each of them.
void ProposalDocumentTest::noRowsNothingDone()
{
    for (int kind = 0; kind <= static_cast<int>(DocumentKind::ImprimirLoteParcial4); ++kind) {
        ItemRows rows;
        const BuiltDocument document = BuildProposalDocument(LayoutOf(static_cast<DocumentKind>(kind)), rows, inputs());
        QCOMPARE(document.outcome, BuiltDocument::Outcome::NoRows);
        QVERIFY(document.totalCaption.isEmpty());
    }
    // A row with nothing but its key and code.
    ItemRow bare;
    // All other fields keep their defaults, so the lot number is empty.
    bare.key = QStringLiteral("K");
    bare.code = QStringLiteral("C 1");
    ItemRows shortRows{bare};
    const BuiltDocument document = BuildProposalDocument(LayoutOf(DocumentKind::ImprimirLote2), shortRows, inputs());
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Failed); // its empty lot number is not a number
    // The row's total was already filled before the lot number failed.
    QCOMPARE(shortRows[0].total, QStringLiteral("0,000"));
}

void ProposalDocumentTest::onlyTheRowsReadChange_data()
{
    QTest::addColumn<DocumentKind>("kind");
    // One data row per kind, named "kind N".
    for (int kind = 0; kind <= static_cast<int>(DocumentKind::ImprimirLoteParcial4); ++kind)
        QTest::addRow("kind %d", kind) << static_cast<DocumentKind>(kind);
}

void ProposalDocumentTest::onlyTheRowsReadChange()
{
    QFETCH(DocumentKind, kind);
    // Every row that differs after the build must lie in RowsRead. Because rowsToFill leaves cells
    // to fill on every third row, at least one row changes, so the check cannot pass with nothing
    // done.
    ItemRows rows = rowsToFill(kind, 700);
    const ItemRows before = rows;
    const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs());
    QCOMPARE(document.outcome, BuiltDocument::Outcome::Built);
    const RowRange read = RowsRead(LayoutOf(kind), 700);
    int changed = 0;
    for (int r = 1; r <= 700; ++r) {
        if (rows[r - 1] == before[r - 1])
            continue;
        QVERIFY2(read.contains(r), qPrintable(QStringLiteral("row %1").arg(r)));
        ++changed;
    }
    QVERIFY(changed > 0);
}

void ProposalDocumentTest::theRowsReadMakeTheSameDocument_data() { onlyTheRowsReadChange_data(); }

// A document built from the rows it reads alone is the one built from every row, and fills the
// same cells.
void ProposalDocumentTest::theRowsReadMakeTheSameDocument()
{
    QFETCH(DocumentKind, kind);
    // Grids of 150 and 250 rows cut some members' ranges short or leave them empty; 700 covers
    // every member in full.
    for (const int count : {150, 250, 700}) {
        ItemRows all = rowsToFill(kind, count);
        const RowRange read = RowsRead(LayoutOf(kind), count);
        // RowsRead numbers rows from 1, so the slice starts at read.first - 1.
        ItemRows some = all.mid(read.first - 1, read.count());
        const BuiltDocument fromAll = BuildProposalDocument(LayoutOf(kind), all, inputs());
        // The overload takes the full row count along with the slice, so the document sees the
        // same grid size as before.
        const BuiltDocument fromSome = BuildProposalDocument(LayoutOf(kind), some, count, inputs());
        QCOMPARE(fromSome.outcome, fromAll.outcome);
        QCOMPARE(fromSome.html, fromAll.html);
        QCOMPARE(fromSome.totalCaption, fromAll.totalCaption);
        // The slice ends with the same cells filled as the matching rows of the full grid.
        QCOMPARE(some, all.mid(read.first - 1, read.count()));
    }
}

// "_" marks a digit not yet typed. In these rows, a CPF with any digit typed gives the CPF text
// even beside a complete CNPJ, while a CPF made only of underscores gives the CNPJ text, written
// with no space after "CNPJ".
void ProposalDocumentTest::supplierDocumentText_data()
{
    QTest::addColumn<QString>("cpf");
    QTest::addColumn<QString>("cnpj");
    QTest::addColumn<QString>("text");
    QTest::newRow("cnpj") << "___.___.___-__" << "11.222.333/0001-81" << "CNPJ11.222.333/0001-81";
    QTest::newRow("cpf") << "123.456.789-09" << "__.___.___/____-__" << "CPF: 123.456.789-09";
    QTest::newRow("cpf half typed") << "123.___.___-__" << "11.222.333/0001-81" << "CPF: 123.___.___-__";
}

void ProposalDocumentTest::supplierDocumentText()
{
    QFETCH(QString, cpf);
    QFETCH(QString, cnpj);
    QFETCH(QString, text);
    QCOMPARE(SupplierDocumentText(cpf, cnpj), text);
}

QTEST_GUILESS_MAIN(ProposalDocumentTest)
#include "tst_proposal_document.moc"
