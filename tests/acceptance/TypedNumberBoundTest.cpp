/*
 * Acceptance tests that drive the program's design windows through the project fixture and check
 * how typed numbers are bounded. Values past a million and below a millionth, and barrel sizes
 * under an inch, must be refused with a message that names the input. The largest accepted values
 * must give results every window can show, or a refusal that says which inputs to check. Each test
 * starts from the example project opened in SetUp. It writes text into line edits or grid cells
 * through Field closures, clicks a compute button, and reads the last message recorded in the
 * fixture's `user`. UnshownTexts then scans the whole main window for "inf", "nan" or overlong
 * numbers.
 */
#include "ProjectFixture.h"
#include "app/MainFrm.h"
#include "hydraulics/CatalogueTables.h"
#include "hydrology/FrmUSGSRegression.h"
#include "hydrology/FrmVoskRunoffChart.h"
#include "hydrology/frmUSGSMavo1987.h"
#include "inlets/FrmDropInletDesign.h"
#include "inlets/FrmTaperedInletDesign.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/frmNEPlungeBasin.h"
#include "outlet_protection/frmScourHoleDesign.h"
#include "platform/Numbers.h"
#include "riprap_basin/frmHec14RipRap.h"
#include "standard_designs/FrmVSHAStandardDesigns.h"
#include "tailwater/FrmTailWaterCrossSection.h"
#include "tailwater/FrmTailWaterRatingCurve.h"
#include "tailwater/FrmTailwaterQDepth.h"
#include "tailwater/QDepthComputation.h"
#include "tailwater/TWXRateCurvePlotMod.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

// Comes from the TW_EXAMPLE_PROJECT macro. Every test opens this project first, so any input a
// case does not touch is already valid.
const QString ExampleProject = TW_EXAMPLE_PROJECT;

// One typed value of a window: where it is typed and the button that checks it.
struct Field {
    // Only writes the text. No check runs until `compute` is clicked, so a case can type several
    // values before one click.
    std::function<void(const QString&)> type;
    // Reads the control's current text, so a case can save the valid value before testing and type
    // it back afterwards.
    std::function<QString()> text;
    // Refusal dereferences this without a null test, so every Field built for it must set a
    // button.
    QPushButton* compute = nullptr;
};

// The lambdas capture the box pointer by value, so the QLineEdit must outlive the Field.
Field Box(QLineEdit* box, QPushButton* compute) {
    return {[box](const QString& t) { box->setText(t); }, [box] { return box->text(); }, compute};
}

// Row, column and grid pointer are captured by copy, so each Field stays tied to the one cell it
// was built for, even when cases share a grid.
Field Cell(FlexGrid* grid, int row, int col, QPushButton* compute) {
    return {[=](const QString& t) { grid->SetTextMatrix(row, col, t); },
            [=] { return grid->TextMatrix(row, col); }, compute};
}

// Declared ahead so the tests above can call it. The definition follows the tests that use it.
std::vector<QString> UnshownTexts(const QWidget& program);

// The example project open, every input valid, so that the one value changed
// is the one refused.
class TypedNumberBound : public ProjectFileTest {
protected:
    // The base SetUp must run first, so that `windows`, `user` and `main` exist before the project
    // is opened.
    void SetUp() override {
        ProjectFileTest::SetUp();
        Open(ExampleProject);
        // ASSERT ends the test if the example project itself shows a message. Every later
        // expectation assumes a clean start, so a stray message would be blamed on the wrong
        // field.
        ASSERT_TRUE(user.MessageTexts().empty());
    }

    // The message shown when `value` is typed in the field and its button pressed.
    QString Refusal(const Field& field, const QString& value) {
        // Clearing first keeps a message from an earlier call from being read as this value's
        // refusal. Only the last message is returned. When nothing is shown the result is an empty
        // QString, so an EXPECT_NE against a refusal text passes whenever the value is taken
        // silently.
        user.shown.clear();
        field.type(value);
        field.compute->click();
        return user.shown.empty() ? QString() : user.shown.back().text;
    }
};

