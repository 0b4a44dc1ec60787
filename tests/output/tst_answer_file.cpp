// Writing the answer file: its name, every field of its records read back from the disk at the
// offsets of the record format, the fields carried from the record buffer, the supplier's
// document, and the earlier answer kept whenever the folder refuses the new one.
#include "forms/WindowTexts.h"
#include "output/AnswerFile.h"
#include "output/AnswerFileName.h"
#include "quotation/QuotationFile.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace zelt;
using namespace zelt::fixture;

namespace {

// Twenty-four characters, the part of the identification before the supplier: with kind "1" and
// the 14 CNPJ digits it makes 24 + 1 + 14 = 39, the width of Identification.
const QString Key = QStringLiteral("123456780001950001232014");
const QString Cnpj = QStringLiteral("12.345.678/0001-95");
const QString Cpf = QStringLiteral("012.345.678-90");
// Document digits, then the year, then the number of process "000123/2014": 12345678000195 + 2014
// + 000123 + ".LCT".
const QString ItemAnswerName = QStringLiteral("123456780001952014000123.LCT");

// A field of the record format: where it starts and how wide it is, in bytes.
struct Place {
    int offset;
    int width;
};
// Each offset is the previous offset plus its width, e.g. Description at 139 + 8000 ends at 8139
// where Quantity starts; the last field ends at 9619 + 1 = 9620.
const Place Identification{0, 39};
const Place ItemCode{39, 40};
const Place LotItemCode{79, 40};
const Place Unit{119, 20};
const Place Description{139, 8000};
const Place Quantity{8139, 50};
const Place UnitPrice{8189, 100};
const Place Brand{8289, 200};
const Place TotalValue{8489, 200};
const Place ClientName{8689, 50};
const Place Notes{8739, 800};
const Place LotNumber{9539, 40};
const Place Sequence{9579, 40};
const Place VersionMark{9619, 1};
// Records follow one another with no separator, so record n starts at (n - 1) × 9620.
constexpr int RecordBytes = 9620;

// The bytes of a field of record n (from 1) of a file's bytes.
QByteArray fieldOf(const QByteArray& file, int n, Place place)
{
    // Widened before multiplying; e.g. the unit price of record 3 starts at 2 × 9620 + 8189 =
    // 27429. A file too short gives a short or empty result, which fails the comparison.
    return file.mid(qsizetype(n - 1) * RecordBytes + place.offset, place.width);
}

// Text as a field holds it: Latin-1 here, blank-filled to the width.
QByteArray padded(const QString& text, int width)
{
    // Truncating: text longer than the width is cut. Latin-1 keeps each accented letter to one
    // byte, so "São José" counts 8.
    return text.toLatin1().leftJustified(width, ' ', true);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing answer fails the comparisons
    // instead of stopping the test.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A record buffer as a load leaves it: the last record of the quotation.
QuotationRecord lastRecordRead()
{
    // Every field holds a value no row uses, so each field of the answer shows whether it came
    // from the rows or was carried from this buffer; its identification ends in "9ZZZ", unlike any
    // written one.
    QuotationRecord r;
    r.setField(Field::Identification, Key + QStringLiteral("9ZZZ"));
    r.setField(Field::ItemCode, QStringLiteral("ULTIMO-ITEM"));
    r.setField(Field::LotItemCode, QStringLiteral("ULTIMO-LOTE"));
    r.setField(Field::Unit, QStringLiteral("KG"));
    r.setField(Field::Description, QStringLiteral("descrição do último"));
    r.setField(Field::Quantity, QStringLiteral("77"));
    r.setField(Field::UnitPrice, QStringLiteral("9,99"));
    r.setField(Field::Brand, QStringLiteral("Marca do último"));
    r.setField(Field::TotalValue, QStringLiteral("769,2300"));
    r.setField(Field::ClientName, QStringLiteral("Prefeitura de São José"));
    r.setField(Field::Notes, QStringLiteral("Entrega em 10 dias"));
    r.setField(Field::LotNumber, QStringLiteral("0003"));
    r.setField(Field::Sequence, QStringLiteral("41"));
    r.setField(Field::VersionMark, QStringLiteral("#"));
    return r;
}

ItemRow row(const QString& code, const QString& unitPrice, const QString& brand, const QString& total,
                const QString& lot, const QString& seq)
{
    // Unit, description and quantity are fixed, so rows differ only in code, price, brand, total,
    // lot and sequence.
    return {Key, code, QStringLiteral("UN"), QStringLiteral("Caneta azul"), QStringLiteral("3"),
            unitPrice, brand, total, lot, seq};
}

AnswerInput inputFor(AnswerLayout layout, const QString& folder, const ItemRows& rows)
{
    AnswerInput input;
    input.layout = layout;
    input.rows = rows;
    // Kind "1" with the punctuated CNPJ, the pair most tests expect to find in the identification.
    input.supplier = {QStringLiteral("Comercial Andrade Ltda"), QStringLiteral("1"), Cnpj};
    input.folder = folder;
    input.processText = QStringLiteral("000123/2014");
    input.recordBuffer = lastRecordRead();
    return input;
}

// The files in a folder, temporary ones included.
QStringList entriesOf(const QString& folder)
{
    // Hidden and system entries are listed so a temporary file left by a write shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
}

} // namespace

class AnswerFileTest : public QObject {
    Q_OBJECT

private slots:
    void fileName_data();
    void fileName();
    void alphanumericFileName_data();
    void alphanumericFileName();
    void hostileProcessStaysInTheFolder_data();
    void hostileProcessStaysInTheFolder();
    void unitPrice_data();
    void unitPrice();
    void itemRecords();
    void lotRecords();
    void identification_data();
    void identification();
    void refusedDocument_data();
    void refusedDocument();
    void readsBackAsAQuotation();
    void replacesTheEarlierAnswer();
    void refusedWriteKeepsTheEarlierAnswer_data();
    void refusedWriteKeepsTheEarlierAnswer();
    void writeFailingPartWayKeepsTheEarlierAnswer();
};

void AnswerFileTest::fileName_data()
{
    // Only ASCII digits of the process reach the name: those after its last slash come first, then
    // those before it; an empty process, or one with no such digits, adds nothing.
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CNPJ") << "12345678000195" << "000123/2014" << ItemAnswerName;
    QTest::newRow("CPF: 11 digits before the year") << "01234567890" << "000123/2014"
                                                    << "012345678902014000123.LCT";
    QTest::newRow("no process") << "12345678000195" << "" << "12345678000195.LCT";
    QTest::newRow("parent folders") << "12345678000195" << "../../etc/passwd" << "12345678000195.LCT";
    // Worked: "12/4\5/20\4" gives "204" from the text after the last slash and "1245" from the
    // digits before it, every other character dropped.
    QTest::newRow("separators among digits") << "12345678000195" << "12/4\\5/20\\4" << "12345678000195204" "1245.LCT";
    QTest::newRow("absolute path") << "12345678000195" << "/tmp/x/2014" << "123456780001952014.LCT";
    QTest::newRow("a name of its own") << "12345678000195" << "A.LCT /2014" << "123456780001952014.LCT";
    // The length 11 keeps the NUL inside the string; the digits 0, 0, 1, 3 before the slash give
    // "0013" after the year.
    QTest::newRow("NUL and line break") << "12345678000195" << QString::fromUtf8("00\0001\n3/2014", 11)
                                        << "1234567800019520140013.LCT";
    // Arabic-Indic digits are not taken, so neither part adds anything.
    QTest::newRow("digits of another script") << "12345678000195" << QString::fromUtf8("١٢٣٤٥٦/٢٠١٤")
                                              << "12345678000195.LCT";
    // The document may come punctuated; only its digits are used.
    QTest::newRow("punctuated document") << "12.345.678/0001-95" << "000123/2014" << ItemAnswerName;
}

void AnswerFileTest::fileName()
{
    QFETCH(QString, digits);
    QFETCH(QString, process);
    QFETCH(QString, expected);
    const QString name = AnswerFileName(digits, process);
    QCOMPARE(name, expected);
    // Whatever the process held, the name is ASCII digits and ".LCT" only, so no separator reaches
    // the path.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9]+\\.LCT$")).match(name).hasMatch());
}

void AnswerFileTest::alphanumericFileName_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("expected");
    // Letters of a CNPJ are kept and upper-cased; punctuation is dropped.
    QTest::newRow("CNPJ characters") << "12ABC34501DE35" << "12ABC34501DE352014000123.LCT";
    QTest::newRow("punctuated") << "12.ABC.345/01DE-35" << "12ABC34501DE352014000123.LCT";
    QTest::newRow("lower case in capitals") << "12.abc.345/01de-35" << "12ABC34501DE352014000123.LCT";
    QTest::newRow("beginning with letters") << "AB.000.000/0000-81" << "AB0000000000812014000123.LCT";
}

