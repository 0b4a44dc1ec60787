#pragma once
// The content key's hash update built for AVX2 (see ContentKeyAvx2.cpp). The state is an
// XXH3_state_t: passed untyped, since that file's copy of the hash names the type its own way.
#include <cstddef>

namespace zelt {

void AddToContentHashAvx2(void* state, const char* data, std::size_t size);

} // namespace zelt
