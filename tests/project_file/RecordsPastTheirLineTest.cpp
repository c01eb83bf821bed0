// The reader takes a record's fields as a stream, across its line end: a
// record that runs short, or is read by another item number than the one
// written, takes its last fields from the lines after it that hold one. A
// record read whole so loses nothing, wherever its fields stood, and is not
// told; the record whose line it took, as fields or inside a text, lost its
// fields and is told by its own line. A record whose read failed, or that
// took the end record or a header line as a value, is told by the lines it
// took, and so is a text whose characters after its closing quote were
// dropped.
#include "GoldenFiles.h"
#include "ReadCase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using ProjectFileHarness::Result;

namespace {

using ProjectFileFrame::Channel;
using ProjectFileFrame::End;
using ProjectFileFrame::Header;
using ProjectFileFrame::Site;
const std::string Rating = "\"TAILWATERRATINGCURVEINFO43582\"";
const std::string QDepth = "\"TWQDEPTHINFO34853\"";
const std::string Design = "\"GENERALDESIGNINFO271829\"";
const std::string Riprap = "\"HEC14RIPRAP857982\"";

const std::string RunsOn = "A record that reads on past its line end and takes ";
const std::string Taken = "A record whose fields the record on line 4 read as its own ";

// What a save writes of the data a read gave.
std::string Saved(const ProjectFileHarness::Outcome& o) {
    return ProjectFileFrame::ProjectOf<
        SiteIDSection, VoskRunoffChartSection, USGSRunoffSection, USGSMavo1987Section,
        TWCrossSectionSection, TWRatingCurveSection, TWQDepthSection, StandardDesignsSection,
        TaperedInletSection, DropInletSection, GeneralDesignSection, ScourHoleSection,
        PlungeBasinSection, RiprapBasinSection>(
        o.site, o.runoffChart, o.usgsRegression, o.mavo1987, o.crossSection, o.ratingCurve,
        o.qDepth, o.standardDesigns, o.taperedInlet, o.dropInlet, o.generalDesign, o.scourHole,
        o.plungeBasin, o.riprapBasin);
}

// The first line of `saved` that `expected` does not hold there, beside the
// one it holds; empty where they are the same.
std::string FirstDifference(const std::string& saved, const std::string& expected) {
    const auto [got, wanted] =
        std::mismatch(saved.begin(), saved.end(), expected.begin(), expected.end());
    if (got == saved.end() && wanted == expected.end()) {
        return "";
    }
    const auto line = [](const std::string& text, std::string::const_iterator at) {
        const size_t from = text.rfind('\n', static_cast<size_t>(at - text.begin()));
        const size_t begin = from == std::string::npos ? 0 : from + 1;
        return text.substr(begin, text.find('\r', begin) - begin);
    };
    return line(saved, got) + " where a save writes " + line(expected, wanted);
}

// `line` without its last field and the comma before it; none for a line of
// one field.
std::optional<std::string> WithoutLastField(const std::string& line) {
    bool quoted = false;
    size_t lastComma = std::string::npos;
    for (size_t i = 0; i < line.size(); ++i) {
        quoted = line[i] == '"' ? !quoted : quoted;
        lastComma = line[i] == ',' && !quoted ? i : lastComma;
    }
    if (lastComma == std::string::npos) {
        return std::nullopt;
    }
    return line.substr(0, lastComma);
}

// `content` with every CR LF made `lineEnd`.
std::string WithLineEnds(const std::string& content, const std::string& lineEnd) {
    std::string changed;
    for (size_t pos = 0, end; pos < content.size(); pos = end + 2) {
        end = content.find("\r\n", pos);
        changed += content.substr(pos, end - pos) + lineEnd;
    }
    return changed;
}

// A line that only looks empty, without its line end, for a table of them;
// `shown` is how a message names it outside a record (empty: it holds
// nothing there).
struct LooksEmpty {
    const char* what;
    std::string line;
    std::string shown;
};

// Lines that hold no value a user typed: a spreadsheet's empty rows, their
// cells quoted or not, with semicolons for commas, and characters that show
// nothing. Outside a record, a line of empty fields holds nothing; any other
// character is a field that a save drops.
const std::vector<LooksEmpty>& LinesThatLookEmpty() {
    static const std::vector<LooksEmpty> lines = {
        {"empty quoted cells", "\"\",\"\",\"\",\"\"", ""},
        {"two empty texts", "\"\",\"\"", ""},
        {"texts of blanks", "\"  \",\"\t\"", ""},
        {"a no-break space in UTF-8", "\xC2\xA0", "\xC2\xA0"},
        {"a no-break space in Windows-1252", "\xA0", "\xC2\xA0"},
        {"no-break spaces in quotes and commas", "\"\xC2\xA0\",\xC2\xA0,", "\xC2\xA0"},
        {"a zero-width space", "\xE2\x80\x8B", "\xE2\x80\x8B"},
        {"a byte-order mark", "\xEF\xBB\xBF", "<U+FEFF>"},
        {"a form feed", "\f", "<FF>"},
        {"Ctrl-Z", "\x1A", "<SUB>"},
        {"eight NUL bytes", std::string(8, '\0'), "<NUL><NUL><NUL><NUL><NUL><NUL><NUL><NUL>"},
        {"semicolons alone", ";;;;", ";;;;"},
    };
    return lines;
}

// A text in quotes alone on its line, whatever it holds: a field written on
// a line of its own, which a record short of it takes as its value.
const std::vector<LooksEmpty>& LoneTexts() {
    static const std::vector<LooksEmpty> lines = {
        {"an empty text", "\"\"", ""},
        {"a text of one blank", "\" \"", ""},
        {"a text of a no-break space", "\"\xC2\xA0\"", "\xC2\xA0"},
        {"a text of a zero-width space", "\"\xE2\x80\x8B\"", "\xE2\x80\x8B"},
        {"a text of a byte-order mark", "\"\xEF\xBB\xBF\"", "<U+FEFF>"},
    };
    return lines;
}

// A record's line of a golden file: where it begins and where its line end
// does, its number, and the commas between its fields.
struct GoldenRecord {
    size_t begin;
    size_t end;
    int line;
    std::vector<size_t> commas;
};

// Each record of every golden file, with that file and what its read gives.
void ForEachGoldenRecord(
    const std::function<void(const std::string&, const ProjectFileHarness::Outcome&,
                             const GoldenRecord&)>& take) {
    for (const auto& entry : std::filesystem::directory_iterator(TW_GOLDEN_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        const std::string golden = ReadGolden(entry.path().filename().string());
        const ProjectFileHarness::Outcome unbroken = ProjectFileHarness::Read(golden);
        ASSERT_EQ(unbroken.result, Result::Complete) << unbroken.error;
        const size_t records = golden.find("\r\n", golden.find("\"VERSION\"")) + 2;
        const size_t last = golden.rfind(End);
        for (GoldenRecord record{records, 0, 4, {}}; record.begin < last;
             record.begin = record.end + 2, ++record.line) {
            record.end = golden.find("\r\n", record.begin);
            record.commas.clear();
            bool quoted = false;
            for (size_t at = record.begin; at < record.end; ++at) {
                quoted = golden[at] == '"' ? !quoted : quoted;
                if (golden[at] == ',' && !quoted) {
                    record.commas.push_back(at);
                }
            }
            take(golden, unbroken, record);
        }
    }
}

} // namespace

TEST(RecordsPastTheirLine, WhatTheyLoseIsToldAndTheReadGoesOnAsEver) {
    for (const ReadCase& c : std::vector<ReadCase>{
             {"a Left OB station record read as a channel point",
              Channel + ",1,\"48\"\r\n" + Channel + ",3,\"64\"\r\n" + End, Result::Complete,
              Taken + "(line 5, section TAILWATERCROSSSECTIONINFO432078, item 3)"},
             {"a channel point with its cells cut off",
              Channel + ",1,12\r\n" + Channel + ",2,\"48\"\r\n" + End, Result::Complete,
              Taken + "(line 5, section TAILWATERCROSSSECTIONINFO432078, item 2)"},
             {"a riprap item 13 with its texts cut off",
              Riprap + ",13\r\n" + Riprap + ",15,\"CLASS E\"\r\n" + End, Result::Complete,
              Taken + "(line 5, section HEC14RIPRAP857982, item 15)"},
             {"a rating row cut after three cells",
              Rating + ",3,1,\"106.00\",\"7.10\",\"1,490.11\"\r\n" + QDepth + ",1,0\r\n" + End,
              Result::Complete, Taken + "(line 5, section TWQDEPTHINFO34853, item 1)"},
             // Its fields only stood on more lines: a save writes it whole.
             {"a marker alone on its line", Site + "\r\n3,\"Orlen\"\r\n" + End, Result::Complete,
              ""},
             {"a record over several lines",
              Riprap + ",13\r\n\"491\"\r\n\"4.71\"\r\n\"0.7\"\r\n" + End, Result::Complete, ""},
             {"a marker alone on its line, an empty line after it",
              Site + "\r\n\r\n3,\"Orlen\"\r\n" + End, Result::Complete, ""},
             {"a record over several lines, a line of blanks and one of commas among them",
              Riprap + ",13\r\n\"491\"\r\n  \r\n\"4.71\"\r\n,,\r\n\"0.7\"\r\n" + End,
              Result::Complete, ""},
             // The file is whole: it has its end record, which the record took.
             {"a record that takes the end record", Site + ",3\r\n" + End, Result::Complete,
              RunsOn + "line 5, the end record, with it (line 4, section SITEIDINFO7438579, item "
                       "3)"},
             {"a record that takes the end record after an empty line", Site + ",3\r\n\r\n" + End,
              Result::Complete,
              RunsOn + "line 6, the end record, with it (line 4, section SITEIDINFO7438579, item "
                       "3)"},
             // A header line written again holds what a save writes once:
             // taken as a value, it is lost as the header line it was.
             {"a record that takes a units line", Site + ",1\r\n\"ENGLISHUNITS\"\r\n" + End,
              Result::Complete,
              RunsOn + "line 5 with it (line 4, section SITEIDINFO7438579, item 1)"},
             {"a record that takes a version line, its number after it",
              Site + ",1\r\n\"VERSION\",\"2.00\"\r\n" + End, Result::Complete,
              RunsOn + "line 5 with it (line 4, section SITEIDINFO7438579, item 1)"},
             {"a record that takes a signature line",
              Site + ",1\r\n\"TARNWELLSOFTWAREVSHACHS\"\r\n" + End, Result::Complete,
              RunsOn + "line 5 with it (line 4, section SITEIDINFO7438579, item 1)"},
             {"a channel point cut before its n that takes the end record",
              Channel + ",1,3,\"10\",\"100\"\r\n" + End, Result::Complete,
              RunsOn + "line 5, the end record, with it (line 4, section "
                       "TAILWATERCROSSSECTIONINFO432078, item 1)"},
             {"a record that runs out of fields after the end record, in a section whose "
              "faults end the read",
              Riprap + ",13,\"491\"\r\n" + End, Result::Complete,
              "Input past end of file, in a record that reads on past its line end and takes "
              "line 5, the end record, with it (line 4, section HEC14RIPRAP857982, item 13)"},
             {"a record over several lines and the end record",
              Riprap + ",13\r\n\"491\"\r\n" + End + "\"0.7\"\r\n", Result::Complete,
              RunsOn + "lines 5 to 7 with it, the end record among them (line 4, section "
                       "HEC14RIPRAP857982, item 13)"},
             {"a fault in the line taken, in a section that reads on",
              Site + "\r\n\"Orlen\"\r\n" + End, Result::Complete,
              "Type mismatch, in a record that reads on past its line end and takes line 5 "
              "with it (line 4, section SITEIDINFO7438579)"},
             {"a fault in the line taken, in a section whose faults end the read",
              Design + ",2,3,1,\"x\"\r\n" + Design + ",3,\"100.00\"\r\n" + End, Result::Failed,
              "Type mismatch, in a record that reads on past its line end and takes line 5 "
              "with it (line 4, section GENERALDESIGNINFO271829, item 2)"},
             // No end record: the file was cut short, and the lines the
             // record took are named.
             {"a record that runs into the end of a file cut short", Riprap + ",13\r\n\"491\"\r\n",
              Result::Failed,
              "Input past end of file, in a record that reads on past its line end and takes "
              "line 5 with it (line 4, section HEC14RIPRAP857982, item 13)"},
             {"a text after a closing quote", Site + ",4,\"a \"\"quoted\"\" b\"\r\n" + End,
              Result::Complete,
              "Characters after a text's closing quote, which the read drops (line 4, section "
              "SITEIDINFO7438579, item 4)"},
             {"a text cut before its closing quote that runs on to the end record",
              Site + ",4,\"Orl\r\n" + End, Result::Complete,
              "Characters after a text's closing quote, which the read drops; the text runs on "
              "to line 5, the end record (line 4, section SITEIDINFO7438579, item 4)"},
             {"a text cut before its closing quote that runs on over several lines",
              Site + ",4,\"Orl\r\n\r\n" + End, Result::Complete,
              "Characters after a text's closing quote, which the read drops; the text runs on "
              "over lines 5 to 6, the end record among them (line 4, section SITEIDINFO7438579, "
              "item 4)"},
             // The end record on any line the text ran on over is there: the
             // file is whole, whatever the text's last line holds.
             {"a text cut before its closing quote that runs on over the end record without "
              "its quotes, and a line after it",
              Site + ",4,\"Orl\r\nEND_OF_FILE\r\n\"Route 614\"\r\n", Result::Complete,
              "Characters after a text's closing quote, which the read drops; the text runs on "
              "over lines 5 to 6, the end record among them (line 4, section SITEIDINFO7438579, "
              "item 4)"},
             {"a text cut before its closing quote in a record whose marker stands alone, "
              "run on to the end record",
              Riprap + "\r\n23,\"24.0\r\n" + End, Result::Complete,
              RunsOn + "lines 5 to 6 with it, the end record among them (line 4, section "
                       "HEC14RIPRAP857982)"},
             {"characters after a text's closing quote, with no quote of their own",
              Site + ",4,\"Route\" 614\r\n" + End, Result::Complete,
              "Characters after a text's closing quote, which the read drops (line 4, section "
              "SITEIDINFO7438579, item 4)"},
             {"a text after a marker's closing quote", Site + "x,4,\"a\"\r\n" + End,
              Result::Complete,
              "Characters after a text's closing quote, which the read drops (line 4, section "
              "SITEIDINFO7438579, item 4)"},
         }) {
        ExpectRead(c);
    }
}

// A line that holds no field holds no value: a record short of a field
// before it takes the next line that holds one, and is told as it is without
// that line.
TEST(RecordsPastTheirLine, ARecordShortOfAFieldTakesNoValueFromALineThatHoldsNone) {
    const std::string route = Site + ",4,\"Route 614\"";
    const std::string named =
        "A record whose fields the record on line 4 read as its own (line 6, section "
        "SITEIDINFO7438579, item 4)";
    for (const ReadCase& c : std::vector<ReadCase>{
             {"every line end doubled, CR LF CR LF", Site + ",3\r\n\r\n" + route + "\r\n\r\n" + End,
              Result::Complete, named},
             {"every line end a CR before CR LF", Site + ",3\r\r\n" + route + "\r\r\n" + End,
              Result::Complete, named},
             {"one empty line", Site + ",3\r\n\r\n" + route + "\r\n" + End, Result::Complete,
              named},
             {"a line of blanks", Site + ",3\r\n \t \r\n" + route + "\r\n" + End, Result::Complete,
              named},
             {"a line of commas alone", Site + ",3\r\n,,,\r\n" + route + "\r\n" + End,
              Result::Complete, named},
             {"a line of commas and blanks, an LF alone ending it",
              Site + ",3\r\n , ,\n" + route + "\r\n" + End, Result::Complete, named},
         }) {
        ExpectRead(c);
    }
}

// Each record of every window broken before each comma between its fields,
// the rest of its line on the next, or before each of its commas at once, or
// before a comma with an empty text after it written as a spreadsheet writes
// an empty cell: read as the record unbroken, it loses nothing, is told of
// nothing, and a save writes what it writes of the golden file.
TEST(RecordsPastTheirLine, ARecordBrokenBeforeAnyOfItsCommasReadsAsTheRecordUnbroken) {
    ForEachGoldenRecord([](const std::string& golden, const ProjectFileHarness::Outcome& unbroken,
                           const GoldenRecord& record) {
        std::vector<std::pair<std::string, std::string>> forms;
        std::string eachComma = golden;
        for (auto comma = record.commas.rbegin(); comma != record.commas.rend(); ++comma) {
            const std::string broken = std::string(golden).insert(*comma, "\r\n");
            const std::string where =
                "line " + std::to_string(record.line) + ", before ," + golden.substr(*comma + 1, 8);
            forms.emplace_back(where, broken);
            // Not the last: a line of a comma alone holds nothing.
            if (golden.compare(*comma, 3, ",\"\"") == 0 && *comma + 3 < record.end) {
                forms.emplace_back(where + " as an empty cell",
                                   std::string(broken).erase(*comma + 3, 2));
            }
            eachComma.insert(*comma, "\r\n");
        }
        forms.emplace_back("line " + std::to_string(record.line) + ", before each of its commas",
                           eachComma);
        for (const auto& [what, content] : forms) {
            SCOPED_TRACE(what);
            const ProjectFileHarness::Outcome broken = ProjectFileHarness::Read(content);
            ASSERT_EQ(broken.result, Result::Complete) << broken.error;
            EXPECT_EQ(broken.skipped.Named(), unbroken.skipped.Named());
            EXPECT_EQ(FirstDifference(Saved(broken), Saved(unbroken)), "");
        }
    });
}

// Each record of every window broken before a comma, the number after it
// damaged: the record is named by both its lines, its own and the one its
// line went on to, which holds the fault.
TEST(RecordsPastTheirLine, ARecordBrokenBeforeACommaIsNamedByEachOfItsLines) {
    ForEachGoldenRecord([](const std::string& golden, const ProjectFileHarness::Outcome&,
                           const GoldenRecord& record) {
        for (const size_t comma : record.commas) {
            const size_t end = std::min(golden.find_first_of(",\r", comma + 1), record.end);
            const std::string number = golden.substr(comma + 1, end - comma - 1);
            if (number.empty() || number.find_first_not_of("-0123456789") != std::string::npos) {
                continue;
            }
            SCOPED_TRACE(golden.substr(record.begin, comma - record.begin) + " | ," + number);
            const ProjectFileHarness::Outcome damaged = ProjectFileHarness::Read(
                std::string(golden).replace(comma, number.size() + 1, "\r\n,x"));
            std::vector<std::string> messages = damaged.skipped.Named();
            messages.push_back(damaged.error);
            const std::string both = "takes line " + std::to_string(record.line + 1) +
                                     " with it (line " + std::to_string(record.line) + ", ";
            EXPECT_TRUE(std::any_of(messages.begin(), messages.end(),
                                    [&both](const std::string& message) {
                                        return message.find(both) != std::string::npos;
                                    }))
                << testing::PrintToString(messages);
        }
    });
}

// A line that begins with a comma goes on with the line of the record short
// of a field before it, wherever the line end stood, where the record's
// fields end at that line's end; where a section's marker follows that
// comma, the line is a row shifted right by an empty first cell, and a record
// of its own, after a whole record or a short one.
TEST(RecordsPastTheirLine, ALineThatBeginsWithACommaGoesOnWithTheRecordShortOfAField) {
    const std::string route = Site + ",4,\"Route 614\"\r\n";
    struct Case {
        const char* what;
        std::string records; // from line 4 on
        std::string county;
        std::string road;
    };
    for (const Case& c : std::vector<Case>{
             {"its value after the comma", Site + ",3\r\n,\"Orlen\"\r\n" + route, "Orlen",
              "Route 614"},
             {"its item and value after the comma, its marker alone",
              Site + "\r\n,3,\"Orlen\"\r\n" + route, "Orlen", "Route 614"},
             {"an empty line and blanks before the comma",
              Site + ",3\r\n\r\n  ,\"Orlen\"\r\n" + route, "Orlen", "Route 614"},
             {"a line that only looks empty before the comma",
              Site + ",3\r\n;;;\r\n,\"Orlen\"\r\n" + route, "Orlen", "Route 614"},
             {"empty texts alone after the comma", Site + ",3\r\n,\"\",\"\",\"\"\r\n" + route, "",
              "Route 614"},
             {"a shifted row after a whole record", Site + ",3,\"Orlen\"\r\n," + route, "Orlen",
              "Route 614"},
             {"a shifted row after a short record", Site + ",3\r\n," + route, "", "Route 614"},
             {"a shifted row after a short record, an empty line between",
              Site + ",3\r\n\r\n ," + route, "", "Route 614"},
         }) {
        SCOPED_TRACE(c.what);
        const ProjectFileHarness::Outcome outcome =
            ProjectFileHarness::Read(Header + c.records + End);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        EXPECT_EQ(outcome.skipped.Named(), std::vector<std::string>());
        EXPECT_EQ(outcome.site[2], c.county);
        EXPECT_EQ(outcome.site[3], c.road);
    }
}

// A line that only looks empty holds no value either: a record short of a
// field before it is told as it is without that line, and a record split
// over lines with one between its parts reads whole and loses nothing.
// Outside a record, after the header or between records, each is read as it
// always was.
TEST(RecordsPastTheirLine, ARecordTakesNoValueFromALineThatOnlyLooksEmpty) {
    const std::string route = Site + ",4,\"Route 614\"\r\n";
    for (const LooksEmpty& c : LinesThatLookEmpty()) {
        SCOPED_TRACE(c.what);
        ExpectRead({"a short record before it", Site + ",3\r\n" + c.line + "\r\n" + route + End,
                    Result::Complete,
                    "A record whose fields the record on line 4 read as its own (line 6, section "
                    "SITEIDINFO7438579, item 4)"});
        const ProjectFileHarness::Outcome split = ProjectFileHarness::Read(
            Header + Site + "\r\n" + c.line + "\r\n3,\"Orlen\"\r\n" + route + End);
        ASSERT_EQ(split.result, Result::Complete) << split.error;
        EXPECT_EQ(split.skipped.Named(), std::vector<std::string>());
        EXPECT_EQ(split.site[2], "Orlen");
        const auto stray = [&c](int line) {
            return c.shown.empty() ? std::string()
                                   : "A field that is no section's marker: \"" + c.shown +
                                         "\" (line " + std::to_string(line) + ")";
        };
        ExpectRead({"between records", Site + ",3,\"Orlen\"\r\n" + c.line + "\r\n" + route + End,
                    Result::Complete, stray(5)});
        // Each such line is one of its own: the second of two is told as the
        // first, and one after a record split over a line of NULs as after
        // any record.
        const auto strays = [&stray](const std::vector<int>& lines) {
            std::vector<std::string> named;
            for (const int line : lines) {
                if (const std::string one = stray(line); !one.empty()) {
                    named.push_back(one);
                }
            }
            return named;
        };
        const ProjectFileHarness::Outcome twice = ProjectFileHarness::Read(
            Header + Site + ",3,\"Orlen\"\r\n" + c.line + "\r\n" + c.line + "\r\n" + route + End);
        ASSERT_EQ(twice.result, Result::Complete) << twice.error;
        EXPECT_EQ(twice.skipped.Named(), strays({5, 6}));
        const ProjectFileHarness::Outcome afterSplit =
            ProjectFileHarness::Read(Header + Site + "\r\n" + std::string(8, '\0') +
                                     "\r\n3,\"Orlen\"\r\n" + c.line + "\r\n" + route + End);
        ASSERT_EQ(afterSplit.result, Result::Complete) << afterSplit.error;
        EXPECT_EQ(afterSplit.skipped.Named(), strays({7}));
        EXPECT_EQ(afterSplit.site[2], "Orlen");
        ExpectRead({"after the header", c.line + "\r\n" + route + End, Result::Complete, stray(4)});
    }
}

// A text alone on its line is a field of the record short of it, whatever
// it holds, read and told as the record on one line is (a text of blanks
// as one whose blanks a save drops); between records, one that shows
// nothing is a field that a save drops. A line of two empty texts holds no
// value (above).
TEST(RecordsPastTheirLine, ARecordShortOfAFieldTakesATextAloneOnItsLine) {
    const std::string route = Site + ",4,\"Route 614\"\r\n";
    for (const LooksEmpty& c : LoneTexts()) {
        SCOPED_TRACE(c.what);
        const ProjectFileHarness::Outcome whole =
            ProjectFileHarness::Read(Header + Site + ",3," + c.line + "\r\n" + route + End);
        for (const std::string& records : {Site + ",3\r\n" + c.line + "\r\n" + route,
                                           Site + "\r\n3\r\n" + c.line + "\r\n" + route}) {
            const ProjectFileHarness::Outcome split =
                ProjectFileHarness::Read(Header + records + End);
            ASSERT_EQ(split.result, Result::Complete) << split.error;
            EXPECT_EQ(split.skipped.Named(), whole.skipped.Named());
            EXPECT_EQ(split.site[2], whole.site[2]);
            EXPECT_EQ(FirstDifference(Saved(split), Saved(whole)), "");
        }
        ExpectRead({"between records", Site + ",3,\"Orlen\"\r\n" + c.line + "\r\n" + route + End,
                    Result::Complete,
                    c.shown.empty()
                        ? ""
                        : "A field that is no section's marker: \"" + c.shown + "\" (line 5)"});
    }
}

// A field is read as UTF-8 where it is valid UTF-8, else as Windows-1252: a
// no-break space in each form within one field is no UTF-8, and its C2 shows
// as the letter it is in that code page. Such a line holds a value.
TEST(RecordsPastTheirLine, ALineOfNoBreakSpacesInBothEncodingsHoldsAValue) {
    const ProjectFileHarness::Outcome outcome = ProjectFileHarness::Read(
        Header + Site + ",3\r\n\xC2\xA0\xA0\r\n" + Site + ",4,\"Route 614\"\r\n" + End);
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Named(), std::vector<std::string>());
    EXPECT_EQ(outcome.site[2], "\xC3\x82\xC2\xA0\xC2\xA0");
}

