/*
 * Writes and reads the NE Plunge Basin section's records, each led by the section's marker and an
 * item number. The writer puts out the shared culvert records, then the design Q and tailwater
 * record, then five result texts, then the riprap class caption as item 20, then seven more result
 * texts. Reading takes one record's item number and routes it by the same item tables that the
 * writer uses.
 */
#include "project_file/PlungeBasinRecords.h"

#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"
#include "project_file/Tools.h"

namespace PlungeBasinRecords {
namespace {

using CulvertBasinRecords::BoxItem;

constexpr std::string_view Marker = ProjectFileFormat::Markers::NEPlungeBasinInfo;

// The results in their written order, on either side of the class caption.
constexpr BoxItem<Box> PipeRiprapItems[] = {
    {15, Box::EquivPipeDiam},   {16, Box::DesignPipeDiam}, {17, Box::D50},
    {18, Box::RiprapThickness}, {19, Box::ExitVelocity},
};
constexpr int RiprapClassItem = 20;
constexpr BoxItem<Box> BasinItems[] = {
    {21, Box::ADim}, {22, Box::CDim},        {23, Box::EDim}, {24, Box::TDim},
    {25, Box::FDim}, {30, Box::TotalLength}, {31, Box::W},
};

// An item found in neither table gives nullopt, and ReadRecord then turns to its switch.
std::optional<Box> BoxOf(int item) {
    if (std::optional<Box> box = CulvertBasinRecords::BoxOf<Box>(PipeRiprapItems, item)) {
        return box;
    }
    return CulvertBasinRecords::BoxOf<Box>(BasinItems, item);
}

} // namespace

void Write(RecordWriter& out, const Data& data) {
    CulvertBasinRecords::WriteCulvert(out, Marker, data);
    // The record that WriteDesignQTW starts is ended here, by the writer it returns.
    CulvertBasinRecords::WriteDesignQTW(out, Marker, data).EndRecord();
    CulvertBasinRecords::WriteTexts<Box>(out, Marker, PipeRiprapItems, data.boxes);
    // The class caption keeps its blanks; only its quotes are escaped.
    out.Text(Marker)
        .Integer(RiprapClassItem)
        .Text(Tools::ReplaceDoubleQuotes(data.riprapClass))
        .EndRecord();
    CulvertBasinRecords::WriteTexts<Box>(out, Marker, BasinItems, data.boxes);
}

void ReadRecord(FieldReader& in, Target& target) {
    // The item comes first because it decides which reader takes the fields that follow.
    const int item = in.ReadInteger();
    if (std::optional<Box> box = BoxOf(item)) {
        target.SetBoxText(*box, in.ReadText());
        return;
    }
    switch (item) {
    case CulvertBasinRecords::DesignQTWItem:
        CulvertBasinRecords::Apply(CulvertBasinRecords::ReadDesignQTW(in), target);
        break;
    case RiprapClassItem:
        target.SetRiprapClass(in.ReadText());
        break;
    default:
        // Every other item goes to the shared reader, which also deals with any item it does not
        // know.
        CulvertBasinRecords::ReadItem(item, in, target);
        break;
    }
}

} // namespace PlungeBasinRecords
