#pragma once
// Zipped spreadsheets (XLSX, ODS) through minizip, the zip library libxlsxwriter itself uses (so
// that one copy of its functions is in the program). Reading takes each part inflated only up to
// a limit: a part that declares, or turns out to have, more bytes than that is refused.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

namespace zelt {

class SheetZip {
public:
    explicit SheetZip(const QString& path);
    ~SheetZip();
    SheetZip(const SheetZip&) = delete;
    SheetZip& operator=(const SheetZip&) = delete;

    // Opens the zip and looks at every part's declared size and whether it is encrypted; the
    // reason in Portuguese when it cannot be read, else empty.
    QString open();
    bool has(const QString& name) const { return m_parts.contains(name); }
    // The part's bytes; nothing, and the reason in refusal, when it is missing, damaged or grows
    // past the limit while it is inflated.
    std::optional<QByteArray> read(const QString& name, QString* refusal);

private:
    struct PartPlace {
        quint64 inDirectory = 0; // where the zip's directory describes the part
        quint64 fileNumber = 0;
        quint64 size = 0;        // declared inflated size
    };

    QString m_path;
    void* m_zip = nullptr; // minizip's unzFile
    QHash<QString, PartPlace> m_parts;
};

// A new zip file written part by part; the parts go in the order added.
class SheetZipWriter {
public:
    explicit SheetZipWriter(const QString& path);
    ~SheetZipWriter();
    SheetZipWriter(const SheetZipWriter&) = delete;
    SheetZipWriter& operator=(const SheetZipWriter&) = delete;

    // A stored part is kept as it is (OpenDocument's "mimetype"), the others deflated.
    bool add(const QString& name, const QByteArray& bytes, bool stored = false);
    // Closes the file; false when anything failed.
    bool close();

private:
    void* m_zip = nullptr; // minizip's zipFile
    bool m_ok = true;
};

} // namespace zelt
