#include "FifoWithALateWriter.h"
#include "FileSizeLimited.h"
#include "GoldenFiles.h"
#include "ProjectFixture.h"
#include "platform/FileSizeLimit.h"

#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString NotProjectFile =
    "The file selected does not appear to be a Tarnwell software data file.";
const QString OtherUnits = "The file selected is a Tarnwell software data file, but not for the "
                           "English Units version of the program. You might try the Metric "
                           "Units version of the program.";

using FileHandling = ProjectFileTest;

QStringList SiteTexts(const FrmSiteIdentification& site) {
    QStringList texts;
    for (QLineEdit* box :
         {site.TxtFileNumber, site.TxtDesignNumber, site.TxtCounty, site.TxtProject,
          site.TxtProjectNumber, site.TxtStructureLocation, site.TxtStream, site.TxtDesigner}) {
        texts << box->text();
    }
    return texts;
}

// Root reads and writes every file: while it lives the process acts as an
// ordinary user (nobody), whom the files' permissions bind.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (root_) {
            EXPECT_EQ(seteuid(Nobody), 0);
        }
    }
    ~AsOrdinaryUser() {
        if (root_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    static constexpr uid_t Nobody = 65534;
    const bool root_ = geteuid() == 0;
};

} // namespace

TEST_F(FileHandling, FirstSaveAsksForANameAndWritesTheGoldenFile) {
    TypeFixtureProject();
    QString path = Path("site.twl");
    user.fileNames.push_back("  " + path + "  ");
    main->mnuFileSave->trigger();
    EXPECT_TRUE(user.fileNames.empty());
    EXPECT_EQ(FileBytes(path).toStdString(), ReadGolden("fixture_project.twl"));
    ExpectCurrentFile(path);
    EXPECT_TRUE(user.shown.empty());
}

TEST_F(FileHandling, SaveNewOpenRestoresEveryBoxAndSaveThenWritesWithoutAsking) {
    TypeFixtureProject();
    QString path = Path("site.twl");
    SaveAs(path);
    New();
    EXPECT_EQ(SiteTexts(*site), QStringList(8, QString()));
    ExpectCurrentFile("");

    Open(path);
    EXPECT_EQ(SiteTexts(*site), QStringList({"F-1234", "", "Orlen", "Route 9, ''Mill'' crossing",
                                             "", "Sta. 12+50", "Mill Creek", "J. Doe"}));
    ExpectCurrentFile(path);

    // No dialog is scripted: Save must not ask.
    QFile::remove(path);
    main->mnuFileSave->trigger();
    EXPECT_EQ(FileBytes(path).toStdString(), ReadGolden("fixture_project.twl"));
    EXPECT_EQ(user.MessageTexts().size(), 0u);
}

TEST_F(FileHandling, OpenTakesTheSignatureInAnyCaseReadsPastTheEndAndNamesWhatItSkips) {
    QString path = Path("hand written.twl");
    WriteBytes(path, "\"a copy of tarnwellsoftwarevshachs\"\r\n\"englishunits\"\r\n"
                     "\"VERSION\",\"1.00\"\r\n"
                     "\"UNKNOWNSECTION\",1,\"x\"\r\n"
                     "\"SITEIDINFO7438579\",42,\"unknown item\"\r\n"
                     "\"SITEIDINFO7438579\",3,\"Orlen\"\r\n"
                     "\"END_OF_FILE\"\r\n"
                     "\"SITEIDINFO7438579\",7,\"Mill Creek\"\r\n");
    site->TxtDesigner->setText("cleared by the open");
    EXPECT_TRUE(OpenAnsweringYes(path));
    EXPECT_EQ(SiteTexts(*site), QStringList({"", "", "Orlen", "", "", "", "Mill Creek", ""}));
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({SkippedMessage(
                  path, {"A field that is no section's marker: \"UNKNOWNSECTION\" (line 4)",
                         "No such item (line 5, section SITEIDINFO7438579, item 42)"})}));
    EXPECT_EQ(user.shown.back().title, "Tarnwell V2.0");
    ExpectCurrentFile("");
}

