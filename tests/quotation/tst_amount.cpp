// Amounts: exact reading to ten-thousandths, rounding and the Brazilian amount patterns.
#include "quotation/Amount.h"

#include <QtTest>

#include <limits>

using namespace zelt;

class AmountTest : public QObject {
    Q_OBJECT
private slots:
    void fromRegional_data();
    void fromRegional();
    void fromDouble_data();
    void fromDouble();
    void formatDouble_data();
    void formatDouble();
    void formatAmount_data();
    void formatAmount();
    void sumsAreExact();
    void sumsBeyondTheLargestAmount();
    void sumsTakeBack_data();
    void sumsTakeBack();
};

// Units are ten-thousandths: "1.234,5678" gives 12345678. The fifth decimal rounds half away from
// zero, and any decimals after it do not take part.
void AmountTest::fromRegional_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<qint64>("units");
    QTest::newRow("thousands and four decimals") << "1.234,5678" << true << qint64(12345678);
    QTest::newRow("fifth decimal 5 rounds up") << "0,00005" << true << qint64(1);
    QTest::newRow("fifth decimal 4 rounds down") << "0,00004" << true << qint64(0);
    QTest::newRow("negative half away from zero") << "-0,00005" << true << qint64(-1);
    QTest::newRow("negative below half") << "-0,00004" << true << qint64(0);
    // The fourth decimals are 3456 and the fifth is 7, so the result rounds up to 123457; the
    // trailing 89 play no part.
    QTest::newRow("later decimals ignored") << "12,3456789" << true << qint64(123457);
    // The rounding carries through every digit: 9,9999 plus one unit gives 10,0000, or 100000
    // units.
    QTest::newRow("carry into integer") << "9,99995" << true << qint64(100000);
    QTest::newRow("not representable in binary") << "2,00005" << true << qint64(20001);
    QTest::newRow("just below half") << "0,123449999" << true << qint64(1234);
    QTest::newRow("comma first") << ",5" << true << qint64(5000);
    // The int64 maximum read with its thousands dots. "922337203685478" below is one past that
    // integer part, so it gives no value.
    QTest::newRow("largest") << "922.337.203.685.477,5807" << true
                             << std::numeric_limits<qint64>::max();
    QTest::newRow("too large") << "922337203685478" << false << qint64(0);
    QTest::newRow("letters") << "abc" << false << qint64(0);
    QTest::newRow("empty") << "" << false << qint64(0);
    // Two commas, letters and an empty text all give no value at all, rather than zero.
    QTest::newRow("two commas") << "1,2,3" << false << qint64(0);
}

void AmountTest::fromRegional()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(qint64, units);
    const std::optional<Amount> amount = Amount::fromRegional(text);
    QCOMPARE(amount.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(amount->units(), units);
}

// The expected units follow the decimal form of each value: 1.00005 gives 10001, 3 × 1.00105 gives
// 30032, and 1.1 × 3 gives 33000.
void AmountTest::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("units");
    QTest::newRow("half up") << 0.12345 << qint64(1235);
    QTest::newRow("binary just below half") << 1.00005 << qint64(10001);
    QTest::newRow("negative half away") << -1.00005 << qint64(-10001);
    QTest::newRow("row total 3 x 1,00105") << 3 * 1.00105 << qint64(30032);
    QTest::newRow("binary just above") << 1.1 * 3 << qint64(33000);
    QTest::newRow("below half") << 0.00004 << qint64(0);
    QTest::newRow("whole") << 2.5 << qint64(25000);
}

void AmountTest::fromDouble()
{
    QFETCH(double, value);
    QFETCH(qint64, units);
    QCOMPARE(Amount::fromDouble(value).units(), units);
}

