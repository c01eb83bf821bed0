#pragma once

#include <cstdint>
#include <memory>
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

// The digest of a text handed over piece by piece, the same as DigestOf the
// whole: for a text made and let go a piece at a time, never held whole.
class TextDigester {
public:
    TextDigester();
    ~TextDigester();
    TextDigester(const TextDigester&) = delete;
    TextDigester& operator=(const TextDigester&) = delete;

    void Add(std::string_view piece);
    // The digest of the pieces added since the start or the last Take; the
    // next piece begins a text anew.
    TextDigest Take();

private:
    struct State;
    std::unique_ptr<State> state_;
};