TEST_F(FileHandling, RefusedFilesAreReportedAndTheDialogComesBack) {
    struct Case {
        const char* name;
        std::string content;
        QString message;
    };
    const std::string version = "\"VERSION\",\"2.00\"\r\n";
    for (const Case& c : std::vector<Case>{
             {"metric.twl", "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"METRICUNITS\"\r\n" + version,
              OtherUnits},
             {"si.twl", "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"SIUNITS\"\r\n" + version,
              "The file " + Path("si.twl") +
                  " is a Tarnwell software data file, but its units line names neither English "
                  "nor metric units, so it cannot be read."},
             {"notes.txt", "\"Culvert notes\"\r\n\"ENGLISHUNITS\"\r\n", NotProjectFile},
             {"drawing.bin", std::string(70000, 'x') + "\r\n", NotProjectFile},
             // Past the size any project reaches: not loaded at all.
             {"huge.twl", std::string(),
              "The file " + Path("huge.twl") +
                  " is too large to be a Tarnwell software data file: a project file holds "
                  "far less than 64 MB."},
         }) {
        site->TxtCounty->setText("Kept");
        GlobalVariables::DataFileName = Path("current.twl");
        user.shown.clear();
        WriteBytes(Path(c.name), c.content);
        if (c.content.empty()) {
            QFile(Path(c.name)).resize(64 * 1024 * 1024 + 1); // sparse: no disk used
        }
        user.fileNames = {Path(c.name), std::nullopt};
        main->mnuFileOpen->trigger();
        EXPECT_TRUE(user.fileNames.empty()) << c.name << ": the dialog did not come back";
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>({c.message})) << c.name;
        EXPECT_EQ(site->TxtCounty->text(), "Kept") << c.name;
        EXPECT_EQ(GlobalVariables::DataFileName, Path("current.twl")) << c.name;
    }
}

// A project file whose line ends were converted twice or more: an empty
// line holds nothing, wherever it stands, so every line of it is read.
TEST_F(FileHandling, AFileWhoseLineEndsAreRepeatedOpensWhole) {
    const std::string lines[] = {"\"TARNWELLSOFTWAREVSHACHS\"", "\"ENGLISHUNITS\"",
                                 "\"VERSION\",\"2.00\"", "\"SITEIDINFO7438579\",3,\"Kept\"",
                                 "\"END_OF_FILE\""};
    for (const std::string lineEnd : {"\r\r\n", "\r\r\r\n", "\n\n\n", "\r\n\r\n"}) {
        std::string content;
        for (const std::string& line : lines) {
            content += line + lineEnd;
        }
        const QString path = Path("copied.twl");
        WriteBytes(path, content);
        user.shown.clear();
        Open(path);
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>()) << content;
        EXPECT_EQ(SiteTexts(*site), QStringList({"", "", "Kept", "", "", "", "", ""})) << content;
        ExpectCurrentFile(path);
    }
}

// A units line written twice loses nothing: the message names it and says
// only what a save would do.
TEST_F(FileHandling, AUnitsLineWrittenTwiceIsNamedAndTheRestOpens) {
    const QString path = Path("units twice.twl");
    WriteBytes(path, "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n\"ENGLISHUNITS\"\r\n"
                     "\"VERSION\",\"2.00\"\r\n\"SITEIDINFO7438579\",3,\"Orlen\"\r\n"
                     "\"END_OF_FILE\"\r\n");
    Open(path);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>(
                  {SkippedMessage(path, {"A repeated header line: \"ENGLISHUNITS\" (line 3)"})}));
    EXPECT_EQ(SiteTexts(*site), QStringList({"", "", "Orlen", "", "", "", "", ""}));
}

