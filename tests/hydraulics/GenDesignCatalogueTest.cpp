// The standard-size lists, captions, labels and display texts of the culvert
// types, and the two word procedures.

#include "CatalogueLoading.h"
#include "CatalogueTestData.h"

#include "hydraulics/CatalogueTables.h"
#include "hydraulics/GenDesignCatalogue.h"
#include "hydraulics/StandardCorrMetalPipeMod.h"
#include "hydraulics/StandardPipeMod.h"
#include "hydraulics/StandardRCArchPipe.h"
#include "hydraulics/StandardRCBoxMod.h"
#include "hydraulics/StandardSteelPipeArchMod.h"
#include "platform/AppError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using GlobalVariables::GenDesignCulvertTypes;
using Texts = std::vector<std::string>;

// Collects the label of each standard size in catalogue order, so a whole list can be compared at
// once.
Texts Labels(const GenDesignCulvertType& type) {
    Texts labels;
    for (const GenStandardSize& size : type.StdSizes) {
        labels.push_back(size.Label);
    }
    return labels;
}

} // namespace

TEST(GenDesignCatalogue, CaptionsFollowShapeAndUnits) {
    CatalogueFixture fixture(kCatalogueSql);
    LoadCatalogue();
    EXPECT_EQ(CulvertType(7).StdSizeCaption, "Diameter (inches) - Barrels");
    EXPECT_EQ(CulvertType(3).StdSizeCaption, "Width x Height (feet) - Barrels");
    EXPECT_EQ(CulvertType(4).StdSizeCaption, "Span x Rise (inches) - Barrels");
    // Type 6 has a unit code with no word, so the parentheses in its caption stay empty.
    EXPECT_EQ(CulvertType(6).StdSizeCaption, "Width x Height () - Barrels");
    EXPECT_EQ(CulvertType(8).StdSizeCaption, "Diameter (inches) - Barrels");
}

TEST(GenDesignCatalogue, EachTypeListsEveryRowOfItsFamilyInOrder) {
    CatalogueFixture fixture(kCatalogueSql);
    LoadCatalogue();
    // Each list starts with an empty entry at index 0, so standard sizes count from 1.
    EXPECT_EQ(Labels(CulvertType(7)),
              (Texts{"", "48 (inches) - Single", "48 (inches) - Twin", "15 (inches) - Single"}));
    EXPECT_EQ(Labels(CulvertType(9)),
              (Texts{"", "48 (inches) - Single", "36 (inches) - Triple", "12 (inches) - Single"}));
    // A row of four barrels has no word for its count.
    EXPECT_EQ(Labels(CulvertType(3)),
              (Texts{"", "6 x 4 (feet) - Twin", "6 x 4 (feet) - Single", "3 x 2 (feet) -  "}));
    EXPECT_EQ(Labels(CulvertType(5)), (Texts{"", "60 x 45 (inches) - Single"}));
    // An unknown unit shows every number as 0.
    EXPECT_EQ(Labels(CulvertType(6)),
              (Texts{"", "0 x 0 () - Twin", "0 x 0 () - Single", "0 x 0 () -  "}));
    // Type 8 holds only the empty entry.
    EXPECT_EQ(CulvertType(8).StdSizes.size(), 1u);

    const GenStandardSize& twin = CulvertType(3).StdSizes[1];
    EXPECT_EQ(twin.StdIDNum, 20604);
    EXPECT_EQ(twin.NumBarrels, 2);
    // SizesFt and DisplayTexts also leave index 0 unused. The box's 6 x 4 is stored in feet as
    // shown.
    EXPECT_EQ(twin.SizesFt, (std::vector<double>{0, 6, 4}));
    EXPECT_EQ(twin.DisplayTexts, (Texts{"", "6", "4"}));
    EXPECT_EQ(CulvertType(6).StdSizes[1].DisplayTexts, (Texts{"", "0", "0"}));

    const GenStandardSize& pipe = CulvertType(7).StdSizes[3];
    EXPECT_EQ(pipe.StdIDNum, 1015);
    // 15 inches becomes 1.25 ft, while the display text keeps the inches.
    EXPECT_EQ(pipe.SizesFt, (std::vector<double>{0, 1.25}));
    EXPECT_EQ(pipe.DisplayTexts, (Texts{"", "15"}));
}

