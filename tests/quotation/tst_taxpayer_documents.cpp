// CPF and CNPJ check digits.
#include "quotation/TaxpayerDocuments.h"

#include <QtTest>

using namespace zelt;

class TaxpayerDocumentsTest : public QObject {
    Q_OBJECT
private slots:
    void checkCpf_data();
    void checkCpf();
    void checkCgc_data();
    void checkCgc();
};

void TaxpayerDocumentsTest::checkCpf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "12345678909" << true;
    QTest::newRow("valid other") << "52998224725" << true;
    QTest::newRow("second check digit 0") << "98765432100" << true;
    QTest::newRow("second check digit wrong") << "12345678908" << false;
    QTest::newRow("first check digit wrong") << "12345678919" << false;
    QTest::newRow("eleven zeros pass") << "00000000000" << true;
    QTest::newRow("eleven ones pass") << "11111111111" << true;
    QTest::newRow("eleven nines pass") << "99999999999" << true;
    QTest::newRow("ten digits") << "1234567890" << false;
    QTest::newRow("twelve digits") << "123456789090" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks after the digits") << "12345678909  " << true;
    // Positions are counted on the text as given: a leading blank shifts them and reads as 0.
    QTest::newRow("blank in front shifts the positions") << " 00000001915" << true;
    QTest::newRow("unshifted of the same digits") << "00000001915" << false;
    QTest::newRow("blank in front of a valid CPF") << " 52998224725" << false;
    // 'a' reads as 0, giving the same digits as "00000000191".
    QTest::newRow("letter read as zero") << "a0000000191" << true;
    QTest::newRow("inner blank read as zero") << "00000 00191" << true;
}

void TaxpayerDocumentsTest::checkCpf()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const QString before = text;
    // The text is compared afterwards to confirm CheckCPF leaves its argument unchanged.
    QCOMPARE(CheckCPF(text), valid);
    QCOMPARE(text, before);
}

void TaxpayerDocumentsTest::checkCgc_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("valid") << "11222333000181" << true;
    QTest::newRow("valid with a leading zero") << "01234567000195" << true;
    QTest::newRow("valid other") << "12345678000195" << true;
    QTest::newRow("mostly zeros") << "00000000000191" << true;
    QTest::newRow("trailing zeros") << "19100000000000" << true;
    QTest::newRow("first remainder 1 gives 0") << "11222333001404" << true;
    QTest::newRow("second remainder 1 gives 0") << "11222333001820" << true;
    QTest::newRow("second check digit wrong") << "11222333000182" << false;
    QTest::newRow("first check digit wrong") << "11222333000191" << false;
    QTest::newRow("fourteen zeros") << "00000000000000" << false;
    QTest::newRow("thirteen") << "1122233300018" << false;
    QTest::newRow("fifteen") << "112223330001810" << false;
    QTest::newRow("trailing blank counts") << "11222333000181 " << false;
    QTest::newRow("leading blank counts") << " 11222333000181" << false;
    // The blank reads as 0, giving "01234567000195", which the table lists as valid.
    QTest::newRow("blank in front read as zero") << " 1234567000195" << true;
    // '/' at a digit position reads as 0, as in the leading-blank row.
    QTest::newRow("punctuation read as zero") << "01234567/00195" << true;
    // Unlike the blank and '/', a leading '-' or letter in front of otherwise valid digits makes
    // the check fail.
    QTest::newRow("negative leading number") << "-1234567000195" << false;
    QTest::newRow("letter first gives no leading number") << "x1234567000195" << false;
    // A root is checked on its own: "1122233" followed by 8 passes, and the same root followed by
    // 9 fails.
    QTest::newRow("root") << "11222338" << true;
    QTest::newRow("root wrong digit") << "11222339" << false;
    QTest::newRow("root leading zero") << "01234569" << true;
    QTest::newRow("root of nines") << "99999997" << true;
    QTest::newRow("root check digit after carry") << "12345674" << true;
    QTest::newRow("root of zeros") << "00000000" << false;
    QTest::newRow("root mostly zeros") << "00000018" << true;
    QTest::newRow("nine characters") << "112223380" << false;
    QTest::newRow("CPF length") << "12345678909" << false;
    QTest::newRow("empty") << "" << false;
    // The Receita Federal's alphanumeric CNPJ: "A" is worth 17, "Z" 42.
    QTest::newRow("alphanumeric") << "12ABC34501DE35" << true;
    QTest::newRow("alphanumeric second check digit wrong") << "12ABC34501DE36" << false;
    QTest::newRow("alphanumeric first check digit wrong") << "12ABC34501DE25" << false;
    // Putting zeros in place of the letters gives a different result, so letters carry their own
    // values.
    QTest::newRow("alphanumeric letters not read as zeros") << "12000345010035" << false;
    // Letters are accepted in any case.
    QTest::newRow("alphanumeric in lower case") << "12abc34501de35" << true;
    QTest::newRow("alphanumeric in mixed case") << "12aBc34501dE35" << true;
    QTest::newRow("beginning with letters") << "AB000000000081" << true;
    QTest::newRow("twelve letters") << "ZZZZZZZZZZZZ62" << true;
    QTest::newRow("a letter and zeros") << "A0000000000032" << true;
    QTest::newRow("letter in the first check digit") << "12ABC34501DEA5" << false;
    QTest::newRow("letter in the second check digit") << "12ABC34501DE3A" << false;
    QTest::newRow("alphanumeric thirteen") << "12ABC34501DE3" << false;
    QTest::newRow("alphanumeric fifteen") << "12ABC34501DE350" << false;
    // A '/' or a blank inside a number that has letters makes it fail.
    QTest::newRow("alphanumeric with punctuation") << "12ABC345/1DE35" << false;
    QTest::newRow("alphanumeric with a blank") << "12ABC345 1DE35" << false;
    // Ç is outside A to Z and is refused.
    QTest::newRow("letter outside A-Z") << QStringLiteral(u"12\u00C7BC34501DE35") << false;
    // A root with letters is refused, whether its letters were read as zeros or by their value.
    QTest::newRow("root with letters read as zeros") << "11ABC334" << false;
    QTest::newRow("root with letters by their value") << "11ABC337" << false;
    QTest::newRow("root with a letter in its check digit") << "1122233A" << false;
}

void TaxpayerDocumentsTest::checkCgc()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    const QString before = text;
    QCOMPARE(CheckCGC(text), valid);
    // The argument must come back unchanged after the check.
    QCOMPARE(text, before);
}

QTEST_APPLESS_MAIN(TaxpayerDocumentsTest)
#include "tst_taxpayer_documents.moc"
