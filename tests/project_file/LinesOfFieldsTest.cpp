// File Open of project files whose records all stand whole, however their
// lines and quotes were rearranged: every record is read, and a message says
// only what stood where a save would not write it, each sentence true. And
// files whose end record is missing or was taken into a text are told so.
#include "ProjectFileHarness.h"
#include "ProjectFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class LinesOfFields : public ExampleProjectTest {
protected:
    // Opens `content` as the file `path`.
    void OpenBytes(const std::string& content) {
        WriteBytes(path, content);
        user.shown.clear();
        Open(path);
    }

    // Every record was read: the first box whole, and a save writes the
    // example back byte for byte.
    void ExpectEveryRecordRead() {
        EXPECT_EQ(site->TxtFileNumber->text(), "F-2207");
        EXPECT_EQ(site->TxtDesigner->text(), "R. Keane");
        SaveAs(Path("saved.twl"));
        EXPECT_TRUE(FileBytes(Path("saved.twl")).toStdString() == example);
    }

    // The example's lines, each without its line end.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (size_t at = 0; at < example.size();) {
            const size_t end = example.find("\r\n", at);
            lines.push_back(example.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }

    // The header, the eight site records, and `end` after them: a short
    // project of the site alone.
    std::string SiteOnly(const std::string& end) const {
        std::string content;
        const std::vector<std::string> lines = Lines();
        for (size_t i = 0; i < 11; ++i) {
            content += lines[i] + (i < 10 ? "\r\n" : "");
        }
        return content + end;
    }

    // The example's lines with every record's marker alone on its line, its
    // fields on the next, as a save wrote it but for the line ends.
    std::vector<std::string> MarkersAlone() const {
        std::vector<std::string> lines;
        for (const std::string& line : Lines()) {
            const size_t comma = line.find("\",");
            if (lines.size() < 3 || comma == std::string::npos) {
                lines.push_back(line);
            } else {
                lines.push_back(line.substr(0, comma + 1));
                lines.push_back(line.substr(comma + 2));
            }
        }
        return lines;
    }
};

// `line` with every field that stands without quotes put in quotes, as a
// spreadsheet or a script that quotes every field writes it.
std::string EveryFieldQuoted(const std::string& line) {
    std::string quoted;
    size_t at = 0;
    while (at <= line.size()) {
        if (at < line.size() && line[at] == '"') {
            const size_t close = line.find('"', at + 1);
            quoted += line.substr(at, close + 1 - at);
            at = close + 1;
        } else {
            const size_t end = std::min(line.find(',', at), line.size());
            quoted += "\"" + line.substr(at, end - at) + "\"";
            at = end;
        }
        if (at < line.size()) {
            quoted += ',';
        }
        ++at;
    }
    return quoted;
}

// `line` with each comma between its fields made a line end: each field on
// a line of its own.
std::string EachFieldOnItsOwnLine(const std::string& line) {
    std::string split;
    bool quoted = false;
    for (const char c : line) {
        quoted = c == '"' ? !quoted : quoted;
        split += c == ',' && !quoted ? std::string("\r\n") : std::string(1, c);
    }
    return split;
}

const std::string LastRecord = "\"HEC14RIPRAP857982\",23,\"24.0\"";

} // namespace