// Each case checks one field at a time against the same pattern: a million is taken, 1e7 and 1e308
// give the field's too-large message, and -1e308 gives the field's own message.
TEST_F(TypedNumberBound, EveryWindowRefusesAValueBeyondAMillionByName) {
    auto& w = *windows;
    FrmGenDesign& gen = *w.genDesign;
    // The pipe-arch window keeps nothing in the project: a valid section first.
    const char* arch[] = {"72", "48.68531470805786", "84", "39", "18", "100"};
    // Each arch[i] is written into archBoxes[i]. The two arrays and the loop bound of 6 must stay
    // the same length and in the same order.
    QLineEdit* archBoxes[] = {w.mainFrm->Text10, w.mainFrm->Text1,  w.mainFrm->Text2,
                              w.mainFrm->Text3,  w.mainFrm->Text11, w.mainFrm->Text12};
    for (int i = 0; i < 6; ++i) {
        archBoxes[i]->setText(arch[i]);
    }
    // Held in a variable so the long message is written once, apart from the table of cases.
    const QString drop =
        "The value entered for : Barrel Length (ft), is too large. Please re-enter.";
    // One row per field. The too-large text is compared exactly, so a change of wording in a
    // window shows up here.
    struct Case {
        const char* name;
        Field field;
        QString tooLarge;         // for 1e7 and 1e308
        QString negativeHuge;     // for -1e308: a range the window checks first, or the bound
        // Only the runoff chart sets this false: its own 1 to 12800 acre range refuses a million
        // before the general bound applies.
        bool millionTaken = true; // a million itself is a value the field takes
    };
    // Where negativeHuge repeats tooLarge, the window checks the magnitude and not the sign for
    // that field. For example, -1e308 in an elevation is refused as too large, not as negative.
    const Case cases[] = {
        // The chart's own range is far inside the bound.
        {"runoff chart area",
         Box(w.voskRunoffChart->Txt_VRC_DA, w.voskRunoffChart->Cmd_VRC_ComputeQ),
         "The drainage area must be >= 1 and <= 12800 acres.",
         "The drainage area must be >= 1 and <= 12800 acres.", false},
        {"USGS 2001 area", Box(w.usgsRegression->TxtDA[0], w.usgsRegression->CmdUSGSComputeQ),
         "The Drainage Area for Region 1 is too large. Please re-enter.",
         "The Drainage Area for Region 1 is < 0. If a drainage area is entered for a region, it "
         "must be >=0. If the watershed does not include a region, you can leave the drainage "
         "area for the region blank or enter a drainage area of 0."},
        {"USGS 2001 slope", Box(w.usgsRegression->TxtWSChar[0], w.usgsRegression->CmdUSGSComputeQ),
         "The Main Channel Slope is too large. Please re-enter.",
         "If a Main Channel Slope is entered, it must be > 0. If you have not measured the Main "
         "Channel Slope, leave the entry blank."},
        {"USGS 1987 area", Box(w.usgsMavo1987->TxtDA[0], w.usgsMavo1987->cmdComputeQs),
         "Drainage area for Region 1 is too large. Please re-enter.",
         "Drainage area for Region 1 is < 0. Drainage area must be >= 0.0"},
        {"channel slope",
         Box(w.tailwaterCrossSection->TxtChannelSlope,
             w.tailwaterRatingCurve->CmdComputeRatingsCurve),
         "The value entered for Channel Slope is too large. Please re-enter the Channel Slope.",
         "The Channel Slope must be > 0."},
        {"channel point elevation",
         Cell(w.tailwaterCrossSection->GrdXSection, 12, 2,
              w.tailwaterRatingCurve->CmdComputeRatingsCurve),
         "Value entered for Elevation for Point 12 is too large. Please re-enter.",
         "Value entered for Elevation for Point 12 is too large. Please re-enter."},
        {"channel point n",
         Cell(w.tailwaterCrossSection->GrdXSection, 1, 3,
              w.tailwaterRatingCurve->CmdComputeRatingsCurve),
         "Value entered for Manning n for Point 1 is too large. Please re-enter.",
         "Value entered for Manning n for Point 1 is <= 0. Manning n must be > 0."},
        {"rating step",
         Box(w.tailwaterRatingCurve->TxtRCStepSize, w.tailwaterRatingCurve->CmdComputeRatingsCurve),
         "The value entered for Step Size is too large. Please re-enter the Step Size.",
         "The Step Size must be > 0."},
        {"Q - Depth input",
         Cell(w.tailwaterQDepth->GrdQElevCalc, 1, 0, w.tailwaterQDepth->CmdComputeElevQ),
         "Value in row 1, column 1 is too large, please re-enter.",
         "Value in row 1, column 1 is too large, please re-enter."},
        {"Q - Depth design Q",
         Cell(w.tailwaterQDepth->GrdVRCTailWaterCalc, 1, 1, w.tailwaterQDepth->CmdComputeVRCUSGSTW),
         "Value in row 1, column 2 of the Vosk Runoff Chart grid is too large, please re-enter.",
         "Value in row 1, column 2 of the Vosk Runoff Chart grid is too large, please re-enter."},
        {"standard designs Q", Box(w.standardDesigns->txtTotalQ, w.standardDesigns->CmdCompute),
         "The value entered for Q is too large. Please re-enter.", "Q must be > 0."},
        {"standard designs invert",
         Box(w.standardDesigns->txtInletInvertElev, w.standardDesigns->CmdCompute),
         "The value entered for Inlet Invert Elev. is too large. Please re-enter.",
         "The value entered for Inlet Invert Elev. is too large. Please re-enter."},
        {"tapered H-Max", Box(w.taperedInlet->TxtHMaxAuto, w.taperedInlet->CmdComputeAuto),
         "The value entered for H-Max is too large. Please re-enter.",
         "H-Max must be greater than H-Min."},
        {"drop inlet length",
         Box(w.dropInlet->TxtDP[DropInletContents::BarrelLength], w.dropInlet->CmdComputeBarrels),
         drop, "Barrel Length (ft) must be > 0."},
        {"drop inlet weir width", Cell(w.dropInlet->GrdWeirCalc, 2, 1, w.dropInlet->CmdWeirClac),
         "Value entered for Width in row 2 is too large. Please re-enter.",
         "Value entered for Width in row 2 is < 0. Values for Width must be >= 0."},
        {"culvert design invert", Box(gen.TxtInletInvertElevation, gen.CmdComputeAllResults),
         "The value entered for Inlet Invert Elevation is too large. Please re-enter the Inlet "
         "Invert Elevation.",
         "The value entered for Inlet Invert Elevation is too large. Please re-enter the Inlet "
         "Invert Elevation."},
        {"culvert design n", Box(gen.TxtManningN, gen.CmdComputeAllResults),
         "The value entered for Manning N is too large. Please re-enter the Manning N.",
         "Manning N must be > 0."},
        {"culvert design user size",
         Field{[&gen](const QString& t) {
                   // Selecting the typed-size option makes the size boxes count. Setting every box
                   // to 48 first means only the width is out of range, so the message names the
                   // width alone.
                   gen.OptBarrelSize[1]->click();
                   for (QLineEdit* box : gen.TxtUserSize) {
                       box->setText("48");
                   }
                   gen.TxtUserSize[0]->setText(t);
               },
               [] { return QString("48"); }, gen.CmdComputeAllResults},
         "The Width (Span) is too large. Please re-enter the Width (Span).",
         "The Width (Span) must be > 0."},
        {"culvert design Q", Cell(gen.GrdDesignQs, 1, 3, gen.CmdComputeAllResults),
         "Design Q in row 1 is too large. Please re-enter.",
         "Design Q in row 1 is <=0. Design Q must be > 0."},
        {"culvert design Q for TW", Cell(gen.GrdDesignQs, 1, 3, gen.CmdComputeTWDepths),
         "Design Q in row 1 is too large. Please re-enter.",
         "Design Q in row 1 is <=0. Design Q must be > 0."},
        {"culvert design TW", Cell(gen.GrdDesignQs, 1, 4, gen.CmdComputeAllResults),
         "Tailwater depth in row 1 is too large. Please re-enter.",
         "Tailwater depth in row 1 is < 0. Tailwater depth must be >= 0."},
        {"scour hole span", Box(w.scourHole->txtNEScourHoleCulvertDiam[0], w.scourHole->cmdCompute),
         "The value entered for the \"Culvert Diameter or Span\" is too large. Please re-enter "
         "the \"Culvert Diameter or Span\".",
         "\"Culvert Diameter or Span\" must be > 0."},
        {"scour hole Q", Box(w.scourHole->txtDesignQ[0], w.scourHole->cmdCompute),
         "Design Q is too large. Please re-enter.", "Design Q is <=0. Design Q must be > 0."},
        {"plunge basin Q", Box(w.plungeBasin->txtDesignQ, w.plungeBasin->cmdCompute),
         "The Design Q is too large. Please re-enter the Design Q.",
         "The Design Q is <=0. Design Q must be > 0."},
        {"plunge basin Q for TW", Box(w.plungeBasin->txtDesignQ, w.plungeBasin->CmdComputeTWDepths),
         "Design Q is too large. Please re-enter.", "Design Q is <=0. Design Q must be > 0."},
        {"plunge basin Ke", Box(w.plungeBasin->Frame2->TxtKeInlet, w.plungeBasin->cmdCompute),
         "The value entered for Ke is too large. Please re-enter the Ke.", "Ke must be > 0."},
        {"riprap basin TW", Box(w.riprapBasin->txtTailwaterDepth, w.riprapBasin->cmdCompute),
         "Tailwater depth is too large. Please re-enter the Tailwater depth.",
         "Tailwater depth is < 0. Tailwater depth must be >= 0."},
        {"riprap basin outlet invert",
         Box(w.riprapBasin->Frame2->TxtOutletInvertElevation, w.riprapBasin->cmdCompute),
         "The value entered for Outlet Invert Elevation is too large. Please re-enter the Outlet "
         "Invert Elevation.",
         "The value entered for Outlet Invert Elevation is too large. Please re-enter the Outlet "
         "Invert Elevation."},
        {"pipe-arch span", Box(w.mainFrm->Text10, w.mainFrm->Command1),
         "The value entered for Span is too large. Please re-enter the Span.",
         "The value entered for Span is too large. Please re-enter the Span."},
    };
    // Cases run in order on the same open project. Each one restores its field at the end so the
    // next starts from valid inputs.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved before any typing, because the field's text changes with every Refusal below.
        const QString original = c.field.text();
        // The text with thousands separators must not bring the too-large message. Any other
        // message, or none, passes. Together with the 1e7 line this puts the bound between 1e6 and
        // 1e7.
        if (c.millionTaken) {
            EXPECT_NE(Refusal(c.field, "1,000,000"), c.tooLarge);
        }
        // Both 1e7 and 1e308 must give exactly the same message. 1e308 lies just under the largest
        // double, so a check that squared or summed the value before comparing would show a
        // different message or a non-finite result.
        EXPECT_EQ(Refusal(c.field, "1e7"), c.tooLarge);
        EXPECT_EQ(Refusal(c.field, "1e308"), c.tooLarge);
        // Nothing computed from the refused value before its check stays on screen.
        EXPECT_EQ(UnshownTexts(*main), std::vector<QString>{});
        // Checked after the screen scan, so that the scan sees what the positive refusals left on
        // screen.
        EXPECT_EQ(Refusal(c.field, "-1e308"), c.negativeHuge);
        // Computed again, so that no result of a million reaches a later case.
        Refusal(c.field, original);
    }
}

