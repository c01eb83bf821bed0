#include "project_file/FileHandling.h"

#include "app/GlobalVariables.h"
#include "app/MDIFrmMain.h"
#include "app/StartUpMod.h"
#include "platform/AppError.h"
#include "platform/ControlStates.h"
#include "platform/Dialogs.h"
#include "platform/ErrorReport.h"
#include "platform/FileDialogs.h"
#include "platform/FileFailure.h"
#include "platform/TextDigest.h"
#include "platform/TextFile.h"
#include "platform/WaitCursor.h"
#include "project_file/FieldReader.h"
#include "project_file/FileHeader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/ProjectOpen.h"
#include "project_file/SectionDigests.h"

#include <cerrno>
#include <exception>
#include <new>
#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FileHandling {
namespace {

using ProjectFileFormat::NumSections;

ProjectFileFormat::SectionTable sections;
// The window that shows each section, at n - 1 for section n.
std::array<const QWidget*, NumSections> windows{};

// Of each section, what a Save would have written just after the last
// start-up, New, Open or successful Save: Open asks before it clears anything
// that differs from it. Kept as a digest, not as the text, which for a
// project of the largest grids would hold tens of megabytes for the rest of
// the run, and more as it keeps the heap from shrinking. With it, what the
// section's window showed then: while it shows it still, nothing a Save would
// write of the section has changed, and Open knows it without writing it.
struct SavedSection {
    TextDigest written;
    std::optional<ControlStates> shown;
};
std::array<SavedSection, NumSections> saved;

// The controls of section `number`'s window now; none without a window.
std::optional<ControlStates> ShownControls(int number) {
    if (const QWidget* window = windows[static_cast<size_t>(number - 1)]) {
        return ControlStates(*window);
    }
    return std::nullopt;
}

// Takes `written`, of each section what a Save writes of the windows as they
// are, as the saved state.
void KeepSaved(const ProjectFileFormat::SectionDigests& written) {
    for (int number = 1; number <= NumSections; ++number) {
        saved[static_cast<size_t>(number - 1)] = {written[static_cast<size_t>(number - 1)],
                                                  ShownControls(number)};
    }
}

// Far beyond any project; a larger file is refused before it is loaded.
constexpr qint64 MaxFileSizeMB = 64;
constexpr qint64 MaxFileSize = MaxFileSizeMB * 1024 * 1024;

void SetDataFileName(const QString& path) {
    GlobalVariables::DataFileName = path;
    if (MDIFrmMain* main = MDIFrmMain::Instance()) {
        main->SetCaptionForFile(path);
    }
}

// Whether Open may clear the windows: at once when they hold nothing a Save
// would write that they did not hold when last saved, else on the user's Yes.
// Only the sections of windows whose controls changed are written in memory
// to learn that, so that work typed back as it was saved asks nothing either.
bool MayClearForOpen() {
    for (int number = 1; number <= NumSections; ++number) {
        SavedSection& section = saved[static_cast<size_t>(number - 1)];
        std::optional<ControlStates> shown = ShownControls(number);
        if (shown && shown == section.shown) {
            continue;
        }
        if (DigestOf(ProjectFileFormat::WriteSection(sections, number)) != section.written) {
            return StartUpMod::ConfirmClear("Open");
        }
        section.shown = std::move(shown);
    }
    return true;
}

// The file's bytes; nullopt for a file far larger than any project file.
// Open reads the whole file before it clears anything: a file that cannot be
// read, or is no file, leaves the windows as they were.
std::optional<FileBytes> LoadFile(const QString& path) {
    // The system gives another program that holds the file up to its
    // lease-break time to let it go: the windows show the hourglass, and
    // what the file dialog left, the while.
    return LoadTextFile(path, MaxFileSize,
                        {"The project was not opened", "read", "The windows are unchanged"},
                        WaitCursor::ShowNow);
}

// What a large old project's cells and records held goes back to the
// system: the freed heap would otherwise stay resident beside the file being
// read. A little is kept, for giving it back and taking it again costs a
// small project's Open more than it saves.
void GiveBackFreedMemory() {
#if defined(__GLIBC__)
    constexpr size_t FreedWorthGivingBack = size_t{32} << 20;
    if (mallinfo2().fordblks > FreedWorthGivingBack) {
        malloc_trim(0);
    }
#endif
}

// How an Open tells a fault that is not the file's, met after the windows
// were emptied: memory that ran short as the file's failure to be read, in
// the system's words, and any other as this program's own, which a check of
// its own met while it read the file (an AppError's words are its
// description), so that the file is not blamed.
AppError OpenFault(const QString& path, const std::exception& fault) {
    const QString notDone = "The project was not opened";
    const QString left = "The windows were emptied for it and are empty now, and the project is "
                         "tied to no file";
    if (dynamic_cast<const std::bad_alloc*>(&fault) != nullptr) {
        return FileFailure{notDone, "read", left}.Of(path, SystemReason(ENOMEM));
    }
    const auto* own = dynamic_cast<const AppError*>(&fault);
    return AppError(own != nullptr ? own->number : ErrorNumber::InvalidArgument,
                    (notDone + ": this program failed while it read the file " + path + " (" +
                     QString::fromStdString(fault.what()) +
                     "), a fault of its own and not of the file. " + left)
                        .toStdString());
}

// Hands what a save writes to the file, piece by piece.
class ToFile final : public RecordWriter::Drain {
public:
    explicit ToFile(const BytePieces& put) : put_(put) {}
    void Take(std::string_view records) override { put_(records); }

private:
    const BytePieces& put_;
};

// How many records a read skipped or a save would not write back as the file
// holds them, and the first of them by name, one to a line, so that the
// message fits the screen however many there are.
QString SkippedText(const ProjectFileFormat::SkippedRecords& skipped) {
    const size_t count = skipped.Count();
    QString text = QString::number(count) + " of its records would be lost or changed by a save:";
    for (const std::string& name : skipped.Named()) {
        text += "\n" + QString::fromStdString(name);
    }
    if (count > skipped.Named().size()) {
        text += "\nand " + QString::number(count - skipped.Named().size()) + " more";
    }
    return text;
}

} // namespace

