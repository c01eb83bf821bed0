#include "project_file/AppliedRecords.h"
#include "LayoutSection.h"
#include "ProjectFileFrame.h"
#include "platform/AppError.h"
#include "project_file/FieldEncoding.h"
#include "project_file/FieldReader.h"
#include "project_file/FileHeader.h"
#include "project_file/HashIndex.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/StoredRecord.h"
#include "project_file/StretchCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <compare>
#include <optional>
#include <string>
#include <vector>

using ProjectFileFormat::HeaderCheck;
using ProjectFileFormat::SectionTable;

namespace {

// Each field is known by where it stands: its line, its place on its line of
// fields, its quotes and what stood after its closing quote.
TEST(FieldReader, TellsWhereEachFieldStands) {
    struct Expected {
        std::string value;
        std::string tail;
        int line;
        int lastLine;
        int firstLine;
        int place;
        bool quoted;
        bool endsLine;
    };
    struct Case {
        std::string content;
        std::vector<Expected> fields;
    };
    for (const Case& c : std::vector<Case>{
             {"\"M\",1,\"a\r\nb\",2\r\n\"N\",3",
              {{"M", "", 1, 1, 1, 0, true, false},
               {"1", "", 1, 1, 1, 1, false, false},
               {"a\r\nb", "", 1, 2, 1, 2, true, false},
               {"2", "", 2, 2, 1, 3, false, true},
               {"N", "", 3, 3, 3, 0, true, false},
               {"3", "", 3, 3, 3, 1, false, true}}},
             {" 7 ,\"x\" junk ,\"\"y\r\n\r\n",
              {{"7", "", 1, 1, 1, 0, false, false},
               {"x", "junk", 1, 1, 1, 1, true, false},
               {"", "y", 1, 1, 1, 2, true, true},
               {"", "", 2, 2, 2, 0, false, true}}},
             // A text cut before its closing quote runs on to the next quote.
             {"\"a\r\n\"END_OF_FILE\"\r\n", {{"a\r\n", "END_OF_FILE\"", 1, 2, 1, 0, true, true}}},
         }) {
        SCOPED_TRACE(c.content);
        FieldReader in(c.content);
        for (const Expected& e : c.fields) {
            ASSERT_FALSE(in.AtEnd());
            const FileField& field = in.NextField();
            EXPECT_EQ(field.value, e.value);
            EXPECT_EQ(field.tail, e.tail);
            EXPECT_EQ(field.line, e.line);
            EXPECT_EQ(field.lastLine, e.lastLine);
            EXPECT_EQ(field.firstLine, e.firstLine);
            EXPECT_EQ(field.place, e.place);
            EXPECT_EQ(field.quoted, e.quoted);
            EXPECT_EQ(field.endsLine, e.endsLine);
            if (field.quoted || !e.value.empty()) {
                EXPECT_EQ(c.content.substr(field.begin, 1),
                          field.quoted ? "\"" : e.value.substr(0, 1));
            }
        }
        EXPECT_TRUE(in.AtEnd());
    }
    // Read line by line, a quote ends at its line's end.
    FieldReader lines("\"open,quote\r\n\"next\"", FieldReader::Quotes::EndAtLineEnd);
    EXPECT_EQ(lines.NextField().value, "open,quote");
    EXPECT_EQ(lines.NextField().value, "next");
    EXPECT_TRUE(lines.AtEnd());
}

// A record broken before a comma, the rest of its line on the next: the
// fields after that comma stand on the record's line of fields, at the
// places they hold there, whether the break came after the marker or after
// a field.
TEST(FieldReader, TellsWhereEachFieldOfARecordBrokenBeforeACommaStands) {
    struct Expected {
        std::string value;
        int line;
        int firstLine;
        int place;
    };
    struct Case {
        std::string content; // a marker, then its record
        std::vector<Expected> fields;
    };
    for (const Case& c : std::vector<Case>{
             {"\"M\"\r\n,1\r\n,\"v\"\r\n", {{"1", 2, 1, 1}, {"v", 3, 1, 2}}},
             {"\"M\",1\r\n,\"v\"\r\n", {{"1", 1, 1, 1}, {"v", 2, 1, 2}}},
         }) {
        SCOPED_TRACE(c.content);
        FieldReader in(c.content);
        in.NextField();
        in.StartRecord();
        for (const Expected& e : c.fields) {
            const FileField& field = in.NextField();
            EXPECT_EQ(field.value, e.value);
            EXPECT_EQ(field.line, e.line);
            EXPECT_EQ(field.firstLine, e.firstLine);
            EXPECT_EQ(field.place, e.place);
        }
        EXPECT_TRUE(in.AtEnd());
    }
}

// What a save stores alike is one place and one value, whatever the file's
// form, its section's layout saying which fields are integers; what it
// stores otherwise is not. Blanks inside a text's quotes are its value's.
TEST(StoredRecord, RecordsThatASaveStoresAlikeReadAlike) {
    // The record whose fields are `fields`, every one of them read.
    const auto StoredRecordOf = [](int number, std::string_view fields, uint32_t integers,
                                   ProjectFileFormat::TextBlanks blanks =
                                       ProjectFileFormat::TextBlanks::Kept) {
        FieldReader in(fields);
        size_t count = 0;
        for (; !in.AtEnd(); ++count) {
            in.NextField();
        }
        return ProjectFileFormat::StoredRecordOf(number, fields, integers, count, blanks);
    };
    constexpr uint32_t Text = 0b1;           // item, text
    constexpr uint32_t ResultCell = 0b10111; // item, row, column, text, flag
    constexpr uint32_t Choice = 0b1111;      // item and three integers
    struct Case {
        const char* what;
        std::string a;
        std::string b;
        uint32_t integers;
        bool samePlace;
        bool sameWhole;
    };
    for (const Case& c : std::vector<Case>{
             {"blanks around a text", "3,  100.00  \r\n", "3,\"100.00\"", Text, true, true},
             {"blanks inside a text's quotes", "3,\" 100.00 \"", "3,\"100.00\"", Text, true, false},
             {"a leading zero and blanks", "2, 05 ,3,\"x\",0", "2,5,3,\"x\",0", ResultCell, true,
              true},
             {"quoted integers", "\"2\",\"5\",\"3\",\"x\",\"0\"", "2,5,3,\"x\",0", ResultCell, true,
              true},
             {"a text in the code page", "1,\"caf\xE9\"", "1,\"caf\xC3\xA9\"", Text, true, true},
             {"a text without quotes", "2,5,3,x,0", "2,5,3,\"x\",0", ResultCell, true, true},
             {"a text of digits", "3,\"216\"", "3,216", Text, true, true},
             {"another row", "2,5,3,\"x\",0", "2,6,3,\"x\",0", ResultCell, false, false},
             {"another value", "3,\"a\"", "3,\"b\"", Text, true, false},
             {"a comma in a text", "3,\"a,b\"", "3,\"a\",\"b\"", Text, true, false},
             {"a choice", "7,2,201,-1", "7,2,201,20104", Choice, true, false},
         }) {
        SCOPED_TRACE(c.what);
        const ProjectFileFormat::StoredRecord a = StoredRecordOf(11, c.a, c.integers);
        const ProjectFileFormat::StoredRecord b = StoredRecordOf(11, c.b, c.integers);
        EXPECT_EQ(a.place == b.place, c.samePlace);
        EXPECT_EQ(a.whole == b.whole, c.sameWhole);
        EXPECT_NE(StoredRecordOf(12, c.a, c.integers).place, a.place) << "another section";
    }
    // Trimmed, as a save stores most texts, blanks inside quotes are gone.
    EXPECT_EQ(
        StoredRecordOf(11, "3,\" 100.00 \"", Text, ProjectFileFormat::TextBlanks::Trimmed).whole,
        StoredRecordOf(11, "3,\"100.00\"", Text).whole);
    // A text of digits is no integer of the same value.
    EXPECT_NE(StoredRecordOf(11, "3,\"216\"", Text).whole, StoredRecordOf(11, "3,216", 0b11).whole);
}

// A place packed into 64 bits keeps its first integer and its count of
// integers, and orders as its integers do; one too large to pack, or of more
// than three integers, packs to 0.
TEST(StoredRecord, APackedPlaceComesBackAndOrdersAsItsIntegers) {
    using ProjectFileFormat::IntegerPlace;
    const auto place = [](std::vector<int> fields) {
        IntegerPlace p;
        std::copy(fields.begin(), fields.end(), p.fields.begin());
        p.size = fields.size();
        return p;
    };
    constexpr int Least = -(1 << 20);
    constexpr int Most = (1 << 20) - 2;
    const std::vector<IntegerPlace> packable = {
        place({Least}),      place({-1}),      place({0}),    place({0, Least}),
        place({0, 0}),       place({0, 0, 0}), place({2}),    place({2, 1}),
        place({2, 1, Most}), place({2, 2}),    place({Most}), place({Most, Most, Most}),
    };
    for (size_t i = 0; i < packable.size(); ++i) {
        const uint64_t packed = ProjectFileFormat::Packed(packable[i]);
        ASSERT_NE(packed, 0u) << i;
        EXPECT_EQ(ProjectFileFormat::FirstPackedField(packed), packable[i].fields[0]) << i;
        EXPECT_EQ(ProjectFileFormat::PackedSize(packed), packable[i].size) << i;
        if (i > 0) {
            EXPECT_LT(ProjectFileFormat::Packed(packable[i - 1]), packed) << i;
        }
    }
    for (const IntegerPlace& apart : {place({Least - 1}), place({Most + 1}), place({1, 2, 3, 4}),
                                      place({}), place({0, 0, Most + 1})}) {
        EXPECT_EQ(ProjectFileFormat::Packed(apart), 0u);
    }
}

TEST(HashIndex, KeepsTheFirstNumberForEachHashAcrossGrowth) {
    HashIndex index;
    constexpr uint32_t count = 1000;
    for (uint32_t i = 0; i < count; ++i) {
        // Hashes that share their low bits, to crowd the same slots.
        const auto [number, inserted] = index.Insert(uint64_t{i} << 32, i);
        EXPECT_TRUE(inserted);
        EXPECT_EQ(number, i);
    }
    for (uint32_t i = 0; i < count; i += 7) {
        auto [number, inserted] = index.Insert(uint64_t{i} << 32, count + i);
        EXPECT_FALSE(inserted);
        EXPECT_EQ(number, i);
        number = count + i; // the caller may move it on
    }
    EXPECT_EQ(index.Insert(uint64_t{7} << 32, 0).first, count + 7);
    EXPECT_TRUE(index.Contains(uint64_t{count - 1} << 32));
    EXPECT_FALSE(index.Contains(uint64_t{count} << 32));
    EXPECT_FALSE(HashIndex().Contains(0));
}

// Room made at once, before the first number or among them, keeps what was
// kept and finds each number as room grown number by number does.
TEST(HashIndex, FindsEachNumberWhereverItsRoomWasMade) {
    constexpr uint32_t count = 1000;
    for (const uint32_t reserveAfter : {count, 0u, count / 2}) {
        SCOPED_TRACE(reserveAfter);
        HashIndex index;
        EXPECT_EQ(index.Find(0), std::nullopt);
        for (uint32_t i = 0; i < count; ++i) {
            if (i == reserveAfter) {
                index.Reserve(count);
            }
            index.Insert(uint64_t{i} << 32, i);
        }
        for (uint32_t i = 0; i < count; ++i) {
            EXPECT_EQ(index.Find(uint64_t{i} << 32), i);
        }
        EXPECT_EQ(index.Find(uint64_t{count} << 32), std::nullopt);
    }
}

using ProjectFileFrame::End;
using ProjectFileFrame::Header;

// Reads `content` as File Open does, into the General Culvert Design
// section, each record read by its layout into `applied`; what the read
// itself tells, the places set again after the last of it not yet told.
ProjectFileFormat::SkippedRecords ReadIntoApplied(const std::string& content,
                                                  ProjectFileFormat::AppliedRecords& applied) {
    GenDesignContents contents = ProjectFileHarness::ClearedGeneralDesign();
    const SectionTable sections = GeneralDesignSectionTable(contents);
    FieldReader in(content);
    const ProjectFileFormat::FileHeader header = ProjectFileFormat::CheckHeader(in);
    EXPECT_EQ(header.check, HeaderCheck::ProjectFile);
    ProjectFileFormat::SkippedRecords skipped;
    ProjectFileFormat::ReadProject(in, header, sections, skipped, applied);
    return skipped;
}

// ReadIntoApplied, then every place set again told: what the read could not
// use.
ProjectFileFormat::SkippedRecords ReadWholeRecords(const std::string& content,
                                                   ProjectFileFormat::AppliedRecords& applied) {
    ProjectFileFormat::SkippedRecords skipped = ReadIntoApplied(content, applied);
    applied.TellReplaced(skipped);
    return skipped;
}

// A save's records are held against the file's in step, whatever the file's
// line ends or the blanks after its records' last fields, and looked up where
// the two part: a record of the save's own, a record the save leaves out or
// records in another order, a text over two lines among them.
TEST(AppliedRecords, AFileThatASaveDoesNotGiveBackAsItStandsIsLookedAtRecordByRecord) {
    const std::string m = "\"GENERALDESIGNINFO271829\",";
    const std::string a = m + "3,\"100.00\"\r\n";
    const std::string b = m + "2,1,1,\"216.00\",0\r\n";
    const std::string c = m + "2,1,2,\"1.5\",0\r\n";
    const std::string lf =
        m + "3,\"100.00\"\n" + m + "2,1,1,\"216.00\",0\n" + m + "2,1,2,\"1.5\",0\n";
    const std::string twoLines = m + "3,\"one\r\ntwo\"\r\n";
    struct Case {
        const char* what;
        std::string read;
        std::string saved;
        std::vector<int> lostLines;
    };
    for (const Case& k : std::vector<Case>{
             {"saved as read", a + b + c, a + b + c, {}},
             {"saved with records of its own between", a + c, a + b + c, {}},
             {"saved with a record of its own before them", b + c, a + b + c, {}},
             {"saved with a record of its own among them", a + c, a + b + c + a + c, {}},
             {"read with an empty line between", a + "\r\n" + b, a + b, {}},
             {"saved in another order", c + b + a, a + b + c, {}},
             {"saved but for the last", a + b + c, a + b, {6}},
             {"saved but for the first", a + b + c, b + c, {4}},
             {"a record twice, saved once", a + b + b, a + b, {}},
             // The empty field after it is none of its fields.
             {"a record with an empty field after it", m + "3,\"100.00\",", a, {}},
             {"LF line ends", m + "3,\"100.00\"\n" + m + "2,1,1,\"216.00\",0\n", a + b, {}},
             {"a record without its line end", a + m + "2,1,1,\"216.00\",0", a + b, {}},
             {"LF line ends, saved but for the middle", lf, a + c, {5}},
             {"LF line ends, saved with a record of its own among them", lf, a + b + a + c, {}},
             {"a blank after each record",
              m + "3,\"100.00\" \r\n" + m + "2,1,1,\"216.00\",0\t\r\n",
              a + b,
              {}},
             {"a text over two lines, saved in another order", twoLines + c, c + twoLines, {}},
             {"a text over two lines, saved changed",
              twoLines + c,
              m + "3,\"one\r\n\"\r\n" + c,
              {4}},
         }) {
        SCOPED_TRACE(k.what);
        const std::string content = Header + k.read + (k.read.ends_with('\n') ? "" : "\r\n") + End;
        ProjectFileFormat::AppliedRecords applied;
        ProjectFileFormat::SkippedRecords skipped = ReadWholeRecords(content, applied);
        ASSERT_EQ(skipped.Count(), 0u);
        ProjectFileFrame::CountUnsaved(applied, Header + k.saved + End, skipped);
        std::vector<std::string> named;
        for (int line : k.lostLines) {
            named.push_back("A value that a save would not write back (line " +
                            std::to_string(line) + ", section GENERALDESIGNINFO271829, item " +
                            (line == 4 ? "3" : "2") + ")");
        }
        EXPECT_EQ(skipped.Named(), named);
    }
}

// What Open tells of a file of General Culvert Design results in rows `rows`
// down to 1, held against a save that writes them from row 1 on, with
// another value in row `changed`; and how many records the walk passed.
struct WalkedInReverse {
    std::vector<std::string> named;
    size_t passed;
};

WalkedInReverse ResultsInReverse(int rows, int changed) {
    const std::string m = "\"GENERALDESIGNINFO271829\",";
    const auto result = [&m](int row, std::string_view value) {
        return m + "2," + std::to_string(row) + ",1,\"" + std::string(value) + "\",0\r\n";
    };
    std::string read;
    std::string saved;
    for (int row = rows; row >= 1; --row) {
        read += result(row, std::to_string(row));
    }
    for (int row = 1; row <= rows; ++row) {
        saved += result(row, row == changed ? "changed" : std::to_string(row));
    }
    const std::string content = Header + read + End;
    ProjectFileFormat::AppliedRecords applied;
    ProjectFileFormat::SkippedRecords skipped = ReadWholeRecords(content, applied);
    EXPECT_EQ(skipped.Count(), 0u);
    ProjectFileFrame::CountUnsaved(applied, Header + saved + End, skipped);
    return {skipped.Named(), applied.Passed()};
}

// A file whose records a save writes in another order, far more of them than
// stand apart before each is looked up by its text: every one is given back
// but the one a save changes, however far from its place in the save.
TEST(AppliedRecords, ManyRecordsInAnotherOrderAreEachGivenBackButTheOneChanged) {
    // Row 600 stands on line 4 + (1000 - 600).
    EXPECT_EQ(ResultsInReverse(1000, 600).named,
              std::vector<std::string>{"A value that a save would not write back (line 404, "
                                       "section GENERALDESIGNINFO271829, item 2)"});
}

// The walk goes on after each record it looks up by its text, never back:
// each record of a file in reverse would be passed again for every one after
// it, which at the row cap takes minutes.
TEST(AppliedRecords, RecordsInReverseArePassedOnce) {
    constexpr int Rows = 4000;
    const WalkedInReverse walked = ResultsInReverse(Rows, 0);
    EXPECT_EQ(walked.named, std::vector<std::string>());
    EXPECT_LE(walked.passed, size_t{Rows});
}

// A place set again counts wherever it stands: among the places of its item
// in the writers' rising order, after others out of order, or after the end
// record; the same value again does not.
TEST(AppliedRecords, APlaceSetAgainIsToldWhereverItStands) {
    const std::string m = "\"GENERALDESIGNINFO271829\",";
    const std::string content = Header +                  //
                                m + "2,1,1,\"a\",0\r\n" + // line 4
                                m + "2,1,2,\"b\",0\r\n" + // 5
                                m + "2,2,1,\"c\",0\r\n" + // 6
                                m + "2,1,2,\"B\",0\r\n" + // 7: sets line 5's place again
                                m + "2,2,1,\"c\",0\r\n" + // 8: line 6 again, the same
                                m + "2,3,1,\"d\",0\r\n" + // 9
                                m + "3,\"x\"\r\n" +       // 10
                                End +                     //
                                m + "2,1,1,\"A\",0\r\n" + // 12: sets line 4's place again
                                m + "3,\"y\"\r\n";        // 13: sets line 10's place again
    ProjectFileFormat::AppliedRecords applied;
    const ProjectFileFormat::SkippedRecords skipped = ReadWholeRecords(content, applied);
    const std::string replaced = ", replaced by a second record for the same field (line ";
    EXPECT_EQ(
        skipped.Named(),
        (std::vector<std::string>{
            "The value of line 5" + replaced + "7, section GENERALDESIGNINFO271829, item 2)",
            "The value of line 4" + replaced + "12, section GENERALDESIGNINFO271829, item 2)",
            "The value of line 10" + replaced + "13, section GENERALDESIGNINFO271829, item 3)",
        }));
}

// What a read tells stands in file order: a place set again before a stray
// field is told before it, one set again after it after it; and one that no
// later message follows is told when what a save writes is held against the
// file.
TEST(AppliedRecords, APlaceSetAgainIsToldInFileOrderAmongWhatTheReadTells) {
    const std::string m = "\"GENERALDESIGNINFO271829\",";
    const std::string content = Header +                  //
                                m + "2,1,1,\"a\",0\r\n" + // line 4
                                m + "2,1,1,\"b\",0\r\n" + // 5: sets line 4's place again
                                "\"x\"\r\n" +             // 6: a stray field
                                m + "3,\"c\"\r\n" +       // 7
                                m + "3,\"d\"\r\n" +       // 8: sets line 7's place again
                                End;
    ProjectFileFormat::AppliedRecords applied;
    ProjectFileFormat::SkippedRecords skipped = ReadIntoApplied(content, applied);
    ProjectFileFrame::CountUnsaved(
        applied, Header + m + "2,1,1,\"b\",0\r\n" + m + "3,\"d\"\r\n" + End, skipped);
    const std::string replaced = ", replaced by a second record for the same field (line ";
    EXPECT_EQ(skipped.Named(),
              (std::vector<std::string>{
                  "The value of line 4" + replaced + "5, section GENERALDESIGNINFO271829, item 2)",
                  "A field that is no section's marker: \"x\" (line 6)",
                  "The value of line 7" + replaced + "8, section GENERALDESIGNINFO271829, item 3)",
              }));
}

// A record of section `number`, with its line end, as a save writes it.
std::string Record(int number, int item) {
    return "\"" + std::string(ProjectFileFormat::Section(number).marker) + "\"," +
           std::to_string(item) + "\r\n";
}

std::string Records(int number, int from, int to) {
    std::string records;
    for (int item = from; item <= to; ++item) {
        records += Record(number, item);
    }
    return records;
}

// What a StretchCheck hands on, take by take.
struct HandedOn final : RecordWriter::Drain {
    void Take(std::string_view records) override { takes.emplace_back(records); }
    std::string All() const {
        std::string all;
        for (const std::string& take : takes) {
            all += take;
        }
        return all;
    }
    std::vector<std::string> takes;
};

// A save as a write hands it on: each part's records in takes of whole
// records, then the part's end.
struct Part {
    int number;
    std::vector<std::string> takes;
};

std::vector<Part> Save(const std::string& firstSectionEnd) {
    using ProjectFileFormat::ProjectDrain;
    return {{ProjectDrain::HeaderPart, {Header}},
            {1, {Records(1, 1, 2), firstSectionEnd}},
            {2, {Records(2, 1, 2), Records(2, 3, 4)}},
            {ProjectDrain::EndRecordPart, {End}}};
}

// Where the save holds the stretch whole, nothing is handed on. Else every
// record of the save is, once, in order and in whole records: by the end of
// the part of the stretch's first record's section where the save does not
// begin the stretch there, and at once where it makes more before the
// stretch than is kept, though it holds the stretch.
TEST(StretchCheck, HandsOnEveryRecordOfTheSaveOnceItPartsFromTheStretch) {
    using ProjectFileFormat::ProjectDrain;
    struct Case {
        const char* what;
        std::string stretch;
        bool found;
        // The part by whose end every record before is handed on.
        std::optional<int> handedOnBy = std::nullopt;
        std::string firstSectionEnd = Record(1, 3);
    };
    for (const Case& c : std::vector<Case>{
             {"held whole", Records(1, 1, 3) + Records(2, 1, 4), true},
             {"held from inside a take", Records(1, 2, 3) + Records(2, 1, 2), true},
             {"parting in its first take", Record(1, 1) + Record(1, 3), false},
             {"parting at its last record", Records(1, 1, 3) + Records(2, 1, 3) + Record(2, 9),
              false},
             {"begun inside a take, parting in a later one", Records(1, 2, 3) + Records(2, 2, 3),
              false},
             {"its first record nowhere", Record(1, 9) + Records(2, 1, 4), false, 1},
             {"running on past the end", Records(2, 3, 4) + End + Record(2, 5), false,
              ProjectDrain::EndRecordPart},
             {"far into the save", Records(2, 1, 4), false, 1, Records(1, 3, 60000)},
         }) {
        SCOPED_TRACE(c.what);
        HandedOn handed;
        ProjectFileFormat::StretchCheck check(c.stretch, handed);
        std::string save;
        for (const Part& part : Save(c.firstSectionEnd)) {
            for (const std::string& take : part.takes) {
                check.Take(take);
                save += take;
            }
            check.EndPart(part.number);
            if (c.handedOnBy == part.number) {
                EXPECT_TRUE(handed.All() == save) << part.number;
            }
        }
        EXPECT_EQ(check.Found(), c.found);
        // Compared whole: a far save's texts are megabytes long.
        EXPECT_TRUE(handed.All() == (c.found ? "" : save))
            << handed.All().size() << " characters handed on of " << save.size();
        for (const std::string& take : handed.takes) {
            EXPECT_TRUE(take.starts_with('"') && take.ends_with("\r\n")) << take;
        }
    }
}

} // namespace