// The answer of a supplier with an alphanumeric CNPJ is named after its 14 characters.
void AnswerFileTest::alphanumericFileName()
{
    QFETCH(QString, document);
    QFETCH(QString, expected);
    QCOMPARE(AnswerFileName(document, QStringLiteral("000123/2014")), expected);
    QTemporaryDir dir;
    // Writing a real answer shows the folder then holds exactly the name AnswerFileName gave.
    AnswerInput input = inputFor(AnswerLayout::Items, dir.path(), {row("1", "1", "", "", "", "1")});
    input.supplier.SupplierDocument = document;
    const AnswerReport report = WriteAnswer(input);
    QVERIFY2(report.written, qPrintable(report.message));
    QCOMPARE(report.fileName, expected);
    QCOMPARE(entriesOf(dir.path()), QStringList{expected});
}

void AnswerFileTest::hostileProcessStaysInTheFolder_data()
{
    QTest::addColumn<QString>("process");
    QTest::addColumn<QString>("expected");
    // "../../" has no digits and adds nothing; "/../x//2014" keeps only its year.
    QTest::newRow("up and out") << "../../" << "12345678000195.LCT";
    QTest::newRow("up, out and a year") << "/../x//2014" << "123456780001952014.LCT";
    QTest::newRow("an absolute folder") << "/tmp/a" << "12345678000195.LCT";
}

