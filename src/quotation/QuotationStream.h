#pragma once
// A quotation file read once from its start to its end, in chunks of whole records into one
// buffer used again and again: each record is handed over while it is fresh in the cache, and
// the file's content key is taken on the way. Nothing of the file is held after the reading.
#include "quotation/QuotationRecord.h"

#include <QString>
#include <functional>
#include <optional>
#include <memory>

namespace zelt {

// Handed each record n (from 1) as RecordLength bytes.
using RecordVisitor = std::function<void(int n, const char* record)>;
// Handed the file's bytes in order, a chunk at a time.
using ChunkVisitor = std::function<void(const char* data, qsizetype size)>;

class QuotationStream {
public:
    // Opens the file without waiting (a pipe with no writer does not hold the window). No value,
    // and a message in Portuguese in *error, when it cannot be opened, is not a regular file (a
    // folder, a pipe, a device) or is larger than LargestQuotationBytes.
    static std::optional<QuotationStream> open(const QString& path, QString* error = nullptr);

    QuotationStream(QuotationStream&& other) noexcept;
    QuotationStream& operator=(QuotationStream&&) = delete;
    ~QuotationStream();

    // Reads the whole file and hands over every record as RecordCount counts them: a last record
    // cut short is filled with blanks, a remainder too short to count is passed over (it still
    // goes into the key). The last record handed over stays readable where it was handed until
    // the stream is read again or goes. False, and a message in *error, when a read fails or the
    // file grows past the limit while it is read.
    bool readRecords(const RecordVisitor& visit, QString* error = nullptr);
    // The same reading, handing over the bytes as they stand.
    bool readBytes(const ChunkVisitor& visit, QString* error = nullptr);
    // The same reading for the content key and the record count alone. It is never read ahead:
    // with only the hash to do beside it, a second thread would only wait on the copy.
    bool readContentKey(QString* error = nullptr);

    // The file's size when it was opened.
    qint64 openedSize() const { return m_openedSize; }
    // After the reading.
    int recordCount() const { return m_recordCount; }
    const QString& contentKey() const { return m_contentKey; }

private:
    QuotationStream(int fd, QString name, qint64 size) : m_fd(fd), m_name(std::move(name)), m_openedSize(size) {}
    bool fail(QString* error) const;
    // ahead: read by a thread of its own a few chunks ahead of visit.
    bool read(const ChunkVisitor& visit, bool ahead, QString* error);
    // The reading in chunks, each handed to take: the bytes read, or -1 when a read failed or the
    // file grew past the limit.
    qint64 readInTurn(const ChunkVisitor& take);
    qint64 readAhead(const ChunkVisitor& take);

    int m_fd = -1;
    QString m_name;
    qint64 m_openedSize = 0;
    std::unique_ptr<char[]> m_buffer; // one chunk of whole records, or the few a large file is read ahead into
    qsizetype m_bufferSize = 0;
    int m_recordCount = 0;
    QString m_contentKey;
};

} // namespace zelt
