/*
 * Tests the project file reader and writer through small section tables. SiteProject registers
 * only section 1, reading into plain texts, and ReadAsFileOpens runs the steps of File Open:
 * header check, record read, then the note of replaced values. The tests check the fixed section
 * order of a write, how markers are matched, which header texts pass, how unusable records are
 * counted and named with the file's own line numbers, which faults abandon a record or end the
 * whole read, and how a read is compared with what a save would write back.
 */
#include "project_file/ProjectFileFormat.h"
#include "GoldenFiles.h"
#include "ProjectFileFrame.h"
#include "platform/AppError.h"
#include "project_file/AppliedRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/FileHeader.h"
#include "project_file/RecordNames.h"
#include "project_file/RecordWriter.h"
#include "project_file/SiteIDSection.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

using ProjectFileFormat::HeaderCheck;
using ProjectFileFormat::SectionTable;

namespace {

using ProjectFileFrame::End;
using ProjectFileFrame::Header;

// The site texts of the golden fixture, as typed.
const SiteIDContents FixtureSite = {
    "  F-1234  ", "",           "Orlen",      "Route 9, \"Mill\" crossing",
    "   ",        "Sta. 12+50", "Mill Creek", "J. Doe"};

// Reads a whole file as File Open does after its header check passed; what
// the read could not use.
ProjectFileFormat::SkippedRecords ReadAsFileOpens(const std::string& content,
                                                  const SectionTable& sections) {
    // The header check must pass first: ReadProject continues from where CheckHeader left the
    // reader and uses the header it returned.
    FieldReader in(content);
    const ProjectFileFormat::FileHeader header = ProjectFileFormat::CheckHeader(in);
    EXPECT_EQ(header.check, HeaderCheck::ProjectFile);
    ProjectFileFormat::SkippedRecords skipped;
    ProjectFileFormat::AppliedRecords applied;
    ProjectFileFormat::ReadProject(in, header, sections, skipped, applied);
    // Runs after the whole read, adding to skipped each value that a later record for the same
    // field replaced, as the file order test shows.
    applied.TellReplaced(skipped);
    return skipped;
}

// The site section alone, read into plain texts.
struct SiteProject {
    // One text per site item: item n goes to texts[n - 1], as item 3 landing in texts[2] shows
    // below.
    SiteIDContents texts;
    SectionTable sections;

    SiteProject() {
        // Both lambdas capture this, so the section reads into and writes from this object's
        // texts.
        sections.Register(
            1, {[this](RecordWriter& out) { SectionLayout::Write<SiteIDSection>(out, texts); },
                [this](FieldReader& in) { SectionLayout::ReadRecord<SiteIDSection>(in, texts); }});
    }

    ProjectFileFormat::SkippedRecords Read(const std::string& content) {
        return ReadAsFileOpens(content, sections);
    }
};

// One complete site record ending in CR LF; the text is placed inside quotes as given, with no
// escaping.
std::string SiteRecord(int item, const std::string& text) {
    return "\"SITEIDINFO7438579\"," + std::to_string(item) + ",\"" + text + "\"\r\n";
}

} // namespace

TEST(ProjectFileWrite, SiteProjectMatchesTheGoldenFileByteForByte) {
    SiteProject project;
    project.texts = FixtureSite;
    // The write must equal the golden file byte for byte, so any change to padding, quoting or
    // line ends shows here.
    EXPECT_EQ(ProjectFileFormat::WriteProject(project.sections), ReadGolden("site_only.twl"));
}

TEST(ProjectFileWrite, WithoutSectionsHoldsHeaderAndEndRecordOnly) {
    // A table with no sections still writes the header and the end record.
    EXPECT_EQ(ProjectFileFormat::WriteProject(SectionTable()), Header + End);
}

