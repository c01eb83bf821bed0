// What File Open says is decided by what a save would give back, not by how
// the file's records are laid out: a record read whole wherever it stands
// (glued to the one before it, after the version line, split over lines,
// padded) opens silently and leaves the project tied to its file; a record
// whose value a save would lose or change is named by its own line, section
// and item, once.
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "ProjectFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One change to a golden file, and the records the message names (none: the
// file opens silently).
struct Edit {
    const char* what;
    const char* golden;
    std::string from;
    std::string to;
    QStringList named;
};

class DataNotLayout : public ProjectFileTest {
protected:
    // Opens the golden file changed as `edit` says; a file that loses nothing
    // stays tied to its file and saves as the golden file itself opened does,
    // byte for byte; one that does is named and untied.
    void ExpectOpened(const Edit& edit) {
        SCOPED_TRACE(edit.what);
        const std::string golden = ReadGolden(edit.golden);
        OpenChanged(golden, edit.from, edit.to, path);
        if (edit.named.isEmpty()) {
            EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
            ExpectCurrentFile(path);
            SaveAs(Path("saved.twl"));
            Open(QString::fromStdString(GoldenPath(edit.golden)));
            SaveAs(Path("golden saved.twl"));
            EXPECT_TRUE(FileBytes(Path("saved.twl")) == FileBytes(Path("golden saved.twl")));
        } else {
            EXPECT_EQ(user.MessageTexts(),
                      std::vector<QString>({SkippedMessage(path, edit.named)}));
            ExpectCurrentFile("");
        }
    }

    // Opens `content` as a file the dialog offers, then cancels the dialog
    // that comes back after a refusal; the messages shown.
    std::vector<QString> OpenRefusing(const std::string& content) {
        WriteBytes(path, content);
        user.shown.clear();
        user.fileNames = {path, std::nullopt};
        main->mnuFileOpen->trigger();
        EXPECT_TRUE(user.fileNames.empty()) << "the dialog did not come back";
        return user.MessageTexts();
    }

    const QString path = Path("changed.twl");
};

const std::string Site = "\"SITEIDINFO7438579\",";
const std::string Version = "\"VERSION\",\"2.00\"\r\n";
const QString Stray = "A field that is no section's marker: \"x\" (line %1)";

} // namespace

// A marker glued to the closing quote or the number before it begins a
// record of its own, read as if a line end stood between; only what a save
// loses is named: a number that held the marker, or a record whose fields
// the record before it read as its own.
TEST_F(DataNotLayout, ARecordGluedToTheOneBeforeItIsReadAndOnlyWhatIsLostIsNamed) {
    const std::string rating = "\"TAILWATERRATINGCURVEINFO43582\",3,";
    for (const Edit& e : std::vector<Edit>{
             {"glued after a closing quote",
              "site_only.twl",
              Site + "1,\"F-1234\"\r\n" + Site + "2,\"\"\r\n" + Site + "3,\"Orlen\"\r\n",
              Site + "1,\"F-1234\"" + Site + "3,\"Orlen\"\r\n" + Site + "2,\"\"\r\n",
              {}},
             {"three records on one line",
              "site_only.twl",
              Site + "1,\"F-1234\"\r\n" + Site + "2,\"\"\r\n" + Site + "3,\"Orlen\"\r\n",
              Site + "1,\"F-1234\"" + Site + "2,\"\"" + Site + "3,\"Orlen\"\r\n",
              {}},
             {"glued after the version's number",
              "site_only.twl",
              Version + Site + "1,",
              "\"VERSION\",\"2.00\"" + Site + "1,",
              {}},
             {"glued after an empty text on a line of its own",
              "site_only.twl",
              Site + "3,",
              "\"\"" + Site + "3,",
              {}},
             {"glued after a number, which then is none",
              "tailwater_small.twl",
              "\"TWQDEPTHINFO34853\",1,2\r\n\"TWQDEPTHINFO34853\",2,1,0,\"155.64\"",
              "\"TWQDEPTHINFO34853\",1,2\"TWQDEPTHINFO34853\",2,1,0,\"155.64\"",
              {"Type mismatch (line 17, section TWQDEPTHINFO34853, item 1)"}},
             {"glued after the first text of a row, which reads the glued record as its cells",
              "tailwater_small.twl",
              rating + "1,\"100.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\",\"0.00\"\r\n" + rating +
                  "2,",
              rating + "1,\"100.00\"" + rating + "2,",
              {"A record glued without a comma to a field of the record before it, which reads "
               "its fields as its own (line 14, section TAILWATERRATINGCURVEINFO43582, item "
               "3)"}},
         }) {
        ExpectOpened(e);
    }
    // The glued record's value is in its box, or its cell, which a save writes.
    OpenChanged(ReadGolden("site_only.twl"), Site + "2,\"\"\r\n" + Site + "3,\"Orlen\"\r\n",
                Site + "2,\"\"" + Site + "3,\"Orlen\"\r\n", path);
    EXPECT_EQ(site->TxtCounty->text(), "Orlen");
    const std::string cell = "\"TWQDEPTHINFO34853\",2,1,0,\"155.64\"";
    OpenChanged(ReadGolden("tailwater_small.twl"), "\r\n" + cell, cell, path);
    SaveAs(Path("saved.twl"));
    EXPECT_NE(FileBytes(Path("saved.twl")).toStdString().find(cell + "\r\n"), std::string::npos);
}

