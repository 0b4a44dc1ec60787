// Blanks, masked fields and dates.
#include "forms/WindowTexts.h"
#include "quotation/TextForms.h"

#include <QtTest>

using namespace zelt;

namespace {
// In this mask each '#' takes a digit and the slashes stay literal. The emptyMaskText rows show
// each '#' turning into '_'.
const QString DateMask = QStringLiteral("##/##/####");
} // namespace

class TextFormsTest : public QObject {
    Q_OBJECT
private slots:
    void trimBlanks_data();
    void trimBlanks();
    void emptyMaskText_data();
    void emptyMaskText();
    void maskDigits_data();
    void maskDigits();
    void applyMask_data();
    void applyMask();
    void dates_data();
    void dates();
    void formatDate();
};

void TextFormsTest::trimBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("both ends") << "  a b  " << "a b";
    QTest::newRow("only blanks") << "   " << "";
    QTest::newRow("tabs are not blanks") << "\ta\t" << "\ta\t";
    // The trailing blank is removed, and the NUL before it stays.
    QTest::newRow("NUL is not a blank") << QString(QChar(0)) + " " << QString(QChar(0));
    QTest::newRow("empty") << "" << "";
}

void TextFormsTest::trimBlanks()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimBlanks(text), expected);
}

void TextFormsTest::emptyMaskText_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("empty");
    QTest::newRow("CNPJ") << CnpjMask << EmptyCnpjText;
    // This pins the literal empty form of CnpjMask, so a change to the mask fails here and not
    // only through EmptyCnpjText.
    QTest::newRow("the CNPJ's empty text is as ever") << CnpjMask << "__.___.___/____-__";
    QTest::newRow("CPF") << CpfMask << EmptyCpfText;
    QTest::newRow("date") << DateMask << "__/__/____";
}

void TextFormsTest::emptyMaskText()
{
    QFETCH(QString, mask);
    QFETCH(QString, empty);
    QCOMPARE(EmptyMaskText(mask), empty);
    QVERIFY(IsMaskEmpty(mask, empty));
    QString oneDigit = empty;
    // Position 0 is a digit position in all three masks.
    oneDigit[0] = QLatin1Char('1');
    QVERIFY(!IsMaskEmpty(mask, oneDigit));
    QVERIFY(!IsMaskEmpty(mask, QString()));
}

void TextFormsTest::maskDigits_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("digits");
    QTest::newRow("full CNPJ") << CnpjMask << "01.234.567/0001-95" << "01234567000195";
    QTest::newRow("full CPF") << CpfMask << "012.345.678-90" << "01234567890";
    QTest::newRow("partly filled") << CpfMask << "012.34_.___-__" << "01234";
    QTest::newRow("empty") << DateMask << "__/__/____" << "";
    // The blank in the last CPF position is dropped, so ten digits come back.
    QTest::newRow("blank in a digit position left out") << CpfMask << "012.345.678-9 " << "0123456789";
    QTest::newRow("digit of another script left out")
        << CnpjMask << QStringLiteral(u"11.222.333/\u0660001-81") << "1122233300181";
    QTest::newRow("alphanumeric CNPJ") << CnpjMask << "12.ABC.345/01DE-35" << "12ABC34501DE35";
    QTest::newRow("lower-case letters as capitals") << CnpjMask << "12.abc.345/01de-35" << "12ABC34501DE35";
    QTest::newRow("letter in a check digit left out") << CnpjMask << "12.ABC.345/01DE-3A" << "12ABC34501DE3";
    QTest::newRow("letter outside A-Z left out") << CnpjMask << QStringLiteral(u"12.\u00C7BC.345/01DE-35")
                                                 << "12BC34501DE35";
    QTest::newRow("letter in a CPF left out") << CpfMask << "012.a45.678-90" << "0124567890";
}

void TextFormsTest::maskDigits()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(QString, digits);
    QCOMPARE(MaskDigits(mask, text), digits);
}

void TextFormsTest::applyMask_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("text");
    QTest::newRow("CNPJ") << CnpjMask << "01234567000195" << "01.234.567/0001-95";
    QTest::newRow("alphanumeric CNPJ") << CnpjMask << "12abc34501DE35" << "12.ABC.345/01DE-35";
    // After "12ABC34501DE" the next positions are check digits, so 'X' is skipped and 3 and 5 fill
    // them.
    QTest::newRow("letters skipped in the check digits") << CnpjMask << "12ABC34501DEX35" << "12.ABC.345/01DE-35";
    QTest::newRow("letters skipped in a CPF") << CpfMask << "a01234567890" << "012.345.678-90";
    // The dots and dash of the input are skipped and the mask's own are written, so formatted text
    // comes back unchanged.
    QTest::newRow("punctuation skipped") << CpfMask << "012.345.678-90" << "012.345.678-90";
    QTest::newRow("too few digits") << DateMask << "0103" << "01/03/____";
    QTest::newRow("too many digits") << DateMask << "0103202499" << "01/03/2024";
    QTest::newRow("no digits") << DateMask << "" << "__/__/____";
}

void TextFormsTest::applyMask()
{
    QFETCH(QString, mask);
    QFETCH(QString, digits);
    QFETCH(QString, text);
    QCOMPARE(ApplyMask(mask, digits), text);
}

void TextFormsTest::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("valid") << "15/03/2024" << QDate(2024, 3, 15);
    QTest::newRow("leap day") << "29/02/2024" << QDate(2024, 2, 29);
    // Single-digit day and month are read as well as two-digit ones.
    QTest::newRow("short day and month") << "1/3/2024" << QDate(2024, 3, 1);
    QTest::newRow("not a leap year") << "29/02/2023" << QDate();
    QTest::newRow("31 February") << "31/02/2024" << QDate();
    QTest::newRow("month 13") << "01/13/2024" << QDate();
    QTest::newRow("day 0") << "00/01/2024" << QDate();
    QTest::newRow("empty mask") << "__/__/____" << QDate();
    QTest::newRow("partly filled") << "15/03/20__" << QDate();
    // The year-first form with dashes is not accepted.
    QTest::newRow("month first is not read") << "2024-03-15" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TextFormsTest::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(IsValidDate(text), date.isValid());
    QCOMPARE(ParseDate(text), date);
}

void TextFormsTest::formatDate()
{
    // Day and month are padded to two digits, and formatting then parsing gives back the same
    // date.
    QCOMPARE(FormatDate(QDate(2024, 3, 5)), QStringLiteral("05/03/2024"));
    QCOMPARE(ParseDate(FormatDate(QDate(1999, 12, 31))), QDate(1999, 12, 31));
}

QTEST_APPLESS_MAIN(TextFormsTest)
#include "tst_quotation_text_forms.moc"
