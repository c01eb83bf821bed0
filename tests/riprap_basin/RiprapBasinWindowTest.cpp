/*
 * Drives frmHec14RipRap through the CulvertBasinWindowTest fixture: TypeCulvert fills a culvert
 * with design Q and tailwater, Compute runs it, and results are read back through Contents, the
 * fgResults grid and the messages the fixture's user records. ResultsEmpty checks every computed
 * field at once, so a refusal can be asserted to clear the whole result set. Several tests depend
 * on order: they first compute a valid culvert so results exist, then change an input and compute
 * or edit again to see them cleared. user.shown is cleared between steps so MessageTexts holds
 * only the newest messages.
 */
#include "CulvertBasinWindowFixture.h"
#include "FakeTailwaterChannel.h"
#include "platform/FlexGrid.h"
#include "riprap_basin/Hec14RiprapClass.h"
#include "riprap_basin/frmHec14RipRap.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

// The HEC-14 Riprap Basin Design window over the basin windows' catalogue.
class RiprapBasinWindow : public CulvertBasinWindowTest<frmHec14RipRap> {
protected:
    // Every result the window shows, empty when none is.
    bool ResultsEmpty() const {
        // All seven scalar results and every entry of resultValues must be empty for true;
        // resultNames are left out because the names stay after a clear (see the ClearAllData
        // test).
        const Hec14RiprapContents c = window->Contents();
        for (const std::string& value : c.resultValues) {
            if (!value.empty()) {
                return false;
            }
        }
        return c.w.empty() && c.d50.empty() && c.recommendedD50.empty() &&
               c.calculatedApproach.empty() && c.recommendedApproach.empty() &&
               c.calculatedBasin.empty() && c.recommendedBasin.empty();
    }
};

using FakeChannel = FakeTailwaterChannel;

} // namespace

// Twin 36 in. pipes: W = 2 x 3 ft x 2 = 12.0 ft, whether the size is the
// standard twin or typed as 36 in. with "Twin"; the class and thicknesses
// follow the d-50 shown.
TEST_F(RiprapBasinWindow, TwinPipeGivesTwiceItsTotalWidthAndTheClassOfItsSize) {
    // Both passes start from ClearAllData so the typed pass does not inherit the standard size
    // chosen in the first; the typed pass picks the second barrel-size option, types 36 and takes
    // the second barrel-count entry.
    for (bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "standard");
        window->ClearAllData();
        TypeCulvert(Pipe, "150", "1.5");
        if (typed) {
            Culvert().OptBarrelSize[1]->click();
            Culvert().TxtUserSize[0]->setText("36");
            Culvert().CmboUserNumBarrels->setCurrentIndex(1);
        } else {
            Culvert().CmboVSHAStandardSize->setCurrentIndex(1);
        }
        Compute();
        // The streamed MessageTexts()[0] is only evaluated when the assertion fails, that is when
        // the list is not empty, so the index is always valid there.
        ASSERT_TRUE(user.MessageTexts().empty()) << user.MessageTexts()[0].toStdString();
        const Hec14RiprapContents c = window->Contents();
        EXPECT_EQ(c.w, "12.0");
        ASSERT_FALSE(c.d50.empty());
        // The expected class and thicknesses come from Hec14RiprapClass applied to the d-50 the
        // window shows, so the test checks that the window agrees with that class table rather
        // than any fixed class.
        const RiprapRecommendation r = Hec14RiprapClass::Recommend(std::stod(c.d50));
        EXPECT_EQ(c.recommendedD50, r.riprapClass);
        EXPECT_EQ(c.calculatedApproach, r.calculatedApproach);
        EXPECT_EQ(c.recommendedBasin, r.recommendedBasin);
        // The tailwater typed is the brink tailwater's start; the names stay.
        EXPECT_EQ(c.resultNames[0], "Brink TW (ft)");
        EXPECT_EQ(c.resultNames[16], "hs/Ye");
        EXPECT_FALSE(c.resultValues[Hec14RiprapResults::BasinLength].empty());
    }
}

// Design Q, then tailwater, then the culvert block; a refusal leaves every
// result empty, the grid's value column included.
TEST_F(RiprapBasinWindow, RefusedInputsShowTheFirstMessageInOrderAndClearTheResults) {
    struct Case {
        const char* q;
        const char* tw;
        const char* ke;
        const char* message;
    };
    // The cases follow the order in which checks refuse: a blank Q reports Q even with a blank
    // tailwater, and the last case shows a tailwater of 0 passes (>= 0) so the blank Ke is what is
    // reported.
    const Case cases[] = {
        {"", "", " 0.5", "Design Q can not be evaluated as a number."},
        {"many", "", " 0.5", "Design Q can not be evaluated as a number."},
        {"0", "1", " 0.5", "Design Q is <=0. Design Q must be > 0."},
        {"150", "deep", " 0.5", "Tailwater depth can not be evaluated as a number."},
        {"150", "-0.5", " 0.5", "Tailwater depth is < 0. Tailwater depth must be >= 0."},
        {"150", "", "0", "Ke must be > 0."},
        {"150", "0", "", "A value is required for Ke."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Each case computes a valid pipe first, with Ke reset because the previous case may have
        // left it blank or 0; the assertion below proves the later emptiness comes from the
        // refusal, not from a window that never had results.
        TypeCulvert(Pipe, "150", "1.5");
        Culvert().TxtKeInlet->setText(" 0.5");
        Compute();
        ASSERT_FALSE(ResultsEmpty());
        window->txtDesignQ->setText(c.q);
        window->txtTailwaterDepth->setText(c.tw);
        Culvert().TxtKeInlet->setText(c.ke);
        // Only the refusal's own message is compared, so the messages of the setup compute are
        // dropped.
        user.shown.clear();
        Compute();
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>{c.message});
        EXPECT_TRUE(ResultsEmpty());
    }
}

