/*
 * Keeps a window's culvert controls in step with the culvert-type catalogue, checks their texts
 * and reads them into a GenDesignRecord or a CulvertInputContents. The lists carry catalogue
 * identifiers as item data. A list position plus 1 is the catalogue index, because entry 0 of
 * every table is skipped. Lists are refilled under QSignalBlockers, so no currentIndexChanged
 * reaches a window while dependent lists are rebuilt by direct calls. A window action gathers
 * DesignDataChecks and UserSizeChecks, passes them to RefusedInput, then calls RefusedBoundsOrSize
 * and only then reads the record with GetCulvertData.
 */
#include "general_design/CulvertInputControls.h"

#include "general_design/CulvertChoice.h"
#include "hydraulics/CatalogueTables.h"
#include "hydraulics/GenDesign.h"
#include "hydraulics/HydraulicConstants.h"
#include "hydraulics/PipeArchGeom.h"
#include "platform/Dialogs.h"
#include "platform/Numbers.h"
#include "platform/Refusal.h"
#include "platform/UiText.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace CulvertInputs {
namespace {

std::string Trimmed(const QLineEdit* box) {
    return TrimmedText(box->text());
}

// A typed size in the type's display unit, divided by this, is in feet.
double UnitsPerFoot(const GenDesignCulvertType& type) {
    // A typed size is divided by 12 when DisplayUnits is 1, so a typed 36 gives 3 ft. Every other
    // unit is taken as feet.
    return type.DisplayUnits == 1 ? 12.0 : 1.0;
}

// The fields of the checked boxes: the names the boxes go by.
constexpr const char* InletInvertField = "TxtInletInvertElevation";
constexpr const char* OutletInvertField = "TxtOutletInvertElevation";
constexpr const char* BarrelLengthField = "TxtCulvertBarrelLength";
constexpr const char* ManningNField = "TxtManningN";
constexpr const char* KeField = "TxtKeInlet";

// k counts from 0 as the boxes do, so the first box is named TxtUserSize(0).
std::string UserSizeField(size_t k) {
    return "TxtUserSize(" + std::to_string(k) + ")";
}

// The check is taken by value and returned with the added rule, so that a call can wrap
// TypedNumber directly.
InputChecks::NumberCheck Positive(InputChecks::NumberCheck check, const std::string& name) {
    check.rules.push_back({InputChecks::Positive, name + " must be > 0."});
    return check;
}

// Selects the entry that carries the catalogue identifier, or none.
void SelectID(QComboBox* list, int id) {
    // findData gives -1 for an identifier that no entry carries, NoSelection included, which
    // leaves the list with no choice.
    list->setCurrentIndex(list->findData(id));
}

// The type, inlet and size of `contents` chosen in the lists (a type other
// than the one chosen refilling the others, as a click on it does), with the
// Manning n and Ke of `contents`.
void ShowChoice(const CulvertInputControls& c, const CulvertInputContents& contents) {
    // Only a different type touches the type list. When the identifier is not listed, type is -1
    // and the dependent lists stay as they were, because DisplayCulvertTypeInlets needs a chosen
    // type.
    if (const int type = c.culvertType->findData(contents.culvertTypeID);
        type != c.culvertType->currentIndex()) {
        const QSignalBlocker block(c.culvertType);
        c.culvertType->setCurrentIndex(type);
        if (type >= 0) {
            DisplayCulvertTypeInlets(c);
        }
    }
    {
        // The inlet is selected with signals blocked. The Ke box is then set from contents
        // whatever inlet was found.
        const QSignalBlocker block(c.inletType);
        SelectID(c.inletType, contents.inletID);
    }
    SelectID(c.standardSize, contents.standardSizeID);
    c.manningN->setText(ToQString(contents.manningN));
    c.keInlet->setText(ToQString(contents.keInlet));
}

} // namespace

std::string Substitute(const std::string& text, const std::string& value) {
    std::string result;
    for (size_t at = 0; at < text.size();) {
        // Each pass copies the text up to the next "%1", then the value, and resumes two
        // characters past the mark. Once no mark is left, substr from at to npos copies the rest.
        // An inserted value is never scanned again, and empty text gives "".
        size_t mark = text.find("%1", at);
        result += text.substr(at, mark - at);
        if (mark == std::string::npos) {
            break;
        }
        result += value;
        at = mark + 2;
    }
    return result;
}

