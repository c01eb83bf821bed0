#include "project_file/ProjectFileFormat.h"

#include "platform/AppError.h"
#include "project_file/RecordWriter.h"
#include "project_file/Tools.h"

#include <utility>

namespace ProjectFileFormat {
namespace {

using enum OnError;

constexpr std::array<SectionFormat, NumSections> Sections = {{
    {Markers::SiteIDInfo, AbandonRecord},
    {Markers::VoskRunoffChartInfo, AbandonRecord},
    {Markers::USGSRunoffInfo, AbandonRecord},
    {Markers::USGSMavo1987Info, EndRead, false},
    {Markers::TailWaterCrossSectionInfo, AbandonRecord},
    {Markers::TailWaterRatingCurveInfo, AbandonRecord},
    {Markers::TWQDepthInfo, AbandonRecord},
    {Markers::VSHAStandardDesignInfo, EndRead},
    {Markers::TaperedInletDesignInfo, EndRead},
    {Markers::DropInletDesignInfo, EndRead},
    {Markers::GeneralDesignInfo, EndRead},
    {Markers::NEScourHoleInfo, EndRead},
    {Markers::NEPlungeBasinInfo, EndRead},
    {Markers::Hec14RipRapInfo, EndRead},
}};

void CheckNumber(int number) {
    if (number < 1 || number > NumSections) {
        throw AppError(ErrorNumber::SubscriptOutOfRange,
                       "No project file section " + std::to_string(number));
    }
}

} // namespace

const SectionFormat& Section(int number) {
    CheckNumber(number);
    return Sections[number - 1];
}

int SectionNumber(std::string_view field) {
    for (size_t i = 0; i < Sections.size(); ++i) {
        if (Sections[i].marker == field) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int SectionNumberIgnoringCase(std::string_view field) {
    for (size_t i = 0; i < Sections.size(); ++i) {
        if (Tools::EqualIgnoringCase(field, Sections[i].marker)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void SectionTable::Register(int number, Handlers handlers) {
    CheckNumber(number);
    handlers_[number - 1] = std::move(handlers);
}

const SectionTable::Handlers* SectionTable::Find(int number) const {
    CheckNumber(number);
    const auto& handlers = handlers_[number - 1];
    return handlers ? &*handlers : nullptr;
}

void SectionTable::Each(std::function<void()> Handlers::*step) const {
    for (const std::optional<Handlers>& section : handlers_) {
        if (section && (*section).*step) {
            ((*section).*step)();
        }
    }
}

void SectionTable::TakeCleared() const {
    Each(&Handlers::takeCleared);
}

void SectionTable::BeginRead() const {
    Each(&Handlers::beginRead);
}

void SectionTable::EndRead() const {
    Each(&Handlers::endRead);
}

void SectionTable::ShowRead() const {
    Each(&Handlers::showRead);
}

std::string WriteProject(const SectionTable& sections, SectionSpans* spans, Written written) {
    RecordWriter out;
    out.Text(Signature).EndRecord();
    out.Text(UnitsWord).EndRecord();
    out.Text(VersionWord).Text(VersionNumber).EndRecord();
    for (int number = 1; number <= NumSections; ++number) {
        const size_t begin = out.Output().size();
        if (const SectionTable::Handlers* section = sections.Find(number)) {
            (written == Written::Read && section->writeRead ? section->writeRead
                                                            : section->write)(out);
        }
        if (spans) {
            (*spans)[static_cast<size_t>(number - 1)] = {begin, out.Output().size()};
        }
    }
    out.Text(EndOfFile).EndRecord();
    return out.Output();
}

std::string WriteSection(const SectionTable& sections, int number) {
    RecordWriter out;
    if (const SectionTable::Handlers* section = sections.Find(number)) {
        section->write(out);
    }
    return out.Output();
}

void SkippedRecords::Add(const std::function<std::string()>& name) {
    if (named_.size() < MaxNamed) {
        named_.push_back(name());
    }
    ++count_;
}

} // namespace ProjectFileFormat
