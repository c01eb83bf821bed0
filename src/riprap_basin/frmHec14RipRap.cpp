/*
 * The HEC-14 riprap basin window. The shared culvert-basin form supplies the culvert block, the
 * design Q and tailwater inputs, and Compute. This window adds a hidden channel-bottom box, the
 * riprap output boxes and a two-column results grid. Compute copies the culvert data into a
 * cHec14RipRap and runs each design Q. It fills the brink rows of the grid, and then, only for a
 * solution, the riprap outputs and the remaining rows. Contents and Show carry every box and grid
 * value to and from Hec14RiprapContents for the project file and the printout.
 */
#include "riprap_basin/frmHec14RipRap.h"

#include "hydraulics/GenDesign.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/FormLayout.h"
#include "platform/Dialogs.h"
#include "platform/FlexGrid.h"
#include "platform/Numbers.h"
#include "platform/UiText.h"
#include "riprap_basin/Hec14RiprapClass.h"
#include "riprap_basin/cHec14RipRap.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Set by the constructor and returned by Instance(); it stays null until a window is built.
frmHec14RipRap* instance = nullptr;

using namespace Hec14RiprapResults;

// Format patterns: one decimal with digit grouping for the lengths, and one decimal ungrouped for
// W.
constexpr std::string_view OneDecimal = "###,###,###,###,###,##0.0";
constexpr std::string_view OneDecimalUngrouped = "0.0";

using FormLayout::Place;
using FormLayout::RightLabel;