// A discharge near 0 has a critical depth of 0, and a barrel length near 0 a
// slope no result can show: each is refused by name, as a value too large is.
TEST_F(TypedNumberBound, AValueNearZeroThatNoComputationCanTakeIsRefusedByName) {
    // Same windows as the first test. Here the lower bound is probed: values under one millionth
    // are refused by name, and one millionth itself is taken.
    auto& w = *windows;
    struct Case {
        const char* name;
        Field field;
        QString tooSmall;
    };
    // The tailwater-depth buttons are included, because they take the same Design Q as their
    // window's main compute.
    const Case cases[] = {
        {"standard designs Q", Box(w.standardDesigns->txtTotalQ, w.standardDesigns->CmdCompute),
         "The value entered for Q is too small. Please re-enter."},
        {"tapered Q", Box(w.taperedInlet->TxtQAuto, w.taperedInlet->CmdComputeAuto),
         "The value entered for Q is too small. Please re-enter."},
        {"drop inlet Q",
         Box(w.dropInlet->TxtDP[DropInletContents::DesignQ], w.dropInlet->CmdComputeBarrels),
         "The value entered for : Design Q (cfs), is too small. Please re-enter."},
        {"culvert design length",
         Box(w.genDesign->TxtCulvertBarrelLength, w.genDesign->CmdComputeAllResults),
         "The value entered for Culvert Barrel Length is too small. Please re-enter the Culvert "
         "Barrel Length."},
        {"plunge basin length",
         Box(w.plungeBasin->Frame2->TxtCulvertBarrelLength, w.plungeBasin->cmdCompute),
         "The value entered for Culvert Barrel Length is too small. Please re-enter the Culvert "
         "Barrel Length."},
        {"culvert design Q",
         Cell(w.genDesign->GrdDesignQs, 1, 3, w.genDesign->CmdComputeAllResults),
         "Design Q in row 1 is too small. Please re-enter."},
        {"culvert design Q for TW",
         Cell(w.genDesign->GrdDesignQs, 2, 3, w.genDesign->CmdComputeTWDepths),
         "Design Q in row 2 is too small. Please re-enter."},
        {"scour hole Q", Box(w.scourHole->txtDesignQ[0], w.scourHole->cmdCompute),
         "Design Q is too small. Please re-enter."},
        {"scour hole Q for TW", Box(w.scourHole->txtDesignQ[0], w.scourHole->CmdComputeTWDepths),
         "Design Q is too small. Please re-enter."},
        {"plunge basin Q", Box(w.plungeBasin->txtDesignQ, w.plungeBasin->cmdCompute),
         "The Design Q is too small. Please re-enter the Design Q."},
        {"plunge basin Q for TW", Box(w.plungeBasin->txtDesignQ, w.plungeBasin->CmdComputeTWDepths),
         "Design Q is too small. Please re-enter."},
        {"riprap basin Q", Box(w.riprapBasin->txtDesignQ, w.riprapBasin->cmdCompute),
         "Design Q is too small. Please re-enter the Design Q."},
        {"riprap basin Q for TW", Box(w.riprapBasin->txtDesignQ, w.riprapBasin->CmdComputeTWDepths),
         "Design Q is too small. Please re-enter."},
    };
    // One shared pattern per field: two values below a millionth, then the bound itself.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString original = c.field.text();
        // 1e-300 is far below any float, so it shows that the check compares the typed double
        // before any narrowing.
        EXPECT_EQ(Refusal(c.field, "1e-300"), c.tooSmall);
        // 0.00000099 sits just under 0.000001 and must be refused, while 0.000001 below must not
        // bring this message. That makes the bound inclusive at one millionth.
        EXPECT_EQ(Refusal(c.field, "0.00000099"), c.tooSmall);
        EXPECT_NE(Refusal(c.field, "0.000001"), c.tooSmall);
        // Puts the saved value back so no near-zero discharge stays in the window for later cases.
        Refusal(c.field, original);
    }
}

