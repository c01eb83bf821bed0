/*
 * Computes 128-bit XXH3 digests, whole or piece by piece, with each call choosing between the
 * AVX2-compiled routines and the inline XXH3 here. Both paths work on the same XXH3_state_t, which
 * TextDigester keeps behind a pointer so that its header needs nothing from xxhash.
 */
#include "platform/TextDigest.h"

#include "platform/TextDigestAvx2.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

// The same XXH3 as the AVX2 path gives, from the vector unit every x86-64 has.
bool HasAvx2() {
    // The processor is asked once, on the first call, and the static keeps the answer for every
    // later Add and Take.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2;
}

} // namespace

TextDigest DigestOf(std::string_view text) {
    if (HasAvx2()) {
        return DigestOfWithAvx2(text);
    }
    const XXH128_hash_t digest = XXH3_128bits(text.data(), text.size());
    return {digest.low64, digest.high64};
}

struct TextDigester::State {
    XXH3_state_t xxh3;
};

TextDigester::TextDigester() : state_(std::make_unique<State>()) {
    XXH3_128bits_reset(&state_->xxh3);
}

TextDigester::~TextDigester() = default;

void TextDigester::Add(std::string_view piece) {
    if (HasAvx2()) {
        AddWithAvx2(&state_->xxh3, piece);
    } else {
        XXH3_128bits_update(&state_->xxh3, piece.data(), piece.size());
    }
}

TextDigest TextDigester::Take() {
    if (HasAvx2()) {
        return TakeWithAvx2(&state_->xxh3);
    }
    const XXH128_hash_t digest = XXH3_128bits_digest(&state_->xxh3);
    XXH3_128bits_reset(&state_->xxh3);
    return {digest.low64, digest.high64};
}
