#include "output/DocumentFile.h"

#include "quotation/Windows1252.h"

#include <QSaveFile>

namespace zelt {

bool WriteDocumentFile(const QString& path, const QString& html)
{
    QByteArray bytes = toWindows1252(html);
    bytes.append("\r\n", 2);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace zelt