// The culvert controls of a window that takes a typed barrel size.
struct TypedSizeControls {
    // Goes into the scoped trace so a failure names the window.
    const char* window;
    // Index t - 1 in this combo matches entry t of the culvert type catalogue in the loop below.
    QComboBox* type;
    QRadioButton* typedSize;
    // Read at run time, because the caption text depends on the culvert type chosen.
    std::array<QLabel*, 5> captions;
    std::array<QLineEdit*, 5> sizes;
    QPushButton* compute;
    // Only the General Design window uses its own wording here. The two CulvertInputBlock windows
    // share valueEntered.
    const char* tooSmall; // "%1" stands for the size's caption
};

// A barrel dimension under an inch, in inches or in feet, is refused by its
// caption in every window that takes a typed size, before any computation can
// lose the barrel's flow area; an inch and the catalogue's smallest sizes are
// taken. Each size is tried beside the smallest standard size of its type.
TEST_F(TypedNumberBound, EveryTypedBarrelDimensionUnderAnInchIsRefusedByName) {
    // Walks every culvert type in three windows. For each type it types the smallest standard
    // size, then drives each dimension below an inch and back.
    auto& w = *windows;
    FrmGenDesign& gen = *w.genDesign;
    // Both placeholders are filled by QString::replace below, not by arg, so both take the same
    // caption.
    const char* const valueEntered =
        "The value entered for %1 is too small. Please re-enter the %1.";
    // Builds the controls from a CulvertInputBlock, whose members carry the same names as the
    // General Design window's.
    auto block = [&](const char* window, CulvertInputBlock& c, QPushButton* compute) {
        return TypedSizeControls{window,        c.CmboCulvertType, c.OptBarrelSize[1],
                                 c.LblUserSize, c.TxtUserSize,     compute,
                                 valueEntered};
    };
    const TypedSizeControls windowsWithSizes[] = {
        {"General Design", gen.CmboCulvertType, gen.OptBarrelSize[1], gen.LblUserSize,
         gen.TxtUserSize, gen.CmdComputeAllResults, "The %1 is too small. Please re-enter the %1."},
        block("plunge basin", *w.plungeBasin->Frame2, w.plungeBasin->cmdCompute),
        block("riprap basin", *w.riprapBasin->Frame2, w.riprapBasin->cmdCompute),
    };
    // Inches, then the same in feet for a type shown in feet.
    const QStringList belowInches = {"1e-300", "0.000001", "0.001", "0.01", "0.99"};
    // One inch is 1/12 ft, about 0.08333. So 0.0833 ft is 0.9996 in and refused, while 0.0834 ft
    // further below is 1.0008 in and taken.
    const QStringList belowFeet = {"1e-300", "0.000001", "0.001", "0.01", "0.0833"};
    // Entry 0 is skipped by the loop, and entry t is chosen with combo index t - 1.
    const auto& types = GlobalVariables::GenDesignCulvertTypes;
    for (const TypedSizeControls& c : windowsWithSizes) {
        // Each window gets every type in turn, on the same open project. Each dimension is
        // restored below, so a type leaves valid sizes behind it.
        for (size_t t = 1; t < types.size(); ++t) {
            const GenDesignCulvertType& type = types[t];
            SCOPED_TRACE(std::string(c.window) + ", " + type.ComboText);
            // A DisplayUnits of 1 means the type is typed in inches. Any other value is taken as
            // feet.
            const bool inches = type.DisplayUnits == 1;
            // The smallest standard size, typed in the type's unit.
            const GenStandardSize* smallest = &type.StdSizes.at(1);
            // Standard sizes are compared by their first dimension, SizesFt[1], starting from
            // entry 1. The smallest span picks the whole size, other dimensions included.
            for (size_t k = 2; k < type.StdSizes.size(); ++k) {
                if (type.StdSizes[k].SizesFt[1] < smallest->SizesFt[1]) {
                    smallest = &type.StdSizes[k];
                }
            }
            QStringList typed;
            // SizesFt is read 1-based up to NumSizeParameters. Feet are multiplied by 12 for an
            // inch type, so 1.5 ft becomes "18". The 'g', 15 format keeps enough digits to type
            // the catalogue value back without rounding.
            for (int k = 1; k <= type.NumSizeParameters; ++k) {
                typed << QString::number(
                    smallest->SizesFt[static_cast<size_t>(k)] * (inches ? 12 : 1), 'g', 15);
            }
            // The same as Refusal, but without typing, because the size boxes are filled
            // separately below.
            auto compute = [&] {
                user.shown.clear();
                c.compute->click();
                return user.shown.empty() ? QString() : user.shown.back().text;
            };
            // The type is chosen before the typed-size option, so the captions and boxes shown
            // belong to this type.
            c.type->setCurrentIndex(static_cast<int>(t) - 1);
            c.typedSize->click();
            // Boxes are 0-based while SizesFt above is 1-based, so typed[k] is the catalogue's
            // dimension k + 1.
            for (int k = 0; k < type.NumSizeParameters; ++k) {
                c.sizes[static_cast<size_t>(k)]->setText(typed[k]);
            }
            // Shows that the smallest standard size is itself taken, so any "too small" message
            // below comes from the one dimension changed. A failure prints the sizes as "a x b".
            EXPECT_FALSE(compute().contains("too small")) << typed.join(" x ").toStdString();
            for (int k = 0; k < type.NumSizeParameters; ++k) {
                QLineEdit* box = c.sizes[static_cast<size_t>(k)];
                // Read for each dimension, so the expected text uses whatever caption the window
                // shows for this type.
                const QString caption = c.captions[static_cast<size_t>(k)]->text();
                const QString tooSmall = QString(c.tooSmall).replace("%1", caption);
                // Each value must give exactly the named refusal and leave no inf, nan or overlong
                // number on screen.
                for (const QString& value : inches ? belowInches : belowFeet) {
                    box->setText(value);
                    EXPECT_EQ(compute(), tooSmall) << value.toStdString();
                    EXPECT_EQ(UnshownTexts(*main), std::vector<QString>{});
                }
                // One inch itself, typed as "1" or as 0.0834 ft, must be taken.
                box->setText(inches ? "1" : "0.0834");
                const QString atAnInch = compute();
                EXPECT_NE(atAnInch, tooSmall) << caption.toStdString();
                // A division-by-zero message would mean an inch got past the check but the flow
                // area was still lost. That would differ from tooSmall and slip through the line
                // above.
                EXPECT_FALSE(atAnInch.startsWith("Division by zero")) << atAnInch.toStdString();
                EXPECT_EQ(UnshownTexts(*main), std::vector<QString>{});
                // The dimension is put back so the next one is tried beside valid standard values.
                box->setText(typed[k]);
            }
        }
    }
    // The scour hole's span in feet and the pipe-arch window's sizes in inches.
    struct Case {
        // Goes into the scoped trace for this case.
        const char* name;
        // Where the value is typed, and the button that checks it.
        Field field;
        // Just under an inch in the field's own unit.
        QString below;
        // An inch, or just over, in the field's own unit.
        QString atAnInch;
        // The exact refusal expected for the two values below an inch.
        QString tooSmall;
    };
    // The pipe-arch window keeps nothing in the project, so it gets the same valid section as in
    // the first test before its sizes are tried.
    const char* arch[] = {"72", "48.68531470805786", "84", "39", "18", "100"};
    QLineEdit* archBoxes[] = {w.mainFrm->Text10, w.mainFrm->Text1,  w.mainFrm->Text2,
                              w.mainFrm->Text3,  w.mainFrm->Text11, w.mainFrm->Text12};
    // Pairs arch[i] with archBoxes[i], as in the first test.
    for (int i = 0; i < 6; ++i) {
        archBoxes[i]->setText(arch[i]);
    }
    // The corner radius uses 1e-300 as its value below an inch, because the 0.001 line below
    // already tests a small positive value.
    const Case cases[] = {
        {"scour hole span", Box(w.scourHole->txtNEScourHoleCulvertDiam[0], w.scourHole->cmdCompute),
         "0.0833", "0.0834",
         "The value entered for the \"Culvert Diameter or Span\" is too small. Please re-enter "
         "the \"Culvert Diameter or Span\"."},
        {"pipe-arch span", Box(w.mainFrm->Text10, w.mainFrm->Command1), "0.99", "1",
         "The value entered for Span is too small. Please re-enter the Span."},
        {"pipe-arch corner radius", Box(w.mainFrm->Text11, w.mainFrm->Command1), "1e-300", "1",
         "The value entered for CR is too small. Please re-enter the CR."},
    };
    // Unlike the loop above, no separate restore follows. The last Refusal types the original
    // value back, and it must not be refused either.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString original = c.field.text();
        // 0.001 after this is below an inch in either unit, so it must give the same message.
        EXPECT_EQ(Refusal(c.field, c.below), c.tooSmall);
        EXPECT_EQ(Refusal(c.field, "0.001"), c.tooSmall);
        EXPECT_NE(Refusal(c.field, c.atAnInch), c.tooSmall);
        // The valid original value must not bring the too-small message.
        EXPECT_NE(Refusal(c.field, original), c.tooSmall);
    }
}

