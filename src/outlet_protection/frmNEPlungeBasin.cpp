/*
 * Builds the NE plunge basin window on the shared culvert basin window and fills its Results
 * frame. PlungeBasinForm gives the base window its layout and the refusal texts for the design Q
 * and the tailwater depth, and Compute and ClearResults override its hooks. Compute runs the
 * culvert hydraulics into a GenDesignRecord and derives an equivalent pipe diameter. It then gives
 * modPlungeBasin the pipe size, and ShowBasin gives it the velocity and has it select a basin,
 * whose table values go into the read-only boxes. Contents and Show move every box to and from
 * PlungeBasinContents.
 */
#include "outlet_protection/frmNEPlungeBasin.h"

#include "hydraulics/CatalogueTables.h"
#include "hydraulics/GenDesign.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "outlet_protection/FormLayout.h"
#include "outlet_protection/modPlungeBasin.h"
#include "platform/AppError.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/UiText.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <numbers>

namespace {

// Set by the constructor and returned by Instance; null until the window is built.
frmNEPlungeBasin* instance = nullptr;

// One decimal, no grouping: the equivalent pipe diameter and the basin width.
constexpr std::string_view OneDecimal = "0.0";

using FormLayout::Place;
using FormLayout::RightLabel;

// A read-only result box of the standard 285-twip height, placed in twips inside parent.
QLineEdit* Output(QWidget* parent, double left, double top, double width) {
    auto* box = Place(new QLineEdit(parent), left, top, width, 285);
    box->setReadOnly(true);
    return box;
}

// Twip rectangles of the culvert block, the design parameters and Compute, then the refusal
// messages for the design Q and the tailwater depth, all handed to CulvertBasinWindow.
const CulvertBasinWindow::Form PlungeBasinForm = {
    {0, 0, 10170, 3075},    // the culvert block
    {0, 3120},              // the design parameters
    {120, 4440, 1455, 375}, // Compute
    {"You must enter a Design Q.", "The Design Q can not be evaluated as a number.",
     "The Design Q is <=0. Design Q must be > 0.",
     "The Design Q is too large. Please re-enter the Design Q.",
     "The Design Q is too small. Please re-enter the Design Q.",
     "You must enter a Tailwater Depth.", "The Tailwater Depth can not be evaluated as a number.",
     "The Tailwater depth is < 0. Tailwater depth must be >= 0.",
     "The Tailwater Depth is too large. Please re-enter the Tailwater Depth."},
};

} // namespace

frmNEPlungeBasin::frmNEPlungeBasin(QMdiArea& area)
    : CulvertBasinWindow(area, "NE Plunge Basin Design", PlungeBasinForm) {
    instance = this;
    // Same size and row as Compute (top 4440, 1455 by 375), to its right.
    cmdPrt = Place(new QPushButton("Print", this), 2280, 4440, 1455, 375);
    UsePrintButton(*cmdPrt);
    BuildResultsFrame();
}

frmNEPlungeBasin* frmNEPlungeBasin::Instance() {
    return instance;
}

