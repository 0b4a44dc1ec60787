#pragma once
// A quotation file read whole, once per action.
#include "quotation/QuotationRecord.h"
#include <QByteArray>
#include <QString>
#include <optional>


namespace zelt {

class ContentKey;

// The largest quotation file that is opened: 50,000 records. A larger file (or a device that
// never ends) is refused before anything is read, since the form holds every record in memory.
constexpr qint64 LargestQuotationBytes = qint64{50000} * RecordLength;

// The file length divided by the record length, rounded to the nearest whole number (a half
// to the even neighbour), and 1 when that gives 0.
int RecordCount(qint64 fileLength);

class QuotationFile {
public:
    // Reads the whole file (the program itself reads through QuotationStream). No value, and a message in Portuguese in *error, when it cannot be
    // opened or read, is not a regular file (a folder, a pipe, a device: nothing is waited
    // for) or is larger than LargestQuotationBytes.
    static std::optional<QuotationFile> read(const QString& path, QString* error = nullptr);
    explicit QuotationFile(QByteArray bytes) : m_bytes(std::move(bytes)) {}

    int recordCount() const { return RecordCount(m_bytes.size()); }
    // Fills buffer with record n (1-based). Bytes beyond the end of the file read as blanks,
    // so a record that lies partly or wholly beyond it fails the version check.
    void readRecord(int n, QuotationRecord& buffer) const;
    // The trimmed LotNumber of record n, without decoding the rest of the record.
    QString lotNumber(int n) const;
    // True when record n's Identification is present, without decoding the rest.
    bool identificationPresent(int n) const;

    const QByteArray& bytes() const { return m_bytes; }
    // The key of the file's content (see ContentKey), taken as it was read.
    const QString& contentKey() const;

private:
    QByteArray m_bytes;
    mutable QString m_contentKey; // made on first use when the bytes were given whole
};

} // namespace zelt