TEST(ProjectFileWrite, SectionsWriteInTheirFixedOrderWhateverTheRegistrationOrder) {
    SectionTable sections;
    // Registered as 11, 14, 1; each writer writes its marker alone, and no reader is needed for a
    // write.
    for (int number : {11, 14, 1}) {
        sections.Register(number,
                          {[number](RecordWriter& out) {
                               out.Text(ProjectFileFormat::Section(number).marker).EndRecord();
                           },
                           {}});
    }
    // The sections come out as 1, 11, 14.
    EXPECT_EQ(ProjectFileFormat::WriteProject(sections),
              Header +
                  "\"SITEIDINFO7438579\"\r\n\"GENERALDESIGNINFO271829\"\r\n"
                  "\"HEC14RIPRAP857982\"\r\n" +
                  End);
}

TEST(ProjectFileRead, GoldenFileRoundTripsWithEscapedQuotes) {
    SiteProject project;
    // The read names nothing; the expected texts show the padding trimmed and each double quote
    // read back as two single quotes.
    EXPECT_EQ(project.Read(ReadGolden("site_only.twl")).Count(), 0u);
    const SiteIDContents expected = {
        "F-1234", "",           "Orlen",      "Route 9, ''Mill'' crossing",
        "",       "Sta. 12+50", "Mill Creek", "J. Doe"};
    EXPECT_EQ(project.texts, expected);
}

TEST(ProjectFileRead, EachMarkerNamesItsSectionAndNothingCloseToItDoes) {
    // Section numbers run from 1 to NumSections, and each marker is checked against near misses.
    for (int number = 1; number <= ProjectFileFormat::NumSections; ++number) {
        const std::string marker(ProjectFileFormat::Section(number).marker);
        std::string lower = marker;
        for (char& c : lower) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        std::string lastChanged = marker;
        // Changes the last character to X, or to Y when it already is X, so the field always
        // differs from the marker.
        lastChanged.back() = lastChanged.back() == 'X' ? 'Y' : 'X';
        struct Case {
            std::string field;
            int inItsCase;
            int inAnyCase;
        };
        // The exact marker matches in both lookups and the lower-case one only in the case-blind
        // lookup; a character dropped at either end, added at the end or changed at the end
        // matches neither.
        for (const Case& c : std::vector<Case>{{marker, number, number},
                                               {lower, 0, number},
                                               {marker.substr(1), 0, 0},
                                               {marker.substr(0, marker.size() - 1), 0, 0},
                                               {marker + marker.back(), 0, 0},
                                               {lastChanged, 0, 0}}) {
            EXPECT_EQ(ProjectFileFormat::SectionNumber(c.field), c.inItsCase) << c.field;
            EXPECT_EQ(ProjectFileFormat::SectionNumberIgnoringCase(c.field), c.inAnyCase)
                << c.field;
        }
    }
    EXPECT_EQ(ProjectFileFormat::SectionNumber(""), 0);
    // An empty field and a field of 40 S characters match no section.
    EXPECT_EQ(ProjectFileFormat::SectionNumberIgnoringCase(std::string(40, 'S')), 0);
}

