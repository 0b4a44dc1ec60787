#pragma once
// The name of an answer file.
#include <QString>

namespace zelt {

// The document's digits, the process year (characters 8 to 11 of the process text), the
// process number (characters 1 to 6) and ".LCT": with the document 12345678000195 and the
// process text 000123/2014, "123456780001952014000123.LCT". An alphanumeric CNPJ keeps its
// letters, in capitals (12ABC34501DE35 gives "12ABC34501DE352014000123.LCT"). The process text
// comes from the quotation, so only its digits 0 to 9 are taken and any other character is
// dropped: the name is always digits, capital letters and ".LCT", and the file lands in the
// folder it is written into.
QString AnswerFileName(const QString& documentDigits, const QString& processText);

} // namespace zelt