// Files the read takes whole, each record where it stands, whatever line it
// shares: they open silently, or say only what stood out of place.
TEST_F(LinesOfFields, EveryRecordIsReadWhereverItsLineEnds) {
    struct Case {
        const char* what;
        std::string content;
        QStringList named; // none: opens silently, tied to its file
    };
    std::string oneLine;
    std::string quoted;
    // The header as it stands, the records after it a field to a line.
    std::string fieldPerLine;
    const std::vector<std::string> lines = Lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        oneLine += (oneLine.empty() ? "" : ",") + lines[i];
        quoted += EveryFieldQuoted(lines[i]) + "\r\n";
        fieldPerLine += (i < 3 ? lines[i] : EachFieldOnItsOwnLine(lines[i])) + "\r\n";
    }
    std::string headerOnOneLine = example;
    headerOnOneLine.replace(0, std::string("\"TARNWELLSOFTWAREVSHACHS\"\r\n").size(),
                            "\"TARNWELLSOFTWAREVSHACHS\",");
    std::string endOnLastLine = example;
    endOnLastLine.replace(endOnLastLine.find(LastRecord + "\r\n"), LastRecord.size() + 2,
                          LastRecord + ",");
    // The last record read whole beside the end record loses nothing.
    for (const Case& c : std::vector<Case>{
             {"the last record and the end record on one line after a comma", endOnLastLine, {}},
             {"the signature and the units on one line", headerOnOneLine, {}},
             {"the whole file on one line, its lines joined by commas", oneLine + "\r\n", {}},
             {"the whole file on one line without a line end", oneLine, {}},
             {"every field quoted, numbers too", quoted, {}},
             {"each field of each record on a line of its own, its empty texts too",
              fieldPerLine,
              {}},
         }) {
        SCOPED_TRACE(c.what);
        OpenBytes(c.content);
        if (c.named.isEmpty()) {
            EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
            ExpectCurrentFile(path);
        } else {
            EXPECT_EQ(user.MessageTexts(), std::vector<QString>({SkippedMessage(path, c.named)}));
            ExpectCurrentFile("");
        }
        ExpectEveryRecordRead();
    }
}

// A text alone on the line after its record, whatever it holds, is that
// record's value: the file opens silently, tied to itself, and a save writes
// the record back on one line. (A text of blanks is read as on one line,
// where a save drops its blanks: the reader's tests hold it.)
TEST_F(LinesOfFields, ATextAloneOnItsLineIsTheValueOfTheRecordBeforeIt) {
    const std::string county = "\"SITEIDINFO7438579\",3,";
    const size_t at = example.find(county + "\"Orlen\"\r\n");
    ASSERT_NE(at, std::string::npos);
    const size_t end = example.find("\r\n", at);
    struct Case {
        const char* what;
        std::string text;
        QString shown;
    };
    for (const Case& c : std::vector<Case>{
             {"an empty text", "\"\"", QString()},
             {"a no-break space", "\"\xC2\xA0\"", QString(QChar(0x00A0))},
             {"a zero-width space", "\"\xE2\x80\x8B\"", QString(QChar(0x200B))},
             {"a byte-order mark", "\"\xEF\xBB\xBF\"", QString(QChar(0xFEFF))},
         }) {
        SCOPED_TRACE(c.what);
        const std::string whole = std::string(example).replace(at, end - at, county + c.text);
        OpenBytes(std::string(example).replace(
            at, end - at, county.substr(0, county.size() - 1) + "\r\n" + c.text));
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
        ExpectCurrentFile(path);
        EXPECT_EQ(site->TxtCounty->text(), c.shown);
        SaveAs(Path("saved.twl"));
        EXPECT_TRUE(FileBytes(Path("saved.twl")).toStdString() == whole);
    }
}

// The last record of a short project and its end record on one line, after
// a comma or glued to its closing quote as the file's last bytes: the end
// record is there and every record was read, so nothing is told and the
// project stays tied to its file.
TEST_F(LinesOfFields, AnEndRecordJoinedToTheLastRecordIsTheEndRecord) {
    for (const std::string& end :
         {std::string(",\"END_OF_FILE\"\r\n"), std::string("\"END_OF_FILE\""),
          std::string(",\"end_of_file\"")}) {
        SCOPED_TRACE(end);
        OpenBytes(SiteOnly(end));
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
        EXPECT_EQ(site->TxtDesigner->text(), "R. Keane");
        ExpectCurrentFile(path);
    }
}