// Markers in lower case are no markers, but the file is whole: its records
// are named as what they are, never as a file cut short.
TEST_F(FileHandling, AFileInLowerCaseIsNamedRecordByRecordNotCutShort) {
    std::string lower = FileBytes(TW_EXAMPLE_PROJECT).toStdString();
    ASSERT_FALSE(lower.empty());
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const QString path = Path("lower case.twl");
    WriteBytes(path, lower);
    Open(path);
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    // 1876 lines less the header's three and the end record.
    EXPECT_TRUE(user.MessageTexts()[0].startsWith(
        "The file " + path +
        " was read, but 1872 of its records would be lost or changed by a save:\nA section's "
        "marker in another letter case: \"siteidinfo7438579\" (line 4, section "
        "SITEIDINFO7438579, item 1)\n"))
        << user.MessageTexts()[0].toStdString();
    ExpectCurrentFile("");
}

TEST_F(FileHandling, AnEmptyOrCutHeaderIsReportedOnceByNameAndTouchesNothing) {
    const std::string golden = ReadGolden("site_only.twl");
    const std::string header = golden.substr(0, golden.find("2.00")); // inside the version record
    struct Case {
        const char* name;
        std::string content;
        QString message;
    };
    for (const Case& c : std::vector<Case>{
             {"empty.twl", "", " is empty: it holds no Tarnwell software data."},
             {"cut.twl", header,
              " is incomplete: it ends within its first lines, before any project data. Nothing "
              "was read."},
             {"signature only.twl", header.substr(0, 27),
              " is incomplete: it ends within its first lines, before any project data. Nothing "
              "was read."},
         }) {
        user.shown.clear();
        WriteBytes(Path(c.name), c.content);
        site->TxtCounty->setText("Kept");
        Open(Path(c.name));
        EXPECT_EQ(user.MessageTexts(),
                  std::vector<QString>({"The file " + Path(c.name) + c.message}));
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].title, "Tarnwell V2.0");
        EXPECT_EQ(site->TxtCounty->text(), "Kept");
        ExpectCurrentFile("");
    }
}

TEST_F(FileHandling, CancellingEitherDialogChangesNothing) {
    site->TxtCounty->setText("Kept");
    user.fileNames = {std::nullopt, QString("   ")};
    main->mnuFileOpen->trigger();
    main->mnuFileSaveAs->trigger();
    EXPECT_TRUE(user.fileNames.empty());
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(site->TxtCounty->text(), "Kept");
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(FileHandling, ANameTypedWithoutExtensionGetsTheProjectFiles) {
    const struct {
        const char* typed;
        const char* written;
    } cases[] = {
        {"project", "project.twl"},
        {"project.twl", "project.twl"},
        {"notes.txt", "notes.txt"}, // an extension of the user's own is kept
        {"site.", "site.twl"},
    };
    for (const auto& c : cases) {
        SaveAs(Path(c.typed));
        EXPECT_TRUE(QFile::exists(Path(c.written))) << c.typed;
        ExpectCurrentFile(Path(c.written));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList({"notes.txt", "project.twl", "site.twl"}));
}

TEST_F(FileHandling, DialogsStartInTheProjectsFolderElseTheLastOneUsedElseHome) {
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    user.fileNames = {std::nullopt, other.filePath("first.twl"),
                      std::nullopt, Path("missing.twl"),
                      std::nullopt, std::nullopt};
    main->mnuFileOpen->trigger();   // nothing chosen yet in this run: home
    main->mnuFileSaveAs->trigger(); // home; the project now lies in `other`
    main->mnuFileOpen->trigger();   // the project's folder
    main->mnuFileOpen->trigger();   // the project's folder; a file of dir is chosen
    main->mnuFileOpen->trigger();   // still the project's folder
    New();
    main->mnuFileOpen->trigger(); // no project: the folder chosen last
    EXPECT_EQ(user.startFolders,
              std::vector<QString>({QDir::homePath(), QDir::homePath(), other.path(), other.path(),
                                    other.path(), dir.path()}));
    EXPECT_EQ(user.MessageTexts().size(), 1u); // the missing file
}

TEST_F(FileHandling, AFailedSaveIsReportedAndKeepsTheCurrentFileAndCaption) {
    SaveAs(Path("site.twl"));
    SaveAs(Path("no such folder/site.twl"));
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({"The project was not saved: the file " +
                                    Path("no such folder/site.twl") +
                                    " could not be written (No such file or directory). No file "
                                    "was made."}));
    ExpectCurrentFile(Path("site.twl"));
}