TEST(ProjectFileRead, HeaderCheckFindsSignatureAndUnitsInAnyLetterCase) {
    struct Case {
        std::string content;
        HeaderCheck check;
    };
    const std::string version = "\"VERSION\",\"2.00\"\r\n";
    const std::string records = "\"SITEIDINFO7438579\",1,\"F-1\"\r\n" + End;
    // The first case finds the signature inside a longer quoted text in another letter case; the
    // second reads header lines written without quotes.
    for (const Case& c : std::vector<Case>{
             {"\"xx tarnwellSoftwareVSHAchs yy\"\r\n\"EnglishUnits\"\r\n" + version + records,
              HeaderCheck::ProjectFile},
             {"TARNWELLSOFTWAREVSHACHS\r\nENGLISHUNITS\r\nVERSION,2.00\r\nEND_OF_FILE",
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACH\"\r\n\"ENGLISHUNITS\"\r\n" + version + records,
              HeaderCheck::NotProjectFile},
             {"\"CULVERT\"\r\n", HeaderCheck::NotProjectFile},
             {"\"CULVERT\"", HeaderCheck::NotProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"METRICUNITS\"\r\n" + version,
              HeaderCheck::MetricUnits},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"Metric Units\"\r\n" + version,
              HeaderCheck::MetricUnits},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"SIUNITS\"\r\n" + version,
              HeaderCheck::UnknownUnits},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"\"\r\n" + version, HeaderCheck::UnknownUnits},
             // Each line end read as two: an empty line after each line holds nothing.
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\r\n\"ENGLISHUNITS\"\r\r\n\"VERSION\",\"2.00\"\r\r\n" +
                  records,
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\n\n\"ENGLISHUNITS\"\n\n\"VERSION\",\"2.00\"\n\n" +
                  records,
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\r\n\"METRICUNITS\"\r\r\n\"VERSION\",\"2.00\"\r\r\n",
              HeaderCheck::MetricUnits},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\r\n" + version, HeaderCheck::UnknownUnits},
             // Empty lines here and there hold nothing, before the signature line too.
             {"\r\n\r\n\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n" + version + records,
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\r\n\"ENGLISHUNITS\"\r\n\r\n" + version + records,
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\r\n\"ENGLISHUNITS\"\r\r\n" + version + records,
              HeaderCheck::ProjectFile},
             {"\r\n\r\n", HeaderCheck::NotProjectFile},
             // A byte-order mark before the signature line marks the encoding.
             {"\xEF\xBB\xBF\r\n\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n" + version +
                  records,
              HeaderCheck::ProjectFile},
             {"\xEF\xBB\xBF\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n" + version + records,
              HeaderCheck::ProjectFile},
             {"\xEF\xBB\xBF", HeaderCheck::NotProjectFile},
             // Each header line is known by its first field.
             {"\"TARNWELLSOFTWAREVSHACHS\",\"x\"\r\n\"ENGLISHUNITS\",\"y\"\r\n" + version + records,
              HeaderCheck::ProjectFile},
             // A version line missing or short: the records begin where it belongs.
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n" + records,
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\"\r\n" + records,
              HeaderCheck::ProjectFile},
             // A signature line written twice (or more) is still a project file's header.
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n" +
                  version + records,
              HeaderCheck::ProjectFile},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"TARNWELLSOFTWAREVSHACHS\"\r\n"
              "\"TARNWELLSOFTWAREVSHACHS\"\r\n\"METRICUNITS\"\r\n" +
                  version,
              HeaderCheck::MetricUnits},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"TARNWELLSOFTWAREVSHACHS\"\r\n",
              HeaderCheck::Incomplete},
             // A file that holds its header at most holds no project data.
             {"", HeaderCheck::Incomplete},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n", HeaderCheck::Incomplete},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n", HeaderCheck::Incomplete},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\",",
              HeaderCheck::Incomplete},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n\"VERSION\",\"2.0",
              HeaderCheck::Incomplete},
             {"\"TARNWELLSOFTWAREVSHACHS\"\r\n\"ENGLISHUNITS\"\r\n" + version + "\r\n\r\n",
              HeaderCheck::Incomplete},
         }) {
        // CheckHeader reads from the reader it is given, so each case starts a new one.
        FieldReader in(c.content);
        EXPECT_EQ(ProjectFileFormat::CheckHeader(in).check, c.check) << c.content;
    }
}

TEST(ProjectFileRead, SkipsWhatItDoesNotKnowAndAppliesRecordsInFileOrder) {
    SiteProject project;
    const ProjectFileFormat::SkippedRecords skipped =
        project.Read(Header + "loose text before any record\r\n" +
                     "\"UNKNOWNSECTION\",1,\"x\"\r\n" +             // no marker
                     "\"siteidinfo7438579\",3,\"lower case\"\r\n" + // another case is no marker
                     SiteRecord(9, "unknown item") +               // item dropped, its text skipped
                     "  \"SITEIDINFO7438579\"  ,3,\"first\"\r\n" + // blanks around a marker
                     "\"GENERALDESIGNINFO271829\",3,\"100.5\"\r\n" + // section without a window
                     SiteRecord(3, "second") +                       // later record overwrites
                     End + SiteRecord(7, "after the end record"));
    EXPECT_EQ(project.texts[2], "second");
    // A record after the end record is still read and applied.
    EXPECT_EQ(project.texts[6], "after the end record");
    for (int i : {0, 1, 3, 4, 5, 7}) {
        EXPECT_EQ(project.texts[i], "") << i;
    }
    // Each record or stray line is named once, by its line.
    EXPECT_EQ(skipped.Named(),
              std::vector<std::string>({
                  "A field that is no section's marker: \"loose text before any record\" (line 4)",
                  "A field that is no section's marker: \"UNKNOWNSECTION\" (line 5)",
                  "A section's marker in another letter case: \"siteidinfo7438579\" (line 6, "
                  "section SITEIDINFO7438579, item 3)",
                  "No such item (line 7, section SITEIDINFO7438579, item 9)",
                  "A field that is no section's marker: \"GENERALDESIGNINFO271829\" (line 9)",
                  "The value of line 8, replaced by a second record for the same field (line 10, "
                  "section SITEIDINFO7438579, "
                  "item 3)",
              }));
    EXPECT_EQ(skipped.Count(), 6u);
}