// A value alone on its line, without quotes, whose first byte is that of a
// character that shows nothing (a no-break space, a zero-width space, a
// byte-order mark) but which is another character: the record short of it
// takes it, silently, as it would on its own line.
TEST(RecordsPastTheirLine, AValueThatBeginsAsACharacterThatShowsNothingIsAValue) {
    for (const std::string value : {"\xE2\x80\x93"
                                    "5",
                                    "\xE2\x82\xAC", "\xE2\x80\x99", "\xC2\xB0", "\xEF\xAC\x81"}) {
        SCOPED_TRACE(value);
        const ProjectFileHarness::Outcome outcome = ProjectFileHarness::Read(
            Header + Site + ",3\r\n" + value + "\r\n" + Site + ",4,\"Route 614\"\r\n" + End);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        EXPECT_EQ(outcome.skipped.Named(), std::vector<std::string>());
        EXPECT_EQ(outcome.site[2], value);
        EXPECT_EQ(outcome.site[3], "Route 614");
    }
}

// The plunge basin's typed size record with its index cell deleted, and a
// line that only looks empty after it: the record takes the next record's
// line, and is told, where a save would have dropped the "4" without a word.
TEST(RecordsPastTheirLine, ATypedSizeWithoutItsIndexIsToldBeforeALineThatOnlyLooksEmpty) {
    std::string golden = ReadGolden("plunge_basin_small.twl");
    const std::string typed = "\"NEPLUNGEBASIN847363\",10,0,\"4\"\r\n";
    const size_t at = golden.find(typed);
    ASSERT_NE(at, std::string::npos);
    for (const LooksEmpty& c : LinesThatLookEmpty()) {
        SCOPED_TRACE(c.what);
        const ProjectFileHarness::Outcome outcome =
            ProjectFileHarness::Read(std::string(golden).replace(
                at, typed.size(), "\"NEPLUNGEBASIN847363\",\"10\",\"4\"\r\n" + c.line + "\r\n"));
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        EXPECT_EQ(
            outcome.skipped.Named(),
            std::vector<std::string>({"A record whose fields the record on line 7 read as its "
                                      "own (line 9, section NEPLUNGEBASIN847363, item 10)"}));
    }
}