// Blanks inside a text's quotes are its value's, which a save trims off:
// told, padding or a text of blanks alone. Blanks outside the quotes, or
// around a field without quotes, are no field's: silent.
TEST_F(DataNotLayout, BlanksInsideATextsQuotesAreToldAndBlanksOutsideThemAreNot) {
    const std::string county = Site + "3,\"Orlen\"";
    for (const Edit& e : std::vector<Edit>{
             {"blanks inside the quotes",
              "site_only.twl",
              county,
              Site + "3,\"  Orlen \"",
              {"Blanks inside a text's quotes, which a save drops (line 6, section "
               "SITEIDINFO7438579, item 3)"}},
             {"blanks outside the quotes",
              "site_only.twl",
              county,
              Site + "  3  ,  \"Orlen\"  ",
              {}},
             {"blanks around a text without quotes",
              "site_only.twl",
              county,
              Site + "3,  Orlen  ",
              {}},
             {"a text of blanks alone",
              "site_only.twl",
              Site + "2,\"\"",
              Site + "2,\"   \"",
              {"Blanks inside a text's quotes, which a save drops (line 5, section "
               "SITEIDINFO7438579, item 2)"}},
         }) {
        ExpectOpened(e);
    }
}

// A record read whole over more lines than its own loses nothing, and opens
// silently; a record whose line the record before it took lost its fields,
// and is told by its own line, once for each such line: a file written with
// semicolons for commas loses every record of it.
TEST_F(DataNotLayout, ARecordOverSeveralLinesLosesNothingAndOneWhoseLineWasTakenIsTold) {
    const std::string first = Site + "1,\"F-1234\"\r\n";
    const std::string second = Site + "2,\"\"\r\n";
    const std::string golden = ReadGolden("site_only.twl");
    const size_t records = golden.find(first);
    const std::string site = golden.substr(records, golden.find("\"END_OF_FILE\"") - records);
    std::string semicolons = site;
    std::replace(semicolons.begin(), semicolons.end(), ',', ';');
    QStringList lost;
    for (int line = 4; line < 12; line += 2) {
        lost << QString("Type mismatch, in a record that reads on past its line end and takes "
                        "line %1 with it (line %2, section SITEIDINFO7438579)")
                    .arg(line + 1)
                    .arg(line)
             << QString("A record whose fields the record on line %1 read as its own (line %2, "
                        "section SITEIDINFO7438579)")
                    .arg(line)
                    .arg(line + 1);
    }
    for (const Edit& e : std::vector<Edit>{
             {"the marker alone on its line",
              "site_only.twl",
              first,
              Site.substr(0, Site.size() - 1) + "\r\n1,\"F-1234\"\r\n",
              {}},
             {"every field on a line of its own",
              "site_only.twl",
              first,
              Site.substr(0, Site.size() - 1) + "\r\n1\r\n\"F-1234\"\r\n",
              {}},
             {"a record without its text, the next record's line taken",
              "site_only.twl",
              first + second,
              Site + "1\r\n" + second,
              {"A record whose fields the record on line 4 read as its own (line 5, section "
               "SITEIDINFO7438579, item 2)"}},
             {"semicolons for commas", "site_only.twl", site, semicolons, lost},
         }) {
        ExpectOpened(e);
    }
}

