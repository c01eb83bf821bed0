#pragma once

#include "platform/TextDigest.h"

// DigestOf through AVX2 instructions: for a processor that has them only.
TextDigest DigestOfWithAvx2(std::string_view text);