// Over the records of every window, each short of its last field: the lines
// that hold no field after it, or between every two lines, change nothing of
// what the read takes, what a save writes of it, how many records the
// message names and whether the read ends there.
TEST(RecordsPastTheirLine, AShortRecordOfAnyWindowReadsAsItDoesWithoutTheLinesThatHoldNone) {
    const std::string endRecord = ProjectFileFrame::End;
    for (const auto& entry : std::filesystem::directory_iterator(TW_GOLDEN_DIR)) {
        const std::string golden = ReadGolden(entry.path().filename().string());
        const size_t records = golden.find("\r\n", golden.find("\"VERSION\"")) + 2;
        const size_t end = golden.rfind(endRecord);
        for (size_t line = records, next; line < end; line = next) {
            next = golden.find("\r\n", line) + 2;
            const std::optional<std::string> cut =
                WithoutLastField(golden.substr(line, next - 2 - line));
            if (!cut) {
                continue;
            }
            SCOPED_TRACE(entry.path().filename().string() + ": " + *cut);
            const std::string before = golden.substr(0, line) + *cut + "\r\n";
            const std::string after = golden.substr(next);
            const ProjectFileHarness::Outcome expected = ProjectFileHarness::Read(before + after);
            // Told, or the read ended at it.
            EXPECT_TRUE(expected.skipped.Count() > 0 || expected.result == Result::Failed);
            std::vector<std::string> contents = {
                before + "\r\n" + after,
                before + " \t \r\n" + after,
                before + ",,,\r\n" + after,
                WithLineEnds(before + after, "\r\n\r\n"),
                WithLineEnds(before + after, "\r\r\n"),
            };
            for (const LooksEmpty& looksEmpty : LinesThatLookEmpty()) {
                contents.push_back(before + looksEmpty.line + "\r\n" + after);
            }
            for (const std::string& content : contents) {
                const ProjectFileHarness::Outcome outcome = ProjectFileHarness::Read(content);
                EXPECT_EQ(outcome.result, expected.result);
                EXPECT_EQ(outcome.skipped.Count(), expected.skipped.Count());
                EXPECT_EQ(FirstDifference(Saved(outcome), Saved(expected)), "");
            }
        }
    }
}

