// The 9620-byte .LCT record: layout, field encoding, trimming and the display forms.
#include "quotation/QuotationRecord.h"
#include "quotation/RecordDisplay.h"

#include <QtTest>

#include <cstring>

using namespace zelt;

// Registers Field with Qt's meta-type system so the data tables can hold a Field column and QFETCH
// can read it back.
Q_DECLARE_METATYPE(zelt::Field)

namespace {

// Copies the whole buffer, so one comparison covers every byte, including bytes outside the field
// a test writes. It relies on data() pointing at RecordLength bytes.
QByteArray recordBytes(const QuotationRecord& record)
{
    return QByteArray(record.data(), RecordLength);
}

} // namespace

// Each slot builds its own QuotationRecord, so no state passes between tests. QtTest pairs each
// data-driven slot with the _data function of the same name and runs it once per row.
class QuotationRecordTest : public QObject {
    Q_OBJECT
private slots:
    void newRecordIsBlank();
    void fieldOffsetsAndWidths_data();
    void fieldOffsetsAndWidths();
    void setFieldCutsAndFills_data();
    void setFieldCutsAndFills();
    void setFieldEncodesWindows1252();
    void trimmedDecodesOnlyTheText_data();
    void trimmedDecodesOnlyTheText();
    void present_data();
    void present();
    void versionMark();
    void clearBlanksEverything();
    void clientCnpjDisplay_data();
    void clientCnpjDisplay();
    void processTextDisplay_data();
    void processTextDisplay();
    void unitDisplay_data();
    void unitDisplay();
    void unitPriceDisplay_data();
    void unitPriceDisplay();
    void answerIdentification_data();
    void answerIdentification();
    void answerIdentificationInTheRecord();
    void answerIdentificationOfKey_data();
    void answerIdentificationOfKey();
};

// A default record is all blanks. field() still returns the full padded width, while trimmed()
// returns an empty string. A blank Identification is not present, and a blank last byte is not the
// current version mark.
void QuotationRecordTest::newRecordIsBlank()
{
    const QuotationRecord record;
    QCOMPARE(recordBytes(record), QByteArray(RecordLength, ' '));
    QVERIFY(!record.hasCurrentVersion());
    QCOMPARE(record.field(Field::Unit), QString(20, QLatin1Char(' ')));
    QCOMPARE(record.trimmed(Field::Description), QString());
    QVERIFY(!record.present(Field::Identification));
}

// The offsets are consecutive: each one is the previous offset plus its width. For example,
// Description starts at 139 = 119 + 20, and VersionMark at 9619 is the last byte, since 9619 + 1 =
// 9620 = RecordLength.
void QuotationRecordTest::fieldOffsetsAndWidths_data()
{
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("width");
    QTest::newRow("Identification") << Field::Identification << 0 << 39;
    QTest::newRow("ItemCode") << Field::ItemCode << 39 << 40;
    QTest::newRow("LotItemCode") << Field::LotItemCode << 79 << 40;
    QTest::newRow("Unit") << Field::Unit << 119 << 20;
    QTest::newRow("Description") << Field::Description << 139 << 8000;
    QTest::newRow("Quantity") << Field::Quantity << 8139 << 50;
    QTest::newRow("UnitPrice") << Field::UnitPrice << 8189 << 100;
    QTest::newRow("Brand") << Field::Brand << 8289 << 200;
    QTest::newRow("TotalValue") << Field::TotalValue << 8489 << 200;
    QTest::newRow("ClientName") << Field::ClientName << 8689 << 50;
    QTest::newRow("Notes") << Field::Notes << 8739 << 800;
    QTest::newRow("LotNumber") << Field::LotNumber << 9539 << 40;
    QTest::newRow("Sequence") << Field::Sequence << 9579 << 40;
    QTest::newRow("VersionMark") << Field::VersionMark << 9619 << 1;
}

