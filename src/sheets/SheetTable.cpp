/*
 * Fills the cells that merged ranges cover. The kept lines are first sorted by row number so a
 * binary search can find each range's first row. The first cell is then copied, flagged as a
 * merged copy, into every kept line and column the range spans. A running count across all ranges
 * stops the work once it passes MaxMergedCopies.
 */
#include "sheets/SheetTable.h"
#include "sheets/SheetLimits.h"

#include <algorithm>
#include <cstdint>

namespace zelt {

namespace {

QList<SheetLine>::iterator lineAtOrAfter(QList<SheetLine>& lines, int number)
{
    // The lower_bound search is only right while lines are sorted by number, which is why
    // applyMerges sorts them before any lookup.
    return std::lower_bound(lines.begin(), lines.end(), number,
                            [](const SheetLine& line, int n) { return line.number < n; });
}

} // namespace

bool SheetTable::applyMerges(const QList<SheetMerge>& merges)
{
    std::int64_t copies = 0;
    // A stable sort keeps lines that share a number in the order the reader added them.
    std::stable_sort(lines.begin(), lines.end(), [](const SheetLine& a, const SheetLine& b) { return a.number < b.number; });
    for (const SheetMerge& merge : merges) {
        const auto first = lineAtOrAfter(lines, merge.firstRow);
        // A range is skipped when its first row was not kept (it held nothing), or when its first
        // cell is missing or empty, since there is nothing to copy.
        if (first == lines.end() || first->number != merge.firstRow || merge.firstColumn < 0
            || merge.firstColumn >= first->cells.size() || first->cells[merge.firstColumn].isEmpty())
            continue;
        SheetCell copy = first->cells[merge.firstColumn];
        copy.mergedCopy = true;
        // Columns past the last one read are clipped, so a range reaching column 1000 fills only
        // up to 255.
        const int lastColumn = std::min(merge.lastColumn, MaxSheetColumns - 1);
        // Rows with nothing in them stay out: only the kept rows inside the range are filled.
        for (auto line = first; line != lines.end() && line->number <= merge.lastRow; ++line) {
            for (int column = merge.firstColumn; column <= lastColumn; ++column) {
                if (line == first && column == merge.firstColumn)
                    continue;
                if (line->cells.size() <= column)
                    line->cells.resize(column + 1);
                line->cells[column] = copy;
                // The count runs across all ranges, not per range, and returning false leaves the
                // table partly filled.
                if (++copies > MaxMergedCopies)
                    return false;
            }
        }
    }
    return true;
}

} // namespace zelt