// What one record's text ran on over is that record's alone: the record on
// the line it took is told by its own line, and the record after it for its
// own fault, and for no lines it did not take.
TEST(RecordsPastTheirLine, ATextThatRanOnIsToldWithItsRecordAlone) {
    const ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(Header + Site + ",4,\"Orl\r\n" + Site + ",5,\"Route 614\"\r\n" +
                                 Site + ",x,\"y\"\r\n" + End);
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Named(),
              (std::vector<std::string>{
                  "Characters after a text's closing quote, which the read drops; the text runs "
                  "on to line 5 (line 4, section SITEIDINFO7438579, item 4)",
                  Taken + "(line 5, section SITEIDINFO7438579, item 5)",
                  "Type mismatch (line 6, section SITEIDINFO7438579, item x)"}));
}

// A text cut before its closing quote closes at the next quote, and takes
// every line up to it: each record that stood on one lost its fields, and is
// told by its own line, once, after the record or field whose text took it.
TEST(RecordsPastTheirLine, EachRecordATextRanOnOverIsToldByItsOwnLine) {
    struct Case {
        const char* what;
        std::string records; // from line 4 on
        std::vector<std::string> named;
    };
    const std::string ranOver =
        "A record whose line the text on line 4 ran on over, its closing quote missing ";
    for (const Case& c : std::vector<Case>{
             {"a record's text, to the next record's opening quote",
              Site + ",4,\"Orl\r\n" + Site + ",5,\"Route 614\"\r\n" + End,
              {"Characters after a text's closing quote, which the read drops; the text runs on "
               "to line 5 (line 4, section SITEIDINFO7438579, item 4)",
               Taken + "(line 5, section SITEIDINFO7438579, item 5)"}},
             {"a record's text, over a record without quotes to the next record's",
              Site + ",4,\"Orl\r\n" + Site.substr(1, Site.size() - 2) + ",5,Route 614\r\n" + Site +
                  ",6,\"Mill Creek\"\r\n" + End,
              {"Characters after a text's closing quote, which the read drops; the text runs on "
               "over lines 5 to 6 (line 4, section SITEIDINFO7438579, item 4)",
               Taken + "(line 5, section SITEIDINFO7438579, item 5)",
               Taken + "(line 6, section SITEIDINFO7438579, item 6)"}},
             {"a record whose marker is in small letters",
              Site + ",4,\"Orl\r\n\"siteidinfo7438579\",5,\"Route 614\"\r\n" + End,
              {"Characters after a text's closing quote, which the read drops; the text runs on "
               "to line 5 (line 4, section SITEIDINFO7438579, item 4)",
               Taken + "(line 5, section SITEIDINFO7438579, item 5)"}},
             // The line after a lost record's fields is a line of its own.
             {"a record's text, to the opening quote of a marker alone on its line, its fields "
              "and a stray line after it",
              Site + ",4,\"Orl\r\n" + Site + "\r\n5,\"Route 614\"\r\nx\r\n" + End,
              {"Characters after a text's closing quote, which the read drops; the text runs on "
               "to line 5 (line 4, section SITEIDINFO7438579, item 4)",
               Taken + "(line 5, section SITEIDINFO7438579)",
               "A field that is no section's marker: \"x\" (line 7)"}},
             {"a record's text, over a marker alone on its line without quotes to a quote in "
              "its fields, and a stray line after them",
              Site + ",4,\"Orl\r\n" + Site.substr(1, Site.size() - 2) +
                  "\r\n5,\"Route 614\"\r\nx\r\n" + End,
              {"Characters after a text's closing quote, which the read drops; the text runs on "
               "over lines 5 to 6 (line 4, section SITEIDINFO7438579, item 4)",
               Taken + "(line 5, section SITEIDINFO7438579)",
               "A field that is no section's marker: \"x\" (line 7)"}},
             {"a record whose marker has a blank inside its quotes",
              Site + ",4,\"Orl\r\n\" SITEIDINFO7438579 \",5,\"Route 614\"\r\n" + End,
              {"Characters after a text's closing quote, which the read drops; the text runs on "
               "to line 5 (line 4, section SITEIDINFO7438579, item 4)",
               Taken + "(line 5, section SITEIDINFO7438579, item 5)"}},
             {"a text that begins no record, over a marker with a blank inside its quotes",
              "\"Orl\r\n\" SITEIDINFO7438579\",5,\"Route 614\"\r\n" + End,
              {"A field that is no section's marker: \"Orl<CR><LF>\"; the text runs on to line 5 "
               "(line 4)",
               ranOver + "(line 5, section SITEIDINFO7438579, item 5)"}},
             {"a text that begins no record",
              "\"Orl\r\n" + Site + ",5,\"Route 614\"\r\n" + End,
              {"A field that is no section's marker: \"Orl<CR><LF>\"; the text runs on to line 5 "
               "(line 4)",
               ranOver + "(line 5, section SITEIDINFO7438579, item 5)"}},
             {"a header line written again",
              "\"ENGLISHUNITS\r\n" + Site + ",5,\"Route 614\"\r\n" + End,
              {"A repeated header line: \"ENGLISHUNITS<CR><LF>\"; the text runs on to line 5 "
               "(line 4)",
               ranOver + "(line 5, section SITEIDINFO7438579, item 5)"}},
         }) {
        SCOPED_TRACE(c.what);
        const ProjectFileHarness::Outcome outcome = ProjectFileHarness::Read(Header + c.records);
        ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
        EXPECT_EQ(outcome.skipped.Named(), c.named);
    }
}