// Where one button runs several check routines, a value beyond a bound in an
// earlier routine waits until every routine has passed: the check's own
// message comes first, and once it is mended, the bound names its value.
TEST_F(TypedNumberBound, WithSeveralFaultsTheChecksOwnMessageComesBeforeTheBound) {
    // Each case types two faults, one beyond a bound and one the checks name. The case expects one
    // message per click: first the check's own, then, once that fault is mended, the bound's.
    auto& w = *windows;
    FrmGenDesign& gen = *w.genDesign;
    FrmTailwaterQDepth& qDepth = *w.tailwaterQDepth;
    frmScourHoleDesign& scour = *w.scourHole;
    // The text is captured as a const char* pointer, so only string literals, which live for the
    // whole program, are passed.
    auto box = [](QLineEdit* b, const char* text) { return [b, text] { b->setText(text); }; };
    // Captures the grid, cell and text by copy, as `box` does.
    auto cell = [](FlexGrid* grid, int row, int col, const char* text) {
        return [grid, row, col, text] { grid->SetTextMatrix(row, col, text); };
    };
    // Runs `first` then `second`. The order matters only where both touch the same control.
    auto both = [](std::function<void()> first, std::function<void()> second) {
        return [first, second] {
            first();
            second();
        };
    };
    // Two million is past the million bound, so it is a bound fault and not one the checks name.
    // Several cases share this one closure.
    const auto steepChannel = box(w.tailwaterCrossSection->TxtChannelSlope, "2,000,000");
    const QString slopeTooLarge =
        "The value entered for Channel Slope is too large. Please re-enter the Channel Slope.";
    // Each case is one click before and one after mending.
    struct Case {
        const char* name;
        std::function<void()> faults; // a value beyond a bound and a fault the checks name
        QPushButton* compute;
        QString checksMessage;
        std::function<void()> mend; // mends the fault the checks name
        QString boundMessage;
    };
    // Each case name gives the routine whose fault is named first, and what it comes after.
    const Case cases[] = {
        {"rating curve: the step after the channel",
         both(steepChannel, box(w.tailwaterRatingCurve->TxtRCStepSize, "")),
         w.tailwaterRatingCurve->CmdComputeRatingsCurve,
         "Please enter a value for the Step Size (> 0).",
         box(w.tailwaterRatingCurve->TxtRCStepSize, "0.5"), slopeTooLarge},
        {"Q - Depth: the Q-Elevation cells after the channel",
         both(steepChannel, [&] { qDepth.GrdQElevCalc->SetTextMatrix(1, 0, "abc"); }),
         qDepth.CmdComputeElevQ,
         "Value in row 1, column 1 can not be evaluated as a number, please re-enter.",
         [&] { qDepth.GrdQElevCalc->SetTextMatrix(1, 0, "50"); }, slopeTooLarge},
        {"Q - Depth: a design grid's cells after the channel",
         both(steepChannel, cell(qDepth.GrdVRCTailWaterCalc, 2, 1, "lots")),
         qDepth.CmdComputeVRCUSGSTW,
         "Value in row 2, column 2 can not be evaluated as a number, please re-enter.",
         cell(qDepth.GrdVRCTailWaterCalc, 2, 1, "500"), slopeTooLarge},
        {"Q - Depth: a later design grid's cells after an earlier grid's bound",
         both(cell(qDepth.GrdVRCTailWaterCalc, 1, 1, "1e7"),
              cell(qDepth.grdMavo87TWCalc, 3, 1, "lots")),
         qDepth.CmdComputeVRCUSGSTW,
         "Value in row 3, column 2 can not be evaluated as a number, please re-enter.",
         cell(qDepth.grdMavo87TWCalc, 3, 1, "500"),
         "Value in row 1, column 2 of the Vosk Runoff Chart grid is too large, please re-enter."},
        {"General Design TW depths: the discharges after the channel",
         both(steepChannel, cell(gen.GrdDesignQs, 2, 3, "abc")), gen.CmdComputeTWDepths,
         "Design Q in row 2 can not be evaluated as a number. Please re-enter.",
         cell(gen.GrdDesignQs, 2, 3, "500"), slopeTooLarge},
        {"General Design: the culvert after the discharges",
         both(cell(gen.GrdDesignQs, 1, 3, "1e7"), box(gen.TxtInletInvertElevation, "")),
         gen.CmdComputeAllResults, "A value is required for the Inlet Invert Elevation.",
         box(gen.TxtInletInvertElevation, "100"),
         "Design Q in row 1 is too large. Please re-enter."},
        {"General Design: the typed size after the culvert",
         both(box(gen.TxtCulvertBarrelLength, "1e-300"),
              [&] {
                  // Selects the typed-size option so the width box is checked. The 4 in the second
                  // box keeps the width the only size the checks can name.
                  gen.OptBarrelSize[1]->click();
                  gen.TxtUserSize[0]->setText("abc");
                  gen.TxtUserSize[1]->setText("4");
              }),
         gen.CmdComputeAllResults,
         "The Width (Span) can not be evaluated as a number. Please re-enter the Width (Span).",
         box(gen.TxtUserSize[0], "0.05"),
         "The value entered for Culvert Barrel Length is too small. Please re-enter the Culvert "
         "Barrel Length."},
        {"scour hole: the span after the design flow",
         both(box(scour.txtTailwaterDepth[0], "1e7"), box(scour.txtNEScourHoleCulvertDiam[0], "0")),
         scour.cmdCompute, "\"Culvert Diameter or Span\" must be > 0.",
         box(scour.txtNEScourHoleCulvertDiam[0], "6"),
         "Tailwater depth is too large. Please re-enter."},
        {"scour hole TW depth: the Design Q after the channel",
         both(steepChannel, box(scour.txtDesignQ[0], "")), scour.CmdComputeTWDepths,
         "A Design Q is required to compute the Tailwater Depth.", box(scour.txtDesignQ[0], "500"),
         slopeTooLarge},
        {"plunge basin: the culvert after the design flow",
         both(box(w.plungeBasin->txtDesignQ, "1e-300"),
              box(w.plungeBasin->Frame2->TxtKeInlet, "0")),
         w.plungeBasin->cmdCompute, "Ke must be > 0.",
         box(w.plungeBasin->Frame2->TxtKeInlet, "0.5"),
         "The Design Q is too small. Please re-enter the Design Q."},
        {"plunge basin TW depth: the Design Q after the channel",
         both(steepChannel, box(w.plungeBasin->txtDesignQ, "abc")),
         w.plungeBasin->CmdComputeTWDepths,
         "Design Q can not be evaluated as a number. Please re-enter.",
         box(w.plungeBasin->txtDesignQ, "500"), slopeTooLarge},
        {"riprap basin: the typed size after the design flow",
         both(box(w.riprapBasin->txtTailwaterDepth, "1e7"),
              [&] {
                  // The same typed-size setup in the riprap basin's culvert block, with an empty
                  // width in place of text that is not a number.
                  w.riprapBasin->Frame2->OptBarrelSize[1]->click();
                  w.riprapBasin->Frame2->TxtUserSize[0]->setText("");
                  w.riprapBasin->Frame2->TxtUserSize[1]->setText("4");
              }),
         w.riprapBasin->cmdCompute, "A value must be entered for Width (Span).",
         box(w.riprapBasin->Frame2->TxtUserSize[0], "6"),
         "Tailwater depth is too large. Please re-enter the Tailwater depth."},
        {"riprap basin TW depth: the Design Q after the channel",
         both(steepChannel, box(w.riprapBasin->txtDesignQ, "0")), w.riprapBasin->CmdComputeTWDepths,
         "Design Q is <=0. Design Q must be > 0.", box(w.riprapBasin->txtDesignQ, "500"),
         slopeTooLarge},
        {"drop inlet weir: the grid after the design inputs",
         both(box(w.dropInlet->TxtDP[DropInletContents::DesignQ], "1e7"),
              cell(w.dropInlet->GrdWeirCalc, 2, 1, "wide")),
         w.dropInlet->CmdWeirClac,
         "Value entered for Width in row 2 can not be evaluated as a number. Please re-enter.",
         cell(w.dropInlet->GrdWeirCalc, 2, 1, "5"),
         "The value entered for : Design Q (cfs), is too large. Please re-enter."},
    };
    // Each case starts from a freshly opened example project, so faults typed by an earlier case
    // do not carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reopened for each case, unlike the tests above, which restore each field by hand.
        OpenAnsweringYes(ExampleProject);
        c.faults();
        user.shown.clear();
        c.compute->click();
        // Exactly one message must be shown, the check's own. A bound message shown as well would
        // make the vector longer and fail.
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>{c.checksMessage});
        // Only the named fault is mended. The bound fault stays, so the second click must name it.
        c.mend();
        user.shown.clear();
        c.compute->click();
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>{c.boundMessage});
        // After the bound refusal, no value computed from the bound fault may remain on screen.
        EXPECT_EQ(UnshownTexts(*main), std::vector<QString>{});
    }
}

