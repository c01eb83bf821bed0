// Messages of File Open that are true and must stay so: what stands outside
// any record, a text that ran on to the end record, a header written again,
// a choice given twice, and files refused or cut short, each told as what it
// is.
#include "GoldenFiles.h"
#include "ProjectFixture.h"

#include <string>
#include <vector>

namespace {

using ReaderTellsTruly = ProjectFileTest;

const std::string Site = "\"SITEIDINFO7438579\",";
const std::string Version = "\"VERSION\",\"2.00\"\r\n";
const std::string EndRecord = "\"END_OF_FILE\"\r\n";

// The golden site project with `from`, which stands in it once, made `to`.
std::string SiteOnlyChanged(const std::string& from, const std::string& to) {
    std::string content = ReadGolden("site_only.twl");
    const size_t at = content.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? content : content.replace(at, from.size(), to);
}

} // namespace

// What a save would lose is named once, by what the file holds where it
// stands, and the project is untied.
TEST_F(ReaderTellsTruly, WhatASaveWouldLoseIsNamedByWhatItIs) {
    struct Case {
        const char* what;
        std::string content;
        QString named;
    };
    const QString path = Path("changed.twl");
    for (const Case& c : std::vector<Case>{
             {"characters after an empty text's closing quote",
              SiteOnlyChanged(Site + "1,\"F-1234\"", Site + "1,\"F-1234\",\"\"abc"),
              "Characters after a text's closing quote, which the read drops: \"abc\" (line 4)"},
             {"a text without its closing quote that runs on to the end record glued to a field",
              SiteOnlyChanged(Site + "8,\"J. Doe\"\r\n" + EndRecord,
                              Site + "8,\"J. Doe\r\n\"x\"\"END_OF_FILE\"\r\n"),
              "Characters after a text's closing quote, which the read drops; the text runs on to "
              "line 12, the end record (line 11, section SITEIDINFO7438579, item 8)"},
             {"the header written again with a blank line inside it",
              SiteOnlyChanged(Version, Version +
                                           "\"TARNWELLSOFTWAREVSHACHS\"\r\n\r\n"
                                           "\"ENGLISHUNITS\"\r\n" +
                                           Version),
              "A repeated header line: \"TARNWELLSOFTWAREVSHACHS\" (line 4)"},
             {"a marker in another letter case after a record on its line",
              SiteOnlyChanged(Site + "1,\"F-1234\"",
                              Site + "1,\"F-1234\",\"siteidinfo7438579\",3,\"x\""),
              "A field that is no section's marker: \"siteidinfo7438579\" (line 4)"},
             {"a line of semicolons after a record split over a line of NULs",
              SiteOnlyChanged(Site + "3,\"Orlen\"", "\"SITEIDINFO7438579\"\r\n" +
                                                        std::string(8, '\0') +
                                                        "\r\n3,\"Orlen\"\r\n;;;;"),
              "A field that is no section's marker: \";;;;\" (line 9)"},
             {"a list choice given twice",
              SiteOnlyChanged(EndRecord, "\"VOSKRUNOFFCHARTINFO328457\",3,2\r\n"
                                         "\"VOSKRUNOFFCHARTINFO328457\",3,1\r\n" +
                                             EndRecord),
              "The value of line 12, replaced by a second record for the same field (line 13, "
              "section VOSKRUNOFFCHARTINFO328457, item 3)"},
         }) {
        SCOPED_TRACE(c.what);
        WriteBytes(path, c.content);
        user.shown.clear();
        Open(path);
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>({SkippedMessage(path, {c.named})}));
        ExpectCurrentFile("");
    }
}

// A record broken before the comma of its value, or of its empty text, reads
// on past that comma as if unbroken: the file opens silently, tied to
// itself, and a save writes what it writes of the file unbroken.
TEST_F(ReaderTellsTruly, ARecordBrokenBeforeTheCommaOfItsValueOpensSilently) {
    const QString path = Path("broken.twl");
    WriteBytes(path, ReadGolden("site_only.twl"));
    Open(path);
    SaveAs(Path("unbroken.twl"));
    const QByteArray unbroken = FileBytes(Path("unbroken.twl"));
    for (const std::string& record : {Site + "2,\"\"", Site + "3,\"Orlen\""}) {
        SCOPED_TRACE(record);
        const size_t comma = record.rfind(',');
        WriteBytes(
            path, SiteOnlyChanged(record, record.substr(0, comma) + "\r\n" + record.substr(comma)));
        user.shown.clear();
        Open(path);
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
        EXPECT_EQ(site->TxtCounty->text(), "Orlen");
        ExpectCurrentFile(path);
        SaveAs(Path("saved.twl"));
        EXPECT_TRUE(FileBytes(Path("saved.twl")) == unbroken);
    }
}

// A file that is no project file of this edition is refused by what its
// first lines hold, and the dialog comes back.
TEST_F(ReaderTellsTruly, AFileIsRefusedByWhatItsFirstLinesHold) {
    struct Case {
        const char* what;
        std::string content;
        QString message;
    };
    for (const Case& c : std::vector<Case>{
             {"characters after an empty text's closing quote on the first line",
              "\"\"abc\r\n" + ReadGolden("site_only.twl"),
              "The file selected does not appear to be a Tarnwell software data file."},
             {"the metric units on the signature line",
              SiteOnlyChanged("\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"",
                              "\"TARNWELLSOFTWAREVSHACHS\",\"METRIC\""),
              "The file selected is a Tarnwell software data file, but not for the English Units "
              "version of the program. You might try the Metric Units version of the program."},
         }) {
        SCOPED_TRACE(c.what);
        const QString path = Path("refused.twl");
        WriteBytes(path, c.content);
        user.shown.clear();
        user.fileNames = {path, std::nullopt};
        main->mnuFileOpen->trigger();
        EXPECT_TRUE(user.fileNames.empty()) << "the dialog did not come back";
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>({c.message}));
        ExpectCurrentFile("");
    }
}

// A file cut short inside a record after its end record is cut short, but
// not before its end record: everything before the end record was read.
TEST_F(ReaderTellsTruly, ARecordCutShortAfterTheEndRecordIsToldAsSuch) {
    const QString path = Path("cut.twl");
    WriteBytes(path, ReadGolden("site_only.twl") + Site + "3");
    Open(path);
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>(
                  {"The file " + path +
                   " is incomplete: it ends inside a record after its end record.\nInput past "
                   "end of file (line 13, section SITEIDINFO7438579, item 3)\n\nThe windows hold "
                   "only what was read before, and the project is no longer tied to the file: "
                   "File Save will ask for a file name."}));
    EXPECT_EQ(site->TxtDesigner->text(), "J. Doe");
    ExpectCurrentFile("");
}