TEST(RecordsPastTheirLine, WhatTheyTookIsReadAsTheStreamGivesIt) {
    const ProjectFileHarness::Outcome outcome =
        ProjectFileHarness::Read(Header + Channel + ",1,\"48\"\r\n" + Channel + ",3,\"64\"\r\n" +
                                 Channel + ",4,\"0.004\"\r\n" + End);
    ASSERT_EQ(outcome.result, Result::Complete);
    EXPECT_EQ(outcome.crossSection.points[47],
              (CrossSectionContents::PointCells{"TAILWATERCROSSSECTIONINFO432078", "3", "64"}));
    EXPECT_EQ(outcome.crossSection.rightOBStation, "");
    EXPECT_EQ(outcome.crossSection.channelSlope, "0.004");
}

// Records that keep to their lines, as every file the program writes does.
TEST(RecordsPastTheirLine, RecordsOnTheirOwnLinesAreSilent) {
    struct Silent {
        const char* what;
        std::string records;
    };
    for (const Silent& c : std::vector<Silent>{
             {"a text with a line end inside its quotes", Site + ",4,\"two\r\nlines\"\r\n"},
             {"a text with line ends inside its quotes, of every kind",
              Site + ",4,\"a\nb\rc\r\n\r\nd\"\r\n" + Site + ",5,\"x\"\r\n"},
             {"blanks after a closing quote", Site + "  ,4,\"a\"  \r\n" + Site + ",5,\"b\"\t\r\n"},
             {"an empty line between records", Site + ",4,\"a\"\r\n\r\n" + Site + ",5,\"b\"\r\n"},
             {"a record without a line end before the end record",
              Site + ",4,\"a\"\r\n\"END_OF_FILE\""},
         }) {
        SCOPED_TRACE(c.what);
        const std::string content =
            Header + c.records + (c.records.ends_with("\"END_OF_FILE\"") ? "" : End);
        const ProjectFileHarness::Outcome outcome = ProjectFileHarness::Read(content);
        EXPECT_EQ(outcome.result, Result::Complete) << outcome.error;
        EXPECT_EQ(outcome.skipped.Named(), std::vector<std::string>());
    }
}