// CellPattern prints four decimals with dot groups, and LotPricePattern prints three. In a
// pattern, ',' marks grouping and '.' the decimal point, while the output uses '.' and ','.
void AmountTest::formatDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    const QString cell = CellPattern;
    const QString total = TotalPattern;
    const QString lot = LotPricePattern;
    QTest::newRow("round fourth decimal") << 0.12346 << cell << "0,1235";
    QTest::newRow("fill decimals") << 4.5 << cell << "4,5000";
    QTest::newRow("thousands") << 1234.5 << cell << "1.234,5000";
    QTest::newRow("millions") << 123456789.123456 << cell << "123.456.789,1235";
    QTest::newRow("zero") << 0.0 << cell << "0,0000";
    QTest::newRow("negative zero") << -0.0 << cell << "0,0000";
    // A negative value that rounds to zero prints without a minus sign, the same as -0.0.
    QTest::newRow("negative rounding to zero") << -0.00001 << cell << "0,0000";
    QTest::newRow("negative") << -1234.5 << cell << "-1.234,5000";
    QTest::newRow("exact million") << 1000000.0 << cell << "1.000.000,0000";
    // Rounding carries across a group: 999,99995 becomes 1.000,0000.
    QTest::newRow("carry across a group") << 999.99995 << cell << "1.000,0000";
    QTest::newRow("smallest half") << 0.00005 << cell << "0,0001";
    QTest::newRow("row total 3 x 1,00105") << 3 * 1.00105 << cell << "3,0032";
    // Grouping goes on past the groups the pattern spells out.
    QTest::newRow("beyond the pattern's groups") << 1234567890123.45 << cell
                                                 << "1.234.567.890.123,4500";
    QTest::newRow("total pattern") << 98765.4321 << total << "98.765,4321";
    QTest::newRow("three decimals, binary below half") << 12.3455 << lot << "12,346";
    QTest::newRow("three decimals") << 1.0005 << lot << "1,001";
    QTest::newRow("three decimals negative to zero") << -0.0004 << lot << "0,000";
    QTest::newRow("three decimals zero") << 0.0 << lot << "0,000";
    // Zero decimals round half up to 1.235. A pattern with no ',' prints no group separator.
    QTest::newRow("no decimals") << 1234.5 << "#,##0" << "1.235";
    QTest::newRow("no grouping") << 1234.5 << "0.00" << "1234,50";
}

void AmountTest::formatDouble()
{
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // FormatAmount takes a const char*. The byte array keeps the Latin-1 copy alive for the
    // duration of the call.
    const QByteArray patternBytes = pattern.toLatin1();
    QCOMPARE(FormatAmount(value, patternBytes.constData()), expected);
}

void AmountTest::formatAmount_data()
{
    QTest::addColumn<qint64>("units");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    const QString cell = CellPattern;
    const QString lot = LotPricePattern;
    QTest::newRow("four decimals") << qint64(12345678) << cell << "1.234,5678";
    QTest::newRow("three decimals half up") << qint64(12345) << lot << "1,235";
    // -5 units is -0,0005, which rounds away from zero to -0,001 at three decimals, while -4
    // rounds to an unsigned 0,000.
    QTest::newRow("three decimals negative half away") << qint64(-5) << lot << "-0,001";
    QTest::newRow("three decimals negative to zero") << qint64(-4) << lot << "0,000";
    QTest::newRow("zero") << qint64(0) << cell << "0,0000";
    QTest::newRow("below one") << qint64(7) << cell << "0,0007";
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << cell
                             << "922.337.203.685.477,5807";
    // The int64 minimum prints its full magnitude, one unit past the largest positive amount.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << cell
                              << "-922.337.203.685.477,5808";
}

void AmountTest::formatAmount()
{
    QFETCH(qint64, units);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    const QByteArray patternBytes = pattern.toLatin1();
    QCOMPARE(FormatAmount(Amount::fromUnits(units), patternBytes.constData()), expected);
}

void AmountTest::sumsAreExact()
{
    // Ten times 0,1 summed in double is 0,9999999999999999; as amounts it is exactly 1.
    AmountSum sum;
    for (int i = 0; i < 10; ++i)
        sum.add(*Amount::fromRegional(QStringLiteral("0,1")));
    QCOMPARE(sum.format(CellPattern), QStringLiteral("1,0000"));
    sum.add(Amount::fromUnits(-10000));
    QCOMPARE(sum.format(CellPattern), QStringLiteral("0,0000"));
}