TEST_F(FileHandling, ASaveThatFailsMidwayLeavesThePreviousFileIntact) {
    TypeFixtureProject();
    QString path = Path("site.twl");
    SaveAs(path);
    QByteArray before = FileBytes(path);

    // Files may not grow past 64 bytes for a moment: the new file cannot be
    // completed, while the old one is never opened.
    site->TxtProject->setText(QString(500, 'x'));
    {
        const FileSizeLimited full(64);
        main->mnuFileSave->trigger();
    }

    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({"The project was not saved: the file " + path +
                                    " could not be written (File too large). The file on disk "
                                    "is unchanged."}));
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"site.twl"}));
    ExpectCurrentFile(path);
}

using FileHandlingDeathTest = ProjectFileTest;

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which would end
// the program and lose the work typed. The program ignores it from start-up,
// so that Save tells the failed write as it tells a full disk.
TEST_F(FileHandlingDeathTest, ASavePastTheFileSizeLimitIsToldAndTheProgramGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TypeFixtureProject();
    const QString path = Path("site.twl");
    SaveAs(path);
    const QByteArray before = FileBytes(path);
    const QString typed(500, 'x');
    site->TxtProject->setText(typed);
    const QString told = "The project was not saved: the file " + path +
                         " could not be written (File too large). The file on disk is unchanged.";
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL); // as any process starts
            FailWritesPastTheFileSizeLimit();
            {
                const FileSizeLimited full(64);
                main->mnuFileSave->trigger();
            }
            for (const QString& text : user.MessageTexts()) {
                std::fprintf(stderr, "shown: %s\n", text.toStdString().c_str());
            }
            const bool toldAndKept = user.MessageTexts() == std::vector<QString>{told} &&
                                     FileBytes(path) == before && site->TxtProject->text() == typed;
            std::fflush(stderr);
            _exit(toldAndKept ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A save over a file keeps the file's permissions. A file its owner may not
// write is not replaced: the system lets root write over it, but the owner
// took the write permission away to keep it, and root is refused it as any
// other user is.
TEST_F(FileHandling, ASaveKeepsThePermissionsOfTheFileItReplacesAndRefusesAReadOnlyOne) {
    using std::filesystem::perms;
    struct Case {
        const char* name;
        perms mode;
        bool replaced;
    };
    const perms r = perms::owner_read | perms::group_read | perms::others_read;
    const Case cases[] = {
        {"0600.twl", perms::owner_read | perms::owner_write, true},
        {"0640.twl", perms::owner_read | perms::owner_write | perms::group_read, true},
        {"0664.twl", r | perms::owner_write | perms::group_write, true},
        {"0444.twl", r, false},
        {"0400.twl", perms::owner_read, false},
        {"0466.twl", r | perms::group_write | perms::others_write, false},
    };
    TypeFixtureProject();
    const QString current = Path("site.twl");
    SaveAs(current);
    for (const Case& c : cases) {
        const QString path = Path(c.name);
        WriteBytes(path, "kept");
        std::filesystem::permissions(path.toStdString(), c.mode);
        user.shown.clear();
        SaveAs(path);
        if (c.replaced) {
            EXPECT_TRUE(user.shown.empty()) << c.name;
            EXPECT_EQ(FileBytes(path).toStdString(), ReadGolden("fixture_project.twl")) << c.name;
            ExpectCurrentFile(path);
        } else {
            EXPECT_EQ(user.MessageTexts(),
                      std::vector<QString>({"The project was not saved: the file " + path +
                                            " could not be written (Permission denied). The "
                                            "file on disk is unchanged."}))
                << c.name;
            EXPECT_EQ(FileBytes(path), "kept") << c.name;
            ExpectCurrentFile(current);
        }
        EXPECT_EQ(std::filesystem::status(path.toStdString()).permissions(), c.mode) << c.name;
        SaveAs(current);
    }
}

// Open reads the whole file before it clears anything. A file that vanished,
// became a folder, is not the user's to read or fails as it is read once the
// dialog took it is named with the system's reason, and the windows and the
// project's file stay as they were.
TEST_F(FileHandling, AFileThatCannotBeReadIsNamedAndTheWindowsStayAsTheyWere) {
    TypeFixtureProject();
    const QString current = Path("site.twl");
    SaveAs(current);
    site->TxtDesigner->setText("typed since the save");
    const QString folder = Path("folder.twl");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString locked = Path("locked.twl");
    ASSERT_TRUE(QFile::copy(current, locked));
    std::filesystem::permissions(locked.toStdString(), std::filesystem::perms::none);
    // The scratch folder is its owner's alone; the ordinary user must reach
    // the file to be refused by the file's own permissions.
    std::filesystem::permissions(dir.path().toStdString(),
                                 std::filesystem::perms::others_read |
                                     std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    struct Case {
        QString path;
        QString reason;
    };
    const Case cases[] = {
        {Path("vanished.twl"), "No such file or directory"},
        {folder, "Is a directory"},
        {locked, "Permission denied"},
        // Its first bytes are not mapped: the read itself fails, as on a bad disk.
        {"/proc/self/mem", "Input/output error"},
    };
    for (const Case& c : cases) {
        user.shown.clear();
        std::optional<AsOrdinaryUser> ordinary;
        if (c.path == locked) {
            ordinary.emplace();
        }
        Open(c.path);
        ordinary.reset();
        ASSERT_EQ(user.shown.size(), 1u) << c.reason.toStdString();
        EXPECT_EQ(user.shown[0].title, Dialogs::ApplicationTitle);
        EXPECT_EQ(user.shown[0].text, "The project was not opened: the file " + c.path +
                                          " could not be read (" + c.reason +
                                          "). The windows are unchanged, 75");
        EXPECT_EQ(site->TxtDesigner->text(), "typed since the save");
        EXPECT_EQ(site->TxtCounty->text(), "Orlen");
        ExpectCurrentFile(current);
    }
}

TEST_F(FileHandling, APartialReadIsReportedAndUntiesTheProjectFromTheFile) {
    TypeFixtureProject();
    SaveAs(Path("whole.twl"));
    std::string golden = ReadGolden("site_only.twl");
    QString cut = Path("cut.twl");
    WriteBytes(cut, golden.substr(0, golden.find("Route 9")));

    Open(cut);
    ASSERT_EQ(user.MessageTexts().size(), 1u);
    EXPECT_EQ(user.MessageTexts()[0],
              "The file " + cut +
                  " is incomplete: it ends before its end record.\nInput past end of file (line "
                  "7, section SITEIDINFO7438579, item 4)\n\nThe windows hold only what was read "
                  "before, and the project is no longer tied to the file: File Save will ask for "
                  "a file name.");
    EXPECT_EQ(SiteTexts(*site), QStringList({"F-1234", "", "Orlen", "", "", "", "", ""}));
    ExpectCurrentFile("");

    ExpectSaveAsksForAName();
    EXPECT_EQ(FileBytes(cut).toStdString(), golden.substr(0, golden.find("Route 9")));
}

TEST_F(FileHandling, SiteTextsUpToTheFieldLimitOpenWhole) {
    // 60,000 characters passed the boxes' old cap of 32,767; 65,536 is the
    // longest field the file holds. Both reach their boxes whole, and a Save
    // writes them back as they were read.
    const std::string middle(60000, 'm');
    const std::string longest(65536, 'l');
    const std::string content =
        ProjectFile("\"SITEIDINFO7438579\",4,\"" + middle + "\"\r\n\"SITEIDINFO7438579\",6,\"" +
                    longest + "\"\r\n");
    QString path = Path("long texts.twl");
    WriteBytes(path, content);
    Open(path);
    EXPECT_EQ(site->TxtProject->text().toStdString(), middle);
    EXPECT_EQ(site->TxtStructureLocation->text().toStdString(), longest);
    EXPECT_TRUE(user.shown.empty());
    ExpectCurrentFile(path);

    main->mnuFileSave->trigger();
    EXPECT_NE(FileBytes(path).toStdString().find(",4,\"" + middle + "\"\r\n"), std::string::npos);
    EXPECT_NE(FileBytes(path).toStdString().find(",6,\"" + longest + "\"\r\n"), std::string::npos);
}

TEST_F(FileHandling, ATextPastTheFieldLimitIsReportedAndTheRestOfTheFileOpens) {
    const std::string records = "\"SITEIDINFO7438579\",3,\"" + std::string(1000000, 'c') +
                                "\"\r\n\"SITEIDINFO7438579\",7,\"Mill Creek\"\r\n";
    const std::string content = ProjectFile(records);
    QString path = Path("lost text.twl");
    WriteBytes(path, content);
    Open(path);
    EXPECT_EQ(SiteTexts(*site), QStringList({"", "", "", "", "", "", "Mill Creek", ""}));
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({SkippedMessage(
                  path, {"A field of the file is longer than 65536 characters (line 4, section "
                         "SITEIDINFO7438579, item 3)"})}));
    ExpectCurrentFile("");

    // The file that still holds the text is never overwritten by a plain Save.
    ExpectSaveAsksForAName();
    EXPECT_EQ(FileBytes(path).toStdString(), content);

    // A later overlong field in a section whose other faults end the read
    // costs only its record too: both are named, and the records after it read.
    user.shown.clear();
    const QString ended = Path("ended.twl");
    WriteBytes(ended,
               ProjectFile(records + "\"GENERALDESIGNINFO271829\",3,\"" + std::string(70000, 'g') +
                           "\"\r\n\"SITEIDINFO7438579\",8,\"J. Doe\"\r\n"));
    Open(ended);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({SkippedMessage(
                  ended, {"A field of the file is longer than 65536 characters (line 4, section "
                          "SITEIDINFO7438579, item 3)",
                          "A field of the file is longer than 65536 characters (line 6, section "
                          "GENERALDESIGNINFO271829, item 3)"})}));
    EXPECT_EQ(site->TxtStream->text(), "Mill Creek");
    EXPECT_EQ(site->TxtDesigner->text(), "J. Doe");
    ExpectCurrentFile("");
}