void QuotationRecordTest::fieldOffsetsAndWidths()
{
    QFETCH(Field, field);
    QFETCH(int, offset);
    QFETCH(int, width);
    QuotationRecord record;
    // Filling with 'x' instead of blanks makes any byte written outside offset..offset+width show
    // up in the whole-record comparison.
    std::memset(record.data(), 'x', RecordLength);
    // A text that fills the field exactly, with a different first and last character.
    QString text(width, QLatin1Char('m'));
    // Distinct first and last characters make a write shifted by one byte in either direction fail
    // the comparison.
    text[0] = QLatin1Char('F');
    text[width - 1] = QLatin1Char('L');
    record.setField(field, text);

    QByteArray expected(RecordLength, 'x');
    expected.replace(offset, width, text.toLatin1());
    QCOMPARE(recordBytes(record), expected);
    QCOMPARE(record.field(field), text);
    // A field filled to its width with no blanks at either end trims to the text unchanged.
    QCOMPARE(record.trimmed(field), text);

    // A shorter text is blank-filled to exactly the field's end.
    record.setField(field, QStringLiteral("A"));
    // For Unit this is 'A' at 119 followed by 19 blanks up to 138, while byte 139 keeps its 'x'.
    expected.replace(offset, width, QByteArray("A") + QByteArray(width - 1, ' '));
    QCOMPARE(recordBytes(record), expected);
}

void QuotationRecordTest::setFieldCutsAndFills_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QByteArray>("bytes");
    // Thirty characters are cut to the field's 20 bytes, and the rest is dropped.
    QTest::newRow("longer text is cut") << "" << "123456789012345678901234567890"
                                        << QByteArray("12345678901234567890");
    // The tail of the longer first text is overwritten with blanks, not kept behind the new text.
    QTest::newRow("shorter text leaves nothing of the old one") << "ABCDEFGHIJKLMNOP" << "XY"
        << QByteArray("XY                  ");
    // setField does not trim: leading, inner and trailing blanks land byte for byte.
    QTest::newRow("blanks kept as given") << "" << "  U N  " << QByteArray("  U N               ");
    QTest::newRow("empty text blanks the field") << "PCT" << "" << QByteArray(20, ' ');
}

void QuotationRecordTest::setFieldCutsAndFills()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QByteArray, bytes);
    QuotationRecord record;
    record.setField(Field::Unit, first);
    record.setField(Field::Unit, second);
    // 119 is Unit's offset in the layout table.
    QCOMPARE(QByteArray(record.data() + 119, 20), bytes);
    // The bytes just after Unit (Description from 139) and just before it (111 to 118, the end of
    // LotItemCode) stay blank, so neither write spills past the field.
    QCOMPARE(QByteArray(record.data() + 139, 8), QByteArray(8, ' '));
    QCOMPARE(QByteArray(record.data() + 111, 8), QByteArray(8, ' '));
}

void QuotationRecordTest::setFieldEncodesWindows1252()
{
    QuotationRecord record;
    // Brand mixes characters that Windows-1252 can hold, including the curly quotes and the euro
    // sign, with one character it cannot.
    record.setField(Field::Brand, QStringLiteral(u"Ação “Ñ” 10€ 中"));
    // Fourteen characters become fourteen bytes, one each, followed by blank fill. The character
    // outside the code page is written as '?'.
    QCOMPARE(QByteArray(record.data() + 8289, 16), QByteArray("A\xE7\xE3o \x93\xD1\x94 10\x80 ?  "));
    // Decoding gives back the text; the '?' stays and the trailing blanks are trimmed.
    QCOMPARE(record.trimmed(Field::Brand), QStringLiteral(u"Ação “Ñ” 10€ ?"));

    // Cut at the width in bytes: 45 two-byte-in-UTF-8 letters still take 40 bytes.
    record.setField(Field::LotNumber, QString(45, QChar(0xE9)));
    // 9539 is LotNumber's offset, and its 40 bytes are all taken by the first 40 characters.
    QCOMPARE(QByteArray(record.data() + 9539, 40), QByteArray(40, '\xE9'));
    // Byte 9579 is the first byte of Sequence; keeping its blank shows the cut stops at the
    // field's end.
    QCOMPARE(record.data()[9579], ' ');
}