TEST_F(RiprapBasinWindow, ABlankTailwaterComputesWithNone) {
    // A tailwater of only spaces counts as none: the brink tailwater shows 0 with two decimals
    // instead of a refusal.
    TypeCulvert(Pipe, "150", "  ");
    Compute();
    EXPECT_TRUE(user.MessageTexts().empty());
    EXPECT_EQ(window->fgResults->TextMatrix(Hec14RiprapResults::BrinkTW, 1), "0.00");
}

TEST_F(RiprapBasinWindow, ATypeWithoutStandardSizesIsRefusedAndNothingComputed) {
    // The Arch type left on the standard-size option is refused with a message naming the type's
    // text, and no result is filled.
    TypeCulvert(Arch, "150", "1.5");
    Compute();
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>{"The culvert type SPA: Steel Pipe-Arch has no VSHA standard "
                                   "sizes. Choose Enter Barrel Size and enter the barrel size."});
    EXPECT_TRUE(ResultsEmpty());
}

TEST_F(RiprapBasinWindow, TypedSizeMessagesNameTheRowCaption) {
    TypeCulvert(Box, "150", "1.5");
    // Only the first size box is typed for a box culvert, so the refusal names the caption of the
    // empty row, "Rise".
    Culvert().OptBarrelSize[1]->click();
    Culvert().TxtUserSize[0]->setText("4");
    Compute();
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>{"A value must be entered for Rise."});
}

TEST_F(RiprapBasinWindow, TailwaterButtonLeavesTheBoxEmptyWhenTheChannelHasNoDepth) {
    // The fake channel starts without a depth, so the 1.5 already typed is replaced by an empty
    // box and one message explains it.
    FakeChannel channel;
    window->SetTailwaterChannel(&channel);
    window->txtDesignQ->setText("150");
    window->txtTailwaterDepth->setText("1.5");
    window->CmdComputeTWDepths->click();
    EXPECT_EQ(window->txtTailwaterDepth->text(), "");
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>{"The tailwater depth could not be found in the channel for "
                                   "this design Q. The Tailwater Depth is left blank."});
    // With a depth of 1.234 the box shows 1.23, two decimals; that lookup adds no message, so
    // after the blank-Q click the list holds only the design Q message.
    channel.depth = 1.234;
    user.shown.clear();
    window->CmdComputeTWDepths->click();
    EXPECT_EQ(window->txtTailwaterDepth->text(), "1.23");
    window->txtDesignQ->setText("");
    window->CmdComputeTWDepths->click();
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>{"A Design Q is required to compute the Tailwater Depth."});
}

TEST_F(RiprapBasinWindow, ClearAllDataLeavesTheFirstTypeAndNoResults) {
    // A channel bottom elevation is typed so the clear can be seen to empty it too, while
    // Manning's n and Ke return to their defaults and the type returns to the first one.
    TypeCulvert(Box, "150", "1.5");
    window->txtChannelBottomElevation->setText("98");
    Compute();
    ASSERT_FALSE(ResultsEmpty());
    window->ClearAllData();
    const Hec14RiprapContents c = window->Contents();
    EXPECT_TRUE(ResultsEmpty());
    EXPECT_EQ(c.culvert.culvertTypeID, 11);
    EXPECT_EQ(c.culvert.manningN, " 0.012");
    EXPECT_EQ(c.culvert.keInlet, " 0.5");
    EXPECT_EQ(c.channelBottomElevation, "");
    EXPECT_EQ(c.designQ, "");
    EXPECT_EQ(c.resultNames[Hec14RiprapResults::FroudeNumber], "Froude Number");
}

// What a project file holds comes back with its results, though the inputs
// beside them would compute others: Show recomputes and clears nothing, fits
// the value column to the values without the room a Compute adds, and the
// next edit clears the results as ever.
TEST_F(RiprapBasinWindow, ShowPutsBackResultsBesideTheInputsAsTheyStand) {
    TypeCulvert(Box, "150", "1.5");
    Compute();
    ASSERT_TRUE(user.MessageTexts().empty()) << user.MessageTexts()[0].toStdString();
    // The value column's width after a Compute is kept; Show fits the column without the extra
    // room, so the width expected is about 200 twips less, within 15 twips.
    const double computedWidth = window->fgResults->ColWidthTwips(1);
    Hec14RiprapContents contents = window->Contents();
    // Changing these inputs means a recompute would give other results; equal results after Show
    // prove Show computed nothing.
    contents.designQ = "75";
    contents.channelBottomElevation = "98";
    contents.culvert.keInlet = " 0.7";

    window->ClearAllData();
    window->Show(contents);
    const Hec14RiprapContents shown = window->Contents();
    EXPECT_EQ(shown.resultValues, contents.resultValues);
    EXPECT_EQ(shown.w, contents.w);
    EXPECT_EQ(shown.d50, contents.d50);
    EXPECT_EQ(shown.recommendedD50, contents.recommendedD50);
    EXPECT_EQ(shown.recommendedBasin, contents.recommendedBasin);
    EXPECT_EQ(shown.designQ, "75");
    EXPECT_EQ(shown.channelBottomElevation, "98");
    EXPECT_EQ(shown.culvert.culvertTypeID, 12);
    EXPECT_EQ(shown.culvert.keInlet, " 0.7");
    // One pixel either way: twips are shown in whole pixels.
    EXPECT_NEAR(window->fgResults->ColWidthTwips(1), computedWidth - 200, 15);

    // Any edit after Show clears the results as an edit after Compute does.
    window->txtDesignQ->setText("150");
    EXPECT_TRUE(ResultsEmpty());
}