void OpenDataFile() {
    try {
        while (true) {
            const std::optional<QString> chosen = FileDialogs::AskOpenFileName("Open", FileFilter);
            if (!chosen) {
                return;
            }
            const QString& path = *chosen;
            std::optional<FileBytes> content;
            {
                WaitCursor busy;
                content = LoadFile(path);
            }
            if (!content) {
                Dialogs::Message("The file " + path +
                                 " is too large to be a Tarnwell software data file: a project "
                                 "file holds far less than " +
                                 QString::number(MaxFileSizeMB) + " MB.");
                continue;
            }
            if (content->View().empty()) {
                Dialogs::Message("The file " + path +
                                 " is empty: it holds no Tarnwell software data.");
                return;
            }
            FieldReader in(ProjectFileFormat::ReadableContent(content->View()));
            const ProjectFileFormat::FileHeader header = ProjectFileFormat::CheckHeader(in);
            switch (header.check) {
            case ProjectFileFormat::HeaderCheck::NotProjectFile:
                Dialogs::Message(
                    "The file selected does not appear to be a Tarnwell software data file.");
                continue;
            case ProjectFileFormat::HeaderCheck::MetricUnits:
                Dialogs::Message("The file selected is a Tarnwell software data file, but not "
                                 "for the English Units version of the program. You might try "
                                 "the Metric Units version of the program.");
                continue;
            case ProjectFileFormat::HeaderCheck::UnknownUnits:
                Dialogs::Message("The file " + path +
                                 " is a Tarnwell software data file, but its units line names "
                                 "neither English nor metric units, so it cannot be read.");
                continue;
            case ProjectFileFormat::HeaderCheck::Unseparated:
                Dialogs::Message("The file " + path +
                                 " is a Tarnwell software data file, but no comma or line end "
                                 "separates its units from its signature, so its fields cannot "
                                 "be told apart and it cannot be read.");
                continue;
            case ProjectFileFormat::HeaderCheck::TypographicQuotes:
                Dialogs::Message(
                    "The file " + path +
                    " is a Tarnwell software data file, but its fields stand in typographic "
                    "quotes (\u201C \u201D), as a word processor makes them, not in the "
                    "straight double quotes (\") of a project file, so none of its records can "
                    "be told apart. Nothing in it was read.");
                continue;
            case ProjectFileFormat::HeaderCheck::Incomplete:
                Dialogs::Message("The file " + path +
                                 " is incomplete: it ends within its first lines, before any "
                                 "project data. Nothing was read.");
                return;
            case ProjectFileFormat::HeaderCheck::ProjectFile:
                if (MayClearForOpen()) {
                    ReadDataFile(path, in, header);
                }
                return;
            }
        }
    } catch (const AppError& error) {
        ShowError(error, ErrorStyle::Untitled);
    }
}

