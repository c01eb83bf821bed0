#pragma once

#include <cstdint>
#include <string_view>

// A 128-bit digest of a text (XXH3), by which two texts far too long to keep
// are told apart: not cryptographic, as no one forges a text to match
// another, and about a third of an instruction a byte where the processor has
// AVX2, a byte's instruction elsewhere.
struct TextDigest {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    friend bool operator==(const TextDigest&, const TextDigest&) = default;
};

TextDigest DigestOf(std::string_view text);