// A line that holds no field holds no value: in a file whose every line end
// is doubled, a typed size record short of its index takes no field from the
// empty line after it but reads on to the next record's line, which is named
// by its own line as without the empty line; the project is untied, so that
// no save writes over the file.
TEST_F(DataNotLayout, ARecordShortOfAFieldTakesNoValueFromAnEmptyLine) {
    std::string doubled;
    for (const char c : ReadGolden("plunge_basin_small.twl")) {
        doubled += c == '\n' ? "\n\r\n" : std::string(1, c);
    }
    OpenChanged(doubled, "\"NEPLUNGEBASIN847363\",10,0,\"4\"", "\"NEPLUNGEBASIN847363\",10,\"4\"",
                path);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({SkippedMessage(
                  path, {"A record whose fields the record on line 13 read as its own (line 15, "
                         "section NEPLUNGEBASIN847363, item 10)"})}));
    ExpectCurrentFile("");
    ExpectSaveAsksForAName();
}

// The version line says nothing the read uses: split over two lines, or
// after the first record, it loses nothing.
TEST_F(DataNotLayout, AVersionLineSplitOrAfterTheFirstRecordOpensSilently) {
    const std::string first = Site + "1,\"F-1234\"\r\n";
    for (const Edit& e : std::vector<Edit>{
             {"its number on the next line",
              "site_only.twl",
              Version,
              "\"VERSION\"\r\n\"2.00\"\r\n",
              {}},
             {"its number on the next line, after a comma",
              "site_only.twl",
              Version,
              "\"VERSION\",\r\n\"2.00\"\r\n",
              {}},
             {"broken before its comma",
              "site_only.twl",
              Version,
              "\"VERSION\"\r\n,\"2.00\"\r\n",
              {}},
             {"broken before its comma, a blank and an empty line before that comma",
              "site_only.twl",
              Version,
              "\"VERSION\"\r\n\r\n ,\"2.00\"\r\n",
              {}},
             {"after the first record", "site_only.twl", Version + first, first + Version, {}},
             {"after the first record, the units line's",
              "site_only.twl",
              "\"ENGLISHUNITS\"\r\n" + Version + first,
              "\"ENGLISHUNITS\"," + Site + "1,\"F-1234\"\r\n" + Version,
              {}},
         }) {
        ExpectOpened(e);
    }
}

// A field on a header line that is none of the header's is told as the same
// field on a line of its own is, by its line.
TEST_F(DataNotLayout, AStrayFieldOnAHeaderLineIsToldAsOnALineOfItsOwn) {
    const std::string first = Site + "1,\"F-1234\"\r\n";
    for (const Edit& e : std::vector<Edit>{
             {"on a line of its own",
              "site_only.twl",
              Version,
              Version + "\"x\"\r\n",
              {Stray.arg(4)}},
             {"after the version",
              "site_only.twl",
              Version,
              "\"VERSION\",\"2.00\",\"x\"\r\n",
              {Stray.arg(3)}},
             {"after the units",
              "site_only.twl",
              "\"ENGLISHUNITS\"",
              "\"ENGLISHUNITS\",\"x\"",
              {Stray.arg(2)}},
             {"after the signature",
              "site_only.twl",
              "\"TARNWELLSOFTWAREVSHACHS\"",
              "\"TARNWELLSOFTWAREVSHACHS\",\"x\"",
              {Stray.arg(1)}},
             {"between the signature and the units",
              "site_only.twl",
              "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"",
              "\"TARNWELLSOFTWAREVSHACHS\",\"x\",\"ENGLISHUNITS\"",
              {Stray.arg(1)}},
             {"between the version and a record on its line",
              "site_only.twl",
              Version + first,
              "\"VERSION\",\"2.00\",\"x\"," + first,
              {Stray.arg(3)}},
             {"after the version's number on the next line",
              "site_only.twl",
              Version,
              "\"VERSION\"\r\n\"2.00\",\"x\"\r\n",
              {Stray.arg(4)}},
             {"after the version's number, the version line broken before its comma",
              "site_only.twl",
              Version,
              "\"VERSION\"\r\n,\"2.00\",\"x\"\r\n",
              {Stray.arg(4)}},
             {"after a version line after the first record",
              "site_only.twl",
              Version + first,
              first + "\"VERSION\",\"2.00\",\"x\"\r\n",
              {Stray.arg(4)}},
         }) {
        ExpectOpened(e);
    }
}