TEST(GenDesignCatalogue, ArchLabelsShowTheStoredTextsAndSizesHoldTheInchFieldsInFeet) {
    CatalogueFixture fixture(kCatalogueSql);
    LoadCatalogue();
    const GenDesignCulvertType& arch = CulvertType(4);
    ASSERT_EQ(arch.StdSizes.size(), 3u);
    const GenStandardSize& size = arch.StdSizes[2];
    // The label repeats the stored text 22 x 13.5, while SizesFt[1] holds the 22.5 in span field
    // in feet, so the label and the size can differ.
    EXPECT_EQ(size.Label, "22 x 13.5 (inches) - Twin");
    EXPECT_EQ(size.DisplayTexts, (Texts{"", "22", "13.5"}));
    EXPECT_EQ(size.StdIDNum, 202);
    // Span, rise, bottom, top, corner radius.
    ASSERT_EQ(size.SizesFt.size(), 6u);
    EXPECT_DOUBLE_EQ(size.SizesFt[1], 22.5 / 12);
    EXPECT_DOUBLE_EQ(size.SizesFt[2], 13.5 / 12);
    EXPECT_DOUBLE_EQ(size.SizesFt[3], 27.5 / 12);
    EXPECT_DOUBLE_EQ(size.SizesFt[4], 13.75 / 12);
    EXPECT_DOUBLE_EQ(size.SizesFt[5], 5.25 / 12);
}

TEST(GenDesignCatalogue, ALabelShowsTheFeetOfATypeShownInFeet) {
    // The first four arguments are two sizes in inches and then in feet. With unit code 2 (feet)
    // the 1.25 is shown, and with 1 (inches) the 72 x 48. The fifth argument picks one or two
    // dimensions, and 4 gives a single blank.
    EXPECT_EQ(GenDesign::FormatStandardSizeLabel(15, 0, 1.25, 0, 1, 2, 3), "1.25 (feet) - Triple");
    EXPECT_EQ(GenDesign::FormatStandardSizeLabel(72, 48, 6, 4, 2, 1, 1),
              "72 x 48 (inches) - Single");
    EXPECT_EQ(GenDesign::FormatStandardSizeLabel(72, 48, 6, 4, 4, 1, 1), " ");
}

TEST(GenDesignCatalogue, DisplayTextsOfAnUnknownShapeStayAsTheyWere) {
    Texts texts{"", "kept"};
    // A form code of 0 leaves the texts untouched, while form 1 with feet writes 1.25 into entry
    // 1.
    GenDesign::SetStandardSizeDisplayTexts(72, 48, 6, 4, 0, 1, texts);
    EXPECT_EQ(texts, (Texts{"", "kept"}));
    GenDesign::SetStandardSizeDisplayTexts(15, 0, 1.25, 0, 1, 2, texts);
    EXPECT_EQ(texts, (Texts{"", "1.25"}));
}

TEST(GenDesignCatalogue, BarrelCountAndUnitWords) {
    const std::pair<int, const char*> barrels[] = {{1, "Single"}, {2, "Twin"}, {3, "Triple"},
                                                   {0, " "},      {4, " "},    {-1, " "}};
    for (const auto& [n, word] : barrels) {
        EXPECT_EQ(GenDesign::GetBarrelCountWord(n), word) << n;
    }
    const std::pair<int, const char*> units[] = {{1, "inches"}, {2, "feet"}, {0, ""}, {3, ""}};
    for (const auto& [code, word] : units) {
        EXPECT_EQ(GenDesign::GetUnitsWord(code), word) << code;
    }
}

TEST(GenDesignCatalogue, ASizeCountTooSmallForItsFamilyStopsTheBuild) {
    // Shrinks type 3's size count to 1, though its family stores two size values.
    CatalogueFixture fixture(kCatalogueSql +
                             "UPDATE Types SET NumSizeParameters = 1 WHERE IDNum = 3;");
    try {
        LoadCatalogue();
        // Reached only if loading returns; the expected path leaves through the AppError catch.
        FAIL() << "no fault";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description,
                  "Catalogue database, culvert type 3 (RCB): NumSizeParameters 1 leaves no room "
                  "for the 2 size values of its standard sizes");
    }
}

TEST(GenDesignCatalogue, AnArchTextThatIsNoNumberStopsTheBuild) {
    // The unit suffix keeps the stored rise text from parsing, and the error names the table, the
    // size and the text.
    CatalogueFixture fixture(kCatalogueSql +
                             "UPDATE TblVSHASteelPipeArch SET RiseTxtIn = '45 in';");
    try {
        LoadCatalogue();
        FAIL() << "no fault";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description, "Catalogue database, table 'TblVSHASteelPipeArch': size "
                                     "101: rise text '45 in' is not a number");
    }
}