void AnswerFileTest::hostileProcessStaysInTheFolder()
{
    QFETCH(QString, process);
    QFETCH(QString, expected);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("a/b"));
    QVERIFY(QDir().mkpath(folder));
    AnswerInput input = inputFor(AnswerLayout::Items, folder, {row("1", "1,5", "ACME", "4,5000", "", "1")});
    input.processText = process;

    const AnswerReport report = WriteAnswer(input);

    QVERIFY2(report.written, qPrintable(report.message));
    QCOMPARE(report.fileName, expected);
    QCOMPARE(entriesOf(folder), QStringList{expected});
    // Neither parent folder gains an entry, so no part of the process was taken as a path.
    QCOMPARE(entriesOf(root.filePath(QStringLiteral("a"))), QStringList{"b"});
    QCOMPARE(entriesOf(root.path()), QStringList{"a"});
}

void AnswerFileTest::unitPrice_data()
{
    // Item answers carry four decimals and lot answers three; empty or unreadable cells become
    // zero in the layout's precision.
    QTest::addColumn<bool>("lots");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("expected");
    QTest::newRow("item without a price") << false << "" << "0,0000";
    QTest::newRow("lot item without a price") << true << "" << "0,000";
    QTest::newRow("item price") << false << "1,5" << "1,5000";
    QTest::newRow("item price with four decimals") << false << "1.234,5678" << "1.234,5678";
    // Rounding to three decimals: 1.234,5678 gives 1.234,568, and 0,0005 rounds half away from
    // zero to 0,001.
    QTest::newRow("lot price to three decimals") << true << "1.234,5678" << "1.234,568";
    QTest::newRow("lot price, half away from zero") << true << "0,0005" << "0,001";
    // The integer part 123456789012 is grouped in threes with dots, four groups here.
    QTest::newRow("item price beyond billions") << false << "123456789012,3456" << "123.456.789.012,3456";
    QTest::newRow("item cell that is no number") << false << "abc" << "0,0000";
    // "1,2,3" has two decimal commas and is taken as no number.
    QTest::newRow("lot cell that is no number") << true << "1,2,3" << "0,000";
}

void AnswerFileTest::unitPrice()
{
    QFETCH(bool, lots);
    QFETCH(QString, cell);
    QFETCH(QString, expected);
    QCOMPARE(AnswerUnitPrice(lots ? AnswerLayout::Lots : AnswerLayout::Items, cell), expected);
}