// A text longer than the program's own limit costs its record alone, in
// every section: the read goes on to the example's last record.
TEST_F(DataNotLayout, AnOverlongTextCostsOnlyItsRecordInEverySection) {
    const std::string example = FileBytes(TW_EXAMPLE_PROJECT).toStdString();
    ASSERT_FALSE(example.empty());
    const std::string lastRecord = "\"HEC14RIPRAP857982\",23,\"24.0\"\r\n";
    const std::string longText = "\"" + std::string(70000, 'x') + "\"";
    struct Case {
        std::string record; // its text last, which the long text replaces
        int line;
        QString place;
    };
    for (const Case& c : std::vector<Case>{
             {"\"SITEIDINFO7438579\",1,\"F-2207\"", 4, "SITEIDINFO7438579, item 1"},
             {"\"[USGSMAVO1987DAQ]\",0,1,\"1.0\"", 40, "[USGSMAVO1987DAQ], group 0, index 1"},
             {"\"VSHASTANDARDDESIGNINFO2379\",1,\"491\"", 157,
              "VSHASTANDARDDESIGNINFO2379, item 1"},
             {"\"TAPEREDINLETDESIGNINFO98384\",1,\"491\"", 769,
              "TAPEREDINLETDESIGNINFO98384, item 1"},
             {"\"DROPINLETDESIGNINFO837321\",20,\"491\"", 1524,
              "DROPINLETDESIGNINFO837321, item 20"},
             {"\"GENERALDESIGNINFO271829\",3,\"100.00\"", 1790, "GENERALDESIGNINFO271829, item 3"},
             {"\"NESCOURHOLEINFO620\",4,0,1,\"491\"", 1799, "NESCOURHOLEINFO620, item 4"},
             {"\"NEPLUNGEBASIN847363\",8,\"0.012\"", 1822, "NEPLUNGEBASIN847363, item 8"},
             {"\"HEC14RIPRAP857982\",8,\"0.012\"", 1861, "HEC14RIPRAP857982, item 8"},
         }) {
        SCOPED_TRACE(c.record);
        const size_t text = c.record.rfind(",\"") + 1;
        OpenChanged(example, c.record + "\r\n", c.record.substr(0, text) + longText + "\r\n", path);
        EXPECT_EQ(user.MessageTexts(),
                  std::vector<QString>({SkippedMessage(
                      path, {QString("A field of the file is longer than 65536 characters (line "
                                     "%1, section %2)")
                                 .arg(c.line)
                                 .arg(c.place)})}));
        ExpectCurrentFile("");
        SaveAs(Path("saved.twl"));
        EXPECT_NE(FileBytes(Path("saved.twl")).toStdString().find(lastRecord), std::string::npos);
    }
}

// A USGS 1987 record of a group that does not exist is read whole, whatever
// its group: the end record joined after it on its line is the end record.
TEST_F(DataNotLayout, AnUnknownGroupJoinedToTheEndRecordLeavesTheFileWhole) {
    ExpectOpened({"the last line",
                  "site_only.twl",
                  "\"END_OF_FILE\"\r\n",
                  "\"[USGSMAVO1987DAQ]\",9,1,\"1.0\",\"END_OF_FILE\"",
                  {"No such group or index, in a record joined on its line to the end record "
                   "(line 12, section [USGSMAVO1987DAQ], group 9, index 1)"}});
    EXPECT_EQ(site->TxtDesigner->text(), "J. Doe");
}