TEST_F(FileHandling, AWindows1252SiteTextOpensWithItsAccentsAndSavesAsUtf8) {
    // "Café" and "Chloé’s" in Windows-1252: é is byte E9, the apostrophe 92.
    // In UTF-8 é is C3 A9 and ’ (U+2019) is E2 80 99.
    QString path = Path("windows.twl");
    WriteBytes(path, ProjectFile("\"SITEIDINFO7438579\",3,\"Caf\xE9\"\r\n"
                                 "\"SITEIDINFO7438579\",8,\"Chlo\xE9\x92s\"\r\n"));
    Open(path);
    EXPECT_EQ(site->TxtCounty->text(), QString::fromUtf8("Caf\xC3\xA9"));
    EXPECT_EQ(site->TxtDesigner->text(), QString::fromUtf8("Chlo\xC3\xA9\xE2\x80\x99s"));
    EXPECT_TRUE(user.shown.empty());

    QString saved = Path("saved.twl");
    SaveAs(saved);
    const std::string bytes = FileBytes(saved).toStdString();
    EXPECT_NE(bytes.find("\"SITEIDINFO7438579\",3,\"Caf\xC3\xA9\"\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\"SITEIDINFO7438579\",8,\"Chlo\xC3\xA9\xE2\x80\x99s\"\r\n"),
              std::string::npos);
}