void frmNEPlungeBasin::BuildResultsFrame() {
    // The Results frame starts below the Compute and Print row; every result control is placed in
    // twips inside it.
    Frame3 = Place(new QGroupBox("Results", this), 120, 4920, 10095, 3975);
    RightLabel(Frame3, "Equivalent Pipe Diameter (in.)", 225, 405, 2085);
    txtEquivPipeDiam = Output(Frame3, 2400, 360, 1455);
    RightLabel(Frame3, "Design Pipe Diameter (in.)", 480, 765, 1830);
    txtDesignPipeDiam = Output(Frame3, 2400, 720, 1455);
    RightLabel(Frame3, "Exit Velocity (ft/s)", 4080, 765, 1230);
    txtExitVelocity = Output(Frame3, 5400, 720, 1455);
    auto* rule = Place(new QFrame(Frame3), 240, 1080, 7920, 15);
    rule->setFrameShape(QFrame::HLine);
    auto* heading = Place(new QLabel("BASIN DIMENSIONS", Frame3), 240, 1200 - 45, 2500, 285);
    // The bold font is reused below for the riprap class label.
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    RightLabel(Frame3, "Riprap Size, D-50, (ft)", 360, 1605, 1515);
    txtD50 = Output(Frame3, 2040, 1560, 1455);
    Place(new QLabel("or", Frame3), 3600, 1560, 300, 285);
    // Starts as NoClass, the text that ClearResults also restores.
    lblRiprapClass = Place(new QLabel(PlungeBasinContents::NoClass, Frame3), 3960, 1560, 1400, 285);
    lblRiprapClass->setFont(bold);
    RightLabel(Frame3, "Riprap Thickness (ft)", 360, 1965, 1470);
    txtRiprapThickness = Output(Frame3, 2040, 1920, 1455);
    RightLabel(Frame3, "A (ft)", 480, 2445, 400);
    txtAdim = Output(Frame3, 960, 2400, 1335);
    RightLabel(Frame3, "C (ft)", 480, 2805, 400);
    txtCdim = Output(Frame3, 960, 2760, 1335);
    RightLabel(Frame3, "E (ft)", 480, 3165, 400);
    txtEdim = Output(Frame3, 960, 3120, 1335);
    RightLabel(Frame3, "T (ft)", 2520, 2445, 400);
    txtTdim = Output(Frame3, 3000, 2400, 1335);
    RightLabel(Frame3, "F (ft)", 2520, 2805, 400);
    txtFdim = Output(Frame3, 3000, 2760, 1335);
    RightLabel(Frame3, "W (ft)", 5280, 2445, 500);
    txtW = Output(Frame3, 5880, 2400, 1215);
    RightLabel(Frame3, "Total Length (ft)", 4560, 2805, 1225);
    txtTotalLength = Output(Frame3, 5880, 2760, 1215);
}

void frmNEPlungeBasin::ClearResults() {
    // Every result box, including the exit velocity that Compute writes before any basin is
    // chosen.
    for (QLineEdit* box :
         {txtExitVelocity, txtEquivPipeDiam, txtDesignPipeDiam, txtD50, txtRiprapThickness, txtAdim,
          txtCdim, txtEdim, txtTdim, txtFdim, txtTotalLength, txtW}) {
        box->clear();
    }
    lblRiprapClass->setText(PlungeBasinContents::NoClass);
}

// Order matters: the record needs the culvert block, Q and TWDepth before the hydraulics run, and
// modPlungeBasin needs the pipe size before ShowBasin gives it the velocity and selects the basin.
void frmNEPlungeBasin::Compute(double Q, double TWDepth) {
    GenDesignRecord record;
    Frame2->GetCulvertData(record);
    record.TWDepth = TWDepth;
    record.Q = Q;
    // Q is split evenly over the barrels: 300 cfs over 3 barrels gives 100 cfs each.
    record.QBarrel = Q / static_cast<double>(record.NumBarrels);
    const GenDesignCulvertType& type = Frame2->SelectedType();
    // The inlet is the catalogue entry at the InletIndex chosen in the culvert block, taken from
    // the selected type's inlets.
    GenDesign::ComputeCulvertForDesignQ(record, type,
                                        CatalogueEntry(type.Inlets, record.InletIndex, "inlet"));
    txtExitVelocity->setText(ToQString(record.ExitVelText));
    // Diameter of the circle with the barrel's full area, feet to inches: a FullArea of 3.1416 ft²
    // gives 2·sqrt(1) = 2 ft, times 12 = 24 in.
    const double De = 2 * std::sqrt(record.FullArea / std::numbers::pi) * 12;
    // A negative area gives NaN and an infinite one infinity; either stops the computation before
    // any basin is chosen.
    if (!std::isfinite(De)) {
        throw AppError(ErrorNumber::Overflow, "The barrel's full area gives no pipe diameter");
    }
    txtEquivPipeDiam->setText(ToQString(Numbers::Format(De, OneDecimal)));
    // The pipe size goes to modPlungeBasin in inches.
    modPlungeBasin::PipeSize(De);
    ShowBasin(record);
}

