#pragma once

#include "general_design/CulvertInputContents.h"
#include "outlet_protection/CulvertBasinWindow.h"
#include "outlet_protection/CulvertInputBlock.h"
#include "project_file/CulvertBasinRecords.h"

#include <string>

// The window side of the sections that store a culvert input block: the
// block's choice into a section's data, and for the plunge basin's and the
// riprap basin's sections their shared records to and from the window, the
// reader's setters acting as the user would.
namespace CulvertBlockSection {

// The choice fields that the Data of these sections and of General Culvert
// Design's name alike.
template <class Data> void StoreChoice(const CulvertInputContents& culvert, Data& data) {
    data.culvertTypeID = culvert.culvertTypeID;
    data.inletID = culvert.inletID;
    data.standardSizeID = culvert.standardSizeID;
    data.userSizes = culvert.userSizes;
    data.userNumBarrelsPosition = culvert.userNumBarrelsPosition;
    data.userSizeOption = culvert.userSizeOption;
}

// What a basin window shows of the shared records.
void StoreInputs(const CulvertBasinInputs& inputs, CulvertBasinRecords::Data& data);

// Sets one of those texts on the window as the user's edit would.
void SetInput(CulvertBasinWindow& window, CulvertBasinRecords::Input input,
              const std::string& text);

// A basin section's reader target whose shared setters act on the window.
template <class SectionTarget> class Target : public SectionTarget {
public:
    explicit Target(CulvertBasinWindow& window) : window_(window) {}

    void SetInputText(CulvertBasinRecords::Input input, const std::string& text) override {
        SetInput(window_, input, text);
    }
    bool SetCulvertInletSize(int culvertTypeID, int inletID, int standardSizeID) override {
        return Block().SetCulvertInletSize(culvertTypeID, inletID, standardSizeID);
    }
    int UserSizeBoxes() const override { return CulvertInputContents::NumUserSizes; }
    void SetUserSize(int index, const std::string& text) override {
        Block().SetUserSize(index, text);
    }
    int BarrelPositions() const override { return Block().UserNumBarrelsPositions(); }
    void SelectBarrelPosition(int position) override { Block().SelectUserNumBarrels(position); }
    int SizeOptions() const override { return CulvertInputBlock::NumSizeOptions; }
    void SelectSizeOption(int option) override { Block().SelectSizeOption(option); }

private:
    CulvertInputBlock& Block() const { return window_.Culvert(); }

    CulvertBasinWindow& window_;
};

} // namespace CulvertBlockSection