void FillLists(const CulvertInputControls& c) {
    {
        const QSignalBlocker block(c.culvertType);
        const auto& types = GlobalVariables::GenDesignCulvertTypes;
        // Entry 0 of the catalogue is skipped, so list position p is catalogue index p + 1, which
        // SelectedType relies on.
        for (size_t t = 1; t < types.size(); ++t) {
            c.culvertType->addItem(ToQString(types[t].ComboText), types[t].IDNum);
        }
    }
    // Positions 0 to 2 hold the words for 1 to 3 barrels, and GetCulvertData turns a position back
    // into a count by adding 1.
    for (int n = 1; n <= CulvertInputContents::NumBarrelCounts; ++n) {
        c.userNumBarrels->addItem(ToQString(GenDesign::GetBarrelCountWord(n)));
    }
    c.userNumBarrels->setCurrentIndex(0);
    // With an empty catalogue the type list keeps no choice, and DisplayCulvertTypeInlets, which
    // needs a chosen type, is not called.
    if (c.culvertType->count() > 0) {
        const QSignalBlocker block(c.culvertType);
        c.culvertType->setCurrentIndex(0);
        DisplayCulvertTypeInlets(c);
    }
}

const GenDesignCulvertType& SelectedType(const CulvertInputControls& c) {
    // With no type chosen, the position is -1 and the index asked for is 0, which no list entry
    // stands for.
    return CatalogueEntry(GlobalVariables::GenDesignCulvertTypes, c.culvertType->currentIndex() + 1,
                          "culvert type");
}

void DisplayCulvertTypeInlets(const CulvertInputControls& c) {
    const GenDesignCulvertType& type = SelectedType(c);
    std::string notes = Numbers::Trim(type.UserSizeNotes);
    c.optBarrelSize[1]->setText(notes.empty() ? "Enter Barrel Size"
                                              : ToQString("Enter Barrel Size: (" + notes + ")"));
    c.manningN->setText(ToQString(CulvertChoice::DefaultManningN(type)));
    {
        const QSignalBlocker block(c.inletType);
        c.inletType->clear();
        for (size_t i = 1; i < type.Inlets.size(); ++i) {
            c.inletType->addItem(ToQString(type.Inlets[i].Description), type.Inlets[i].InletID);
        }
        // A type with no inlets leaves the inlet list at -1, which CulvertSizeProblem reports as
        // no inlets.
        c.inletType->setCurrentIndex(c.inletType->count() > 0 ? 0 : -1);
    }
    if (c.inletType->count() > 0) {
        DisplayInletKe(c);
    } else {
        // A Ke left from another type would pass for this one's.
        c.keInlet->clear();
    }
    c.optBarrelSize[0]->setText(ToQString("VSHA Standard Sizes: " + type.StdSizeCaption));
    c.standardSize->clear();
    for (size_t s = 1; s < type.StdSizes.size(); ++s) {
        c.standardSize->addItem(ToQString(type.StdSizes[s].Label), type.StdSizes[s].StdIDNum);
    }
    c.standardSize->setCurrentIndex(c.standardSize->count() > 0 ? 0 : -1);
    QString units = ToQString(GenDesign::GetUnitsWord(type.DisplayUnits));
    for (size_t k = 0; k < CulvertInputControls::NumUserSizes; ++k) {
        // Box k shows while k + 1 is within NumSizeParameters. With 3 parameters, boxes 0 to 2
        // show and boxes 3 and 4 hide, keeping their typed text.
        bool shown = static_cast<int>(k) + 1 <= type.NumSizeParameters;
        if (shown) {
            size_t name = k + 1;
            // SizeTexts counts from 1, like the catalogue tables. A caption the type lacks leaves
            // the label blank.
            c.lblUserSize[k]->setText(name < type.SizeTexts.size() ? ToQString(type.SizeTexts[name])
                                                                   : "");
            c.lblUnits[k]->setText(units);
        }
        c.lblUserSize[k]->setVisible(shown);
        c.txtUserSize[k]->setVisible(shown);
        c.lblUnits[k]->setVisible(shown);
    }
}

