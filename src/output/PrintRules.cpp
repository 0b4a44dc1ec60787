#include "output/PrintRules.h"

namespace zelt {

namespace {

// The item tables are the bordered ones; their columns, left to right: Codigo, Un, Quantidade,
// Descricao, Marca, Valor Unitário, Valor Total. Widths of the file's cells add up to far more
// than the page; here they share it. Each document of a proposal printed in parts starts a sheet.
constexpr QStringView Rules =
    u"@page { size: A4 portrait; margin: 12mm 10mm 16mm 10mm;"
    u" @bottom-center { content: 'Página ' counter(page) ' de ' counter(pages);"
    u" font-family: sans-serif; font-size: 8pt; color: black; } }"
    u" body { overflow-wrap: anywhere; word-break: break-word; }"
    u" table { table-layout: fixed; max-width: 100%; }"
    u" table[border='1'] { width: 100%; }"
    u" thead { display: table-header-group; }"
    u" tr { break-inside: avoid; }"
    u" td { overflow-wrap: anywhere; word-break: break-word; }"
    u" table[border='1'] td:nth-child(1) { width: 9%; }"
    u" table[border='1'] td:nth-child(2) { width: 5%; }"
    u" table[border='1'] td:nth-child(3) { width: 13%; }"
    u" table[border='1'] td:nth-child(4) { width: 31%; }"
    u" table[border='1'] td:nth-child(5) { width: 14%; }"
    u" table[border='1'] td:nth-child(6) { width: 14%; }"
    u" table[border='1'] td:nth-child(7) { width: 14%; }"
    u" .seguinte { break-before: page; }";

} // namespace

QStringView PrintRules() { return Rules; }

} // namespace zelt
