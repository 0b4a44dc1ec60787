#include "output/PrintCopy.h"

namespace zelt {

namespace {

constexpr QByteArrayView BodyStart = "<body>";
constexpr QByteArrayView BodyEnd = "</body>";

// What stands between the document's "<body>" and its "</body>". The values in a document are
// escaped, so these two tags are the document's own.
QByteArrayView bodyOf(const QByteArray& html)
{
    const qsizetype start = html.indexOf(BodyStart) + BodyStart.size();
    const qsizetype end = html.lastIndexOf(BodyEnd);
    return QByteArrayView(html).sliced(start, end - start);
}

// The documents one after another, each in a block of its own; every one after the first starts
// a new sheet. The head is the first document's.
QByteArray joined(const QList<QByteArray>& documents)
{
    if (documents.size() == 1)
        return documents.first();
    const QByteArray& first = documents.first();
    QByteArray html = first.left(first.indexOf(BodyStart) + BodyStart.size());
    for (qsizetype n = 0; n < documents.size(); ++n) {
        html += n == 0 ? " <div class='documento'>" : " <div class='documento seguinte'>";
        html.append(bodyOf(documents[n]));
        html += "</div>";
    }
    html += " </body> </html>";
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
    QList<QByteArray> built;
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