// A decimal comma in a file is kept as typed, saved again as it was, and
// refused at the next Compute as text that is not a number.
TEST_F(TypedNumberBound, AStoredDecimalCommaIsKeptAndRefusedAtCompute) {
    // The whole project file is handled as one byte string, so the edited copy can later be
    // compared with the saved file byte for byte.
    std::string text = FileBytes(ExampleProject).toStdString();
    // The record holding the example's channel slope as quoted text, as it appears in the file.
    const std::string slope = "\"TAILWATERCROSSSECTIONINFO432078\",4,\"0.004\"";
    const size_t at = text.find(slope);
    // ASSERT ends the test here, so replace is never called with npos if the record is not found.
    ASSERT_NE(at, std::string::npos);
    // Only the first occurrence is replaced. The record's key and field number stay the same, and
    // only the quoted value changes.
    text.replace(at, slope.size(), "\"TAILWATERCROSSSECTIONINFO432078\",4,\"0,005\"");
    WriteBytes(Path("comma.twl"), text);
    Open(Path("comma.twl"));
    // The box shows the text exactly as stored, with no conversion of the comma.
    EXPECT_EQ(windows->tailwaterCrossSection->TxtChannelSlope->text(), "0,005");
    SaveAs(Path("again.twl"));
    // Saving must write back the same bytes that were read, the comma included.
    EXPECT_EQ(FileBytes(Path("again.twl")).toStdString(), text);
    user.shown.clear();
    // Only at compute is the text checked, and it is refused as not a number. It is not read as
    // 0.005 or as 5.
    windows->tailwaterRatingCurve->CmdComputeRatingsCurve->click();
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>{"The value entered for Channel Slope can not be evaluated as "
                                   "a number. Please re-enter the Channel Slope."});
}

