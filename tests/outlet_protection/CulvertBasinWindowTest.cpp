// What the NE Plunge Basin and HEC-14 Riprap Basin Design windows share, run
// over each of them.
#include "CulvertBasinWindowFixture.h"

#include <string>

namespace {

using BasinWindows = ::testing::Types<frmNEPlungeBasin, frmHec14RipRap>;

struct WindowName {
    template <class Window> static std::string GetName(int) { return BasinUnderTest<Window>::Name; }
};

} // namespace

TYPED_TEST_SUITE(CulvertBasinWindowTest, BasinWindows, WindowName);

// File > New clears each window so: a depth left in the box would stay
// through every later Open of a file without its own.
TYPED_TEST(CulvertBasinWindowTest, ClearAllDataEmptiesTheDesignQAndTheTailwaterDepth) {
    this->TypeCulvert(TestFixture::Box, "240", "4");
    this->window->ClearAllData();
    EXPECT_EQ(this->window->txtDesignQ->text().toStdString(), "");
    EXPECT_EQ(this->window->txtTailwaterDepth->text().toStdString(), "");
}
