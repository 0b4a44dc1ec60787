// The input bytes as a whole quotation file: every record read (the first ones and the last),
// every field trimmed and tested, the display forms, the number readers and the document
// checks run on the field texts, with the properties their headers promise.
#include "FuzzCheck.h"
#include "RecordMutator.h"
#include "quotation/Amount.h"
#include "quotation/Numbers.h"
#include "quotation/QuotationFile.h"
#include "quotation/QuotationRecord.h"
#include "quotation/RecordDisplay.h"
#include "quotation/TaxpayerDocuments.h"

#include <QByteArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace zelt;
using zelt::fuzz::check;

namespace {

// Records 1 through 64 are visited one by one, and a file with more also gets its last record, so
// one input costs at most 65 record visits.
constexpr int VisitedRecords = 64; // then only the last one

// Only the space counts as a blank here, so the trimming check below holds fields to having no
// spaces at either end and says nothing of tabs or NUL.
bool isBlank(QChar ch) { return ch == QLatin1Char(' '); }

// An amount written in each pattern reads back as itself (the total pattern keeps all four
// decimals).
void writeAmount(Amount amount)
{
    const QString total = FormatAmount(amount, TotalPattern);
    check(Amount::fromRegional(total) == amount, "an amount reads back from its total pattern");
    // The cell and lot-price patterns are only held to write some text; unlike the total pattern,
    // they are not required to read back.
    check(!FormatAmount(amount, CellPattern).isEmpty(), "cell pattern writes something");
    check(!FormatAmount(amount, LotPricePattern).isEmpty(), "lot price pattern writes something");
}

// Runs every number reader on one trimmed field text; LeadingNumber's result is thrown away, so
// that call is only exercised.
void readNumbers(const QString& text)
{
    (void)LeadingNumber(text);
    const std::optional<double> number = RegionalNumber(text);
    if (number)
        check(!FormatAmount(*number, CellPattern).isEmpty(), "a regional number is written");
    if (const std::optional<Amount> amount = Amount::fromRegional(text)) {
        // Every text Amount::fromRegional accepts must also be accepted by RegionalNumber; a
        // regional number need not be an amount.
        check(number.has_value(), "an amount is a regional number");
        writeAmount(*amount);
    }
}

void checkDocuments(const QString& text)
{
    // Only the CNPJ check carries a property: an accepted text has 8 or 14 characters. The CPF
    // check runs without one.
    if (CheckCGC(text))
        check(text.size() == 8 || text.size() == 14, "a CNPJ has 8 or 14 characters");
    (void)CheckCPF(text);
}

void visitField(const QuotationRecord& record, const FieldLayout& layout)
{
    // The raw field must come out at exactly layout.width characters whatever bytes the file held;
    // trimming may then only shorten it.
    check(record.field(layout.field).size() == layout.width, "a field decodes to its width");
    const QString trimmed = record.trimmed(layout.field);
    check(trimmed.size() <= layout.width, "a trimmed field fits its width");
    check(trimmed.isEmpty() || (!isBlank(trimmed.front()) && !isBlank(trimmed.back())),
          "a trimmed field has no blanks around it");
    // A field trimmed to nothing, or one whose first kept character is NUL, must count as absent;
    // NUL followed by "1234", as in the version_failure seed, is not present.
    check(record.present(layout.field) == (!trimmed.isEmpty() && trimmed.front() != QChar(0)),
          "present means not empty and not beginning with NUL");
    readNumbers(trimmed);
    // The document checks run only on fields of at most 40 characters, keeping the longer fields
    // out of them.
    if (layout.width <= 40)
        checkDocuments(trimmed);
}

void visitDisplays(const QuotationRecord& record)
{
    const QString identification = record.trimmed(Field::Identification);
    // 18 is the full masked length, e.g. "12.345.678/0001-95", and the display must fit it for any
    // identification text.
    check(ClientCnpjDisplay(identification).size() <= 18, "the client CNPJ display fits its mask");
    (void)ProcessTextDisplay(identification);
    const QString unit = record.trimmed(Field::Unit);
    // A non-empty unit always displays as exactly two characters, and an empty one as nothing.
    check(UnitDisplay(unit).size() == (unit.isEmpty() ? 0 : 2), "a unit displays as two characters");
    const QString price = record.trimmed(Field::UnitPrice);
    check(UnitPriceDisplay(price).isEmpty() == price.isEmpty(), "only an empty price displays empty");
    // Both supplier kinds are tried, and either way the answer must begin with the first 24
    // characters of the identification (all of it when shorter).
    for (const bool legalEntity : {true, false}) {
        const QString answer = AnswerIdentification(identification, legalEntity, record.trimmed(Field::ItemCode));
        check(answer.startsWith(identification.left(24)), "an answer keeps the quotation's identification");
    }
}

// The record as the file holds it, blank-filled past the end of the file.
void checkRecordBytes(const QuotationFile& file, int n, const QuotationRecord& record)
{
    // Record n counts from 1, so it starts (n - 1) record lengths into the file; record 3 starts
    // two record lengths in.
    const qint64 start = qint64(n - 1) * RecordLength;
    // inFile is how many of this record's bytes the file really has: RecordLength for a whole
    // record, fewer for a cut last one, 0 past the end. The clamp keeps it in that range.
    const qint64 inFile = std::clamp<qint64>(file.bytes().size() - start, 0, RecordLength);
    if (inFile > 0)
        check(std::memcmp(record.data(), file.bytes().constData() + start, static_cast<std::size_t>(inFile)) == 0,
              "a record holds the file's bytes");
    // Every byte after what the file supplied must be a space, so a cut last record reads as
    // blank-padded.
    for (qint64 i = inFile; i < RecordLength; ++i)
        check(record.data()[i] == ' ', "a record is blank past the end of the file");
}

void visitRecord(const QuotationFile& file, int n)
{
    QuotationRecord record;
    file.readRecord(n, record);
    checkRecordBytes(file, n, record);
    // lotNumber and identificationPresent read one field without a whole record, and each must
    // agree with what the full record gives.
    check(file.lotNumber(n) == record.trimmed(Field::LotNumber), "the lot number read alone is the field's");
    check(file.identificationPresent(n) == record.present(Field::Identification),
          "identification presence read alone is the field's");
    for (const FieldLayout& layout : RecordLayout)
        visitField(record, layout);
    visitDisplays(record);
}

void visitOutside(const QuotationFile& file)
{
    // Record 0 and the one just past recordCount lie outside the file; each must fail the version
    // check and give an empty lot number.
    for (const int n : {0, file.recordCount() + 1}) {
        QuotationRecord record;
        file.readRecord(n, record);
        check(!record.hasCurrentVersion(), "a record outside the file fails the version check");
        check(file.lotNumber(n).isEmpty(), "a record outside the file has no lot number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The fuzz bytes become the file as they are, so empty and partial inputs reach QuotationFile
    // unchanged.
    const QuotationFile file(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const int count = file.recordCount();
    // Even an empty input must count as one record, so record 1 is always visited.
    check(count >= 1, "a file has at least one record");
    for (int n = 1; n <= std::min(count, VisitedRecords); ++n)
        visitRecord(file, n);
    // Past 64 records only the last is visited as well, so the end of a large file is still
    // covered.
    if (count > VisitedRecords)
        visitRecord(file, count);
    visitOutside(file);
    return 0;
}