void AnswerFileTest::itemRecords()
{
    QTemporaryDir dir;
    ItemRow bare; // nothing but its key and code
    bare.key = Key;
    bare.code = QStringLiteral("12");
    // The second row leaves price, brand and total empty, the third also unit, description and
    // quantity: the checks show empty cells are written blank, not filled from the buffer.
    const ItemRows rows{row("10", "1,5", "ACME", "4,5000", "", "1"), row("11", "", "", "", "", "2"), bare};
    const AnswerReport report = WriteAnswer(inputFor(AnswerLayout::Items, dir.path(), rows));
    QVERIFY2(report.written, qPrintable(report.message));
    QCOMPARE(report.fileName, ItemAnswerName);
    QCOMPARE(report.path, dir.filePath(ItemAnswerName));
    // An empty price is reported as "0,0000", the same text the records hold.
    QCOMPARE(report.unitPrices, (QStringList{"1,5000", "0,0000", "0,0000"}));

    const QByteArray file = readAll(dir.filePath(ItemAnswerName));
    // 3 × 9620 = 28860 bytes: records only, with nothing before, between or after them.
    QCOMPARE(file.size(), 3 * RecordBytes);
    // Key, kind "1" and the CNPJ without punctuation fill the 39 bytes exactly.
    const QByteArray identification = padded(Key + "1" "12345678000195", 39);
    const QStringList codes{"10", "11", "12"};
    for (int n = 1; n <= 3; ++n) {
        const bool full = n < 3;
        QCOMPARE(fieldOf(file, n, Identification), identification);
        QCOMPARE(fieldOf(file, n, ItemCode), padded(codes[n - 1], 40));
        QCOMPARE(fieldOf(file, n, Unit), padded(full ? "UN" : "", 20));
        QCOMPARE(fieldOf(file, n, Description), padded(full ? "Caneta azul" : "", 8000));
        QCOMPARE(fieldOf(file, n, Quantity), padded(full ? "3" : "", 50));
        QCOMPARE(fieldOf(file, n, UnitPrice), padded(report.unitPrices[n - 1], 100));
        QCOMPARE(fieldOf(file, n, Brand), padded(n == 1 ? "ACME" : "", 200));
        QCOMPARE(fieldOf(file, n, TotalValue), padded(n == 1 ? "4,5000" : "", 200));
        // Not set by an item answer: what the last record read left.
        QCOMPARE(fieldOf(file, n, LotItemCode), padded("ULTIMO-LOTE", 40));
        QCOMPARE(fieldOf(file, n, ClientName), padded(QString::fromUtf8("Prefeitura de São José"), 50));
        QCOMPARE(fieldOf(file, n, Notes), padded("Entrega em 10 dias", 800));
        QCOMPARE(fieldOf(file, n, LotNumber), padded("0003", 40));
        // Even the sequence is the buffer's 41, not the row's 1, 2 or 3.
        QCOMPARE(fieldOf(file, n, Sequence), padded("41", 40));
        QCOMPARE(fieldOf(file, n, VersionMark), QByteArray("#"));
    }
}

void AnswerFileTest::lotRecords()
{
    QTemporaryDir dir;
    // Lot cells are written as given: "1" and "0002" stay as typed, and the brand "." is kept.
    const ItemRows rows{row("L1-1", "1.234,5678", "ACME", "3.703,7034", "1", "1"),
                        row("L2-2", "0,0000", ".", "0,0000", "2", "2"),
                        row("L2-3", "", "Três", "", "0002", "3")};
    const AnswerReport report = WriteAnswer(inputFor(AnswerLayout::Lots, dir.path(), rows));
    QVERIFY2(report.written, qPrintable(report.message));
    QCOMPARE(report.unitPrices, (QStringList{"1.234,568", "0,000", "0,000"}));

    const QByteArray file = readAll(dir.filePath(ItemAnswerName));
    QCOMPARE(file.size(), 3 * RecordBytes);
    for (int n = 1; n <= 3; ++n) {
        const ItemRow& cells = rows[n - 1];
        QCOMPARE(fieldOf(file, n, Identification), padded(Key + "1" "12345678000195", 39));
        // In a lot answer the row's code goes to the lot item code.
        QCOMPARE(fieldOf(file, n, LotItemCode), padded(cells.code, 40));
        QCOMPARE(fieldOf(file, n, Unit), padded("UN", 20));
        QCOMPARE(fieldOf(file, n, Description), padded("Caneta azul", 8000));
        QCOMPARE(fieldOf(file, n, Quantity), padded("3", 50));
        QCOMPARE(fieldOf(file, n, UnitPrice), padded(report.unitPrices[n - 1], 100));
        QCOMPARE(fieldOf(file, n, Brand), padded(cells.brand, 200));
        QCOMPARE(fieldOf(file, n, TotalValue), padded(cells.total, 200));
        QCOMPARE(fieldOf(file, n, LotNumber), padded(cells.lot, 40));
        // Here the sequence comes from the row, whose values are 1, 2 and 3.
        QCOMPARE(fieldOf(file, n, Sequence), padded(QString::number(n), 40));
        // Not set by a lot answer: what the last record read left.
        QCOMPARE(fieldOf(file, n, ItemCode), padded("ULTIMO-ITEM", 40));
        QCOMPARE(fieldOf(file, n, ClientName), padded(QString::fromUtf8("Prefeitura de São José"), 50));
        QCOMPARE(fieldOf(file, n, Notes), padded("Entrega em 10 dias", 800));
        QCOMPARE(fieldOf(file, n, VersionMark), QByteArray("#"));
    }
}