void AmountTest::sumsBeyondTheLargestAmount()
{
    // Twice the maximum is 18446744073709551614 units, beyond int64. A sum must hold it, then
    // subtract back to exactly the maximum.
    const Amount largest = Amount::fromUnits(std::numeric_limits<std::int64_t>::max());
    AmountSum sum;
    sum.add(largest);
    sum.add(largest);
    QVERIFY(sum.format(CellPattern).startsWith(QStringLiteral("1.844.674.407.37"))); // not wrapped round
    sum.add(Amount::fromUnits(-std::numeric_limits<std::int64_t>::max()));
    QCOMPARE(sum.format(CellPattern), QStringLiteral("922.337.203.685.477,5807")); // exact again
}

// A long decimal text: digits followed by zeros.
static QString digitsAndZeros(const QString& digits, int zeros)
{
    // For example, ("6", 31) gives 6 × 10^31.
    return digits + QString(zeros, QLatin1Char('0'));
}

void AmountTest::sumsTakeBack_data()
{
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("sum");

    const QString sixTimes1e31 = digitsAndZeros("6", 31); // far beyond any amount
    QTest::newRow("take back one of two") << QStringList{"1,5", "2,25"} << QStringList{"1,5"} << "2,2500";
    QTest::newRow("take back all") << QStringList{"0,1", "0,2", "0,3"} << QStringList{"0,3", "0,1", "0,2"} << "0,0000";
    // Texts that are not numbers are neither added nor removed, so the sum stays 3.
    QTest::newRow("not numbers take back nothing") << QStringList{"3"} << QStringList{"abc", "", ","} << "3,0000";
    QTest::newRow("taken back to below zero") << QStringList{"1"} << QStringList{"2,5"} << "-1,5000";
    // The add rounds "0,00005" to one unit, and the remove takes back that same unit, leaving 0.
    QTest::newRow("rounded as added") << QStringList{"0,00005"} << QStringList{"0,00005"} << "0,0000";
    // 6×10^31 + 6×10^31 + 0,0001, minus one 6×10^31, leaves 60 followed by ten zero groups, plus
    // ,0001.
    QTest::newRow("past 10^32 and back")
        << QStringList{sixTimes1e31, sixTimes1e31, "0,0001"} << QStringList{sixTimes1e31}
        << "60." + QStringList(10, "000").join('.') + ",0001";
    // 1,2×10^32 + 1,5 stays exact: the chopped last group "00" joined to "1" prints
    // 120.000…001,5000.
    QTest::newRow("past 10^32 exactly")
        << QStringList{sixTimes1e31, sixTimes1e31, "1,5"} << QStringList{}
        << "120." + QStringList(10, "000").join('.').chopped(1) + "1,5000";
    QTest::newRow("below -10^32 exactly")
        << QStringList{"-" + sixTimes1e31, "-" + sixTimes1e31, "0,0001"} << QStringList{}
        << "-119." + QStringList(10, "999").join('.') + ",9999";
    // A single text of 7×10^40 counts as 10^32, which prints as 100 followed by ten zero groups.
    QTest::newRow("a text beyond 10^32 counts 10^32")
        << QStringList{digitsAndZeros("7", 40)} << QStringList{} << "100." + QStringList(10, "000").join('.') + ",0000";
}

// What a sum takes back is what it added, in any order and at any size, so that a running total
// kept row by row always equals the total of the rows counted once.
void AmountTest::sumsTakeBack()
{
    QFETCH(QStringList, added);
    QFETCH(QStringList, removed);
    QFETCH(QString, sum);

    // add and remove take the texts themselves, so they read each text the same way in both
    // directions.
    AmountSum running;
    for (const QString& text : added)
        running.add(text);
    for (const QString& text : removed)
        running.remove(text);
    QCOMPARE(running.format(CellPattern), sum);

    // When every text taken back was added: the texts that stay, counted once and backwards.
    QStringList stays = added;
    bool allAdded = true;
    // removeOne is placed before && so it runs for every removed text even after one is missing. A
    // missing text, as in the not-numbers row, turns off the second check.
    for (const QString& text : removed)
        allAdded = stays.removeOne(text) && allAdded;
    AmountSum once;
    // Adding the remaining texts in reverse order shows that the result does not depend on order.
    for (auto it = stays.crbegin(); it != stays.crend(); ++it)
        once.add(*it);
    if (allAdded)
        QCOMPARE(once.format(CellPattern), sum);
}

// The test builds no application object; it needs only the event-free test runner.
QTEST_APPLESS_MAIN(AmountTest)
#include "tst_amount.moc"
