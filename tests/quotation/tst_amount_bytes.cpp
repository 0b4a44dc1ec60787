// Amounts read and written straight from record bytes give what the general readers give for
// the same texts, and step aside for every form they do not read.
#include "quotation/Amount.h"
#include "quotation/AmountBytes.h"
#include "quotation/Numbers.h"
#include "quotation/RowTotal.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace zelt;

namespace {

// Reads the text's bytes with the plain reader. The result is in ten-thousandths, so 1000 is
// 10000000, as the writer rows below show. An empty optional means the text is not in a form this
// reader takes.
std::optional<std::int64_t> plain(const QByteArray& text) { return PlainTenThousandths(text.constData(), text.size()); }

// Appends the cell form of the units to an empty array and widens it as Latin-1, so it can be
// compared with the QString the general formatter returns.
QString written(std::int64_t units)
{
    QByteArray out;
    AppendCellAmount(out, units);
    return QString::fromLatin1(out);
}

// A text in one of the forms a quotation file holds, or a near miss of one.
QByteArray someNumber(QRandomGenerator& random)
{
    // The digits appear four times against one point and one comma, so most texts are digit runs
    // with an occasional separator. sizeof also counts the closing NUL, which the bounded(sizeof -
    // 1) below leaves out.
    static const char pieces[] = "0123456789012345678901234567890123456789.,";
    QByteArray text;
    // bounded's upper end is exclusive, so texts run from 1 to 23 bytes and are never empty. Past
    // fourteen digits the plain reader must decline them.
    const int length = random.bounded(1, 24);
    for (int i = 0; i < length; ++i)
        text += pieces[random.bounded(int(sizeof pieces) - 1)];
    return text;
}

} // namespace

class AmountBytesTest : public QObject {
    Q_OBJECT
private slots:
    void plainFormsReadAsTheGeneralReaderReadsThem_data();
    void plainFormsReadAsTheGeneralReaderReadsThem();
    void writtenAsTheCellPatternWrites_data();
    void writtenAsTheCellPatternWrites();
    void manyTextsAgreeWithTheGeneralReaders();
    void wholeNumbers_data();
    void wholeNumbers();
};

// Rows marked true are forms the plain reader must take. The others must be declined: a sign, a
// blank, a point first or after the comma, repeated separators, more than fourteen digits and the
// empty text.
void AmountBytesTest::plainFormsReadAsTheGeneralReaderReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("isPlain");
    QTest::newRow("whole") << QByteArray("12") << true;
    QTest::newRow("thousands and decimals") << QByteArray("1.234,5") << true;
    // Four decimals are kept and the fifth decides. 0,12345 becomes 0,1235, while 0,12344 becomes
    // 0,1234.
    QTest::newRow("a fifth decimal of five rounds up") << QByteArray("0,12345") << true;
    QTest::newRow("a fifth decimal of four is dropped") << QByteArray("0,12344") << true;
    // 9,99995 rounds to 10,0000, so the carry crosses the comma into the whole part.
    QTest::newRow("rounding carries into the whole") << QByteArray("9,99995") << true;
    QTest::newRow("only decimals") << QByteArray(",5") << true;
    QTest::newRow("leading zeros") << QByteArray("007,10") << true;
    QTest::newRow("fourteen digits") << QByteArray("12345678901234") << true;
    QTest::newRow("fifteen digits: the general reader") << QByteArray("123456789012345") << false;
    QTest::newRow("a sign") << QByteArray("-1") << false;
    QTest::newRow("a point first") << QByteArray(".5") << false;
    QTest::newRow("two points together") << QByteArray("1..5") << false;
    QTest::newRow("a blank") << QByteArray("1 5") << false;
    QTest::newRow("a lone comma") << QByteArray(",") << false;
    QTest::newRow("two commas") << QByteArray("1,2,3") << false;
    QTest::newRow("a point after the comma") << QByteArray("1,2.3") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

