/*
 * Lays out the "Culvert Type, Inlet and Size" group box in form twips and leaves its logic to
 * CulvertInputs, to which each method passes the controls gathered afresh by Controls(). The
 * constructor places the controls, sends type, inlet and size-option clicks to handlers that
 * refresh the dependent controls, names the inputs and forwards each change as Changed. Initialize
 * must run before the block is used, as it fills the lists and picks the standard-size option.
 * Each check returns 1 after showing its first refusal and 0 otherwise; CulvertDataCheck chains
 * the design check, the typed-size check and then the bounds and size check.
 */
#include "outlet_protection/CulvertInputBlock.h"

#include "outlet_protection/FormLayout.h"

#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FitToText.h"
#include "platform/InputChecks.h"
#include "platform/Screen.h"
#include "platform/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using FormLayout::Place;

// Captions end where they end on the form; the screen font may need more room
// to their left.
QLabel* RightLabel(QWidget* parent, const char* caption, double right, double top) {
    // The label runs from x=30 to `right` and starts 45 twips above `top`; for "Culvert Type"
    // (right 990, top 270) it spans 30 to 990 and its top is 225, the same top as its combo box.
    auto* label = Place(new QLabel(caption, parent), 30, top - 45, right - 30, 285);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// The typed size's messages in the wording of the outlet protection windows.
const CulvertInputMessages Messages = {
    .userSizeNotNumeric =
        "The value entered for %1 can not be evaluated as a number. Please re-enter the %1.",
    .userSizeTooLarge = "The value entered for %1 is too large. Please re-enter the %1.",
    .userSizeTooSmall = "The value entered for %1 is too small. Please re-enter the %1.",
};

} // namespace

CulvertInputBlock::CulvertInputBlock(QWidget* parent)
    : QGroupBox("Culvert Type, Inlet and Size", parent) {
    RightLabel(this, "Culvert Type", 990, 270);
    // Every row puts its caption's `top` 45 twips below the control's top, so that RightLabel's
    // 45-twip lift lines the caption up with the control.
    CmboCulvertType = Place(new QComboBox(this), 1035, 225, 3615, 315);
    RightLabel(this, "Inlet Type", 990, 675);
    CmboInletType = Place(new QComboBox(this), 1035, 630, 3615, 315);
    RightLabel(this, "Manning n", 990, 1035);
    TxtManningN = Place(new QLineEdit(this), 1035, 990, 1005, 285);
    // The Ke caption gets the same 45-twip lift by hand, as it is left-aligned and does not use
    // RightLabel.
    Place(new QLabel("Ke", this), 2160, 1035 - 45, 255, 285);
    TxtKeInlet = Place(new QLineEdit(this), 2430, 990, 1005, 285);
    // A 15-twip horizontal rule separates the type rows from the elevation and length rows.
    auto* rule = Place(new QFrame(this), 90, 1395, 4590, 15);
    rule->setFrameShape(QFrame::HLine);
    RightLabel(this, "Inlet Invert Elevation (ft)", 2160, 1635);
    TxtInletInvertElevation = Place(new QLineEdit(this), 2250, 1560, 1230, 285);
    RightLabel(this, "Outlet Invert Elevation (ft)", 2160, 1965);
    TxtOutletInvertElevation = Place(new QLineEdit(this), 2250, 1920, 1230, 285);
    RightLabel(this, "Culvert Barrel Length (ft)", 2160, 2325);
    TxtCulvertBarrelLength = Place(new QLineEdit(this), 2250, 2280, 1230, 285);

    OptBarrelSize[0] = Place(new QRadioButton("VSHA Standard Sizes: ", this), 4824, 200, 5200, 285);
    CmboVSHAStandardSize = Place(new QComboBox(this), 5100, 500, 4230, 315);
    OptBarrelSize[1] = Place(new QRadioButton("Enter Barrel Size", this), 4848, 850, 5200, 285);
    // Borderless container for the typed-size rows; the positions of its children are measured
    // from its own corner.
    FrmBarrelSelection = Place(new QGroupBox(this), 4900, 1144, 5200, 1848);
    FrmBarrelSelection->setFlat(true);
    FrmBarrelSelection->setStyleSheet("QGroupBox { border: none; }");
    // One top per size row, 315 twips apart; the loop runs over the five entries of LblUserSize,
    // so this array needs at least as many.
    const double rowTops[] = {180, 495, 810, 1125, 1440};
    for (size_t k = 0; k < LblUserSize.size(); ++k) {
        // Captions run "Size 1" to "Size 5", since k starts at 0.
        LblUserSize[k] = Place(new QLabel(QString("Size %1").arg(k + 1), FrmBarrelSelection), 0,
                               rowTops[k], 1480, 285);
        LblUserSize[k]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtUserSize[k] = Place(new QLineEdit(FrmBarrelSelection), 1530, rowTops[k], 1005, 285);
        LblUnits[k] = Place(new QLabel("Units", FrmBarrelSelection), 2610, rowTops[k], 700, 285);
    }
    Place(new QLabel("Number of Barrels", FrmBarrelSelection), 3360, 180, 1700, 285);
    CmboUserNumBarrels = Place(new QComboBox(FrmBarrelSelection), 3360, 495, 1320, 315);
    // Runs after every child is placed, as it works from the finished layout.
    FitToText::KeepBelowTitle(*this);

    // currentIndexChanged also fires when the code changes a selection, such as while the lists
    // are filled, so dependent controls follow those changes too.
    connect(CmboCulvertType, &QComboBox::currentIndexChanged, this,
            [this] { CmboCulvertType_Click(); });
    connect(CmboInletType, &QComboBox::currentIndexChanged, this,
            [this] { CmboInletType_Click(); });
    // clicked fires only for the user, not for setChecked.
    for (QRadioButton* option : OptBarrelSize) {
        connect(option, &QRadioButton::clicked, this, [this] { OptBarrelSize_Click(); });
    }
    CulvertInputs::NameInputs(Controls());
    // Changed fires for each text, list selection or size option change through ConnectChanges.
    CulvertInputs::ConnectChanges(Controls(), this, [this] { emit Changed(); });
}