void SetProjectSections(const std::vector<WindowSection::Shown>& shown) {
    sections = {};
    windows = {};
    for (const WindowSection::Shown& section : shown) {
        sections.Register(section.number, section.handlers);
        windows[static_cast<size_t>(section.number - 1)] = section.window;
    }
}

void TakeSavedProject() {
    sections.TakeCleared();
    KeepSaved(ProjectFileFormat::DigestsOf(sections, ProjectFileFormat::Written::Shown));
}

void ReadDataFile(const QString& path, FieldReader& in,
                  const ProjectFileFormat::FileHeader& header) {
    WaitCursor busy;
    // Every window is emptied whatever the read finds, and first, so that the
    // grids of the project open now let go of their memory before the file's
    // records take theirs.
    StartUpMod::ClearAllProjectData();
    GiveBackFreedMemory();
    std::optional<ProjectFileFormat::RecordsRead> done;
    try {
        done = ProjectFileFormat::ReadRecords(in, header, sections);
        // Each window shows what was read, once, what a read that ended
        // early read before included.
        sections.ShowRead();
    } catch (const std::exception& fault) {
        // A fault that is not the file's (memory ran short, or a check of the
        // program's own failed) after the windows were emptied: they cannot
        // be given back what they held. What was read or shown of the file
        // is let go, and the windows are left as File New leaves them, which
        // is what the message tells.
        sections.BeginRead();
        StartUpMod::ClearAllProjectData();
        TakeSavedProject();
        throw OpenFault(path, fault);
    }
    const ProjectFileFormat::RecordsRead& read = *done;
    SetDataFileName(path);
    // What was read is the saved state even when the read lost records: the
    // message tells of them, and only later work is the user's to lose.
    KeepSaved(read.saved);
    const ProjectFileFormat::SkippedRecords& skipped = read.skipped;
    const std::optional<AppError>& stopped = read.stopped;
    if (skipped.Count() == 0 && !stopped) {
        return;
    }
    // After a read that lost anything the project is tied to no file, so that
    // a Save cannot replace the file that still holds it.
    SetDataFileName(QString());
    WaitCursor::RestoreAll();
    const QString untied = "the project is no longer tied to the file: File Save will ask for a "
                           "file name.";
    QString report;
    if (!stopped) {
        report = "The file " + path + " was read, but " + SkippedText(skipped) +
                 "\n\nSo that a save cannot write over the file that still holds them, " + untied;
    } else {
        if (stopped->number == ReadError::NoEndRecord) {
            report = "The file " + path + " is incomplete: it ends before its end record.";
        } else if (stopped->number == ReadError::InputPastEndOfFile) {
            report = "The file " + path + " is incomplete: it ends before its end record.\n" +
                     QString::fromStdString(stopped->description);
        } else if (stopped->number == ReadError::PastEndAfterEndRecord) {
            report = "The file " + path +
                     " is incomplete: it ends inside a record after its end "
                     "record.\n" +
                     QString::fromStdString(stopped->description);
        } else {
            report = "The file " + path + " could not be read completely.\n" +
                     ErrorText(*stopped, ErrorStyle::Untitled);
        }
        report += "\n\nThe windows hold only what was read before, and " + untied;
        if (skipped.Count() > 0) {
            report += "\n\nBefore that, " + SkippedText(skipped);
        }
    }
    Dialogs::Message(report);
}

void WriteDataFile(const QString& path) {
    WaitCursor busy;
    try {
        // The records go to the file as they are made: the project's text is
        // never held whole, for a project at the row cap some thirty megabytes.
        ProjectFileFormat::SectionDigests written;
        SaveTextFile(
            path,
            [&written](const BytePieces& put) {
                ToFile file(put);
                ProjectFileFormat::DigestingDrain digests(&file);
                ProjectFileFormat::WriteProject(sections, ProjectFileFormat::Written::Shown,
                                                digests);
                written = digests.Digests();
            },
            "The project was not saved");
        SetDataFileName(path);
        KeepSaved(written);
    } catch (const AppError& error) {
        WaitCursor::RestoreAll();
        // Save tells its failure as a sentence of its own, with no error number.
        Dialogs::Message(QString::fromStdString(error.description) + ".");
    }
}

void SaveDataFileAs() {
    if (const std::optional<QString> path = FileDialogs::AskSaveFileName("Save As", FileFilter)) {
        WriteDataFile(*path);
    }
}

} // namespace FileHandling