// A file whose records stand on one line with nothing between them cannot
// be told apart field by field: it is refused as such, however whole, and
// the windows keep what they hold.
TEST_F(DataNotLayout, AFileOnOneLineWithNothingBetweenItsFieldsIsRefusedAsUnreadable) {
    const QString unreadable = "The file " + path +
                               " is a Tarnwell software data file, but no comma or line end "
                               "separates its units from its signature, so its fields cannot be "
                               "told apart and it cannot be read.";
    const auto withoutLineEnds = [](std::string text) {
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
            text.erase(at, 2);
        }
        return text;
    };
    const std::string golden = ReadGolden("site_only.twl");
    for (const std::string& content : {withoutLineEnds(golden), withoutLineEnds(golden) + "\r\n",
                                       withoutLineEnds(FileBytes(TW_EXAMPLE_PROJECT).toStdString()),
                                       "\"TARNWELLSOFTWAREVSHACHS\"\"ENGLISHUNITS\"\r\n" + Version +
                                           Site + "3,\"x\"\r\n" + ProjectFileFrame::End}) {
        SCOPED_TRACE(content.substr(0, 80));
        site->TxtCounty->setText("Kept");
        EXPECT_EQ(OpenRefusing(content), std::vector<QString>({unreadable}));
        EXPECT_EQ(site->TxtCounty->text(), "Kept");
        ExpectCurrentFile("");
    }
}

// A file whose every double quote a word processor made typographic passes
// the signature test, but no marker can be told in it: it is refused as
// such, and the windows keep what they hold.
TEST_F(DataNotLayout, AFileInTypographicQuotesIsRefusedAsSuch) {
    const QString refused = "The file " + path +
                            " is a Tarnwell software data file, but its fields stand in "
                            "typographic quotes (\u201C \u201D), as a word processor makes them, "
                            "not in the straight double quotes (\") of a project file, so none of "
                            "its records can be told apart. Nothing in it was read.";
    const std::string example = FileBytes(TW_EXAMPLE_PROJECT).toStdString();
    std::string utf8;
    std::string windows1252;
    bool opening = true;
    for (const char c : example) {
        utf8 += c == '"' ? (opening ? "\u201C" : "\u201D") : std::string(1, c);
        windows1252 += c == '"' ? (opening ? '\x93' : '\x94') : c;
        opening = c == '"' ? !opening : opening;
    }
    for (const std::string& content : {utf8, windows1252}) {
        site->TxtCounty->setText("Kept");
        EXPECT_EQ(OpenRefusing(content), std::vector<QString>({refused}));
        EXPECT_EQ(site->TxtCounty->text(), "Kept");
    }
}

