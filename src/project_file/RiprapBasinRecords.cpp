/*
 * Writes and reads the HEC-14 riprap basin section. Write first emits 17 records of item 14, one
 * per result row (marker, 14, row, text), even when blank. It then writes the shared culvert
 * records, item 6 and the design Q record with d50 appended, and last the result texts of items 15
 * to 17 and 21 to 23. ReadRecord reads the item number and dispatches it: box items set one text,
 * the design Q item sets the flow and then d50, and item 14 sets one grid row. Any other item goes
 * to the shared culvert reader.
 */
#include "project_file/RiprapBasinRecords.h"

#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"
#include "project_file/SkippedRecord.h"
#include "project_file/Tools.h"

namespace RiprapBasinRecords {
namespace {

using CulvertBasinRecords::BoxItem;

constexpr std::string_view Marker = ProjectFileFormat::Markers::Hec14RipRapInfo;

constexpr int ResultItem = 14;
// Written after the shared culvert records, and after item 13.
constexpr BoxItem<Box> ChannelBottomItems[] = {{6, Box::ChannelBottomElevation}};
constexpr BoxItem<Box> ResultItems[] = {
    {15, Box::RecommendedD50},  {16, Box::CalculatedApproach}, {17, Box::RecommendedApproach},
    {21, Box::CalculatedBasin}, {22, Box::RecommendedBasin},   {23, Box::W},
};

// The channel bottom table is searched first, then the results; any other item, 14 included, gives
// nullopt.
std::optional<Box> BoxOf(int item) {
    if (std::optional<Box> box = CulvertBasinRecords::BoxOf<Box>(ChannelBottomItems, item)) {
        return box;
    }
    return CulvertBasinRecords::BoxOf<Box>(ResultItems, item);
}

// With 17 rows, rows 0 to 16 pass; row 17 and any negative row fail.
bool Within(int value, int count) {
    return value >= 0 && value < count;
}

} // namespace

void Write(RecordWriter& out, const Data& data) {
    for (int row = 0; row < NumResultRows; ++row) {
        // Values are escaped too: the file must never end a quoted field early.
        out.Text(Marker)
            .Integer(ResultItem)
            .Integer(row)
            .Text(Tools::StoredText(data.resultValues[static_cast<size_t>(row)]))
            .EndRecord();
    }
    CulvertBasinRecords::WriteCulvert(out, Marker, data);
    CulvertBasinRecords::WriteTexts<Box>(out, Marker, ChannelBottomItems, data.boxes);
    // The d50 text is one more field on the design Q record, written before that record ends.
    CulvertBasinRecords::WriteDesignQTW(out, Marker, data)
        .Text(Tools::StoredText(data.boxes[static_cast<size_t>(Box::D50)]))
        .EndRecord();
    CulvertBasinRecords::WriteTexts<Box>(out, Marker, ResultItems, data.boxes);
}

void ReadRecord(FieldReader& in, Target& target) {
    const int item = in.ReadInteger();
    if (std::optional<Box> box = BoxOf(item)) {
        target.SetBoxText(*box, in.ReadText());
        return;
    }
    switch (item) {
    case CulvertBasinRecords::DesignQTWItem: {
        // Both the flow fields and d50 are read before anything is applied, and d50 is set after
        // the flow.
        const CulvertBasinRecords::DesignQTW flow = CulvertBasinRecords::ReadDesignQTW(in);
        std::string d50 = in.ReadText();
        CulvertBasinRecords::Apply(flow, target);
        target.SetBoxText(Box::D50, d50);
        break;
    }
    case ResultItem: {
        int row = in.ReadInteger();
        std::string text = in.ReadText();
        // The text is read before the row is checked, so the whole record is read. A row outside
        // the window's count, for example 17 of 17, is handed to SkippedRecord as OutsideGrid.
        if (!Within(row, target.ResultRows())) {
            SkippedRecord::Skip(SkippedRecord::OutsideGrid);
        }
        target.SetResultValue(row, text);
        break;
    }
    default:
        // Items the section has no entry of its own for are left to the shared culvert reader.
        CulvertBasinRecords::ReadItem(item, in, target);
        break;
    }
}

} // namespace RiprapBasinRecords