TEST(ProjectFileRead, CountsEverySkippedRecordAndNamesTheFirstTen) {
    std::string records;
    // Items 100 to 124 are no site item, so each of the 25 records is skipped.
    for (int i = 0; i < 25; ++i) {
        records += SiteRecord(100 + i, "lost");
    }
    // Blank lines and a line end after the end record hold nothing lost.
    SiteProject project;
    const ProjectFileFormat::SkippedRecords skipped =
        project.Read(Header + records + "\r\n  \r\n" + End + "\r\n");
    EXPECT_EQ(skipped.Count(), 25u);
    ASSERT_EQ(skipped.Named().size(), ProjectFileFormat::SkippedRecords::MaxNamed);
    EXPECT_EQ(skipped.Named()[9], "No such item (line 13, section SITEIDINFO7438579, item 109)");

    // An overlong item number is named by its start.
    EXPECT_EQ(project
                  .Read(Header + SiteRecord(1, "F-1") + "\"SITEIDINFO7438579\",\"" +
                        std::string(100, '9') + "\",\"x\"\r\n" + End)
                  .Named(),
              std::vector<std::string>({"Overflow (line 5, section SITEIDINFO7438579, item " +
                                        std::string(40, '9') + "...)"}));
}

TEST(ProjectFileRead, AFaultAbandonsTheRecordOrEndsTheReadAsItsSectionSays) {
    // The site section drops a record whose item number is no integer and reads on.
    // The rest of the record's line is no second loss; a stray field on a
    // line of its own is. A record split over two lines reads its text from
    // the next line, and loses nothing.
    SiteProject project;
    EXPECT_EQ(project
                  .Read(Header + "\"SITEIDINFO7438579\",one,\"lost\",\"too\"\r\n" +
                        SiteRecord(2, "kept") + "\"SITEIDINFO7438579\",3\r\n\"next line\"\r\n" +
                        "\"stray\"\r\n" + End)
                  .Named(),
              std::vector<std::string>({
                  "Type mismatch (line 4, section SITEIDINFO7438579, item one)",
                  "A field that is no section's marker: \"stray\" (line 8)",
              }));
    EXPECT_EQ(project.texts[0], "");
    EXPECT_EQ(project.texts[1], "kept");
    EXPECT_EQ(project.texts[2], "next line") << "a record's fields are read across a line end";

    // A section that ends the read on a fault.
    ASSERT_EQ(ProjectFileFormat::Section(11).onError, ProjectFileFormat::OnError::EndRead);
    int reads = 0;
    // Counts its calls and reads an integer, which fails on the field x.
    project.sections.Register(11, {{}, [&reads](FieldReader& in) {
                                       ++reads;
                                       in.ReadInteger();
                                   }});
    std::string content =
        Header + "\"GENERALDESIGNINFO271829\",x\r\n" + SiteRecord(4, "never read") + End;
    // The fault leaves the read as an AppError naming line, section and the item field that
    // failed.
    try {
        project.Read(content);
        ADD_FAILURE() << "read as complete";
    } catch (const AppError& error) {
        EXPECT_EQ(error.description,
                  "Type mismatch (line 4, section GENERALDESIGNINFO271829, item x)");
    }
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(project.texts[3], "");
}