// The example channel's rating curve at the steepest slope a box takes: every
// discharge grows by sqrt(1,000,000 / 0.004) = 15,811.388 (Manning's equation,
// Q proportional to the root of the slope), and the plot's axes stay finite.
TEST_F(TypedNumberBound, TheSteepestSlopeGivesAFiniteRatingCurve) {
    // Runs the rating curve twice on the example channel, at its own slope and at a million, and
    // compares the top discharge.
    FrmTailWaterRatingCurve& rating = *windows->tailwaterRatingCurve;
    FlexGrid& table = *rating.GrdRateCurve;
    auto topQ = [&table] {
        return Numbers::ToDouble(table.TextMatrix(table.Rows() - 1, 2).toStdString());
    };
    rating.CmdComputeRatingsCurve->click();
    ASSERT_TRUE(user.MessageTexts().empty());
    // The example slope is 0.004, as the stored record in the test above shows.
    const double gentle = topQ();
    // Typed with thousands separators, which the box accepts as a million.
    windows->tailwaterCrossSection->TxtChannelSlope->setText("1,000,000");
    rating.CmdComputeRatingsCurve->click();
    ASSERT_TRUE(user.MessageTexts().empty());
    // sqrt(1,000,000 / 0.004) = sqrt(250,000,000) = 15,811.388. The tolerance of 0.01 covers the
    // rounding of the shown discharges.
    EXPECT_NEAR(topQ() / gentle, 15811.388, 0.01);
    // A static layout filled by the last rating curve computation, read here to check the plot's
    // axes.
    const PlotLayout& plot = TWXRateCurvePlotMod::RateCurveScreenLayout;
    for (float axis : {plot.XAxisMin, plot.XAxisMax, plot.YAxisMin, plot.YAxisMax}) {
        EXPECT_TRUE(std::isfinite(axis));
    }
    // The X axis carries discharge, so it must reach the largest computed value.
    EXPECT_GE(plot.XAxisMax, topQ());

    // A Manning n near 0 on top of it would overflow: refused by the inputs to check.
    windows->tailwaterCrossSection->GrdXSection->SetTextMatrix(1, 3, "1e-300");
    // The million slope from above stays. Only the Manning n of point 1 changes, to 1e-300.
    rating.CmdComputeRatingsCurve->click();
    // The refusal must name the inputs to check and not show an overflowed curve.
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>{"The rating curve's discharges are too large to compute. "
                                   "Check the Channel Slope and the Manning n values of the "
                                   "cross-section."});
}

// Texts no window may show: "inf" or "nan", or a number longer than any
// column holds (beyond 1,000,000,000,000,000.00).
std::vector<QString> UnshownTexts(const QWidget& program) {
    // Case-insensitive: "inf" or "nan" as whole words, so "info" does not match, or a run of 22 or
    // more digits and commas. "1,000,000,000,000,000" is 21 characters and passes, while
    // "10,000,000,000,000,000" is 22 and is flagged. A decimal point ends the run, so ".00" never
    // counts. The expression is static, so it is compiled once.
    static const QRegularExpression bad(R"((?i)\b(inf|nan)\b|[0-9,]{22,})");
    // Collects the whole offending texts, so a failed EXPECT_EQ against an empty vector prints
    // them.
    std::vector<QString> found;
    auto check = [&found](const QString& text) {
        if (bad.match(text).hasMatch()) {
            found.push_back(text);
        }
    };
    // QObject::findChildren searches recursively by default, so controls nested in frames and
    // child windows are scanned too.
    for (const QLineEdit* box : program.findChildren<QLineEdit*>()) {
        check(box->text());
    }
    for (const QLabel* label : program.findChildren<QLabel*>()) {
        check(label->text());
    }
    // Every cell is scanned, header row and column included.
    for (const FlexGrid* grid : program.findChildren<FlexGrid*>()) {
        for (int r = 0; r < grid->Rows(); ++r) {
            for (int c = 0; c < grid->Cols(); ++c) {
                check(grid->TextMatrix(r, c));
            }
        }
    }
    return found;
}