void frmNEPlungeBasin::ShowBasin(const GenDesignRecord& record) {
    // The velocity is read back from its display text, so a text that is not a number stops here.
    const auto velocity = Numbers::ParseNumber(record.ExitVelText);
    if (!velocity) {
        // No positive exit velocity: the culvert carries nothing out to a basin.
        Dialogs::Message(ToQString("The exit velocity is " + record.ExitVelText +
                                   ", so no plunge basin can be chosen. Check the culvert "
                                   "inputs, the design Q and the tailwater depth."));
        return;
    }
    modPlungeBasin::Velocity(*velocity);
    modPlungeBasin::SelectBasin();
    // A nonzero flag means no basin was chosen; its message is shown and the other result boxes
    // keep what they held.
    if (modPlungeBasin::ErrorFlag() != 0) {
        Dialogs::Message(ToQString(modPlungeBasin::ErrorMessage()));
        return;
    }
    txtDesignPipeDiam->setText(ToQString(Numbers::GeneralText(modPlungeBasin::TablePipeSize())));
    // Table values under 20 give class E riprap (2.0 ft thick, D50 1 ft); 20 and above give class
    // B (3.0 ft, D50 1.5 ft).
    const bool classE = modPlungeBasin::RiprapTableValue() < 20;
    txtRiprapThickness->setText(classE ? "2.0" : "3.0");
    txtD50->setText(classE ? "1" : "1.5");
    lblRiprapClass->setText(classE ? "CLASS: E" : "CLASS: B");
    const double A = modPlungeBasin::BasinADim();
    const double C = modPlungeBasin::BasinCDim();
    const double E = modPlungeBasin::BasinEDim();
    const double F = modPlungeBasin::BasinFDim();
    txtAdim->setText(ToQString(Numbers::GeneralText(A)));
    txtCdim->setText(ToQString(Numbers::GeneralText(C)));
    txtEdim->setText(ToQString(Numbers::GeneralText(E)));
    txtTdim->setText(ToQString(Numbers::GeneralText(modPlungeBasin::BasinTDim())));
    txtFdim->setText(ToQString(Numbers::GeneralText(F)));
    // T is shown but not added: A=2, C=3, E=4, F=5 gives 4 + 4 + 9 + 5 = 22.
    txtTotalLength->setText(ToQString(Numbers::GeneralText(2 * A + E + 3 * C + F)));
    // Twice barrel size entry 1, times the number of barrels: a size of 3 with 2 barrels gives W =
    // 12.0.
    const double W = 2 * CatalogueEntry(record.Sizes, 1, "barrel size") * record.NumBarrels;
    txtW->setText(ToQString(Numbers::Format(W, OneDecimal)));
}

PlungeBasinContents frmNEPlungeBasin::Contents() const {
    PlungeBasinContents contents;
    // The base window fills the culvert and design inputs; the results are taken as displayed
    // text, nothing recomputed.
    FillInputs(contents);
    auto text = [](const QLineEdit* box) { return box->text().toStdString(); };
    contents.equivPipeDiam = text(txtEquivPipeDiam);
    contents.designPipeDiam = text(txtDesignPipeDiam);
    contents.exitVelocity = text(txtExitVelocity);
    contents.d50 = text(txtD50);
    contents.riprapThickness = text(txtRiprapThickness);
    // Read from the label, so a window with no basin chosen gives NoClass.
    contents.riprapClass = lblRiprapClass->text().toStdString();
    contents.aDim = text(txtAdim);
    contents.cDim = text(txtCdim);
    contents.eDim = text(txtEdim);
    contents.tDim = text(txtTdim);
    contents.fDim = text(txtFdim);
    contents.totalLength = text(txtTotalLength);
    contents.w = text(txtW);
    return contents;
}

void frmNEPlungeBasin::Show(const PlungeBasinContents& contents) {
    // The inputs first: a change of one clears the results, which follow.
    ShowInputs(contents);
    auto show = [](QLineEdit* box, const std::string& text) { box->setText(ToQString(text)); };
    show(txtEquivPipeDiam, contents.equivPipeDiam);
    show(txtDesignPipeDiam, contents.designPipeDiam);
    show(txtExitVelocity, contents.exitVelocity);
    show(txtD50, contents.d50);
    show(txtRiprapThickness, contents.riprapThickness);
    lblRiprapClass->setText(ToQString(contents.riprapClass));
    show(txtAdim, contents.aDim);
    show(txtCdim, contents.cDim);
    show(txtEdim, contents.eDim);
    show(txtTdim, contents.tDim);
    show(txtFdim, contents.fDim);
    show(txtTotalLength, contents.totalLength);
    show(txtW, contents.w);
}