// Builds a new set of control pointers on each call; nothing is cached.
CulvertInputControls CulvertInputBlock::Controls() const {
    return CulvertInputs::ControlsOf(*this);
}

void CulvertInputBlock::Initialize() {
    CulvertInputs::FillLists(Controls());
    // setChecked emits no clicked, so the size inputs are set up explicitly on the next line.
    OptBarrelSize[0]->setChecked(true);
    SetSizeInputMethods();
}

void CulvertInputBlock::ClearAllData() {
    CulvertInputs::Clear(Controls());
}

void CulvertInputBlock::DisplayCulvertTypeInlets() {
    CulvertInputs::DisplayCulvertTypeInlets(Controls());
}

void CulvertInputBlock::DisplayInletKe() {
    CulvertInputs::DisplayInletKe(Controls());
}

void CulvertInputBlock::SetSizeInputMethods() {
    CulvertInputs::SetSizeInputMethods(Controls());
}

int CulvertInputBlock::DesignDataCheck(std::vector<InputChecks::Magnitude>& bounded) {
    // Turns CulvertInputs' refused-or-not answer into the 1 or 0 that callers compare against.
    return CulvertInputs::RefusedInput(*this, CulvertInputs::DesignDataChecks(Controls()), bounded)
               ? 1
               : 0;
}

int CulvertInputBlock::UserSizeDataCheck(std::vector<InputChecks::Magnitude>& bounded) {
    return CulvertInputs::RefusedInput(*this, CulvertInputs::UserSizeChecks(Controls(), Messages),
                                       bounded)
               ? 1
               : 0;
}

int CulvertInputBlock::CulvertDataCheck(std::vector<InputChecks::Magnitude>& bounded) {
    // Short-circuits: the bounds and size check runs only if both checks before it passed, so only
    // the first failure is shown.
    return DesignDataCheck(bounded) == 1 || UserSizeDataCheck(bounded) == 1 ||
                   CulvertInputs::RefusedBoundsOrSize(*this, Controls(), Messages, bounded)
               ? 1
               : 0;
}

void CulvertInputBlock::GetCulvertData(GenDesignRecord& Record) const {
    CulvertInputs::GetCulvertData(Controls(), Record);
}

const GenDesignCulvertType& CulvertInputBlock::SelectedType() const {
    return CulvertInputs::SelectedType(Controls());
}

CulvertInputContents CulvertInputBlock::Contents() const {
    return CulvertInputs::ReadContents(Controls());
}

void CulvertInputBlock::Show(const CulvertInputContents& contents) {
    CulvertInputs::Show(Controls(), contents);
}

void CulvertInputBlock::CmboCulvertType_Click() {
    // Each handler runs its refresh through RunUserAction in the Titled error style.
    RunUserAction(ErrorStyle::Titled, [this] { DisplayCulvertTypeInlets(); });
}

void CulvertInputBlock::CmboInletType_Click() {
    RunUserAction(ErrorStyle::Titled, [this] { DisplayInletKe(); });
}

void CulvertInputBlock::OptBarrelSize_Click() {
    RunUserAction(ErrorStyle::Titled, [this] { SetSizeInputMethods(); });
}
