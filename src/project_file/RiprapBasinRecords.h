#pragma once

#include "project_file/CulvertBasinRecords.h"

#include <array>
#include <string>

class FieldReader;
class RecordWriter;

// The HEC-14 Riprap Basin Design section: the value column of the results
// grid, the culvert block and the design Q and tailwater depth as the plunge
// basin's section stores them, the hidden channel bottom elevation, and every
// result as the window shows it, so nothing is recomputed when the file is
// read.
namespace RiprapBasinRecords {

inline constexpr int NumResultRows = 17;

// The texts the section carries besides the grid and the shared records.
enum class Box {
    ChannelBottomElevation,
    D50,
    RecommendedD50,
    CalculatedApproach,
    RecommendedApproach,
    CalculatedBasin,
    RecommendedBasin,
    W
};
inline constexpr int NumBoxes = static_cast<int>(Box::W) + 1;

// What the writer stores, as the window shows it.
struct Data : CulvertBasinRecords::Data {
    std::array<std::string, NumResultRows> resultValues; // grid rows 0 to 16, column 1
    std::array<std::string, NumBoxes> boxes;             // by Box
};

void Write(RecordWriter& out, const Data& data);

// The window as the reader sees it; the reader calls the setters only with
// rows inside the count it gives.
class Target : public CulvertBasinRecords::Target {
public:
    virtual void SetBoxText(Box box, const std::string& text) = 0;
    virtual int ResultRows() const = 0;
    virtual void SetResultValue(int row, const std::string& text) = 0;
};

// Reads the rest of one record after its marker and applies it; records out
// of range are dropped, and an unknown item number reads nothing more.
// Whatever is dropped is skipped as SkippedRecord says, for Open to report.
void ReadRecord(FieldReader& in, Target& target);

} // namespace RiprapBasinRecords