// The largest values the boxes take, alone and together, give results every
// window can show, or a refusal that says which inputs to check.
TEST_F(TypedNumberBound, TheLargestAcceptedValuesGiveShownResultsOrANamedRefusal) {
    // Each case types the largest values its window takes and clicks once. The case then expects
    // either no message at all, or one message starting with a text that names the inputs to
    // check.
    auto& w = *windows;
    // The vector of pairs is copied into the closure, so the boxes are filled in the order listed,
    // each time the closure runs.
    auto type = [](std::vector<std::pair<QLineEdit*, const char*>> boxes) {
        return [boxes] {
            for (const auto& [box, text] : boxes) {
                box->setText(text);
            }
        };
    };
    FrmGenDesign& gen = *w.genDesign;
    frmScourHoleDesign& scour = *w.scourHole;
    FrmTailwaterQDepth& qDepth = *w.tailwaterQDepth;
    // A depth of a million on the steepest slope, under a Manning n near 0.
    auto depthOfAMillion = [&](const char* n) {
        return [&, n] {
            w.tailwaterCrossSection->GrdXSection->SetTextMatrix(1, 3, n);
            w.tailwaterCrossSection->TxtChannelSlope->setText("1e6");
            // Switches the window into the given-depth mode before the cell is typed, so the
            // million in row 1 is taken as a depth.
            qDepth.SelectMode(QDepthComputation::GivenDepth);
            qDepth.GrdQElevCalc->SetTextMatrix(1, 1, "1e6");
        };
    };
    struct Case {
        const char* name;
        std::function<void()> type;
        QPushButton* compute;
        // Compared with startsWith, because some refusals go on after a trailing ", ".
        QString message; // how the shown message starts; empty for none
    };
    // Each case runs after a fresh reopen, so the values of one case never meet another's.
    const Case cases[] = {
        // Region 1: Q10 = 757 A^0.60 = 3,013,671 and Q25 = 1140 A^0.57 = 2,998,506
        // at A = 1,000,000 sq mi: the equations cross at 845,000 sq mi, and the
        // discharges are shown as computed either side of it.
        {"USGS 1987, a million square miles", type({{w.usgsMavo1987->TxtDA[0], "1,000,000"}}),
         w.usgsMavo1987->cmdComputeQs, ""},
        {"USGS 1987, 800,000 square miles", type({{w.usgsMavo1987->TxtDA[0], "800,000"}}),
         w.usgsMavo1987->cmdComputeQs, ""},
        {"USGS 2001, every box a million",
         type({{w.usgsRegression->TxtDA[0], "1e6"},
               {w.usgsRegression->TxtDA[1], "1e6"},
               {w.usgsRegression->TxtDA[2], "1e6"},
               {w.usgsRegression->TxtWSChar[0], "1e6"},
               {w.usgsRegression->TxtWSChar[1], "1e6"}}),
         w.usgsRegression->CmdUSGSComputeQ, ""},
        {"standard designs",
         type({{w.standardDesigns->txtTotalQ, "1e6"},
               {w.standardDesigns->TxtHMin, "-1e6"},
               {w.standardDesigns->TxtHMax, "1e6"},
               {w.standardDesigns->txtInletInvertElev, "1e6"}}),
         w.standardDesigns->CmdCompute, ""},
        {"tapered inlet",
         type({{w.taperedInlet->TxtQAuto, "1e6"},
               {w.taperedInlet->TxtHMinAuto, "-1e6"},
               {w.taperedInlet->TxtHMaxAuto, "1e6"}}),
         w.taperedInlet->CmdComputeAuto, ""},
        {"drop inlet",
         type({{w.dropInlet->TxtDP[DropInletContents::DesignQ], "1e6"},
               {w.dropInlet->TxtDP[DropInletContents::AllowableHWElev], "1e6"},
               {w.dropInlet->TxtDP[DropInletContents::WeirElev], "0"},
               {w.dropInlet->TxtDP[DropInletContents::BarrelLength], "1e6"},
               {w.dropInlet->TxtDP[DropInletContents::OutletInvertElev], "-1e6"},
               {w.dropInlet->TxtDP[DropInletContents::TWDepth], "1e6"},
               {w.dropInlet->TxtDP[DropInletContents::InletInvertElev], "-1e6"}}),
         w.dropInlet->CmdComputeBarrels, ""},
        {"culvert design, long and steep",
         [&] {
             // The discharge goes into the grid first. The trailing () then runs the closure built
             // by `type` right away.
             gen.GrdDesignQs->SetTextMatrix(1, 3, "1e6");
             type({{gen.TxtCulvertBarrelLength, "1e6"},
                   {gen.TxtInletInvertElevation, "1e6"},
                   {gen.TxtOutletInvertElevation, "-1e6"}})();
         },
         gen.CmdComputeAllResults, ""},
        {"culvert design, Manning n of a million",
         type({{gen.TxtManningN, "1e6"}, {gen.TxtCulvertBarrelLength, "1e6"}}),
         gen.CmdComputeAllResults,
         "Design Q in row 1: The outlet-control results are too large to show. Check the "
         "Design Q, the barrel size, the Manning N, the Ke and the Culvert Barrel Length."},
        {"scour hole, a million over the smallest span under a tailwater near 0",
         type({{scour.txtDesignQ[0], "1e6"},
               {scour.txtTailwaterDepth[0], "1e-20"},
               {scour.txtNEScourHoleCulvertDiam[0], "0.0834"}}),
         scour.cmdCompute,
         "Overflow in the riprap size D50: check the Design Q, the Tailwater depth and the "
         "Culvert Diameter or Span, "},
        {"scour hole, every box a million",
         type({{scour.txtDesignQ[0], "1e6"},
               {scour.txtTailwaterDepth[0], "1e6"},
               {scour.txtNEScourHoleCulvertDiam[0], "1e6"}}),
         scour.cmdCompute, ""},
        {"plunge basin",
         type({{w.plungeBasin->txtDesignQ, "1e6"}, {w.plungeBasin->txtTailwaterDepth, "1e6"}}),
         w.plungeBasin->cmdCompute, "Velocity must be <= 30."},
        {"riprap basin",
         type({{w.riprapBasin->txtDesignQ, "1e6"}, {w.riprapBasin->txtTailwaterDepth, "1e6"}}),
         w.riprapBasin->cmdCompute,
         "Froude Number > 3. Out of range for design table. A larger culvert might work."},
        // The normal depth search gives 0 below 0.001 ft: no brink depth.
        {"riprap basin, the smallest discharge through an inch of pipe over no tailwater",
         [&] {
             // Chooses catalogue type 0 in the combo and a typed width of one inch, the smallest
             // taken. Q is one millionth, the smallest taken, and the tailwater is 0.
             CulvertInputBlock& culvert = *w.riprapBasin->Frame2;
             culvert.CmboCulvertType->setCurrentIndex(0);
             culvert.OptBarrelSize[1]->click();
             culvert.TxtUserSize[0]->setText("1");
             type({{w.riprapBasin->txtDesignQ, "0.000001"},
                   {w.riprapBasin->txtTailwaterDepth, "0"}})();
         },
         w.riprapBasin->cmdCompute,
         "Division by zero in the brink tailwater ratio (the brink depth Yo is 0: check the "
         "Design Q, the Tailwater depth and the barrel size), "},
        {"Q - Depth, a depth of a million in a channel with n of 1e-20", depthOfAMillion("1e-20"),
         qDepth.CmdComputeElevQ,
         "The discharge in row 1 is too large to compute. Check the Channel Slope and the "
         "Manning n values of the cross-section."},
        {"Q - Depth, a depth of a million in a channel with n of 1e-300", depthOfAMillion("1e-300"),
         qDepth.CmdComputeElevQ,
         "Overflow in the channel conveyance: check the Manning n values of the "
         "cross-section, "},
        {"pipe-arch section, ten thousand times the usual",
         type({{w.mainFrm->Text10, "720000"},
               {w.mainFrm->Text1, "486853.1470805786"},
               {w.mainFrm->Text2, "840000"},
               {w.mainFrm->Text3, "390000"},
               {w.mainFrm->Text11, "180000"},
               {w.mainFrm->Text12, "1e6"}}),
         w.mainFrm->Command1, ""},
    };
    // Reopening the project for each case discards the boxes typed by the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenAnsweringYes(ExampleProject);
        user.shown.clear();
        c.type();
        c.compute->click();
        // An empty message means no message at all. The streamed front() is evaluated only when
        // the expectation fails, which is when `shown` is not empty.
        if (c.message.isEmpty()) {
            EXPECT_TRUE(user.shown.empty()) << user.shown.front().text.toStdString();
        } else {
            // ASSERT guarantees [0] exists before it is read. A failure here also ends the test,
            // so later cases do not run.
            ASSERT_EQ(user.shown.size(), 1u);
            EXPECT_TRUE(user.shown[0].text.startsWith(c.message))
                << user.shown[0].text.toStdString();
        }
        // Holds whether or not a message was shown. A refusal must not leave non-finite or
        // overlong results from this click on screen.
        EXPECT_EQ(UnshownTexts(*main), std::vector<QString>{});
    }
}

} // namespace
