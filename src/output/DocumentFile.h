#pragma once
// A proposal document on disk: one line of Windows-1252 HTML followed by CR LF.
#include <QByteArrayView>
#include <QString>

namespace zelt {

// Writes the document's line (its Windows-1252 bytes) and CR LF to path, replacing a document
// already there only once the new one has been written whole: a failure leaves the old one as it
// was, and nothing else behind. False when it could not be written.
bool WriteDocumentFile(const QString& path, QByteArrayView line);

} // namespace zelt
