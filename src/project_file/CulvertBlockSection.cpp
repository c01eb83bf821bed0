/*
 * Connects a basin window to the records its sections share. StoreInputs copies the culvert
 * block's texts, the window's design Q and tailwater depth, and the block's choice into Data for
 * writing. SetInput takes a text that was read back and hands it to whichever control holds it.
 */
#include "project_file/CulvertBlockSection.h"

namespace CulvertBlockSection {

using CulvertBasinRecords::Input;

// Both asserts keep the copies in StoreChoice consistent: the user size arrays must have the same
// length, and an unchosen list must be written and read back as the same identifier.
static_assert(CulvertRecords::NumUserSizes == CulvertInputContents::NumUserSizes);
static_assert(GeneralDesignRecords::NoSelectionID == CulvertInputContents::NoSelection);

void StoreInputs(const CulvertBasinInputs& inputs, CulvertBasinRecords::Data& data) {
    const CulvertInputContents& culvert = inputs.culvert;
    auto set = [&data](Input input, const std::string& text) {
        data.inputs[static_cast<size_t>(input)] = text;
    };
    set(Input::InletInvertElevation, culvert.inletInvertElevation);
    set(Input::OutletInvertElevation, culvert.outletInvertElevation);
    set(Input::CulvertBarrelLength, culvert.culvertBarrelLength);
    set(Input::ManningN, culvert.manningN);
    set(Input::KeInlet, culvert.keInlet);
    set(Input::DesignQ, inputs.designQ);
    set(Input::TailwaterDepth, inputs.tailwaterDepth);
    StoreChoice(culvert, data);
}

void SetInput(CulvertBasinWindow& window, Input input, const std::string& text) {
    using BlockInput = CulvertInputBlock::Input;
    CulvertInputBlock& block = window.Culvert();
    // Every Input has a case: the first five go to the culvert block, and design Q and tailwater
    // depth go to the window itself.
    switch (input) {
    case Input::InletInvertElevation:
        return block.SetInputText(BlockInput::InletInvertElevation, text);
    case Input::OutletInvertElevation:
        return block.SetInputText(BlockInput::OutletInvertElevation, text);
    case Input::CulvertBarrelLength:
        return block.SetInputText(BlockInput::CulvertBarrelLength, text);
    case Input::ManningN:
        return block.SetInputText(BlockInput::ManningN, text);
    case Input::KeInlet:
        return block.SetInputText(BlockInput::KeInlet, text);
    case Input::DesignQ:
        return window.SetDesignQ(text);
    case Input::TailwaterDepth:
        return window.SetTailwaterDepth(text);
    }
}

} // namespace CulvertBlockSection
