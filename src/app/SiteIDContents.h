#pragma once

#include "app/SiteField.h"

#include <array>
#include <string>

// The site texts exactly as typed, in the order of SiteField.
using SiteIDContents = std::array<std::string, SiteFieldCount>;
