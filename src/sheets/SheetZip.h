#pragma once
// A zipped spreadsheet (XLSX, ODS) opened for reading its parts, each inflated only up to a
// limit: a part that declares, or turns out to have, more bytes than that is refused.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>
#include <optional>

class QuaZip;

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
    bool has(const QString& name) const { return m_sizes.contains(name); }
    // The part's bytes; nothing, and the reason in refusal, when it is missing, damaged or grows
    // past the limit while it is inflated.
    std::optional<QByteArray> read(const QString& name, QString* refusal);

private:
    QString m_path;
    std::unique_ptr<QuaZip> m_zip;
    QHash<QString, quint64> m_sizes; // declared inflated size of each part
};

} // namespace zelt
