/*
 * Turns the program's second argument into an absolute quotation path, or empty when none is
 * given.
 */
#include "app/QuotationFileArgument.h"
#include <QDir>
#include <QUrl>

namespace zelt {

QString QuotationFileArgument(const QStringList& arguments, const QString& workingFolder)
{
    QString named = arguments.value(1);
    if (named.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl url(named);
        // A file: address naming another host gives no path, so nothing is handed over.
        const bool thisMachine = url.host().isEmpty() || url.host() == QLatin1String("localhost");
        named = url.isLocalFile() && thisMachine ? url.toLocalFile() : QString();
    }
    if (named.isEmpty() || named.startsWith(QLatin1Char('-')))
        return QString(); // nothing named, or an option the program does not have

    return QDir(workingFolder).absoluteFilePath(named);
}

} // namespace zelt