// A value set twice loses nothing where the second holds the same characters,
// however the first stood over its lines: both are read as their sections
// read them, lines that hold no value passed.
TEST(RecordsPastTheirLine, AValueSetAgainAlikeLosesNothingWhereverItsFieldsStood) {
    const std::string route = Site + ",4,\"Route 614\"\r\n";
    for (const ReadCase& c : std::vector<ReadCase>{
             {"the first over an empty line", Site + ",4\r\n\r\n\"Route 614\"\r\n" + route + End,
              Result::Complete, ""},
             {"the first over a line of NULs",
              Site + ",4\r\n" + std::string(8, '\0') + "\r\n\"Route 614\"\r\n" + route + End,
              Result::Complete, ""},
             {"the second over an empty line", route + Site + ",4\r\n\r\n\"Route 614\"\r\n" + End,
              Result::Complete, ""},
             {"the second without its quotes", route + Site + ",4, Route 614\r\n" + End,
              Result::Complete, ""},
             {"values after the first over an empty line",
              Riprap + ",13,\"491\"\r\n\r\n\"4.71\",\"0.7\"\r\n" + Riprap +
                  ",13,\"491\",\"4.71\",\"0.7\"\r\n" + End,
              Result::Complete, ""},
             {"the second another value", Site + ",4\r\n\r\n\"Route 615\"\r\n" + route + End,
              Result::Complete,
              "The value of line 4, replaced by a second record for the same field (line 7, "
              "section SITEIDINFO7438579, item 4)"},
         }) {
        ExpectRead(c);
    }
}