// A file cut short inside a field, whether or not a crash padded it with NUL
// bytes, names the record cut by its line, and a save keeps no padding. A
// number at the file's end, no line end after it, may have lost its last
// digits: it is no value, and a save writes what clearing left in its place.
TEST_F(DataNotLayout, AFileCutInsideAFieldNamesItsRecordAndLosesItsPadding) {
    const std::string example = FileBytes(TW_EXAMPLE_PROJECT).toStdString();
    const std::string result = "\"GENERALDESIGNINFO271829\",2,1,0,";
    const size_t resultAt = example.find(result);
    ASSERT_NE(resultAt, std::string::npos);
    const std::string selection = "\"VSHASTANDARDDESIGNINFO2379\",10,";
    const size_t selectionAt = example.find(selection + "3,2\r\n");
    ASSERT_NE(selectionAt, std::string::npos);
    const std::string padding(32071, '\0');
    struct Cut {
        const char* what;
        std::string content;
        QString named;
        std::string saved = {}; // a record that the save after it writes
    };
    for (const Cut& c : std::vector<Cut>{
             {"inside the last text", example.substr(0, example.rfind("4.0\"")) + padding,
              "line 1875, section HEC14RIPRAP857982, item 23"},
             {"after a comma", example.substr(0, example.rfind("\"24.0\"")) + padding,
              "line 1875, section HEC14RIPRAP857982, item 23"},
             {"inside a row number without quotes", example.substr(0, resultAt + 29) + padding,
              "line 1685, section GENERALDESIGNINFO271829, item 2"},
             {"the same without padding", example.substr(0, resultAt + 29),
              "line 1685, section GENERALDESIGNINFO271829, item 2"},
             {"inside a selection's row 12, after its 1",
              example.substr(0, selectionAt) + selection + "3,1",
              "line 768, section VSHASTANDARDDESIGNINFO2379, item 10", selection + "0,0\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.content);
        user.shown.clear();
        Open(path);
        EXPECT_EQ(user.MessageTexts(),
                  std::vector<QString>({"The file " + path +
                                        " is incomplete: it ends before its end record.\n"
                                        "Input past end of file (" +
                                        c.named +
                                        ")\n\nThe windows hold only what was read before, and the "
                                        "project is no longer tied to the file: File Save will "
                                        "ask for a file name."}));
        SaveAs(Path("saved.twl"));
        const std::string saved = FileBytes(Path("saved.twl")).toStdString();
        EXPECT_EQ(std::count(saved.begin(), saved.end(), '\0'), 0);
        EXPECT_NE(saved.find(c.saved), std::string::npos) << c.saved;
    }
}

// NUL bytes that a crash left after a whole file are no part of it: the file
// opens silently, tied to itself, and saves back without them. A file of NUL
// bytes alone is no project file, and the dialog comes back.
TEST_F(DataNotLayout, NulBytesAfterAWholeFileAreNoPartOfItAndAloneAreNoProjectFile) {
    const std::string example = FileBytes(TW_EXAMPLE_PROJECT).toStdString();
    WriteBytes(path, example + std::string(4096, '\0'));
    Open(path);
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    ExpectCurrentFile(path);
    SaveAs(Path("saved.twl"));
    EXPECT_TRUE(FileBytes(Path("saved.twl")).toStdString() == example);

    EXPECT_EQ(OpenRefusing(std::string(4096, '\0')),
              std::vector<QString>(
                  {"The file selected does not appear to be a Tarnwell software data file."}));
}

// A signature alone in typographic quotes, the rest of the file in straight
// ones, leaves every record to be told apart: the file is read, not refused.
TEST_F(DataNotLayout, ASignatureAloneInTypographicQuotesIsRead) {
    const std::string example = FileBytes(TW_EXAMPLE_PROJECT).toStdString();
    const std::string signature = "\"TARNWELLSOFTWAREVSHACHS\"";
    OpenChanged(example, signature, "\u201CTARNWELLSOFTWAREVSHACHS\u201D", path);
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    EXPECT_EQ(site->TxtFileNumber->text(), "F-2207");
    ExpectCurrentFile(path);
}

// A file cut anywhere inside its version line holds no project data, and
// says so in one wording wherever the cut falls.
TEST_F(DataNotLayout, AFileCutInsideItsVersionLineIsToldInOneWording) {
    const std::string golden = ReadGolden("site_only.twl");
    const size_t versionLine = golden.find(Version);
    for (size_t length = 1; length < Version.size(); ++length) {
        for (const std::string& cut :
             {golden.substr(0, versionLine + length),
              golden.substr(0, versionLine) + std::string("version,2.00\r\n").substr(0, length)}) {
            SCOPED_TRACE(cut.substr(versionLine));
            WriteBytes(path, cut);
            user.shown.clear();
            site->TxtCounty->setText("Kept");
            Open(path);
            EXPECT_EQ(user.MessageTexts(),
                      std::vector<QString>({"The file " + path +
                                            " is incomplete: it ends within its first lines, "
                                            "before any project data. Nothing was read."}));
            EXPECT_EQ(site->TxtCounty->text(), "Kept");
        }
    }
}