// A named pipe or a device chosen in the dialog is no project file: Open
// names it as what it is at once, never waiting on the pipe for a writer nor
// reading a device without end, and Save leaves it what it is.
TEST_F(FileHandling, WhatIsNotARegularFileIsNamedByOpenAndSave) {
    const QString current = Path("site.twl");
    SaveAs(current);
    site->TxtCounty->setText("typed since the save");
    const QString pipe = Path("pipe.twl");
    FifoWithALateWriter pipeFile(pipe);
    ASSERT_TRUE(pipeFile.Made());
    const QString zero = Path("zero.twl");
    std::filesystem::create_symlink("/dev/zero", zero.toStdString());
    struct Case {
        QString path;
        QString reason;
    };
    for (const Case& c : {Case{pipe, "Is a named pipe"}, Case{zero, "Is a character device"}}) {
        user.shown.clear();
        Open(c.path);
        EXPECT_EQ(user.MessageTexts(),
                  std::vector<QString>({"The project was not opened: the file " + c.path +
                                        " could not be read (" + c.reason +
                                        "). The windows are unchanged, 75"}));
        EXPECT_EQ(site->TxtCounty->text(), "typed since the save");
        ExpectCurrentFile(current);
    }
    EXPECT_FALSE(pipeFile.AReaderWaited());
    user.shown.clear();
    SaveAs(pipe);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({"The project was not saved: the file " + pipe +
                                    " could not be written (Is a named pipe). The file on disk "
                                    "is unchanged."}));
    EXPECT_TRUE(std::filesystem::is_fifo(pipe.toStdString()));
    ExpectCurrentFile(current);
}