void AnswerFileTest::identification_data()
{
    // A CPF takes the same 15 characters as kind "1" plus a CNPJ, written as "0", its 11 digits
    // and three blanks.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CNPJ with a leading zero") << "1" << "01.234.567/0001-95" << Key
                                              << Key + "1" "01234567000195";
    QTest::newRow("CPF with a leading zero, three blanks after") << "2" << Cpf << Key
                                                                 << Key + "0" "01234567890" "   ";
    // The key is copied as it stands, trailing blank included.
    QTest::newRow("key ending in a blank keeps it") << "1" << Cnpj << "12345678000195000123201 "
                                                    << "12345678000195000123201 " "1" "12345678000195";
    // The key is not padded: with a 4-character key the kind follows at offset 4 and the rest of
    // the 39 bytes is blank.
    QTest::newRow("short key") << "2" << Cpf << "1234" << "1234" "0" "01234567890";
    QTest::newRow("alphanumeric CNPJ") << "1" << "12.ABC.345/01DE-35" << Key << Key + "1" "12ABC34501DE35";
    QTest::newRow("alphanumeric CNPJ in lower case") << "1" << "12.abc.345/01de-35" << Key
                                                     << Key + "1" "12ABC34501DE35";
    QTest::newRow("alphanumeric CNPJ beginning with letters") << "1" << "AB.000.000/0000-81" << Key
                                                              << Key + "1" "AB000000000081";
}

void AnswerFileTest::identification()
{
    QFETCH(QString, kind);
    QFETCH(QString, document);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    AnswerInput input = inputFor(AnswerLayout::Items, dir.path(), {row("1", "1", "", "", "", "1")});
    // Only the row's key is changed, showing the identification is built from the row, not from
    // the buffer.
    input.rows[0].key = key;
    input.supplier.SupplierKind = kind;
    input.supplier.SupplierDocument = document;
    const AnswerReport report = WriteAnswer(input);
    QVERIFY2(report.written, qPrintable(report.message));
    QCOMPARE(fieldOf(readAll(report.path), 1, Identification), padded(expected, 39));
}

void AnswerFileTest::refusedDocument_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("message");
    const QString cnpj = QStringLiteral("CNPJ inválido, favor informar um CNPJ válido.");
    const QString cpf = QStringLiteral("CPF inválido, favor informar um CPF válido.");
    // A CNPJ root with the rest left as placeholders, as the sign-in accepts it, is still refused
    // here.
    QTest::newRow("CNPJ root that the sign-in takes") << "1" << "11.222.338/____-__" << cnpj;
    QTest::newRow("CNPJ root without punctuation") << "1" << "11222338" << cnpj;
    QTest::newRow("CNPJ with a wrong check digit") << "1" << "11.222.333/0001-82" << cnpj;
    // Fourteen zeros are refused just as wrong check digits are.
    QTest::newRow("CNPJ of fourteen zeros") << "1" << "00.000.000/0000-00" << cnpj;
    QTest::newRow("alphanumeric CNPJ with a wrong check digit") << "1" << "12.ABC.345/01DE-36" << cnpj;
    QTest::newRow("alphanumeric CNPJ root") << "1" << "12.ABC.345/____-__" << cnpj;
    QTest::newRow("empty CNPJ") << "1" << EmptyCnpjText << cnpj;
    QTest::newRow("CPF with a wrong check digit") << "2" << "123.456.789-08" << cpf;
    QTest::newRow("CPF short of digits") << "2" << "123.456.789-__" << cpf;
}