void DisplayInletKe(const CulvertInputControls& c) {
    const GenCulvertInlet& inlet =
        CatalogueEntry(SelectedType(c).Inlets, c.inletType->currentIndex() + 1, "inlet");
    c.keInlet->setText(ToQString(CulvertChoice::DefaultKe(inlet)));
}

void SetSizeInputMethods(const CulvertInputControls& c) {
    bool userSize = c.optBarrelSize[1]->isChecked();
    // The typed-size group shows only with option 1, and the standard-size list is disabled while
    // it shows.
    c.barrelSelection->setVisible(userSize);
    c.standardSize->setEnabled(!userSize);
}

void ConnectChanges(const CulvertInputControls& c, QObject* context,
                    const std::function<void()>& changed) {
    for (QComboBox* list : {c.culvertType, c.inletType, c.standardSize, c.userNumBarrels}) {
        QObject::connect(list, &QComboBox::currentIndexChanged, context, changed);
    }
    for (QLineEdit* box : {c.manningN, c.keInlet, c.inletInvertElevation, c.outletInvertElevation,
                           c.culvertBarrelLength}) {
        QObject::connect(box, &QLineEdit::textChanged, context, changed);
    }
    for (QLineEdit* box : c.txtUserSize) {
        QObject::connect(box, &QLineEdit::textChanged, context, changed);
    }
    // toggled, not clicked: a click on the chosen option changes nothing.
    QObject::connect(c.optBarrelSize[1], &QRadioButton::toggled, context, changed);
}

void NameInputs(const CulvertInputControls& c) {
    // These names match the fields that DesignDataChecks and UserSizeChecks give their checks, so
    // a refusal can find its box.
    c.inletInvertElevation->setObjectName(InletInvertField);
    c.outletInvertElevation->setObjectName(OutletInvertField);
    c.culvertBarrelLength->setObjectName(BarrelLengthField);
    c.manningN->setObjectName(ManningNField);
    c.keInlet->setObjectName(KeField);
    for (size_t k = 0; k < c.txtUserSize.size(); ++k) {
        c.txtUserSize[k]->setObjectName(ToQString(UserSizeField(k)));
    }
}

void Show(const CulvertInputControls& c, const CulvertInputContents& contents) {
    // The choice goes first because a type change refills the lists and resets Manning n and Ke.
    // ShowChoice then writes Manning n and Ke from contents.
    ShowChoice(c, contents);
    for (size_t k = 0; k < c.txtUserSize.size(); ++k) {
        c.txtUserSize[k]->setText(ToQString(contents.userSizes[k]));
    }
    c.userNumBarrels->setCurrentIndex(contents.userNumBarrelsPosition);
    // SetSizeInputMethods follows the option so that the typed-size group and the standard list
    // match it.
    c.optBarrelSize[contents.userSizeOption ? 1 : 0]->setChecked(true);
    SetSizeInputMethods(c);
    c.inletInvertElevation->setText(ToQString(contents.inletInvertElevation));
    c.outletInvertElevation->setText(ToQString(contents.outletInvertElevation));
    c.culvertBarrelLength->setText(ToQString(contents.culvertBarrelLength));
}

void Clear(const CulvertInputControls& c) {
    Show(c, CulvertChoice::Cleared());
}

std::vector<InputChecks::NumberCheck> DesignDataChecks(const CulvertInputControls& c) {
    using InputChecks::TypedNumber;
    InputChecks::NumberCheck length =
        Positive(TypedNumber(BarrelLengthField, Trimmed(c.culvertBarrelLength),
                             "the Culvert Barrel Length", "Culvert Barrel Length"),
                 "Culvert Barrel Length");
    // The length alone gets a too-small message among these checks.
    length.tooSmall = InputChecks::TooSmall("Culvert Barrel Length");
    return {
        TypedNumber(InletInvertField, Trimmed(c.inletInvertElevation), "the Inlet Invert Elevation",
                    "Inlet Invert Elevation"),
        TypedNumber(OutletInvertField, Trimmed(c.outletInvertElevation),
                    "the Outlet Invert Elevation", "Outlet Invert Elevation"),
        length,
        Positive(TypedNumber(ManningNField, Trimmed(c.manningN), "Manning N", "Manning N"),
                 "Manning N"),
        Positive(TypedNumber(KeField, Trimmed(c.keInlet), "Ke", "Ke"), "Ke"),
    };
}