// A save replaces the file with a new one, which is given the owner and the
// group of the file it replaces: a project of a group's folder stays the
// group's, whoever saves it.
TEST_F(FileHandling, ASaveKeepsTheOwnerAndGroupOfTheFileItReplaces) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    const QString path = Path("shared.twl");
    WriteBytes(path, "kept");
    ASSERT_EQ(chown(path.toLocal8Bit().constData(), 12345, 23456), 0);
    TypeFixtureProject();
    SaveAs(path);
    EXPECT_TRUE(user.shown.empty());
    EXPECT_EQ(FileBytes(path).toStdString(), ReadGolden("fixture_project.twl"));
    struct stat status {};
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 12345u);
    EXPECT_EQ(status.st_gid, 23456u);
}

// A file that another user made in a folder shared as /tmp is, saved over,
// would take the project and stay theirs: Save As names it, even for root,
// and the file and the project's own file stay as they were.
TEST_F(FileHandling, SaveAsOverAnotherUsersFileInASharedStickyFolderIsRefusedByName) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root gives a file to another user";
    }
    const QString current = Path("site.twl");
    TypeFixtureProject();
    SaveAs(current);
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 01777), 0);
    const QString path = Path("report.twl");
    WriteBytes(path, "kept");
    ASSERT_EQ(chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0666), 0);
    SaveAs(path);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({"The project was not saved: the file " + path +
                                    " could not be written (The file " + path +
                                    ", another user's in a folder that other users may write "
                                    "and that has the sticky bit, is not replaced). The file on "
                                    "disk is unchanged."}));
    EXPECT_EQ(FileBytes(path), "kept");
    ExpectCurrentFile(current);
}

// An ordinary user saves a colleague's project in a folder both may write:
// the save writes into her file, which stays hers, in its group, with its
// mode, and says nothing.
TEST_F(FileHandling, ASaveOfAColleaguesFileKeepsItHersAndSaysNothing) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "the test acts as another user, which only root may";
    }
    ASSERT_EQ(chmod(dir.path().toLocal8Bit().constData(), 0777), 0);
    const QString path = Path("colleague.twl");
    WriteBytes(path, "kept");
    ASSERT_EQ(chown(path.toLocal8Bit().constData(), 12345, 23456), 0);
    ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0666), 0);
    TypeFixtureProject();
    {
        const AsOrdinaryUser ordinary;
        SaveAs(path);
    }
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    struct stat status {};
    ASSERT_EQ(stat(path.toLocal8Bit().constData(), &status), 0);
    EXPECT_EQ(status.st_uid, 12345u);
    EXPECT_EQ(status.st_gid, 23456u);
    EXPECT_EQ(status.st_mode & 07777, 0666u);
    EXPECT_EQ(FileBytes(path).toStdString(), ReadGolden("fixture_project.twl"));
    ExpectCurrentFile(path);
}
