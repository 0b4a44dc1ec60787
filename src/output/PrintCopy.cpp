#include "output/PrintCopy.h"

namespace zelt {

namespace {

constexpr QStringView BodyStart = u"<body>";
constexpr QStringView BodyEnd = u"</body>";

// What stands between the document's "<body>" and its "</body>". The values in a document are
// escaped, so these two tags are the document's own.
QStringView bodyOf(const QString& html)
{
    const qsizetype start = html.indexOf(BodyStart) + BodyStart.size();
    const qsizetype end = html.lastIndexOf(BodyEnd);
    return QStringView(html).mid(start, end - start);
}

// The documents one after another, each in a block of its own; every one after the first starts
// a new sheet. The head is the first document's.
QString joined(const QStringList& documents)
{
    if (documents.size() == 1)
        return documents.first();
    const QString& first = documents.first();
    QString html = first.left(first.indexOf(BodyStart) + BodyStart.size());
    for (qsizetype n = 0; n < documents.size(); ++n) {
        html += n == 0 ? QStringLiteral(" <div class='documento'>") : QStringLiteral(" <div class='documento seguinte'>");
        html += bodyOf(documents[n]);
        html += QStringLiteral("</div>");
    }
    html += QStringLiteral(" </body> </html>");
    return html;
}

} // namespace

QList<DocumentKind> ProposalDocumentKinds(int rowCount, bool byLots)
{
    using K = DocumentKind;
    if (rowCount <= 300)
        return {byLots ? K::ImprimirLote2 : K::Imprimir2};
    const QList<DocumentKind> parts =
        byLots ? QList<DocumentKind>{K::ImprimirLoteParcial1, K::ImprimirLoteParcial2, K::ImprimirLoteParcial3,
                                     K::ImprimirLoteParcial4}
               : QList<DocumentKind>{K::ImprimirParcial1, K::ImprimirParcial2, K::ImprimirParcial3, K::ImprimirParcial4};
    const int count = rowCount <= 400 ? 2 : rowCount <= 600 ? 3 : 4;
    return parts.first(count);
}

PrintCopy BuildPrintCopy(const QList<DocumentKind>& documents, ItemRows rows, const ProposalInputs& inputs)
{
    PrintCopy copy;
    QStringList built;
    for (const DocumentKind kind : documents) {
        const BuiltDocument document = BuildProposalDocument(LayoutOf(kind), rows, inputs, DocumentMedium::PrintCopy);
        if (document.outcome != BuiltDocument::Outcome::Built) {
            copy.outcome = document.outcome;
            return copy;
        }
        built << document.html;
    }
    if (built.isEmpty())
        return copy;
    copy.outcome = BuiltDocument::Outcome::Built;
    copy.html = joined(built);
    return copy;
}

} // namespace zelt
