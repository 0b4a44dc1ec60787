#include "quotation/ContentKey.h"

#include "quotation/QuotationFile.h"

#include <xxhash.h>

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
    XXH3_128bits_update(m_state->hash, data, static_cast<std::size_t>(size));
    m_size += size;
}

QString ContentKey::key() const
{
    const XXH128_hash_t digest = XXH3_128bits_digest(m_state->hash);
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