TEST(ProjectFileRead, ATruncatedFileEndsTheReadWhateverTheSection) {
    std::string whole = Header + SiteRecord(1, "F-1") + SiteRecord(2, "D-2") + End;
    struct Case {
        const char* name;
        std::string content;
    };
    struct Truncated {
        const char* name;
        std::string content;
        long fault;
    };
    // Each truncation ends the read with the fault number the case names, whether or not the
    // section reads on after a fault.
    for (const Truncated& c : std::vector<Truncated>{
             {"after a marker", Header + "\"SITEIDINFO7438579\"", ReadError::InputPastEndOfFile},
             {"after an item number", Header + "\"SITEIDINFO7438579\",1,",
              ReadError::InputPastEndOfFile},
             {"inside a text", Header + "\"SITEIDINFO7438579\",1,\"F-",
              ReadError::InputPastEndOfFile},
             {"between two complete records", Header + SiteRecord(1, "F-1"),
              ReadError::NoEndRecord},
             {"inside the end record", Header + SiteRecord(1, "F-1") + "\"END_OF",
              ReadError::InputPastEndOfFile},
             {"in a record after the end record",
              Header + SiteRecord(1, "F-1") + End + "\"SITEIDINFO7438579\",2,",
              ReadError::PastEndAfterEndRecord},
         }) {
        SiteProject project;
        try {
            project.Read(c.content);
            ADD_FAILURE() << c.name << ": read as complete";
        } catch (const AppError& error) {
            EXPECT_EQ(error.number, c.fault) << c.name;
        }
    }
    // The fault names where the file ends.
    for (const Case& c : std::vector<Case>{
             {"Input past end of file (line 4, section SITEIDINFO7438579, item 1)",
              Header + "\"SITEIDINFO7438579\",1,\"F-"},
             {"The file has no end record", Header + SiteRecord(1, "F-1")},
             {"Input past end of file (line 5)", Header + SiteRecord(1, "F-1") + "\"END_OF"},
         }) {
        SiteProject project;
        std::string fault = "read as complete";
        try {
            project.Read(c.content);
        } catch (const AppError& error) {
            fault = error.description;
        }
        EXPECT_EQ(fault, c.name);
    }
    SiteProject project;
    // Drops the last two characters, the end record's CR LF; the read still completes and keeps
    // D-2.
    project.Read(whole.substr(0, whole.size() - 2)); // the end record without its line end
    EXPECT_EQ(project.texts[1], "D-2");
}

TEST(ProjectFileRead, OnlyAMarkerInItsOwnLetterCaseWithAKnownItemSetsABox) {
    struct Case {
        const char* what;
        std::string record;
    };
    // Each case puts one record that must set no box between the F-1 and D-2 records.
    for (const Case& c : std::vector<Case>{
             {"item 0", SiteRecord(0, "Zero")},
             {"negative item", SiteRecord(-1, "Minus one")},
             {"most negative item", SiteRecord(-2147483647 - 1, "Lowest")},
             {"marker in lower case", "\"siteidinfo7438579\",1,\"Lower\"\r\n"},
             {"marker in mixed case", "\"SiteIdInfo7438579\",1,\"Mixed\"\r\n"},
         }) {
        SCOPED_TRACE(c.what);
        SiteIDContents site;
        SectionTable sections;
        sections.Register(1, {{}, [&site](FieldReader& in) {
                                  SectionLayout::ReadRecord<SiteIDSection>(in, site);
                              }});
        // Exactly one record is skipped, and the texts are F-1 and D-2 with every other text
        // empty.
        EXPECT_EQ(
            ReadAsFileOpens(Header + SiteRecord(1, "F-1") + c.record + SiteRecord(2, "D-2") + End,
                            sections)
                .Count(),
            1u);
        EXPECT_EQ(site, (SiteIDContents{"F-1", "D-2"}));
    }
}

