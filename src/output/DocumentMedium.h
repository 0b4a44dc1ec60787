#pragma once
// Where a proposal document goes: the file the program writes and the browser shows, or the copy
// that is printed on paper. The print copy's content is the file's; it adds only the rules of the
// printed page (PrintRules) and marks the heading rows of each table as the table's header, which
// a browser repeats on every page the table runs onto.

namespace zelt {

enum class DocumentMedium { File, PrintCopy };

} // namespace zelt
