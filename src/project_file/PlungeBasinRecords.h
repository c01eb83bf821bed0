#pragma once

#include "project_file/CulvertBasinRecords.h"

#include <array>
#include <string>

class FieldReader;
class RecordWriter;

// The NE Plunge Basin Design section: the culvert block and the design Q and
// tailwater depth as the riprap basin's section stores them, and every
// result as the window shows it, so nothing is recomputed when the file is
// read.
namespace PlungeBasinRecords {

// The result boxes, each one record of its own.
enum class Box {
    EquivPipeDiam,
    DesignPipeDiam,
    D50,
    RiprapThickness,
    ExitVelocity,
    ADim,
    CDim,
    EDim,
    TDim,
    FDim,
    TotalLength,
    W
};
inline constexpr int NumBoxes = static_cast<int>(Box::W) + 1;

// What the writer stores, as the window shows it.
struct Data : CulvertBasinRecords::Data {
    std::array<std::string, NumBoxes> boxes; // by Box
    std::string riprapClass;                 // the class label's caption
};

void Write(RecordWriter& out, const Data& data);

// The window as the reader sees it.
class Target : public CulvertBasinRecords::Target {
public:
    virtual void SetBoxText(Box box, const std::string& text) = 0;
    virtual void SetRiprapClass(const std::string& caption) = 0;
};

// Reads the rest of one record after its marker and applies it; records out
// of range are dropped, and an unknown item number reads nothing more.
// Whatever is dropped is skipped as SkippedRecord says, for Open to report.
void ReadRecord(FieldReader& in, Target& target);

} // namespace PlungeBasinRecords
