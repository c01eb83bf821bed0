/*
 * Ties the NE Plunge Basin window to its file records. Saving copies the window's contents into
 * the section's Data and writes it. Reading hands each record to a WindowTarget that works the
 * window's own setters. Box and the window's text fields are cast into each other, and the
 * static_assert keeps that valid.
 */
#include "project_file/PlungeBasinInfo.h"

#include "outlet_protection/frmNEPlungeBasin.h"
#include "project_file/CulvertBlockSection.h"
#include "project_file/PlungeBasinRecords.h"

namespace FileHandling {
namespace {

using PlungeBasinRecords::Box;
using Text = frmNEPlungeBasin::Text;

// Both enums must have the same count and end at W, so that each Box cast to Text in SetBoxText
// names the same result.
static_assert(PlungeBasinRecords::NumBoxes == static_cast<int>(Text::W) + 1 &&
                  static_cast<int>(Box::W) == static_cast<int>(Text::W),
              "the window's results in the same order as the section's");

PlungeBasinRecords::Data SectionData(const PlungeBasinContents& contents) {
    PlungeBasinRecords::Data data;
    // The shared part of the data comes from the same contents before the result boxes are filled.
    CulvertBlockSection::StoreInputs(contents, data);
    auto set = [&data](Box box, const std::string& text) {
        data.boxes[static_cast<size_t>(box)] = text;
    };
    set(Box::EquivPipeDiam, contents.equivPipeDiam);
    set(Box::DesignPipeDiam, contents.designPipeDiam);
    set(Box::D50, contents.d50);
    set(Box::RiprapThickness, contents.riprapThickness);
    set(Box::ExitVelocity, contents.exitVelocity);
    set(Box::ADim, contents.aDim);
    set(Box::CDim, contents.cDim);
    set(Box::EDim, contents.eDim);
    set(Box::TDim, contents.tDim);
    set(Box::FDim, contents.fDim);
    set(Box::TotalLength, contents.totalLength);
    set(Box::W, contents.w);
    data.riprapClass = contents.riprapClass;
    return data;
}

// The reader's view of the window: every setter acts as the user's edit or
// click would, list and option reactions included.
class WindowTarget final : public CulvertBlockSection::Target<PlungeBasinRecords::Target> {
public:
    // The base takes the same window, for the records that it handles itself.
    explicit WindowTarget(frmNEPlungeBasin& w) : Target(w), w_(w) {}

    void SetBoxText(Box box, const std::string& text) override {
        w_.SetText(static_cast<Text>(box), text);
    }
    void SetRiprapClass(const std::string& caption) override { w_.SetRiprapClass(caption); }

private:
    frmNEPlungeBasin& w_;
};

} // namespace

void WriteNEPlungeBasinInfo(RecordWriter& out) {
    PlungeBasinRecords::Write(out, SectionData(frmNEPlungeBasin::Instance()->Contents()));
}

void ReadNEPlungeBasinInfo(FieldReader& in) {
    WindowTarget target(*frmNEPlungeBasin::Instance());
    PlungeBasinRecords::ReadRecord(in, target);
}

} // namespace FileHandling
