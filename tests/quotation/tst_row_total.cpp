// The row total: quantity times unit price as four-decimal amounts, the product rounded to four
// decimals, exact at any size.
#include "quotation/RowTotal.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace zelt;

namespace {

// The 128-bit integers give reference products of two 64-bit amounts without overflow.
// __extension__ keeps pedantic builds from warning about the compiler-specific type.
__extension__ typedef __int128 Wide;
__extension__ typedef unsigned __int128 WideMagnitude;

// Digits grouped by three with '.', the way an amount cell writes its integer part.
QString grouped(const QString& digits)
{
    QString out;
    // A dot goes before index i when the digits left from i are a multiple of three. For
    // "1234567", i=1 leaves 6 and i=4 leaves 3, giving "1.234.567".
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char('.');
        out += digits[i];
    }
    return out;
}

// Ten-thousandths written as an amount cell, counted independently of the program.
QString cellOf(Wide units)
{
    const bool negative = units < 0;
    // The digits are built from the magnitude, and the sign is put back in front at the end.
    WideMagnitude magnitude = static_cast<WideMagnitude>(negative ? -units : units);
    QString digits;
    do {
        digits.prepend(QLatin1Char(static_cast<char>('0' + static_cast<int>(magnitude % 10))));
        magnitude /= 10;
    } while (magnitude > 0);
    // Padding to at least five digits keeps one integer digit before the four decimals. For
    // example, 5 becomes "00005", written as "0,0005", and -45000 becomes "-4,5000".
    digits = digits.rightJustified(5, QLatin1Char('0'));
    return (negative ? QStringLiteral("-") : QString()) + grouped(digits.chopped(4)) + QLatin1Char(',')
           + digits.right(4);
}

} // namespace

class RowTotalTest : public QObject {
    Q_OBJECT
private slots:
    void rowTotal_data();
    void rowTotal();
    void agreesWithIntegerProducts();
};

void RowTotalTest::rowTotal_data()
{
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");

    QTest::newRow("3 x 1,5") << "3" << "1,5" << "4,5000";
    QTest::newRow("thirds") << "3" << "0,3333" << "0,9999";
    QTest::newRow("thousands separators") << "1.500" << "0,1" << "150,0000";
    QTest::newRow("blanks around") << " 2 " << " 3 " << "6,0000";
    QTest::newRow("half a ten-thousandth up") << "0,5" << "0,0001" << "0,0001";
    QTest::newRow("just under half") << "0,4999" << "0,0001" << "0,0000";
    QTest::newRow("a half in the product") << "0,9999" << "0,5" << "0,5000";
    QTest::newRow("negative half away from zero") << "-0,5" << "0,0001" << "-0,0001";
    QTest::newRow("negative quantity") << "-3" << "1,5" << "-4,5000";
    // Each input rounds to 1,0001; the product 1,00020001 rounds to 1,0002.
    QTest::newRow("each taken to four decimals") << "1,00005" << "1,00005" << "1,0002";
    // 0,00015 rounds to 0,0002, and times 0,5 that gives 0,0001.
    QTest::newRow("quantity rounded before the product") << "0,00015" << "0,5" << "0,0001";
    // 9,9999 squared is 99,99800001, which rounds to 99,9980.
    QTest::newRow("carries through nines") << "9,9999" << "9,9999" << "99,9980";
    QTest::newRow("the largest price typed") << "1.000" << "999999999,9999" << "999.999.999.999,9000";
    QTest::newRow("beyond the largest amount") << "1.000.000" << "999.999.999.999,9999"
                                               << "999.999.999.999.999.900,0000";
    QTest::newRow("doubles round the fourth decimal") << "1" << "123456789112,3457" << "123.456.789.112,3457";
    // The price alone exceeds the largest qint64, so the product must not be computed in 64-bit
    // integers.
    QTest::newRow("price beyond 64 bits") << "3" << "4022089692264449297" << "12.066.269.076.793.347.891,0000";
    QTest::newRow("twenty digits each side")
        << "12345678901234567890,12345" << "98765432109876543210,98765"
        << "1.219.326.311.370.217.952.261.855.159.027.582.662.691,5100";
    QTest::newRow("a full quantity field by a full price field")
        << QString(50, QLatin1Char('9')) << QString(90, QLatin1Char('9')) + ",99999"
        << grouped(QString(50, QLatin1Char('9')) + QString(90, QLatin1Char('0'))) + ",0000";
    QTest::newRow("zero quantity") << "0" << "123,4567" << "0,0000";
    QTest::newRow("zero price") << "12" << "0,0000" << "0,0000";
    // The product -0,0002 rounds to zero and is written without a minus sign.
    QTest::newRow("negative rounding to zero") << "-0,00004" << "5" << "0,0000";
    QTest::newRow("empty quantity") << "" << "1" << "0,0000";
    QTest::newRow("empty price") << "1" << "" << "0,0000";
    QTest::newRow("lone comma") << "3" << "," << "0,0000";
    QTest::newRow("two commas") << "3" << "1,2,3" << "0,0000";
    QTest::newRow("letters") << "uma dúzia" << "10" << "0,0000";
}

void RowTotalTest::rowTotal()
{
    QFETCH(QString, quantity);
    QFETCH(QString, price);
    QFETCH(QString, total);
    QCOMPARE(RowTotal(quantity, price), total);
}

// Amounts of up to 64 bits each, multiplied as 128-bit integers and rounded a half away from
// zero: the row total writes the same.
void RowTotalTest::agreesWithIntegerProducts()
{
    // A fixed seed makes the same 2000 pairs come up on every run, so a failure can be reproduced.
    QRandomGenerator random(20240611);
    for (int i = 0; i < 2000; ++i) {
        // The inner loop runs i % 18 times, so limit is 10^(1 + i % 18), at most 10^18, which
        // keeps both amounts inside qint64.
        quint64 limit = 10;
        for (int digits = 1; digits < 1 + i % 18; ++digits)
            limit *= 10;
        // Every seventh quantity is negated, so rounding of negative products is covered too.
        const auto quantity = static_cast<qint64>(random.generate64() % limit) * (i % 7 == 0 ? -1 : 1);
        const auto price = static_cast<qint64>(random.generate64() % limit);
        const Wide product = static_cast<Wide>(quantity) * price;
        // C++ integer division truncates toward zero, so adding 5000 with the product's sign first
        // rounds half away from zero. For example, -5000 becomes -10000 / 10000 = -1.
        const Wide rounded = (product + (product < 0 ? -5000 : 5000)) / 10000;
        QCOMPARE(RowTotal(cellOf(quantity), cellOf(price)), cellOf(rounded));
    }
}

QTEST_APPLESS_MAIN(RowTotalTest)
#include "tst_row_total.moc"
