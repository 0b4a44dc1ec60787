#pragma once
// Whether the processor has AVX2 and the system keeps its 256-bit registers: the few loops built
// for it (the content key's hash, the blanks of a record) are taken only then.

namespace zelt {

bool ProcessorHasAvx2();

} // namespace zelt