QLabel* Heading(QWidget* parent, const char* caption, double left, double top) {
    auto* label = Place(new QLabel(caption, parent), left, top - 45, 3500, 285);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

void Rule(QWidget* parent, double left, double top, double width) {
    // A 15-twip-high frame drawn as a horizontal line divides the output groups.
    auto* rule = Place(new QFrame(parent), left, top, width, 15);
    rule->setFrameShape(QFrame::HLine);
}

std::string TwoDecimals(double value) {
    return Numbers::Format(value, Numbers::GroupedTwoDecimals);
}

// A number of the size search in its format; a text it gave instead as it is.
std::string Shown(const NumberOrText& value, std::string_view pattern) {
    // The calc returns either a number, formatted here with `pattern`, or a text it chose to show
    // instead. A value holding neither shows as blank.
    if (const double* number = std::get_if<double>(&value)) {
        return Numbers::Format(*number, pattern);
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return "";
}

// The layout of the shared form's parts and the messages for its input checks, handed to
// CulvertBasinWindow.
const CulvertBasinWindow::Form RiprapBasinForm = {
    {120, 120, 10170, 3105}, // the culvert block
    {120, 3240},             // the design parameters
    {240, 4560, 1284, 375},  // Compute
    // A blank design Q is refused as no number; a blank tailwater depth is 0.
    {"", "Design Q can not be evaluated as a number.", "Design Q is <=0. Design Q must be > 0.",
     "Design Q is too large. Please re-enter the Design Q.",
     "Design Q is too small. Please re-enter the Design Q.", "",
     "Tailwater depth can not be evaluated as a number.",
     "Tailwater depth is < 0. Tailwater depth must be >= 0.",
     "Tailwater depth is too large. Please re-enter the Tailwater depth."},
};

} // namespace

frmHec14RipRap::frmHec14RipRap(QMdiArea& area)
    : CulvertBasinWindow(area, "HEC-14 Riprap Basin Design", RiprapBasinForm) {
    // Any later window replaces this one as the one Instance() returns.
    instance = this;
    // Kept for the project file; the computation measures from the outlet invert.
    txtChannelBottomElevation = new QLineEdit(this);
    txtChannelBottomElevation->hide();
    cmdPrint = Place(new QPushButton("Print", this), 3600, 4560, 1455, 375);
    UsePrintButton(*cmdPrint);
    // The result controls are placed here, but the grid's rows and names are set only by
    // Initialize.
    BuildResults();
}

frmHec14RipRap* frmHec14RipRap::Instance() {
    return instance;
}

QLabel* frmHec14RipRap::Output(double left, double top, double width) {
    auto* label = Place(new QLabel(this), left, top, width, 285);
    label->setFrameShape(QFrame::Box);
    label->setAutoFillBackground(true);
    QPalette white = label->palette();
    white.setColor(QPalette::Window, Qt::white);
    label->setPalette(white);
    return label;
}

void frmHec14RipRap::BuildResults() {
    fgResults = Place(new FlexGrid(this), 5880, 4560, 4000, 4500);
    RightLabel(this, "Minimum Width at Inlet, W (ft)", 840, 5040, 2085);
    txtW = Place(new QLineEdit(this), 3120, 5040, 1335, 285);
    txtW->setReadOnly(true);
    Rule(this, 120, 5400, 5280);
    RightLabel(this, "Calculated Riprap Size, d-50 (ft)", 720, 5520, 2235);
    txtd50 = Place(new QLineEdit(this), 3120, 5520, 1335, 285);
    txtd50->setReadOnly(true);
    RightLabel(this, "Recommended Riprap d-50", 960, 5880, 1950);
    lblRecD50 = Output(3120, 5880, 2055);
    Rule(this, 120, 6240, 5280);
    Heading(this, "APPROACH RIPRAP THICKNESS", 480, 6360);
    RightLabel(this, "Calculated Riprap Thickness (ft)", 600, 6720, 2265);
    // lblCalcD and lblRecD are filled and read at indexes 1 (approach) and 2 (basin).
    lblCalcD[1] = Output(3120, 6720, 1575);
    RightLabel(this, "Recommended Riprap Thickness (ft)", 240, 7080, 2595);
    lblRecD[1] = Output(3120, 7080, 1695);
    Rule(this, 120, 7440, 5280);
    Heading(this, "BASIN/APRON RIPRAP THICKNESS", 480, 7560);
    RightLabel(this, "Calculated Riprap Thickness (ft)", 600, 7920, 2265);
    lblCalcD[2] = Output(3120, 7920, 1575);
    RightLabel(this, "Recommended Riprap Thickness (ft)", 240, 8280, 2595);
    lblRecD[2] = Output(3120, 8280, 1695);
}

void frmHec14RipRap::Initialize() {
    CulvertBasinWindow::Initialize();
    // The base setup may clear results before the grid has columns. ClearResults allows for that,
    // and the grid is laid out only after it.
    InitializeResultsGrid();
}

void frmHec14RipRap::InitializeResultsGrid() {
    fgResults->SetCols(2);
    // There is one row per Hec14RiprapResults row and no header row. Fixed column 0 holds the
    // names, and column 1 the values.
    fgResults->SetRows(NumRows);
    fgResults->SetFixedRows(0);
    fgResults->SetFixedCols(1);
    for (int row = 0; row < NumRows; ++row) {
        fgResults->SetTextMatrix(row, 0, Names[static_cast<size_t>(row)]);
    }
    fgResults->SetColAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    fgResults->SetColAlignment(1, Qt::AlignCenter);
    // Fits both columns to the names, while the values are still empty.
    fgResults->AutoSize(0, 1);
}

void frmHec14RipRap::ClearResults() {
    txtW->clear();
    txtd50->clear();
    lblRecD50->clear();
    // Only indexes 1 and 2 are built, so only those are cleared.
    for (int k : {1, 2}) {
        lblCalcD[static_cast<size_t>(k)]->clear();
        lblRecD[static_cast<size_t>(k)]->clear();
    }
    // Empties the values and keeps column 0's names.
    for (int row = 0; row < fgResults->Rows(); ++row) {
        fgResults->SetTextMatrix(row, 1, "");
    }
    // Without values the column loses the room FitValues gave them (once the
    // grid has been set up: inputs set before that clear nothing).
    if (fgResults->Cols() > 1) {
        fgResults->AutoSize(1, 1);
    }
}

void frmHec14RipRap::ClearAllData() {
    CulvertBasinWindow::ClearAllData();
    txtChannelBottomElevation->clear();
}

void frmHec14RipRap::SetCalcInputs(cHec14RipRap& calc) {
    // Frame2's culvert data goes through a GenDesignRecord and is copied into the calc field by
    // field.
    GenDesignRecord record;
    Frame2->GetCulvertData(record);
    calc.InletInvertElevation(record.InletInvertElev);
    calc.OutletInvertElevation(record.OutletInvertElev);
    calc.CulvertBarrelLength(record.BarrelLength);
    // Reads back the outlet invert set two lines above, so it must follow OutletInvertElevation.
    calc.ChannelBottomElevation(calc.OutletInvertElevation());
    calc.CulvertType(record.CulvertTypeIndex);
    calc.InletType(record.InletIndex);
    calc.ManningN(record.ManningN);
    calc.Ke(record.Ke);
    calc.StandardUserSizeFlag(record.UserSizeFlag);
    calc.NumUserSize(record.NumSizes);
    // User sizes run from 1 to NumSizes in both the record and the calc.
    for (int i = 1; i <= record.NumSizes; ++i) {
        calc.UserSize(i, record.Sizes[static_cast<size_t>(i)]);
    }
    calc.UserNumBarrels(record.NumBarrels);
    calc.StandardSizeNum(record.StandardSizeIndex);
}

void frmHec14RipRap::Compute(double Q, double TWDepth) {
    cHec14RipRap calc;
    // Only one design Q and tailwater pair is added here.
    calc.AddDesignQTW("", Q, TWDepth, 0);
    SetCalcInputs(calc);
    // The calc's inputs must be in place before DoPreCalcs, which also takes the type chosen in
    // the culvert block.
    calc.DoPreCalcs(Frame2->SelectedType());
    for (int i = 1; i <= calc.NumQs(); ++i) {
        calc.DesignQCompute1(i);
        const RiprapSizeOutcome outcome = calc.DesignQComputeD50();
        // The brink rows are filled even when the outcome has no solution, and before its messages
        // appear.
        ShowBrink(calc);
        for (const std::string& message : outcome.MessagesInOrder()) {
            Dialogs::Message(ToQString(message));
        }
        if (!outcome.bIsSolution) {
            // The first design Q without a solution ends the loop, and this run does not fill the
            // riprap outputs.
            break;
        }
        ShowRiprap(calc);
    }
    // Runs whether or not a solution was found.
    FitValues();
}

void frmHec14RipRap::ShowBrink(const cHec14RipRap& calc) {
    auto set = [this](Row row, const std::string& text) {
        fgResults->SetTextMatrixUtf8(row, 1, text);
    };
    set(BrinkTW, TwoDecimals(calc.EffectTW()));
    set(TWOverYo, TwoDecimals(calc.RatioTwYo()));
    set(Yo, TwoDecimals(calc.Yo()));
    set(Vo, TwoDecimals(calc.Vo()));
    set(BrinkFlowArea, TwoDecimals(calc.BrinkFlowArea()));
    set(CriticalDepth, TwoDecimals(calc.CriticalDepth()));
    set(NormalDepth, calc.strNormalDepth());
    set(HydraulicSlope, calc.strHydraulicSlope());
    set(Ye, TwoDecimals(calc.Ye()));
    set(FroudeNumber, TwoDecimals(calc.FrNum()));
}

void frmHec14RipRap::ShowRiprap(const cHec14RipRap& calc) {
    // W is twice the first user size times the barrel count. For example, size 4 and 2 barrels
    // give 16, shown as "16.0".
    const double W = 2 * calc.UserSize(1) * calc.UserNumBarrels();
    txtW->setText(ToQString(Numbers::Format(W, OneDecimalUngrouped)));
    txtd50->setText(ToQString(Numbers::GeneralText(calc.D50Sol())));
    // One recommendation from the computed d50 supplies the class and both thickness pairs.
    const RiprapRecommendation r = Hec14RiprapClass::Recommend(calc.D50Sol());
    lblCalcD[1]->setText(ToQString(r.calculatedApproach));
    lblCalcD[2]->setText(ToQString(r.calculatedBasin));
    lblRecD50->setText(ToQString(r.riprapClass));
    lblRecD[1]->setText(ToQString(r.recommendedApproach));
    lblRecD[2]->setText(ToQString(r.recommendedBasin));
    // Only column 1 is written, so the names stay as they are.
    auto set = [this](Row row, const std::string& text) {
        fgResults->SetTextMatrixUtf8(row, 1, text);
    };
    set(Hs, Shown(calc.hs(), Numbers::GroupedTwoDecimals));
    set(BasinLength, Shown(calc.BasinLength(), OneDecimal));
    set(PoolLength, Shown(calc.PoolLs(), OneDecimal));
    set(ApronLength, Shown(calc.ApronL(), OneDecimal));
    set(HsOverD50, Shown(calc.Ratiohsd50(), Numbers::GroupedTwoDecimals));
    set(D50OverYe, TwoDecimals(calc.D50oYe()));
    set(HsOverYe, Shown(calc.hsoYe(), Numbers::GroupedTwoDecimals));
}

void frmHec14RipRap::FitValues() {
    fgResults->AutoSize(1, 1);
    // The value column gets 200 twips beyond its fitted width.
    fgResults->SetColWidthTwips(1, fgResults->ColWidthTwips(1) + 200);
}

Hec14RiprapContents frmHec14RipRap::Contents() const {
    Hec14RiprapContents contents;
    FillInputs(contents);
    auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    contents.channelBottomElevation = text(txtChannelBottomElevation);
    contents.w = text(txtW);
    contents.d50 = text(txtd50);
    contents.recommendedD50 = lblRecD50->text().toStdString();
    contents.calculatedApproach = lblCalcD[1]->text().toStdString();
    contents.recommendedApproach = lblRecD[1]->text().toStdString();
    contents.calculatedBasin = lblCalcD[2]->text().toStdString();
    contents.recommendedBasin = lblRecD[2]->text().toStdString();
    // Reads no further than the grid's rows, so a grid not yet set up leaves the names and values
    // empty.
    for (int row = 0; row < NumRows && row < fgResults->Rows(); ++row) {
        // Column 0 is copied as well, so the names as shown go to the file and the printout.
        contents.resultNames[static_cast<size_t>(row)] = fgResults->TextMatrixUtf8(row, 0);
        contents.resultValues[static_cast<size_t>(row)] = fgResults->TextMatrixUtf8(row, 1);
    }
    return contents;
}

void frmHec14RipRap::Show(const Hec14RiprapContents& contents) {
    // The inputs first: a change of one clears the results, which follow.
    ShowInputs(contents);
    txtChannelBottomElevation->setText(ToQString(contents.channelBottomElevation));
    txtW->setText(ToQString(contents.w));
    txtd50->setText(ToQString(contents.d50));
    lblRecD50->setText(ToQString(contents.recommendedD50));
    lblCalcD[1]->setText(ToQString(contents.calculatedApproach));
    lblRecD[1]->setText(ToQString(contents.recommendedApproach));
    lblCalcD[2]->setText(ToQString(contents.calculatedBasin));
    lblRecD[2]->setText(ToQString(contents.recommendedBasin));
    // Writes column 1 of every result row. The names in column 0 are left as Initialize set them.
    for (int row = 0; row < NumRows; ++row) {
        fgResults->SetTextMatrixUtf8(row, 1, contents.resultValues[static_cast<size_t>(row)]);
    }
    // Fitted as the values stand, without the room that a Compute adds.
    fgResults->AutoSize(0, 1);
}