std::vector<InputChecks::NumberCheck> UserSizeChecks(const CulvertInputControls& c,
                                                     const CulvertInputMessages& messages) {
    std::vector<InputChecks::NumberCheck> checks;
    // With the standard-size option checked there is nothing typed to check.
    if (c.optBarrelSize[0]->isChecked()) {
        return checks;
    }
    // The loop stops at the type's parameter count or at the fifth box, whichever comes first.
    for (size_t k = 0; static_cast<int>(k) < SelectedType(c).NumSizeParameters &&
                       k < CulvertInputControls::NumUserSizes;
         ++k) {
        // The caption is the label text that DisplayCulvertTypeInlets set from SizeTexts. A
        // caption "Rise" gives "A value must be entered for Rise.".
        const std::string caption = c.lblUserSize[k]->text().toStdString();
        InputChecks::NumberCheck& check = checks.emplace_back();
        check.field = UserSizeField(k);
        check.text = Trimmed(c.txtUserSize[k]);
        check.required = Substitute(messages.userSizeRequired, caption);
        check.notNumeric = Substitute(messages.userSizeNotNumeric, caption);
        check.rules.push_back(
            {InputChecks::Positive, Substitute(messages.userSizePositive, caption)});
        check.tooLarge = Substitute(messages.userSizeTooLarge, caption);
        check.tooSmall = Substitute(messages.userSizeTooSmall, caption);
        // SmallestBarrelDimension is taken in feet and multiplied into the type's unit, so a type
        // shown in inches gets 12 times it.
        check.smallest = Hydraulics::SmallestBarrelDimension * UnitsPerFoot(SelectedType(c));
    }
    return checks;
}

std::string CulvertSizeProblem(const CulvertInputControls& c,
                               const CulvertInputMessages& messages) {
    const GenDesignCulvertType& type = SelectedType(c);
    // The tests run in this order: no inlet, then no standard size when that option is checked;
    // only a typed size of a type with ShapeNum 3 reaches the pipe-arch tests.
    if (c.inletType->currentIndex() < 0) {
        return Substitute(messages.noInlets, type.ComboText);
    }
    if (c.optBarrelSize[0]->isChecked()) {
        return c.standardSize->currentIndex() < 0
                   ? Substitute(messages.noStandardSizes, type.ComboText)
                   : "";
    }
    if (type.ShapeNum != 3) {
        return "";
    }
    GenDesignRecord record;
    // The typed sizes are taken from the record, already divided into feet by GetCulvertData.
    GetCulvertData(c, record);
    const auto& s = record.Sizes;
    const std::string fault = PipeArchGeom::CheckArchSection(s[1], s[2], s[3], s[4], s[5]);
    if (!fault.empty()) {
        return messages.notPipeArch + fault;
    }
    // Radii that meet in a section other than the one typed would be
    // computed as that section, with no sign of the mistake.
    return PipeArchGeom::CheckArchClosure(s[1], s[2], s[3], s[4], s[5]);
}