void AnswerFileTest::refusedDocument()
{
    QFETCH(QString, kind);
    QFETCH(QString, document);
    QFETCH(QString, message);
    QTemporaryDir dir;
    AnswerInput input = inputFor(AnswerLayout::Items, dir.path(), {row("1", "1", "", "", "", "1")});
    input.supplier.SupplierKind = kind;
    input.supplier.SupplierDocument = document;
    const AnswerReport report = WriteAnswer(input);
    // A refused document stops the write before any file is made: nothing written, no prices, an
    // empty folder.
    QVERIFY(!report.written);
    QCOMPARE(report.message, message);
    QVERIFY(report.unitPrices.isEmpty());
    QCOMPARE(entriesOf(dir.path()), QStringList());
}

// The answer is a quotation file in its own right: read back record by record, every record has
// the version mark and the fields written, accented brands included.
void AnswerFileTest::readsBackAsAQuotation()
{
    QTemporaryDir dir;
    const ItemRows rows{row("100", "1.234,5", QStringLiteral(u"Marca Ação"), "12.345,0000", "", "1"),
                        row("101", "0,0000", ".", "0,0000", "", "2"),
                        row("102", "12,346", "ACME", "123,4600", "", "3")};
    const AnswerReport report = WriteAnswer(inputFor(AnswerLayout::Items, dir.path(), rows));
    QVERIFY2(report.written, qPrintable(report.message));

    QString error;
    // Reading through QuotationFile shows the answer has the size and layout of a quotation.
    const auto file = QuotationFile::read(report.path, &error);
    QVERIFY2(file.has_value(), qPrintable(error));
    QCOMPARE(file->recordCount(), 3);
    QuotationRecord record;
    for (int n = 1; n <= 3; ++n) {
        file->readRecord(n, record);
        // Each record carries the version mark from the buffer.
        QVERIFY(record.hasCurrentVersion());
        QCOMPARE(record.trimmed(Field::ItemCode), rows[n - 1].code);
        // Record 3's "12,346" reads back as "12,3460", the text reported.
        QCOMPARE(record.trimmed(Field::UnitPrice), report.unitPrices[n - 1]);
        // "Marca Ação" passes through the Latin-1 field and reads back as it was written.
        QCOMPARE(record.trimmed(Field::Brand), rows[n - 1].brand);
        QCOMPARE(record.trimmed(Field::TotalValue), rows[n - 1].total);
    }
}

void AnswerFileTest::replacesTheEarlierAnswer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ItemAnswerName);
    {
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        // Ten records of 'x', 96200 bytes, more than the new answer.
        QVERIFY(earlier.write(QByteArray(10 * RecordBytes, 'x')) == 10 * RecordBytes);
    }
    const ItemRows rows{row("1", "1", "", "", "", "1"), row("2", "2", "", "", "", "2"),
                        row("3", "3", "", "", "", "3")};
    const AnswerReport report = WriteAnswer(inputFor(AnswerLayout::Items, dir.path(), rows));
    QVERIFY2(report.written, qPrintable(report.message));
    const QByteArray file = readAll(path);
    // 28860 bytes and no 'x': the earlier file is replaced as a whole, not overwritten in place
    // with its tail left.
    QCOMPARE(file.size(), 3 * RecordBytes);
    QCOMPARE(fieldOf(file, 3, ItemCode), padded("3", 40));
    QVERIFY(!file.contains('x'));
    // Only the answer remains, with no temporary file beside it.
    QCOMPARE(entriesOf(dir.path()), QStringList{ItemAnswerName});
}

void AnswerFileTest::refusedWriteKeepsTheEarlierAnswer_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("reason");
    // Each refusal has its own reason; only the read-only one adds that the earlier file was kept.
    QTest::newRow("folder removed") << "removed" << "A pasta não existe.";
    QTest::newRow("a folder in place of the file") << "folder" << "Já existe uma pasta com o nome do arquivo.";
    QTest::newRow("a file in place of the folder") << "file" << "A pasta não existe.";
    QTest::newRow("read-only folder") << "read-only"
                                      << "A pasta não permite gravação ou o disco está cheio.\n"
                                         "O arquivo anterior foi mantido.";
}

