// Compiled for AVX2 alone (see CMakeLists.txt), so that nothing else here
// reaches a processor without it: DigestOf and TextDigester call it only
// where it runs.
#include "platform/TextDigestAvx2.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

static_assert(XXH_VECTOR == XXH_AVX2, "this file is compiled for AVX2");

TextDigest DigestOfWithAvx2(std::string_view text) {
    const XXH128_hash_t digest = XXH3_128bits(text.data(), text.size());
    return {digest.low64, digest.high64};
}

void AddWithAvx2(void* state, std::string_view piece) {
    XXH3_128bits_update(static_cast<XXH3_state_t*>(state), piece.data(), piece.size());
}

TextDigest TakeWithAvx2(void* state) {
    const XXH128_hash_t digest = XXH3_128bits_digest(static_cast<XXH3_state_t*>(state));
    XXH3_128bits_reset(static_cast<XXH3_state_t*>(state));
    return {digest.low64, digest.high64};
}
