#pragma once
// How much of a spreadsheet the program reads. A sheet past these limits is refused whole, with
// its size, before it takes the machine's memory.
#include <QString>
#include <cstdint>

namespace zelt {

inline constexpr int MaxSheetRows = 100000;                 // rows holding something
inline constexpr int MaxSheetColumns = 256;                 // columns read; those after are left out
inline constexpr int MaxCellCharacters = 32767;             // what a spreadsheet cell holds at most
inline constexpr std::int64_t MaxSheetFileBytes = 128LL << 20; // the file as it lies on disk
inline constexpr std::int64_t MaxZipEntryBytes = 128LL << 20;  // one part of a zipped sheet, inflated
inline constexpr std::int64_t MaxMergedCopies = 4000000; // cells filled from merged ranges
inline constexpr int HeaderSearchRows = 50; // the header row is looked for among the first rows

// Thousands grouped with '.' (1.000.000), as the messages write counts.
QString GroupedCount(std::int64_t count);
// "a planilha tem 1.000.000 linhas; o programa lê até 100.000."
QString TooManyRowsText(std::int64_t rows);
// A workbook that needs a password to be opened.
QString PasswordProtectedText();
// "linha 3, coluna C"
QString CellPlace(int row, int column);

} // namespace zelt
