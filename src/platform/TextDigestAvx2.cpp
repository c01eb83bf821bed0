// Compiled for AVX2 alone (see CMakeLists.txt), so that nothing else here
// reaches a processor without it: DigestOf calls it only where it runs.
#include "platform/TextDigestAvx2.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

static_assert(XXH_VECTOR == XXH_AVX2, "this file is compiled for AVX2");

TextDigest DigestOfWithAvx2(std::string_view text) {
    const XXH128_hash_t digest = XXH3_128bits(text.data(), text.size());
    return {digest.low64, digest.high64};
}
