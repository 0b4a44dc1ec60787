#pragma once
// A property the fuzzed code must keep: when it does not, the input is reported as a crash.
#include <cstdio>
#include <cstdlib>

namespace zelt::fuzz {

inline void check(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "property broken: %s\n", what);
    std::abort();
}

} // namespace zelt::fuzz
