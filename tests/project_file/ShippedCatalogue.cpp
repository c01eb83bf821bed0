// The harness reads as File Open does, against the catalogue that start-up
// loads: a culvert type, inlet or standard size that it does not hold is told.
// The catalogue is the program's own, built beside the tests.
#include "CatalogueLoading.h"

#include <gtest/gtest.h>

namespace {

class ShippedCatalogue : public testing::Environment {
public:
    void SetUp() override { LoadCatalogue(); }
};

[[maybe_unused]] testing::Environment* const shipped =
    testing::AddGlobalTestEnvironment(new ShippedCatalogue);

} // namespace
