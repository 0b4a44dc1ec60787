// The two number readers: LeadingNumber (a number at the start of a text) and RegionalNumber
// (a text under the Brazilian regional settings).
#include "quotation/Numbers.h"

#include <QtTest>

using namespace zelt;

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void leadingNumber_data();
    void leadingNumber();
    void regionalNumber_data();
    void regionalNumber();
};

// LeadingNumber takes a point as the decimal mark and stops at a comma. It passes over blanks,
// tabs and line feeds. It stops at a carriage return, a letter, a NUL, a second sign or a sign
// after digits. It gives 0 when no digit was read.
void NumbersTest::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("leading zeros") << "0001" << 1.0;
    QTest::newRow("stops at a letter") << "12ab" << 12.0;
    QTest::newRow("blank inside is ignored") << "1 2" << 12.0;
    QTest::newRow("comma stops") << "123,45" << 123.0;
    QTest::newRow("point is decimal") << "1.234,5000" << 1.234;
    // The second point ends the number, so only 1.2 is read.
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("sign then blanks") << "  - 12.5x" << -12.5;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("tabs and line feeds") << "1\t2\n3" << 123.0;
    QTest::newRow("a carriage return ends it") << "1\t2\r3" << 12.0;
    // A sign after a sign ends the text before any digit, so nothing is read and the result is 0.
    QTest::newRow("second sign stops") << "--5" << 0.0;
    QTest::newRow("sign after digits stops") << "5-3" << 5.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("no exponent") << "12e3" << 12.0;
    QTest::newRow("zero filled CNPJ") << "00000000000191" << 191.0;
    QTest::newRow("fourteen zeros") << "00000000000000" << 0.0;
    // 11222333000181 is below 2^53, so a double holds it exactly.
    QTest::newRow("fourteen digits exact") << "11222333000181" << 11222333000181.0;
    QTest::newRow("NUL stops") << QString(QChar(0)) + "5" << 0.0;
}

void NumbersTest::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(LeadingNumber(text), expected);
}

// RegionalNumber takes a comma as the decimal mark and passes over points in the whole part. It
// allows one leading sign and blanks around the text. A form it does not read gives no value.
void NumbersTest::regionalNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("expected");
    QTest::newRow("thousands and decimals") << "1.234,5000" << true << 1234.5;
    QTest::newRow("whole") << "12" << true << 12.0;
    QTest::newRow("comma first") << ",5" << true << 0.5;
    QTest::newRow("comma last") << "12," << true << 12.0;
    QTest::newRow("blanks around and sign") << "  -3,25  " << true << -3.25;
    QTest::newRow("plus sign") << "+4" << true << 4.0;
    QTest::newRow("two thousands points") << "1.234.567" << true << 1234567.0;
    // Points are not checked as thousands groups, so 12.34 is read as 1234, not 12.34.
    QTest::newRow("point passed over anywhere in the integer") << "12.34" << true << 1234.0;
    QTest::newRow("small decimals") << "0,0001" << true << 0.0001;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("only blanks") << "   " << false << 0.0;
    QTest::newRow("lone comma") << "," << false << 0.0;
    QTest::newRow("lone point") << "." << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("trailing letter") << "12a" << false << 0.0;
    QTest::newRow("lone minus") << "-" << false << 0.0;
    QTest::newRow("lone plus") << "+" << false << 0.0;
    QTest::newRow("sign and comma") << "-," << false << 0.0;
    // A point after the comma is refused, though points before it are passed over.
    QTest::newRow("point after the comma") << "1,2.3" << false << 0.0;
    QTest::newRow("blank inside") << "1 2" << false << 0.0;
    QTest::newRow("two signs") << "--1" << false << 0.0;
    QTest::newRow("sign after digits") << "1-" << false << 0.0;
    QTest::newRow("NUL") << QString(QChar(0)) << false << 0.0;
}

// The expected value matters only on rows that are numbers. On the others, 0.0 fills the column.
void NumbersTest::regionalNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, expected);
    const std::optional<double> value = RegionalNumber(text);
    QCOMPARE(value.has_value(), isNumber);
    // isRegionalNumber must agree with whether RegionalNumber gives a value, on every row.
    QCOMPARE(isRegionalNumber(text), isNumber);
    if (isNumber)
        QCOMPARE(*value, expected);
}

QTEST_APPLESS_MAIN(NumbersTest)
#include "tst_numbers.moc"
