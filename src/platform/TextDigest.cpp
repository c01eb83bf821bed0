#include "platform/TextDigest.h"

#include "platform/TextDigestAvx2.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

TextDigest DigestOf(std::string_view text) {
    // The same XXH3 as the AVX2 path gives, from the vector unit every x86-64 has.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2) {
        return DigestOfWithAvx2(text);
    }
    const XXH128_hash_t digest = XXH3_128bits(text.data(), text.size());
    return {digest.low64, digest.high64};
}