// What stands outside any record is named by what it holds: characters after
// an empty text's closing quote, a stray field, a record without its item
// number.
TEST_F(LinesOfFields, WhatALineLosesIsNamedByWhatItHolds) {
    const std::string before = "\"SITEIDINFO7438579\",4,";
    struct Case {
        Change change;
        QString named;
    };
    for (const Case& c : std::vector<Case>{
             {{"characters after an empty text", before, "\"\"x\r\n" + before},
              "Characters after a text's closing quote, which the read drops: \"x\" (line 7)"},
             {{"a stray field after an empty text", before, "\"\",x\r\n" + before},
              "A field that is no section's marker: \"x\" (line 7)"},
             {{"characters after a text", before, "\"abc\"x\r\n" + before},
              "A field that is no section's marker: \"abc\" (line 7)"},
             {{"an empty item number", "\"SITEIDINFO7438579\",3,", "\"SITEIDINFO7438579\",,"},
              "The item number is missing (line 6, section SITEIDINFO7438579)"},
             {{"a group number missing", "\"[USGSMAVO1987DAQ]\",1,1,", "\"[USGSMAVO1987DAQ]\",,1,"},
              "The group number is missing (line 46, section [USGSMAVO1987DAQ])"},
         }) {
        SCOPED_TRACE(c.change.what);
        OpenExampleChanged(c.change.from, c.change.to);
        ASSERT_EQ(user.MessageTexts().size(), 1u);
        EXPECT_TRUE(user.MessageTexts()[0].contains(c.named))
            << user.MessageTexts()[0].toStdString();
        EXPECT_FALSE(user.MessageTexts()[0].contains("item )"));
        ExpectCurrentFile("");
    }
}

