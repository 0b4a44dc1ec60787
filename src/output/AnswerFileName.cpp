/*
 * Builds an answer's file name from the document characters, the process year and number, and
 * ".LCT".
 */
#include "output/AnswerFileName.h"

#include "output/AnswerDocument.h"
#include "quotation/TaxpayerDocuments.h"

namespace zelt {

QString AnswerFileName(const QString& documentDigits, const QString& processText)
{
    return CnpjCharacters(documentDigits) + DigitsOf(processText.mid(7, 4))
           + DigitsOf(processText.mid(0, 6)) + QStringLiteral(".LCT");
}

} // namespace zelt
