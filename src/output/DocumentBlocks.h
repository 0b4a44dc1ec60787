#pragma once
// The parts of a proposal document around its item table or lot tables.
#include "output/DocumentLayout.h"
#include "output/HtmlLine.h"
#include "output/ProposalDocument.h"

namespace zelt {

// Head, heading, validity, process, bidder, supplier, payment and legal representative. The head
// of the print copy also holds the rules of the printed page.
void WriteOpeningBlocks(HtmlLine& out, const DocumentLayout& layout, const ProposalInputs& inputs,
                        DocumentMedium medium);

// The total, the declarations, the signature lines, the notes and the end of the document.
// A lot document has closed its tables already.
void WriteClosingBlocks(HtmlLine& out, const DocumentLayout& layout, const QString& total,
                        const QString& notes);

} // namespace zelt