// Every line a message names is the file's own line, whichever line ends the
// file has, a line end inside a quoted text and an empty line included.
TEST(ProjectFileRead, MessagesNameTheFilesLinesForLfCrLfAndCrLineEnds) {
    const std::vector<std::string> lines = {
        "\"TARNWELLSOFTWAREVSHACHS\"",
        "\"ENGLISHUNITS\"",
        "\"VERSION\",\"2.00\"",
        "\"SITEIDINFO7438579\",1,\"F-1\"",
        "",
        "\"stray\"",
        "\"SITEIDINFO7438579\",2,\"two", // the text goes on in line 8
        "lines\"",
        "\"SITEIDINFO7438579\",42,\"unknown item\"",
        "\"SITEIDINFO7438579\",1,\"F-2\"",
    };
    const std::string cut = "\"SITEIDINFO7438579\",3,\"cut short";
    // The same lines are joined with LF, CR LF and CR alone; the line numbers in the messages must
    // not change.
    for (const std::string lineEnd : {"\n", "\r\n", "\r"}) {
        SCOPED_TRACE(lineEnd == "\n" ? "LF" : lineEnd == "\r" ? "CR" : "CR LF");
        std::string content;
        for (const std::string& line : lines) {
            content += line + lineEnd;
        }
        SiteProject project;
        EXPECT_EQ(project.Read(content + "\"END_OF_FILE\"" + lineEnd).Named(),
                  std::vector<std::string>({
                      "A field that is no section's marker: \"stray\" (line 6)",
                      "No such item (line 9, section SITEIDINFO7438579, item 42)",
                      "The value of line 4, replaced by a second record for the same field (line "
                      "10, section SITEIDINFO7438579, item 1)",
                  }));
        // The line end inside the quoted text is kept as the file wrote it.
        EXPECT_EQ(project.texts[1], "two" + lineEnd + "lines");
        std::string fault = "read as complete";
        try {
            project.Read(content + cut);
        } catch (const AppError& error) {
            fault = error.description;
        }
        EXPECT_EQ(fault, "Input past end of file (line 11, section SITEIDINFO7438579, item 3)");
    }
}

// A control character of a damaged record is named in the message, never
// shown raw.
TEST(ProjectFileRead, ControlCharactersInANamedRecordAreShownByName) {
    struct Case {
        std::string record;
        std::string named;
    };
    using namespace std::string_literals;
    // Each damaged field is shown with its control characters and the listed Unicode characters
    // replaced by names in angle brackets; a CR LF inside a quoted item number is named the same
    // way.
    for (const Case& c : std::vector<Case>{
             {"\"SITE\x01IDINFO7438579\",1,\"x\"",
              "A field that is no section's marker: \"SITE<SOH>IDINFO7438579\" (line 4)"},
             {"\"\0stray\x1B[0m\""s,
              "A field that is no section's marker: \"<NUL>stray<ESC>[0m\" (line 4)"},
             {"\"a\tb\x7F\"", "A field that is no section's marker: \"a<TAB>b<DEL>\" (line 4)"},
             {"\"\xC2\x85next line\"",
              "A field that is no section's marker: \"<U+0085>next line\" (line 4)"},
             {"\"\xEF\xBB\xBF\"", "A field that is no section's marker: \"<U+FEFF>\" (line 4)"},
             {"\"SITEIDINFO7438579\",\"1\r\n2\",\"x\"",
              "Type mismatch (line 4, section SITEIDINFO7438579, item 1<CR><LF>2)"},
         }) {
        SiteProject project;
        EXPECT_EQ(project.Read(Header + c.record + "\r\n" + End).Named(),
                  std::vector<std::string>({c.named}))
            << c.named;
    }
}