// A record short of a field takes the field after the comma that begins the
// next line, or the empty field before it where a marker follows it. The
// check of what a save gives back reads that record's fields again, where
// that field stands at their very end: it reads it alike, and never reads
// past them.
TEST(RecordsPastTheirLine, AFieldAtACommaIsReadAlikeAgainAtTheEndOfItsRecord) {
    const std::string replaced =
        "The value of line 4, replaced by a second record for the same field (line 5, section "
        "SITEIDINFO7438579, item 2)";
    struct Case {
        const char* what;
        std::string after; // after the second record's item
        std::vector<std::string> named;
        std::string value;
    };
    for (const Case& c : std::vector<Case>{
             {"the value after the comma", "\r\n,N\r\n", {replaced}, "N"},
             {"the empty field before a shifted row",
              "\r\n," + Site + ",3,\"x\"\r\n",
              {replaced},
              ""},
         }) {
        SCOPED_TRACE(c.what);
        const ProjectFileHarness::Outcome outcome =
            ProjectFileHarness::Read(Header + Site + ",2\r\n2" + Site + ",2" + c.after + End);
        ASSERT_EQ(outcome.result, ProjectFileHarness::Result::Complete) << outcome.error;
        EXPECT_EQ(outcome.skipped.Named(), c.named);
        EXPECT_EQ(outcome.site[1], c.value);
    }
}
