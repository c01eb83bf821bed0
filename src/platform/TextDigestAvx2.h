#pragma once

#include "platform/TextDigest.h"

// DigestOf through AVX2 instructions: for a processor that has them only.
TextDigest DigestOfWithAvx2(std::string_view text);

// A TextDigester's steps through AVX2 instructions, on its XXH3 state.
void AddWithAvx2(void* state, std::string_view piece);
TextDigest TakeWithAvx2(void* state);
