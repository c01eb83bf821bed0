/*
 * Links the HEC-14 riprap basin window to its section's records. A save copies the window's
 * contents into a RiprapBasinRecords::Data and hands it to RiprapBasinRecords::Write. The Data
 * holds the shared culvert inputs, the result grid's values and the eight box texts, kept by Box.
 * A read wraps the window in a WindowTarget, and RiprapBasinRecords::ReadRecord calls its setters
 * for one record, so each value lands as the user's own edit would. Both directions use the window
 * that frmHec14RipRap::Instance() returns.
 */
#include "project_file/RiprapBasinInfo.h"

#include "project_file/CulvertBlockSection.h"
#include "project_file/RiprapBasinRecords.h"
#include "riprap_basin/frmHec14RipRap.h"

namespace FileHandling {
namespace {

using RiprapBasinRecords::Box;
using Text = frmHec14RipRap::Text;
using Caption = frmHec14RipRap::Caption;

// The written array of result values and the window's grid must agree row for row; the build stops
// if the counts differ.
static_assert(RiprapBasinRecords::NumResultRows == Hec14RiprapResults::NumRows);

RiprapBasinRecords::Data SectionData(const Hec14RiprapContents& contents) {
    RiprapBasinRecords::Data data;
    CulvertBlockSection::StoreInputs(contents, data);
    data.resultValues = contents.resultValues;
    // Each text goes at its Box's underlying value, so the array order follows the enum
    // (ChannelBottomElevation at 0, W at 7).
    auto set = [&data](Box box, const std::string& text) {
        data.boxes[static_cast<size_t>(box)] = text;
    };
    set(Box::ChannelBottomElevation, contents.channelBottomElevation);
    set(Box::D50, contents.d50);
    set(Box::RecommendedD50, contents.recommendedD50);
    set(Box::CalculatedApproach, contents.calculatedApproach);
    set(Box::RecommendedApproach, contents.recommendedApproach);
    set(Box::CalculatedBasin, contents.calculatedBasin);
    set(Box::RecommendedBasin, contents.recommendedBasin);
    set(Box::W, contents.w);
    return data;
}

// The reader's view of the window: every setter acts as the user's edit or
// click would, list and option reactions included.
class WindowTarget final : public CulvertBlockSection::Target<RiprapBasinRecords::Target> {
public:
    explicit WindowTarget(frmHec14RipRap& w) : Target(w), w_(w) {}

    // The three input boxes are set as text, and the five computed results as captions; every Box
    // value has a case.
    void SetBoxText(Box box, const std::string& text) override {
        switch (box) {
        case Box::ChannelBottomElevation:
            return w_.SetText(Text::ChannelBottomElevation, text);
        case Box::D50:
            return w_.SetText(Text::D50, text);
        case Box::W:
            return w_.SetText(Text::W, text);
        case Box::RecommendedD50:
            return w_.SetCaption(Caption::RecommendedD50, text);
        case Box::CalculatedApproach:
            return w_.SetCaption(Caption::CalculatedApproach, text);
        case Box::RecommendedApproach:
            return w_.SetCaption(Caption::RecommendedApproach, text);
        case Box::CalculatedBasin:
            return w_.SetCaption(Caption::CalculatedBasin, text);
        case Box::RecommendedBasin:
            return w_.SetCaption(Caption::RecommendedBasin, text);
        }
    }
    // This is the bound the reader checks a record's row against before SetResultValue is called.
    int ResultRows() const override { return w_.ResultRows(); }
    void SetResultValue(int row, const std::string& text) override { w_.SetResultValue(row, text); }

private:
    frmHec14RipRap& w_;
};

} // namespace

// The section's data is taken from the window as it stands now, results included, so nothing is
// recomputed.
void WriteHec14RiprapInfo(RecordWriter& out) {
    RiprapBasinRecords::Write(out, SectionData(frmHec14RipRap::Instance()->Contents()));
}

// A target is made for each record; the record's marker is already read by the caller.
void ReadHec14RiprapInfo(FieldReader& in) {
    WindowTarget target(*frmHec14RipRap::Instance());
    RiprapBasinRecords::ReadRecord(in, target);
}

} // namespace FileHandling
