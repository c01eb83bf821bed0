// A line that begins with a comma and holds more than commas is the rest of
// the line before it, broken before that comma. Inside a record short of a
// field, the record's line goes on past that comma only where the record's
// fields end at that line's end, or on a line after it. A field left over on
// it after the record's last, even an empty one, makes it a row of its own
// whose marker cell was cleared; so does the end record's word or a header
// line's word after the comma, as a section's marker does. Such a line is
// read and told as it always was, by the line it stands on.
#include "ReadCase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using ProjectFileHarness::Outcome;
using ProjectFileHarness::Result;

namespace {

using ProjectFileFrame::Channel;
using ProjectFileFrame::End;
using ProjectFileFrame::Header;
using ProjectFileFrame::Site;
const std::string NoMarker = "A field that is no section's marker: ";

// A file of records after the header, what the read names, and what a box
// or cell of the record short of a field holds once read.
struct RowCase {
    const char* what;
    std::string records; // from line 4 on
    std::vector<std::string> named;
    std::function<std::string(const Outcome&)> held; // none: not looked at
    std::string expected;
};

void ExpectRead(const RowCase& c) {
    SCOPED_TRACE(c.what);
    const Outcome outcome = ProjectFileHarness::Read(Header + c.records);
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Named(), c.named);
    if (c.held) {
        EXPECT_EQ(c.held(outcome), c.expected);
    }
}

std::string County(const Outcome& outcome) {
    return outcome.site[2];
}

} // namespace

// A row whose marker cell was cleared gives nothing to the record short of
// fields before it: it is told, and the record keeps what it had.
TEST(LinesBeginningWithAComma, ALineWithAFieldLeftOverAfterTheRecordsLastIsARowOfItsOwn) {
    for (const RowCase& c : std::vector<RowCase>{
             {"a site record short of its value, the next row's marker cell cleared",
              Site + ",4\r\n,5,\"\"\r\n" + End,
              {NoMarker + "\"5\" (line 5)"},
              [](const Outcome& o) { return o.site[3]; },
              ""},
             {"a channel point short of its cells, the next point's marker cell cleared",
              Channel + ",1\r\n,1,2,\"15\",\"104.5\",\"\"\r\n" + End,
              {"Type mismatch, in a record that reads on past its line end and takes line 5 "
               "with it (line 4, section TAILWATERCROSSSECTIONINFO432078, item 1)"},
              [](const Outcome& o) { return o.crossSection.points[0][0]; },
              ""},
             {"its value, then empty texts",
              Site + ",3\r\n,\"Orlen\",\"\",\"\"\r\n" + End,
              {NoMarker + "\"Orlen\" (line 5)"},
              County,
              ""},
             {"its value, then an empty cell",
              Site + ",3\r\n,\"Orlen\",\r\n" + End,
              {NoMarker + "\"Orlen\" (line 5)"},
              County,
              ""},
             {"a whole record told for its catalogue item, then a value",
              "\"NEPLUNGEBASIN847363\",7,2,201,99999\r\n,\"x\"\r\n" + End,
              {"A culvert type, inlet or standard size that the catalogue does not hold (line 4, "
               "section NEPLUNGEBASIN847363, item 7)",
               NoMarker + "\"x\" (line 5)"},
              nullptr,
              ""},
         }) {
        ExpectRead(c);
    }
}

// The end record's word or a header line's after the comma, in any letter
// case, is no value of the record short of one: it stands as its own line.
TEST(LinesBeginningWithAComma, TheEndRecordOrAHeaderLineAfterTheCommaStandsAsItsOwnLine) {
    for (const RowCase& c : std::vector<RowCase>{
             {"the end record", Site + ",3\r\n,\"END_OF_FILE\"\r\n", {}, County, ""},
             {"the end record in small letters",
              Site + ",3\r\n,\"end_of_file\"\r\n",
              {},
              County,
              ""},
             {"the units line",
              Site + ",3\r\n,\"ENGLISHUNITS\"\r\n" + End,
              {NoMarker + "\"ENGLISHUNITS\" (line 5)"},
              County,
              ""},
             {"the version line",
              Site + ",3\r\n,\"VERSION\",\"2.00\"\r\n" + End,
              {NoMarker + "\"VERSION\" (line 5)"},
              County,
              ""},
         }) {
        ExpectRead(c);
    }
}

// A spreadsheet writes an empty cell as nothing between two commas: after
// the comma that begins the line, it is the record's next field.
TEST(LinesBeginningWithAComma, AnEmptyCellAfterTheCommaIsTheRecordsNextField) {
    const Outcome outcome =
        ProjectFileHarness::Read(Header + Channel + ",1,2\r\n,,\"100\",\"\"\r\n" + Channel +
                                 ",1,3,\"40\",\"100\",\"\"\r\n" + End);
    ASSERT_EQ(outcome.result, Result::Complete) << outcome.error;
    EXPECT_EQ(outcome.skipped.Named(), std::vector<std::string>());
    EXPECT_EQ(outcome.crossSection.points[1], (CrossSectionContents::PointCells{"", "100", ""}));
    EXPECT_EQ(outcome.crossSection.points[2], (CrossSectionContents::PointCells{"40", "100", ""}));
}

// A record whose line goes on past a comma takes that line as it takes any:
// the next record glued to its last value reads its own fields from it, and
// the lines a record took before it read nothing from the comma's line are
// still named by the record.
TEST(LinesBeginningWithAComma, ARecordGoesOnPastTheCommaAsPastAnyLineEnd) {
    for (const RowCase& c : std::vector<RowCase>{
             {"the next record glued to the value after the comma",
              Site + ",3\r\n,\"Orlen\"" + Site + ",4,\"Route 614\"\r\n" + End,
              {},
              [](const Outcome& o) { return o.site[2] + "|" + o.site[3]; },
              "Orlen|Route 614"},
             {"the next record glued to the value after the comma, read again to learn what a "
              "save gives back",
              "\"USGSRUNOFFINFO847338\",1\r\n,0,\"12.5\"\"USGSRUNOFFINFO847338\",1,1,\"\"\r\n" +
                  End,
              {},
              nullptr,
              ""},
             {"a marker alone taken as the value, then a comma line",
              Site + "x,3\r\n" + Site + "\r\n,4,\"Route 614\"\r\n" + End,
              {"A record that reads on past its line end and takes line 5 with it (line 4, "
               "section SITEIDINFO7438579, item 3)",
               "A record whose fields the record on line 4 read as its own (line 5, section "
               "SITEIDINFO7438579)",
               NoMarker + "\"4\" (line 6)"},
              nullptr,
              ""},
         }) {
        ExpectRead(c);
    }
}
