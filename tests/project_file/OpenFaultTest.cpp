#include "GoldenFiles.h"
#include "ProjectFixture.h"
#include "main/StartUpSequence.h"
#include "project_file/FieldReader.h"
#include "project_file/FileHandling.h"

#include <new>
#include <vector>

namespace {

using OpenFault = ProjectFileTest;

} // namespace

// Open empties the windows before it reads, so that a large project's memory
// is free for the file's. A fault that is not the file's after that (memory
// runs short, in the read or while the windows are shown) is told as every
// failed Open is told, with the file and the reason, and with what the
// windows hold now: nothing, the project tied to no file. Nothing of the
// file is left in them, and nothing in them counts as work not saved.
TEST_F(OpenFault, AnOpenThatRunsShortOfMemoryAfterTheClearSaysWhatTheWindowsHold) {
    TypeFixtureProject();
    const QString saved = Path("saved.twl");
    SaveAs(saved);
    const QString other = Path("other.twl");
    WriteBytes(other, ReadGolden("fixture_project.twl"));
    // The site section, which runs short of memory while `fault` is set: in
    // the read of its records, or once its window has shown them.
    enum class Fault { None, InTheRead, WhileShown } fault = Fault::None;
    std::vector<WindowSection::Shown> sections = StartUpMod::ProjectSections(*windows);
    ProjectFileFormat::SectionTable::Handlers& siteSection = sections.front().handlers;
    siteSection.readRecord = [&fault, read = siteSection.readRecord](FieldReader& in) {
        if (fault == Fault::InTheRead) {
            throw std::bad_alloc();
        }
        read(in);
    };
    siteSection.showRead = [&fault, show = siteSection.showRead] {
        show();
        if (fault == Fault::WhileShown) {
            throw std::bad_alloc();
        }
    };
    New();
    user.answers.clear();
    FileHandling::SetProjectSections(sections);
    FileHandling::TakeSavedProject();
    for (const Fault stage : {Fault::InTheRead, Fault::WhileShown}) {
        Open(saved);
        ExpectCurrentFile(saved);
        user.shown.clear();
        fault = stage;
        Open(other);
        fault = Fault::None;
        EXPECT_EQ(user.MessageTexts(),
                  std::vector<QString>({"The project was not opened: the file " + other +
                                        " could not be read (Cannot allocate memory). The "
                                        "windows were emptied for it and are empty now, and "
                                        "the project is tied to no file, 75"}));
        EXPECT_EQ(site->TxtCounty->text(), "");
        EXPECT_EQ(site->TxtDesigner->text(), "");
        ExpectCurrentFile("");
        EXPECT_FALSE(OpenAnsweringYes(saved));
        EXPECT_EQ(site->TxtCounty->text(), "Orlen");
    }
}

// A fault of the program's own check during Open, thrown out of the read
// (here by the check of what a save gives back, as the second read of a
// record once threw), is told as the program's, not as the file's, with
// what the windows hold now.
TEST_F(OpenFault, AFaultOfTheProgramsOwnCheckIsToldAsItsOwn) {
    const QString other = Path("other.twl");
    WriteBytes(other, ReadGolden("fixture_project.twl"));
    bool fault = false;
    std::vector<WindowSection::Shown> sections = StartUpMod::ProjectSections(*windows);
    ProjectFileFormat::SectionTable::Handlers& siteSection = sections.front().handlers;
    siteSection.writeRead = [&fault, write = siteSection.writeRead](RecordWriter& out) {
        if (fault) {
            throw AppError(ReadError::InputPastEndOfFile, "Input past end of file");
        }
        write(out);
    };
    FileHandling::SetProjectSections(sections);
    FileHandling::TakeSavedProject();
    fault = true;
    Open(other);
    fault = false;
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({"The project was not opened: this program failed while it "
                                    "read the file " +
                                    other +
                                    " (Input past end of file), a fault of its own and not of "
                                    "the file. The windows were emptied for it and are empty "
                                    "now, and the project is tied to no file, 62"}));
    EXPECT_EQ(site->TxtCounty->text(), "");
    ExpectCurrentFile("");
}