// A save must give back every record the read applied, where it stood and
// with its value as read; what a save only reformats, a record of empty texts
// and a -1 that its section reads as "no selection" lose nothing. Blanks alone
// in quotes are a text's value, which a save drops as it drops padding; a -1
// standard size keeps the type's first size, which a save writes.
TEST(ProjectFileRead, ARecordThatASaveWouldNotWriteBackIsCounted) {
    // Section 11's marker; each case reads one record of it and compares it with the saved text.
    const std::string m = "\"GENERALDESIGNINFO271829\",";
    struct Case {
        const char* what;
        std::string read;
        std::string saved;
        size_t lost;
        const char* told = "A value that a save would not write back";
    };
    // Padding and quoting that a save only reformats count nothing; blanks inside quotes, a
    // changed text, a filled result the save leaves out and a changed or missing standard size
    // count one.
    for (const Case& c : std::vector<Case>{
             {"blanks around a text", m + "3,  100.00  ", m + "3,\"100.00\"", 0},
             {"blanks inside a text's quotes", m + "3,\" 100.00 \"", m + "3,\"100.00\"", 1,
              "Blanks inside a text's quotes, which a save drops"},
             {"a row written with a leading zero", m + "2,05,3,\"x\",0", m + "2,5,3,\"x\",0", 0},
             {"a text without quotes", m + "2,5,3,x,0", m + "2,5,3,\"x\",0", 0},
             {"every field quoted", m + "\"2\",\"5\",\"3\",\"x\",\"0\"", m + "2,5,3,\"x\",0", 0},
             {"a text another record changed", m + "9,\"0.45\"", m + "9,\"0.5\"", 1},
             {"a result where a save stops", m + "2,9,1,\"216.00\",0", "", 1},
             {"an empty result where a save stops", m + "2,9,3,\"\",0", "", 0},
             {"a blank result where a save stops", m + "2,9,3,\"  \",0", "", 1,
              "Blanks inside a text's quotes, which a save drops"},
             {"a text of blanks alone", m + "3,\"   \"", m + "3,\"\"", 1,
              "Blanks inside a text's quotes, which a save drops"},
             {"no selection", m + "11,-1", m + "11,0", 0},
             {"no standard size", m + "7,2,201,-1", m + "7,2,201,20104", 1},
             {"another standard size", m + "7,2,201,20103", m + "7,2,201,20104", 1},
             {"another type beside no size", m + "7,3,201,-1", m + "7,2,201,20104", 1},
             {"a choice with a field less", m + "7,2,201", m + "7,2,201,20104", 1},
             {"a choice a save leaves out", m + "12,1", "", 1},
             {"a choice saved as read", m + "12,1", m + "12,1", 0},
         }) {
        SCOPED_TRACE(c.what);
        // The section's layout, each record read to its line's end at most:
        // a result cell's row, column and flag, and a choice's values, are
        // integers; other items hold a text.
        SectionTable sections;
        sections.Register(11, {{}, [](FieldReader& in) {
                                   const int item = in.ReadInteger();
                                   // Item 2 reads integer, integer, text, integer; items 7 and up,
                                   // except 9, read three integers; other items read one text.
                                   const std::string layout = item == 2                ? "iiti"
                                                              : item >= 7 && item != 9 ? "iii"
                                                                                       : "t";
                                   // Reading stops at the line start, so a record with a field
                                   // less, such as 7,2,201, takes no fields from the next line.
                                   for (size_t i = 0; i < layout.size() && !in.AtLineStart(); ++i) {
                                       if (layout[i] == 't') {
                                           in.ReadText();
                                       } else if (in.ReadInteger() == -1 && item == 11) {
                                           in.NoteNoChoice(); // the barrel count's none
                                       }
                                   }
                               }});
        const std::string content = Header + c.read + "\r\n" + End;
        FieldReader in(content);
        const ProjectFileFormat::FileHeader header = ProjectFileFormat::CheckHeader(in);
        ASSERT_EQ(header.check, HeaderCheck::ProjectFile);
        ProjectFileFormat::SkippedRecords skipped;
        ProjectFileFormat::AppliedRecords applied;
        ProjectFileFormat::ReadProject(in, header, sections, skipped, applied);
        // The read itself must skip nothing, so any count below comes from the comparison with the
        // save.
        ASSERT_EQ(skipped.Count(), 0u);
        // Compares what the read applied with a saved file holding c.saved, or no record when
        // c.saved is empty, adding each difference to skipped.
        ProjectFileFrame::CountUnsaved(
            applied, Header + (c.saved.empty() ? "" : c.saved + "\r\n") + End, skipped);
        EXPECT_EQ(skipped.Count(), c.lost);
        if (c.lost == 1) {
            EXPECT_EQ(skipped.Named()[0],
                      c.told + std::string(" (line 4, section GENERALDESIGNINFO271829, item ") +
                          c.read.substr(m.size(), c.read.find(',', m.size()) - m.size()) + ")");
        }
    }
}