void QuotationRecordTest::trimmedDecodesOnlyTheText_data()
{
    // Each row writes raw bytes at position inside Description (8000 bytes from offset 139) of a
    // blank record, bypassing setField.
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("content");
    // Positions around multiples of eight exercise every alignment of the blank scan.
    for (int position : {0, 1, 7, 8, 9, 15, 16, 100, 3999, 7990, 7992, 7995})
        QTest::addRow("at %d", position) << position << QByteArray("a b\x80");
    // 7999 is the last byte of Description.
    QTest::newRow("one character at the end") << 7999 << QByteArray("z");
    QTest::newRow("whole field") << 0 << QByteArray(8000, 'd');
    // Only the first and last bytes are non-blank, so trimming must keep all 7998 inner blanks.
    QTest::newRow("first and last character") << 0 << QByteArray("a" + QByteArray(7998, ' ') + "z");
    QTest::newRow("inner blanks across words") << 3 << QByteArray("a" + QByteArray(17, ' ') + "b");
    // The explicit size keeps the NUL byte that a plain literal would end at. Like the tab in the
    // next row, it is not a blank and is not trimmed.
    QTest::newRow("NUL kept") << 20 << QByteArray("\0x", 2);
    QTest::newRow("tab kept") << 20 << QByteArray("\tx\t");
}

void QuotationRecordTest::trimmedDecodesOnlyTheText()
{
    QFETCH(int, position);
    QFETCH(QByteArray, content);
    QuotationRecord record;
    // 139 is Description's offset; the copy writes exactly content.size() bytes.
    std::memcpy(record.data() + 139 + position, content.constData(), content.size());
    // Decoding as Latin-1 and then swapping U+0080 for the euro sign gives the Windows-1252
    // reading of these bytes, since all the others are ASCII.
    const QString expected = QString::fromLatin1(content).replace(QChar(0x80), QChar(0x20AC));
    QCOMPARE(record.trimmed(Field::Description), expected);
    const QString whole = record.field(Field::Description);
    // field() never trims: it always returns the full 8000 characters with the content at its
    // position.
    QCOMPARE(whole.size(), 8000);
    QCOMPARE(whole.mid(position, content.size()), expected);
    // The neighbouring fields stay blank.
    QCOMPARE(record.trimmed(Field::Unit), QString());
    QCOMPARE(record.trimmed(Field::Quantity), QString());
}

void QuotationRecordTest::present_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("present");
    QTest::newRow("blanks") << QByteArray() << false;
    QTest::newRow("text") << QByteArray("12345678000195") << true;
    QTest::newRow("text after blanks") << QByteArray("   x") << true;
    // The two literals are kept apart so the "\0" escape does not merge with the following '1'
    // into a longer octal escape.
    QTest::newRow("NUL first") << QByteArray("\0" "12345", 6) << false;
    QTest::newRow("NUL after blanks") << QByteArray("  \0", 3) << false;
    QTest::newRow("NUL later") << QByteArray("1\0", 2) << true;
    QTest::newRow("tab") << QByteArray("\t") << true;
    // 38 blanks plus '9' fill exactly 39 bytes, so the scan must reach Identification's last byte.
    QTest::newRow("last byte only") << QByteArray(38, ' ') + "9" << true;
}

void QuotationRecordTest::present()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, present);
    QuotationRecord record;
    // Offset 0 is Identification; an empty content copies nothing and leaves the field blank.
    std::memcpy(record.data(), content.constData(), content.size());
    QCOMPARE(record.present(Field::Identification), present);
    // A text in the next field never makes this one present.
    record.setField(Field::ItemCode, QStringLiteral("X"));
    QCOMPARE(record.present(Field::Identification), present);
}

