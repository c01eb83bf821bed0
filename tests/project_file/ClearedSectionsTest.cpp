#include "ProjectFileHarness.h"
#include "ProjectFixture.h"

#include <sstream>
#include <string>

namespace {

// The lines of `file` that are records of section `number`, each with its
// line end, in file order.
std::string RecordsOf(const std::string& file, int number) {
    const std::string lead = "\"" + std::string(ProjectFileFormat::Section(number).marker) + "\",";
    std::istringstream lines(file);
    std::string records;
    for (std::string line; std::getline(lines, line, '\n');) {
        if (line.starts_with(lead)) {
            records += line + "\n";
        }
    }
    return records;
}

// The fuzz harness and the section tests begin each section's data as its
// window is when cleared, stated there apart from the windows: a save of the
// program just started, and of the example project cleared by New, writes
// every section as the harness writes its cleared data.
TEST_F(ProjectFileTest, TheHarnessBeginsEverySectionAsItsWindowIsWhenCleared) {
    ProjectFileHarness::Outcome cleared;
    const ProjectFileFormat::SectionTable harness = ProjectFileHarness::Sections(cleared);
    const auto expectSameSections = [&](const QString& saved) {
        user.shown.clear();
        SaveAs(saved);
        ASSERT_TRUE(user.shown.empty());
        const std::string file = FileBytes(saved).toStdString();
        for (int number = 1; number <= ProjectFileFormat::NumSections; ++number) {
            EXPECT_EQ(RecordsOf(file, number), ProjectFileFormat::WriteSection(harness, number))
                << ProjectFileFormat::Section(number).marker;
        }
    };

    {
        SCOPED_TRACE("just started");
        expectSameSections(Path("started.twl"));
    }
    Open(TW_EXAMPLE_PROJECT);
    ASSERT_TRUE(user.shown.empty());
    New();
    SCOPED_TRACE("the example cleared by New");
    expectSameSections(Path("new.twl"));
}

} // namespace