// The header's lines are known by what they hold, each read on its own.
TEST_F(LinesOfFields, AHeaderLineKnownByWhatItHoldsOpensSilently) {
    const std::string signature = "\"TARNWELLSOFTWAREVSHACHS\"\r\n";
    for (const Change& c : std::vector<Change>{
             {"a units line that holds the signature too", signature + "\"ENGLISHUNITS\"",
              signature + "\"TARNWELLSOFTWAREVSHACHS ENGLISHUNITS\""},
             {"a signature line that lost its closing quote", signature,
              "\"TARNWELLSOFTWAREVSHACHS\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        OpenExampleChanged(c.from, c.to);
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
        ExpectCurrentFile(path);
        ExpectEveryRecordRead();
    }
}

// A record's text that spells the end record is its text, and a text that
// lost its closing quote ran on into the end record rather than took it: the
// message says which, and whether the file is whole.
TEST_F(LinesOfFields, TheEndRecordIsToldOnlyWhereItStands) {
    const QString cut = " is incomplete: it ends before its end record.";
    const QString untied = "the project is no longer tied to the file: File Save will ask for a "
                           "file name.";
    struct Case {
        const char* what;
        std::string content;
        QString message;
    };
    const std::string spelt = "\"SITEIDINFO7438579\",8,\"END_OF_FILE\"\r\n";
    std::string cutBefore = SiteOnly("");
    cutBefore = cutBefore.substr(0, cutBefore.rfind("\"SITEIDINFO7438579\",7,"));
    const std::string riprap = "\"HEC14RIPRAP857982\",13,\"491\"";
    std::string runOn = example.substr(0, example.find(riprap)) + "\"HEC14RIPRAP857982\",13,\"491";
    for (const Case& c : std::vector<Case>{
             {"a file cut after a text that spells the end record",
              SiteOnly("").substr(0, SiteOnly("").rfind("\"SITEIDINFO7438579\",8,")) + spelt,
              "The file " + path + cut + "\n\nThe windows hold only what was read before, and " +
                  untied},
             {"the same, the record before it cut short",
              cutBefore + "\"SITEIDINFO7438579\",7\r\n" + spelt,
              "The file " + path + cut + "\n\nThe windows hold only what was read before, and " +
                  untied +
                  "\n\nBefore that, 1 of its records would be lost or changed by a save:\nA "
                  "record whose fields the record on line 10 read as its own (line 11, section "
                  "SITEIDINFO7438579, item 8)"},
             {"a text that lost its closing quote, the end record on the next line",
              SiteOnly("").substr(0, SiteOnly("").size() - 1) + "\r\n\"END_OF_FILE\"\r\n",
              SkippedMessage(path, {"Characters after a text's closing quote, which the read "
                                    "drops; the text runs on to line 12, the end record (line "
                                    "11, section SITEIDINFO7438579, item 8)"})},
             {"the same in a record whose fields run out at the file's end",
              runOn + "\r\n\"END_OF_FILE\"\r\n",
              SkippedMessage(path, {"Input past end of file; the text runs on to line 1870, the "
                                    "end record (line 1869, section HEC14RIPRAP857982, item "
                                    "13)"})},
         }) {
        SCOPED_TRACE(c.what);
        OpenBytes(c.content);
        EXPECT_EQ(user.MessageTexts(), std::vector<QString>({c.message}));
        ExpectCurrentFile("");
    }
}

// A text that lost its closing quote in a record whose marker stands alone
// on its line runs on to the quote that opens the next record's marker: two
// records are lost, and the second is counted once, by its marker's line,
// though its fields stand on the line after it.
TEST_F(LinesOfFields, ARecordWhoseMarkerATextTookIsCountedOnceWithItsFields) {
    std::vector<std::string> lines = MarkersAlone();
    OpenBytes(Joined(lines));
    EXPECT_EQ(user.MessageTexts(), std::vector<QString>());
    ExpectEveryRecordRead();
    ASSERT_EQ(lines[4], "1,\"F-2207\"");
    lines[4].pop_back();
    OpenBytes(Joined(lines));
    EXPECT_EQ(user.MessageTexts(),
              std::vector<QString>({SkippedMessage(
                  path, {"A record that reads on past its line end and takes lines 5 to 6 with it "
                         "(line 4, section SITEIDINFO7438579)",
                         "A record whose fields the record on line 4 read as its own (line 6, "
                         "section SITEIDINFO7438579)"})}));
    ExpectCurrentFile("");
}

// The same in each window's first records: each record is counted once, and
// no line of its fields as a field of its own.
TEST_F(LinesOfFields, EveryRecordWhoseMarkerATextTookIsCountedOnce) {
    const std::vector<std::string> lines = MarkersAlone();
    std::vector<std::string> sectionsMet;
    for (size_t i = 4; i + 1 < lines.size(); i += 2) {
        const std::string& marker = lines[i - 1];
        if (!lines[i].ends_with('"') ||
            std::count(sectionsMet.begin(), sectionsMet.end(), marker) == 2) {
            continue;
        }
        sectionsMet.push_back(marker);
        SCOPED_TRACE(lines[i]);
        std::vector<std::string> damaged = lines;
        damaged[i].pop_back();
        const ProjectFileHarness::Outcome outcome = ProjectFileHarness::Read(Joined(damaged));
        ASSERT_EQ(outcome.result, ProjectFileHarness::Result::Complete) << outcome.error;
        ASSERT_GE(outcome.skipped.Named().size(), 2u);
        const std::string line = std::to_string(i + 1);
        const std::string next = lines[i + 1].substr(1, lines[i + 1].size() - 2);
        // After its fault, if any: a Use tick's text cannot be read as one.
        EXPECT_TRUE(outcome.skipped.Named()[0].ends_with(
            "record that reads on past its line end and takes lines " + line + " to " +
            std::to_string(i + 2) + " with it (line " + std::to_string(i) + ", section " +
            marker.substr(1, marker.size() - 2) + ")"))
            << outcome.skipped.Named()[0];
        EXPECT_EQ(outcome.skipped.Named()[1], "A record whose fields the record on line " +
                                                  std::to_string(i) + " read as its own (line " +
                                                  std::to_string(i + 2) + ", section " + next +
                                                  ")");
        for (const std::string& named : outcome.skipped.Named()) {
            EXPECT_FALSE(named.starts_with("A field that is no section's marker")) << named;
        }
    }
    EXPECT_EQ(sectionsMet.size(), 2u * 14);
}