void QuotationRecordTest::versionMark()
{
    QuotationRecord record;
    record.setField(Field::Sequence, QString(40, QLatin1Char('#')));
    QVERIFY(!record.hasCurrentVersion());
    record.setField(Field::VersionMark, QStringLiteral("#"));
    QVERIFY(record.hasCurrentVersion());
    // RecordLength - 1 = 9619 is VersionMark's offset.
    QCOMPARE(record.data()[RecordLength - 1], '#');
    // The field is one byte wide, so "$#" is cut to '$', and the record is no longer current.
    record.setField(Field::VersionMark, QStringLiteral("$#"));
    QVERIFY(!record.hasCurrentVersion());
}

void QuotationRecordTest::clearBlanksEverything()
{
    QuotationRecord record;
    // NULs instead of blanks make clear() prove it rewrites every byte.
    std::memset(record.data(), '\0', RecordLength);
    record.clear();
    QCOMPARE(recordBytes(record), QByteArray(RecordLength, ' '));
}

void QuotationRecordTest::clientCnpjDisplay_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<QString>("display");
    QTest::newRow("quotation") << "123456780001950001232014" << "12.345.678/0001-95";
    QTest::newRow("answer") << "1122233300018100004520231012345678909" << "11.222.333/0001-81";
    QTest::newRow("only the CNPJ") << "12345678000195" << "12.345.678/0001-95";
}

void QuotationRecordTest::clientCnpjDisplay()
{
    QFETCH(QString, identification);
    QFETCH(QString, display);
    QCOMPARE(ClientCnpjDisplay(identification), display);
}

void QuotationRecordTest::processTextDisplay_data()
{
    QTest::addColumn<QString>("identification");
    QTest::addColumn<QString>("display");
    QTest::newRow("quotation") << "123456780001950001232014" << "000123/2014";
    QTest::newRow("answer") << "1234567800019500012320141012345678909" << "000123/2014";
    QTest::newRow("blank-filled pieces") << "12345678000195   123  14" << "000123/0014";
    // "1.234 " reads as 1234, giving 001234.
    QTest::newRow("thousands point passed over") << "123456780001951.234 2014" << "001234/2014";
    // "0012,5" reads as 12.5, which rounds to 13 and gives 000013.
    QTest::newRow("decimals rounded") << "123456780001950012,52014" << "000013/2014";
    // A piece that is not a number is shown as written, with no padding.
    QTest::newRow("not a number unchanged") << "12345678000195ABC1232O14" << "ABC123/2O14";
    // With nothing after the CNPJ, both pieces are empty and only the slash is left.
    QTest::newRow("no process") << "12345678000195" << "/";
}

void QuotationRecordTest::processTextDisplay()
{
    QFETCH(QString, identification);
    QFETCH(QString, display);
    QCOMPARE(ProcessTextDisplay(identification), display);
}

void QuotationRecordTest::unitDisplay_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("display");
    QTest::newRow("two characters") << "UN" << "UN";
    QTest::newRow("four characters") << "UNID" << "ID";
    QTest::newRow("three characters") << "PCT" << "CT";
    QTest::newRow("one character") << "M" << " M";
    QTest::newRow("empty") << "" << "";
}

void QuotationRecordTest::unitDisplay()
{
    QFETCH(QString, unit);
    QFETCH(QString, display);
    QCOMPARE(UnitDisplay(unit), display);
}

void QuotationRecordTest::unitPriceDisplay_data()
{
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("display");
    QTest::newRow("decimals filled") << "12,5" << "12,5000";
    QTest::newRow("thousands") << "1234,5" << "1.234,5000";
    // An already-grouped input is read and written back the same.
    QTest::newRow("written answer") << "1.234.567,1234" << "1.234.567,1234";
    QTest::newRow("fifth decimal rounds up") << "2,00005" << "2,0001";
    QTest::newRow("three decimals") << "10,125" << "10,1250";
    QTest::newRow("letter first") << "abc" << "0,0000";
    QTest::newRow("sign first") << "-5" << "0,0000";
    QTest::newRow("comma first") << ",5" << "0,0000";
    QTest::newRow("NUL first") << QString(QChar(0)) + "12" << "0,0000";
    QTest::newRow("digit then letters") << "12abc" << "0,0000";
    QTest::newRow("empty") << "" << "";
}