// Only whether the plain reader answers is checked against the row. When it answers, its units
// written back must equal what FormatRegional makes of the same text, so both readers must agree
// on value and rounding.
void AmountBytesTest::plainFormsReadAsTheGeneralReaderReadsThem()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, isPlain);
    const auto units = plain(text);
    QCOMPARE(units.has_value(), isPlain);
    if (units)
        QCOMPARE(written(*units), FormatRegional(QString::fromLatin1(text), CellPattern).value());
}

// The edges are zero, one unit, either side of the first thousands separator (999,9999 and
// 1000,0000), and both qint64 extremes. The smallest has no positive counterpart.
void AmountBytesTest::writtenAsTheCellPatternWrites_data()
{
    QTest::addColumn<qint64>("units");
    QTest::newRow("zero") << qint64(0);
    QTest::newRow("a ten-thousandth") << qint64(1);
    QTest::newRow("below a thousand") << qint64(9999999);
    QTest::newRow("a thousand") << qint64(10000000);
    QTest::newRow("millions") << qint64(12345678901234);
    QTest::newRow("the largest") << std::numeric_limits<qint64>::max();
    QTest::newRow("below zero") << qint64(-5);
    QTest::newRow("a thousand below zero") << qint64(-12345678);
    QTest::newRow("the smallest") << std::numeric_limits<qint64>::min();
}

void AmountBytesTest::writtenAsTheCellPatternWrites()
{
    QFETCH(qint64, units);
    QCOMPARE(written(units), FormatAmount(Amount::fromUnits(units), CellPattern));
}

// Random texts built from digits, points and commas: wherever the plain reader answers, the
// general reader, the row total and the sum answer the same.
void AmountBytesTest::manyTextsAgreeWithTheGeneralReaders()
{
    // A fixed seed gives the same 20000 texts on every run, so a failure can be reproduced.
    QRandomGenerator random(20261213);
    int plainOnes = 0;
    for (int i = 0; i < 20000; ++i) {
        const QByteArray quantity = someNumber(random);
        const QByteArray price = someNumber(random);
        // Only the price decides whether a round is checked. The quantity takes part only in the
        // row total.
        const auto units = plain(price);
        if (!units)
            continue;
        ++plainOnes;
        QCOMPARE(written(*units), FormatRegional(QString::fromLatin1(price), CellPattern).value());
        QCOMPARE(AmountSum::Units(*units), AmountSum::unitsOf(QString::fromLatin1(price)).value());
        // The plain row total can decline even when the price is plain, for instance when the
        // quantity is not plain. The row total is then not compared.
        if (const auto total = PlainRowTotal(quantity.constData(), quantity.size(), price.constData(), price.size()))
            QCOMPARE(written(*total), RowTotal(QString::fromLatin1(quantity), QString::fromLatin1(price)));
    }
    // Guards that the generator yields enough plain prices for the comparisons above to mean
    // something.
    QVERIFY(plainOnes > 1000);
}

void AmountBytesTest::wholeNumbers_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("number"); // -1: none
    QTest::newRow("one") << QByteArray("1") << 1;
    QTest::newRow("leading zero") << QByteArray("0007") << 7;
    // Nine digits are the most the plain whole-number reader takes. Ten must be declined.
    QTest::newRow("nine digits") << QByteArray("999999999") << 999999999;
    QTest::newRow("ten digits") << QByteArray("1000000000") << -1;
    QTest::newRow("a point") << QByteArray("1.0") << -1;
    QTest::newRow("empty") << QByteArray() << -1;
}

void AmountBytesTest::wholeNumbers()
{
    QFETCH(QByteArray, text);
    QFETCH(int, number);
    const auto read = PlainWholeNumber(text.constData(), text.size());
    // value_or folds "none" into the -1 used by the data column.
    QCOMPARE(read.value_or(-1), number);
    if (read)
        QCOMPARE(LeadingNumber(QString::fromLatin1(text)), double(number));
}

QTEST_GUILESS_MAIN(AmountBytesTest)
#include "tst_amount_bytes.moc"
