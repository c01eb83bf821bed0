/*
 * Writes and reads the records that the plunge basin and riprap basin sections share. WriteCulvert
 * writes the culvert choice, then items 8 and 9, the typed sizes, then items 3, 4 and 5, in that
 * order. ReadItem sends items 3 to 5, 8 and 9 to the target's SetInputText and leaves every other
 * item to CulvertRecords::ReadItem. Item 13 is read in two steps: ReadDesignQTW takes its first
 * two texts, and Apply sets them only after the section has read the rest of the record.
 */
#include "project_file/CulvertBasinRecords.h"

#include "project_file/FieldReader.h"
#include "project_file/RecordWriter.h"
#include "project_file/Tools.h"

namespace CulvertBasinRecords {
namespace {

// Written after item 7, and after items 10 to 12.
constexpr BoxItem<Input> CoefficientItems[] = {{8, Input::ManningN}, {9, Input::KeInlet}};
constexpr BoxItem<Input> InvertLengthItems[] = {
    {3, Input::InletInvertElevation},
    {4, Input::OutletInvertElevation},
    {5, Input::CulvertBarrelLength},
};

// Data::inputs is indexed by the enum's value, so Input::DesignQ picks element 5.
const std::string& Of(const Data& data, Input input) {
    return data.inputs[static_cast<size_t>(input)];
}

} // namespace

// The text goes through Tools::StoredText before it is written.
void WriteText(RecordWriter& out, std::string_view marker, int item, std::string_view text) {
    out.Text(marker).Integer(item).Text(Tools::StoredText(text)).EndRecord();
}

void WriteCulvert(RecordWriter& out, std::string_view marker, const Data& data) {
    CulvertRecords::WriteTypeInletSize(out, marker, data.culvertTypeID, data.inletID,
                                       data.standardSizeID);
    WriteTexts<Input>(out, marker, CoefficientItems, data.inputs);
    CulvertRecords::WriteUserSize(out, marker, data.userSizes, data.userNumBarrelsPosition,
                                  data.userSizeOption);
    WriteTexts<Input>(out, marker, InvertLengthItems, data.inputs);
}

// The record is left open so the section can add its own fields and end it.
RecordWriter& WriteDesignQTW(RecordWriter& out, std::string_view marker, const Data& data) {
    return out.Text(marker)
        .Integer(DesignQTWItem)
        .Text(Tools::StoredText(Of(data, Input::DesignQ)))
        .Text(Tools::StoredText(Of(data, Input::TailwaterDepth)));
}

// Items 8 and 9 are looked up first, then 3 to 5; an item in neither table, such as 7 or 10, falls
// through to the shared culvert reader.
void ReadItem(int item, FieldReader& in, Target& target) {
    std::optional<Input> input = BoxOf<Input>(CoefficientItems, item);
    if (!input) {
        input = BoxOf<Input>(InvertLengthItems, item);
    }
    if (!input) {
        CulvertRecords::ReadItem(item, in, target);
        return;
    }
    std::string text = in.ReadText();
    // Manning n and Ke come back with the blank that the window puts in
    // front of the catalogue's defaults.
    if (*input == Input::ManningN || *input == Input::KeInlet) {
        text = " " + text;
    }
    target.SetInputText(*input, text);
}

DesignQTW ReadDesignQTW(FieldReader& in) {
    DesignQTW texts;
    texts.designQ = in.ReadText();
    texts.tailwaterDepth = in.ReadText();
    return texts;
}

void Apply(const DesignQTW& texts, Target& target) {
    target.SetInputText(Input::DesignQ, texts.designQ);
    target.SetInputText(Input::TailwaterDepth, texts.tailwaterDepth);
}

} // namespace CulvertBasinRecords