void QuotationRecordTest::unitPriceDisplay()
{
    QFETCH(QString, price);
    QFETCH(QString, display);
    QCOMPARE(UnitPriceDisplay(price), display);
}

void QuotationRecordTest::answerIdentification_data()
{
    QTest::addColumn<QString>("quotation");
    QTest::addColumn<bool>("legalEntity");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CNPJ with a leading zero")
        << "123456780001950001232014" << true << "01234567000195"
        << "123456780001950001232014" "1" "01234567000195";
    QTest::newRow("CPF with a leading zero")
        << "123456780001950001232014" << false << "01234567890"
        << "123456780001950001232014" "0" "01234567890";
    // "1234567000195" has 13 digits and is padded back to 14.
    QTest::newRow("CNPJ digits without the zero")
        << "123456780001950001232014" << true << "1234567000195"
        << "123456780001950001232014" "1" "01234567000195";
    // Only the first 24 of the 36 characters are kept, so the previous kind and document are
    // dropped.
    QTest::newRow("old answer replaced")
        << "123456780001950001232014099999999999" << false << "12345678909"
        << "123456780001950001232014" "0" "12345678909";
    // Read as a number, the 15-character document loses its leading zeros and is written as 11
    // digits.
    QTest::newRow("document read as a number")
        << "123456780001950001232014" << false << "000012345678909"
        << "123456780001950001232014" "0" "12345678909";
    QTest::newRow("blanks around the quotation's identification")
        << "  123456780001950001232014  " << true << "11222333000181"
        << "123456780001950001232014" "1" "11222333000181";
}

void QuotationRecordTest::answerIdentification()
{
    QFETCH(QString, quotation);
    QFETCH(bool, legalEntity);
    QFETCH(QString, document);
    QFETCH(QString, expected);
    QCOMPARE(AnswerIdentification(quotation, legalEntity, document), expected);
}

void QuotationRecordTest::answerIdentificationInTheRecord()
{
    QuotationRecord record;
    record.setField(Field::ItemCode, QStringLiteral("ITEM"));
    record.setField(Field::Identification,
                    AnswerIdentification(QStringLiteral("123456780001950001232014"), false,
                                         QStringLiteral("01234567890")));
    QCOMPARE(QByteArray(record.data(), 39), QByteArray("1234567800019500012320140" "01234567890   "));
    QCOMPARE(QByteArray(record.data() + 39, 4), QByteArray("ITEM"));
}

void QuotationRecordTest::answerIdentificationOfKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("legalEntity");
    QTest::addColumn<QString>("expected");
    QTest::newRow("whole key") << "123456780001950001232014" << true << "123456780001950001232014" "1" "11222333000181";
    QTest::newRow("a blank at the key's end stays") << "12345678000195000123201 " << false
                                                    << "12345678000195000123201 " "0" "12345678909";
    QTest::newRow("a leading blank stays") << " 23456780001950001232014" << false
                                           << " 23456780001950001232014" "0" "12345678909";
    QTest::newRow("short key: the kind follows it") << "1234" << true << "1234" "1" "11222333000181";
    QTest::newRow("longer key cut at 24") << "123456780001950001232014" "9XYZ" << true
                                          << "123456780001950001232014" "1" "11222333000181";
}

void QuotationRecordTest::answerIdentificationOfKey()
{
    QFETCH(QString, key);
    QFETCH(bool, legalEntity);
    QFETCH(QString, expected);
    // Each kind gets a document of its own length: 14 digits for a legal entity, 11 otherwise.
    const QString document = legalEntity ? QStringLiteral("11222333000181") : QStringLiteral("12345678909");
    QCOMPARE(AnswerIdentificationOfKey(key, legalEntity, document), expected);
}

QTEST_APPLESS_MAIN(QuotationRecordTest)
#include "tst_quotation_record.moc"
