/*
 * Checks that DigestOf, and the AVX2 variant wherever the CPU has AVX2, match the xxhash library's
 * XXH3 128-bit hash at lengths around XXH3's path bounds, and that flipping one byte changes the
 * digest. It also checks that TextDigester, fed a text in pieces of several sizes, gives the whole
 * text's digest on Take and starts afresh after it.
 */
#include "platform/TextDigest.h"

#include "platform/TextDigestAvx2.h"

#include <xxhash.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// XXH3 as the system's library computes it.
TextDigest Reference(const std::string& text) {
    const XXH128_hash_t digest = XXH3_128bits(text.data(), text.size());
    // The low half goes first and the high half second, the order that TextDigest's braces expect.
    return {digest.low64, digest.high64};
}

// Texts of each length at which XXH3 takes another path: short inputs, the
// 128- and 240-byte bounds, then stripes and blocks of a long one.
std::string TextOfLength(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
        // Codes stay within the 90 printable characters from '!'; the i / 13 term shifts the
        // 90-byte cycle of i * 7.
        text[i] = static_cast<char>('!' + (i * 7 + i / 13) % 90);
    }
    return text;
}

} // namespace

TEST(TextDigest, IsXXH3AndTellsTextsApartByOneByte) {
    // A fixed value for the empty text checks the digest without relying on the reference.
    EXPECT_EQ(DigestOf(""), (TextDigest{0x6001c324468d497fULL, 0x99aa06d3014798d8ULL}));
    for (std::size_t length :
         {0, 1, 3, 4, 8, 9, 16, 17, 128, 129, 240, 241, 1024, 1025, 65536, 1000003}) {
        SCOPED_TRACE(length);
        std::string text = TextOfLength(length);
        EXPECT_EQ(DigestOf(text), Reference(text));
        if (__builtin_cpu_supports("avx2")) {
            EXPECT_EQ(DigestOfWithAvx2(text), Reference(text));
        }
        if (length > 0) {
            const TextDigest before = DigestOf(text);
            // Flipping the middle byte's lowest bit; at length 1 that is the only byte.
            text[length / 2] = static_cast<char>(text[length / 2] ^ 1);
            EXPECT_NE(DigestOf(text), before);
        }
    }
}

TEST(TextDigester, GivesTheWholeTextsDigestHoweverItIsCutAndBeginsAnewAfterATake) {
    TextDigester digester;
    for (std::size_t length : {0, 17, 240, 241, 1025, 65536, 1000003}) {
        const std::string text = TextOfLength(length);
        for (std::size_t piece : {1, 7, 64, 256, 4096, 65536}) {
            SCOPED_TRACE(std::to_string(length) + " in pieces of " + std::to_string(piece));
            for (std::size_t at = 0; at < length; at += piece) {
                digester.Add(std::string_view(text).substr(at, piece));
            }
            // One digester serves every case, so Take must clear it; otherwise the next case's
            // digest would include this text.
            EXPECT_EQ(digester.Take(), Reference(text));
        }
    }
}
