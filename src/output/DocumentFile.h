#pragma once
// A proposal document on disk: one line of Windows-1252 HTML followed by CR LF.
#include "output/HtmlLine.h"

#include <QByteArrayView>
#include <QFile>
#include <QString>

namespace zelt {

// A document written to disk while it is built, its line a piece at a time: into a file beside
// the document, which replaces a document already there only once the new one has been written
// whole (commit). A failure leaves the old one as it was, and nothing else behind; so does a
// writer dropped without commit.
class DocumentFileWriter final : public ByteSink {
public:
    explicit DocumentFileWriter(const QString& path);
    ~DocumentFileWriter() override;
    DocumentFileWriter(const DocumentFileWriter&) = delete;
    DocumentFileWriter& operator=(const DocumentFileWriter&) = delete;

    void write(QByteArrayView bytes) override;
    // Ends the line with CR LF and gives the file the document's name. False when any of it
    // could not be written.
    bool commit();

private:
    bool opened();

    QString m_path;
    QFile m_file; // beside the document, opened at the first piece
    bool m_failed = false;
};

// Writes the document's line and CR LF to path as DocumentFileWriter does. False when it could
// not be written.
bool WriteDocumentFile(const QString& path, QByteArrayView line);

} // namespace zelt
