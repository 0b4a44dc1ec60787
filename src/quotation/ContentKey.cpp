/*
 * Builds the content key by feeding bytes into an XXH3 128-bit hash state while counting them, and
 * writes the digest with that count and its record count. On x86-64 builds made without AVX2, each
 * update goes to the AVX2-built copy of the update when the processor has it, and to the built-in
 * one otherwise.
 */
#include "quotation/ContentKey.h"

#include "quotation/Avx2.h"
#include "quotation/ContentKeyAvx2.h"
#include "quotation/QuotationFile.h"

// The hash built into the program rather than loaded with it: one shared library fewer at start.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

void addToHash(XXH3_state_t* state, const char* data, std::size_t size)
{
#if defined(__x86_64__) && !defined(__AVX2__)
    if (zelt::ProcessorHasAvx2()) {
        zelt::AddToContentHashAvx2(state, data, size);
        return;
    }
#endif
    XXH3_128bits_update(state, data, size);
}

} // namespace

namespace zelt {

struct ContentKey::State {
    State() : hash(XXH3_createState()) { XXH3_128bits_reset(hash); }
    ~State() { XXH3_freeState(hash); }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    XXH3_state_t* hash;
};

ContentKey::ContentKey() : m_state(std::make_unique<State>()) {}

ContentKey::~ContentKey() = default;

void ContentKey::add(const char* data, qsizetype size)
{
    addToHash(m_state->hash, data, static_cast<std::size_t>(size));
    m_size += size;
}

QString ContentKey::key() const
{
    const XXH128_hash_t digest = XXH3_128bits_digest(m_state->hash);
    // The two 64-bit halves, each padded with zeros to 16 hex digits, make a 32-digit head, then
    // the byte count and its record count: 19240 bytes end the key in "-19240-2".
    return QStringLiteral("%1%2-%3-%4")
        .arg(digest.high64, 16, 16, QLatin1Char('0'))
        .arg(digest.low64, 16, 16, QLatin1Char('0'))
        .arg(m_size)
        .arg(RecordCount(m_size));
}

QString ContentKeyOf(const QByteArray& content)
{
    ContentKey key;
    key.add(content.constData(), content.size());
    return key.key();
}

} // namespace zelt
