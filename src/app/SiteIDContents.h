#pragma once

#include <array>
#include <string>

// The eight site texts exactly as typed, in the order of SiteField.
using SiteIDContents = std::array<std::string, 8>;