void AnswerFileTest::refusedWriteKeepsTheEarlierAnswer()
{
    QFETCH(QString, refusal);
    QFETCH(QString, reason);
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("respostas"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(ItemAnswerName);
    const QByteArray earlier(2 * RecordBytes, 'e');
    if (refusal == QLatin1String("folder")) {
        // The answer path becomes a folder with a child in it, which the write must leave as it
        // was.
        QVERIFY(QDir().mkpath(QDir(path).filePath(QStringLiteral("dentro"))));
    } else if (refusal == QLatin1String("file")) {
        // The folder is replaced by a plain file holding the earlier bytes, so the checks can show
        // that file unchanged.
        QVERIFY(QDir(folder).removeRecursively());
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    } else if (refusal == QLatin1String("read-only")) {
        QFile file(path);
        // An earlier answer is put in place before the folder starts refusing, to show it
        // survives.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    } else {
        QVERIFY(QDir(folder).removeRecursively());
    }
    std::optional<RefusingFolder> readOnly;
    if (refusal == QLatin1String("read-only")) {
        // The folder refuses new files only while readOnly is alive.
        readOnly.emplace(folder);
        if (!readOnly->refuses())
            QSKIP("this machine does not let a folder refuse new files");
    }

    // The lot layout gives the same file name as an item answer.
    const AnswerReport report = WriteAnswer(inputFor(AnswerLayout::Lots, folder, {row("1", "1", "", "", "1", "1")}));

    QVERIFY(!report.written);
    QVERIFY(report.unitPrices.isEmpty());
    // The message is a fixed line, the file name, "Diretorio:", the folder and the reason, one per
    // line.
    QCOMPARE(report.message, QStringLiteral("Não foi possível gravar o arquivo.\n%1\nDiretorio:\n%2\n%3")
                                 .arg(ItemAnswerName, folder, reason));
    // The refusal ends before the folder is read back.
    readOnly.reset();
    if (refusal == QLatin1String("read-only")) {
        QCOMPARE(readAll(path), earlier);
        QCOMPARE(entriesOf(folder), QStringList{ItemAnswerName});
    } else if (refusal == QLatin1String("folder")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(entriesOf(path), QStringList{"dentro"});
        QCOMPARE(entriesOf(folder), QStringList{ItemAnswerName});
    } else if (refusal == QLatin1String("file")) {
        QCOMPARE(readAll(folder), earlier);
        // The file standing in for the folder is unchanged and nothing was created beside it.
        QCOMPARE(entriesOf(root.path()), QStringList{"respostas"});
    } else {
        // The write did not create the missing folder.
        QVERIFY(!QFileInfo::exists(folder));
    }
}

// The disk fills up after the first record: the earlier answer stays whole and no part of the
// new one is left beside it.
void AnswerFileTest::writeFailingPartWayKeepsTheEarlierAnswer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(ItemAnswerName);
    const QByteArray earlier(RecordBytes, 'e');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
    }
    const ItemRows rows{row("1", "1", "", "", "", "1"), row("2", "2", "", "", "", "2"),
                        row("3", "3", "", "", "", "3")};
    AnswerReport report;
    {
        // The limit lets one record through, so writing the second fails; it ends with the block,
        // before the checks read the folder.
        const FileSizeLimit limit(RecordBytes);
        report = WriteAnswer(inputFor(AnswerLayout::Items, dir.path(), rows));
    }
    QVERIFY(!report.written);
    QVERIFY(report.unitPrices.isEmpty());
    QCOMPARE(report.message, QStringLiteral("Não foi possível gravar o arquivo.\n%1\nDiretorio:\n%2\n%3")
                                 .arg(ItemAnswerName, dir.path(),
                                      QStringLiteral("A pasta não permite gravação ou o disco está cheio.\n"
                                                     "O arquivo anterior foi mantido.")));
    // The earlier single record of 'e' is whole, and nothing else is in the folder.
    QCOMPARE(readAll(path), earlier);
    QCOMPARE(entriesOf(dir.path()), QStringList{ItemAnswerName});
}

// No application object is made: writing answers needs none.
QTEST_APPLESS_MAIN(AnswerFileTest)
#include "tst_answer_file.moc"
