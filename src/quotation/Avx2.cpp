#include "quotation/Avx2.h"

#if defined(__x86_64__) && !defined(__AVX2__)
#include <cpuid.h>
#endif

namespace zelt {

namespace {

bool askProcessor()
{
#if defined(__AVX2__)
    return true;
#elif defined(__x86_64__)
    unsigned a = 0, b = 0, c = 0, d = 0;
    if (!__get_cpuid(1, &a, &b, &c, &d) || !(c & bit_OSXSAVE) || !(c & bit_AVX))
        return false;
    unsigned low = 0, high = 0;
    __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    if ((low & 0x6u) != 0x6u) // the SSE and AVX states
        return false;
    return __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2);
#else
    return false;
#endif
}

} // namespace

// Asked of the processor the first time it is needed, not by a constructor at every start.
bool ProcessorHasAvx2()
{
    static const bool avx2 = askProcessor();
    return avx2;
}

} // namespace zelt
