// The content key's hash with the 256-bit vector instructions most machines have: this file alone
// is built for them, and the key uses it only where the processor has them. The hash is the same
// whichever instructions compute it.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include "quotation/ContentKeyAvx2.h"

namespace zelt {

void AddToContentHashAvx2(void* state, const char* data, std::size_t size)
{
    XXH3_128bits_update(static_cast<XXH3_state_t*>(state), data, size);
}

} // namespace zelt