void GetCulvertData(const CulvertInputControls& c, GenDesignRecord& Record) {
    const GenDesignCulvertType& type = SelectedType(c);
    Record.InletInvertElev = Numbers::ToDouble(Trimmed(c.inletInvertElevation));
    Record.OutletInvertElev = Numbers::ToDouble(Trimmed(c.outletInvertElevation));
    Record.BarrelLength = Numbers::ToDouble(Trimmed(c.culvertBarrelLength));
    // List positions are catalogue indices less one, so an empty list gives index 0.
    Record.CulvertTypeIndex = c.culvertType->currentIndex() + 1;
    Record.InletIndex = c.inletType->currentIndex() + 1;
    Record.ManningN = Numbers::ToDouble(Trimmed(c.manningN));
    Record.Ke = Numbers::ToDouble(Trimmed(c.keInlet));
    Record.UserSizeFlag = c.optBarrelSize[1]->isChecked() ? 1 : 0;
    Record.NumSizes = type.NumSizeParameters;
    // Sizes holds NumSizes + 1 values with index 0 unused. A negative count is taken as 0, leaving
    // only that slot.
    Record.Sizes.assign(static_cast<size_t>(std::max(Record.NumSizes, 0)) + 1, 0.0);
    Record.StandardSizeIndex = c.standardSize->currentIndex() + 1;
    if (Record.UserSizeFlag == 1) {
        const double toFeet = UnitsPerFoot(type);
        for (int k = 1; k <= Record.NumSizes && k <= CulvertInputControls::NumUserSizes; ++k) {
            Record.Sizes[static_cast<size_t>(k)] =
                Numbers::ToDouble(Trimmed(c.txtUserSize[static_cast<size_t>(k) - 1])) / toFeet;
        }
        // The barrel count is the list position plus 1: Single 1, Twin 2, Triple 3.
        Record.NumBarrels = c.userNumBarrels->currentIndex() + 1;
        return;
    }
    const GenStandardSize& size =
        CatalogueEntry(type.StdSizes, Record.StandardSizeIndex, "standard size");
    for (int k = 1; k <= Record.NumSizes; ++k) {
        const auto at = static_cast<size_t>(k);
        // A slot that the standard entry's SizesFt does not reach is set to 0.
        Record.Sizes[at] = at < size.SizesFt.size() ? size.SizesFt[at] : 0.0;
    }
    Record.NumBarrels = size.NumBarrels;
}

bool RefusedInput(QWidget& window, std::span<const InputChecks::NumberCheck> checks,
                  std::vector<InputChecks::Magnitude>& bounded) {
    // Values that pass are added to bounded rather than held to their bounds here.
    // RefusedBoundsOrSize tests them after the action's last check.
    const InputChecks::Outcome outcome = InputChecks::CheckDeferred(checks, bounded);
    if (outcome.failure) {
        Refusal::Show(window, *outcome.failure);
        return true;
    }
    return false;
}

bool RefusedBoundsOrSize(QWidget& window, const CulvertInputControls& c,
                         const CulvertInputMessages& messages,
                         std::span<const InputChecks::Magnitude> bounded) {
    // The bound after every check of the inputs, before the size is formed.
    if (const auto failure = InputChecks::FirstOutOfBounds(bounded)) {
        Refusal::Show(window, *failure);
        return true;
    }
    // A culvert that cannot be formed has no one box to blame.
    const std::string problem = CulvertSizeProblem(c, messages);
    if (problem.empty()) {
        return false;
    }
    Dialogs::Message(ToQString(problem));
    return true;
}

int SelectedID(const QComboBox* list, int none) {
    const int index = list->currentIndex();
    // The item data is the catalogue identifier that FillLists or DisplayCulvertTypeInlets
    // attached to the entry.
    return index < 0 ? none : list->itemData(index).toInt();
}

CulvertInputContents ReadContents(const CulvertInputControls& c) {
    constexpr int none = CulvertInputContents::NoSelection;
    CulvertInputContents contents;
    contents.inletInvertElevation = c.inletInvertElevation->text().toStdString();
    contents.outletInvertElevation = c.outletInvertElevation->text().toStdString();
    contents.culvertBarrelLength = c.culvertBarrelLength->text().toStdString();
    // Both the position and the identifier are read. Show selects the type, inlet and size by
    // identifier and the barrel count by position.
    contents.culvertTypePosition = c.culvertType->currentIndex();
    contents.culvertTypeID = SelectedID(c.culvertType, none);
    contents.culvertTypeText = c.culvertType->currentText().toStdString();
    contents.inletID = SelectedID(c.inletType, none);
    contents.inletText = c.inletType->currentText().toStdString();
    contents.manningN = c.manningN->text().toStdString();
    contents.keInlet = c.keInlet->text().toStdString();
    contents.userSizeOption = c.optBarrelSize[1]->isChecked();
    contents.standardSizePosition = c.standardSize->currentIndex();
    contents.standardSizeID = SelectedID(c.standardSize, none);
    for (size_t k = 0; k < c.txtUserSize.size(); ++k) {
        contents.userSizes[k] = c.txtUserSize[k]->text().toStdString();
    }
    contents.userNumBarrelsPosition = c.userNumBarrels->currentIndex();
    contents.userNumBarrelsText = c.userNumBarrels->currentText().toStdString();
    return contents;
}

} // namespace CulvertInputs
