/*
 * Tests of the record layer under project files: RecordWriter writes quoted texts, bare integers,
 * commas and CR LF, and FieldReader splits a byte stream back into fields. Tables of cases in the
 * anonymous namespace feed the TEST bodies, and the helpers ReadAllFields and FieldLines drive one
 * reader with ReadText until AtEnd. The reader's checks are held field by field: the line each
 * field begins on, quotes that run over line ends or end at them, Windows-1252 bytes turned into
 * UTF-8, a length limit counted in UTF-16 units, and strict integers. Failures are AppError throws
 * whose description is compared, after which reading goes on at the next field.
 */
#include "platform/AppError.h"
#include "platform/FieldLimit.h"
#include "project_file/FieldReader.h"
#include "project_file/RecordWriter.h"
#include "project_file/Tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One text with what EscapedText and StoredText write of it. For example, "  36\" pipe  " has each
// double quote made two single quotes, and the stored form also drops the outer spaces, giving
// "36'' pipe".
struct EscapeCase {
    std::string text;
    std::string replaced; // escaped, not trimmed
    std::string stored;   // trimmed, then escaped
};

// Each row is checked against both writer calls in TextEscape; a text of two double quotes becomes
// four single quotes, so no double quote is left inside the written field.
const std::vector<EscapeCase> EscapeCases = {
    {"", "", ""},
    {"    ", "", ""},
    {"Mill Creek", "Mill Creek", "Mill Creek"},
    {"  36\" pipe  ", "  36'' pipe  ", "36'' pipe"},
    {"\"\"", "''''", "''''"},
    {"a, b", "a, b", "a, b"},
    {"\tx\t", "\tx\t", "\tx\t"}, // only space characters are blanks
};

// Reads fields until AtEnd. RunOn, the default, keeps a line end inside quotes as part of the
// text. Any AppError from ReadText passes to the caller, so a content whose quote is never closed
// throws here rather than returning.
std::vector<std::string> ReadAllFields(const std::string& content,
                                       FieldReader::Quotes quotes = FieldReader::Quotes::RunOn) {
    FieldReader in(content, quotes);
    std::vector<std::string> fields;
    while (!in.AtEnd()) {
        fields.push_back(in.ReadText());
    }
    return fields;
}

// The name is printed on failure so that a row can be told apart from the others in one loop.
struct FieldCase {
    const char* name;
    std::string content;
    std::vector<std::string> fields;
};

// CR, LF and CR LF each end one field as a comma does. The blank-line row reads "a\r\n\r\nb" as a,
// "", b, because the second CR LF ends an empty field.
const std::vector<FieldCase> FieldCases = {
    {"quoted and bare", "\"a\",7,\"b\"\r\n", {"a", "7", "b"}},
    {"comma inside quotes", "\"x, y\",1\r\n", {"x, y", "1"}},
    {"empty text", "\"\",\"\"\r\n", {"", ""}},
    {"line ends end fields like commas", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
    {"records read across their line end", "\"M\",1\r\n\"M\",2\r\n", {"M", "1", "M", "2"}},
    {"blanks around bare fields dropped", "  7  ,\t8\t\r\n", {"7", "8"}},
    {"blanks inside quotes kept", "  \"  a  \"  ,b", {"  a  ", "b"}},
    {"characters after the closing quote dropped", "\"abc\"junk,next", {"abc", "next"}},
    {"line end inside quotes belongs to the text", "\"a\r\nb\",c", {"a\r\nb", "c"}},
    {"empty fields between commas", ",,x", {"", "", "x"}},
    {"blank line is one empty field", "a\r\n\r\nb", {"a", "", "b"}},
};

// The line on which each field begins, and the line after the last.
std::vector<int> FieldLines(const std::string& content) {
    // The default quote mode is used, so lines counted inside a quoted text move the next field's
    // line on.
    FieldReader in(content);
    std::vector<int> lines;
    while (!in.AtEnd()) {
        lines.push_back(in.Line());
        in.ReadText();
    }
    // This last push records where the reader stands after the final field, so a trailing line end
    // shows: "a,b\r\n" gives {1, 1, 2}.
    lines.push_back(in.Line());
    return lines;
}

struct LineCase {
    const char* name;
    std::string content;
    std::vector<int> lines;
};

const std::vector<LineCase> LineCases = {
    {"CR LF, LF and CR alone each end a line", "a\r\nb\nc\rd", {1, 2, 3, 4, 4}},
    {"the last line end", "a,b\r\n", {1, 1, 2}},
    {"empty lines", "a\r\n\r\n\nb", {1, 2, 3, 4, 4}},
    {"empty fields", "a,,b\r\n,c", {1, 1, 1, 2, 2, 2}},
    {"line ends inside quotes", "\"x\r\ny\ny\",z\r\nw", {1, 3, 4, 4}},
    {"CR before the closing quote, LF after it", "\"a\r\"\nb", {1, 3, 3}},
    {"CR LF before the closing quote", "\"a\r\n\"\r\nb", {1, 3, 3}},
    {"blanks and a dropped tail", "  7  \r\n\t\"t\" junk \r\nn", {1, 2, 3, 3}},
    {"a line end that ends the file with a CR", "a\r", {1, 2}},
};

} // namespace

// The one text field that `write` writes, as its record holds it.
template <class Write> std::string WrittenField(Write write) {
    // EndRecord appends CR LF, which is why Quoted ends its expected field the same way.
    RecordWriter out;
    write(out).EndRecord();
    return std::string(out.Output());
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"\r\n";
}

TEST(TextEscape, ReplacesQuotesAndStoresTrimmedTexts) {
    for (const EscapeCase& c : EscapeCases) {
        EXPECT_EQ(WrittenField(
                      [&](RecordWriter& out) -> RecordWriter& { return out.EscapedText(c.text); }),
                  Quoted(c.replaced))
            << c.text;
        EXPECT_EQ(WrittenField(
                      [&](RecordWriter& out) -> RecordWriter& { return out.StoredText(c.text); }),
                  Quoted(c.stored))
            << c.text;
    }
}

TEST(RecordWriter, WritesQuotedTextsBareIntegersCommasAndCrLf) {
    RecordWriter out;
    // Integers are written bare and texts quoted, the empty text as two quotes; a comma inside a
    // text needs no escape because it is inside quotes.
    out.Text("GENERALDESIGNINFO271829").Integer(2).Integer(-1).Text("").Text("a, b").EndRecord();
    out.Text("END_OF_FILE").EndRecord();
    EXPECT_EQ(out.Output(), "\"GENERALDESIGNINFO271829\",2,-1,\"\",\"a, b\"\r\n"
                            "\"END_OF_FILE\"\r\n");
}

TEST(FieldReader, SplitsTheStreamIntoFields) {
    for (const FieldCase& c : FieldCases) {
        EXPECT_EQ(ReadAllFields(c.content), c.fields) << c.name;
    }
}

TEST(FieldReader, CountsTheLinesItReadsAsTheFileHoldsThem) {
    for (const LineCase& c : LineCases) {
        EXPECT_EQ(FieldLines(c.content), c.lines) << c.name;
    }
    // A text that is never closed runs over every line left.
    FieldReader in("x,\"never\r\nclosed\nat all\r\n");
    in.ReadText();
    EXPECT_THROW(in.ReadText(), AppError);
    EXPECT_EQ(in.Line(), 4);
}

// A quoted field's end is looked for many characters at a time: wherever its
// quote or line end falls among them, past characters of any byte value, the
// field ends there, and a line end inside its quotes is its text's.
TEST(FieldReader, EndsAQuotedFieldWhereverItsQuoteOrLineEndFalls) {
    // Long enough that every end of the field is looked for among the many.
    const std::string next(40, 'z');
    // The three prefixes put the quoted field's start at different offsets: no field before it, a
    // one-character field, or a five-character field.
    for (const std::string first : {"", "7", "12345"}) {
        const std::string before = first.empty() ? "" : first + ",";
        for (size_t length = 0; length <= 40; ++length) {
            // Letters, with an "é" (two bytes) among them.
            std::string text;
            // When the index mod 7 is 5 and both bytes still fit, a two-byte é is appended. For
            // example, at length 7 the text is "abcde" followed by é; at length 6 only 'f' fits
            // after "abcde".
            while (text.size() < length) {
                text += text.size() % 7 == 5 && text.size() + 1 < length
                            ? "\xC3\xA9"
                            : std::string(1, static_cast<char>('a' + text.size() % 26));
            }
            SCOPED_TRACE("after \"" + before + "\", " + std::to_string(length) + " characters");
            // Prepends the prefix field, when there is one, to the fields the quoted text itself
            // yields.
            auto fields = [&](const std::vector<std::string>& own) {
                std::vector<std::string> all;
                if (!first.empty()) {
                    all.push_back(first);
                }
                all.insert(all.end(), own.begin(), own.end());
                return all;
            };
            const std::string oneLine = before + "\"" + text + "\"," + next + "\r\n";
            EXPECT_EQ(ReadAllFields(oneLine), fields({text, next}));
            // The same "é" in Windows-1252, one byte, is converted wherever it stands.
            std::string windows1252 = text;
            // Each two-byte é becomes the single Windows-1252 byte, and the reader must still hand
            // back the UTF-8 text.
            for (size_t at; (at = windows1252.find("\xC3\xA9")) != std::string::npos;) {
                windows1252.replace(at, 2, "\xE9");
            }
            EXPECT_EQ(ReadAllFields(before + "\"" + windows1252 + "\"," + next + "\r\n"),
                      fields({text, next}));
            // The closing quote here is the last byte of the content, with no comma or line end
            // after it.
            EXPECT_EQ(ReadAllFields(before + "\"" + windows1252 + "\""), fields({text}));
            EXPECT_EQ(ReadAllFields(oneLine, FieldReader::Quotes::EndAtLineEnd),
                      fields({text, next}));
            for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
                const std::string twoLines = before + "\"" + text + lineEnd + text + "\"," + next;
                EXPECT_EQ(ReadAllFields(twoLines), fields({text + lineEnd + text, next}));
                // Where quotes end at their line's end, the line end ends the
                // field, and what follows is a field without quotes.
                EXPECT_EQ(ReadAllFields(twoLines, FieldReader::Quotes::EndAtLineEnd),
                          length == 0 ? fields({"", "," + next})
                                      : fields({text, text + "\"", next}));
                const std::vector<int> lines =
                    first.empty() ? std::vector<int>{1, 2, 2} : std::vector<int>{1, 1, 2, 2};
                EXPECT_EQ(FieldLines(twoLines), lines);
            }
            // Never closed: the text runs to the end of the file.
            const std::string unclosed = before + "\"" + text + next;
            FieldReader in(unclosed);
            if (!first.empty()) {
                in.ReadText();
            }
            EXPECT_THROW(in.ReadText(), AppError);
        }
    }
}

TEST(FieldReader, ReadingPastTheEndOrIntoAnUnclosedQuoteFails) {
    // Each content is read until it fails. Even the one that reads a whole field first, "\"a\"",
    // must fail with the same description and leave the reader at its end.
    for (std::string content : {"", "\"a\"", "\"never closed", "x,\"never closed\r\n"}) {
        FieldReader in(content);
        try {
            while (true) {
                in.ReadText();
            }
        } catch (const AppError& error) {
            EXPECT_EQ(error.description, "Input past end of file") << content;
            EXPECT_TRUE(in.AtEnd()) << content;
        }
    }
}

TEST(FieldReader, AnOverlongFieldFailsAfterSkippingItWhole) {
    for (bool quoted : {false, true}) {
        // One character over the limit fails, but the reader has already moved past the whole
        // field, so the next read yields "next"; a field of exactly MaxLength reads back whole.
        std::string longText(FieldLimit::MaxLength + 1, 'x');
        std::string content = (quoted ? "\"" + longText + "\"" : longText) + ",next";
        FieldReader in(content);
        EXPECT_THROW(in.ReadText(), AppError);
        EXPECT_EQ(in.ReadText(), "next");
    }
    std::string longest(FieldLimit::MaxLength, 'x');
    FieldReader in(longest);
    EXPECT_EQ(in.ReadText(), longest);
}

TEST(FieldReader, ReadsAFieldThatIsNotUtf8AsWindows1252) {
    // Expected UTF-8 from Python's bytes.decode("cp1252").encode("utf-8"); the
    // five bytes the code page leaves undefined keep their number (U+0081 ...).
    struct Case {
        const char* what;
        std::string field;
        std::string text;
    };
    for (const Case& c : std::vector<Case>{
             {"valid UTF-8 as it is", "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80",
              "Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80"},
             {"Latin-1 letter", "Caf\xE9", "Caf\xC3\xA9"},
             {"euro sign and curly quotes", "\x80 5 \x93Mill\x94",
              "\xE2\x82\xAC 5 \xE2\x80\x9CMill\xE2\x80\x9D"},
             // The lowest byte past ASCII, alone among a short text's last.
             {"euro sign alone", "5 \x80", "5 \xE2\x82\xAC"},
             {"undefined bytes", "\x81\x8D\x8F\x90\x9D",
              "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
             {"overlong form", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
             {"surrogate", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
             {"sequence cut short", "\xE2\x82", "\xC3\xA2\xE2\x80\x9A"},
             {"past U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xE2\x82\xAC\xE2\x82\xAC"},
         }) {
        // Quoted and bare forms of each field must convert alike, and the reader must stop at the
        // comma either way.
        for (bool quoted : {false, true}) {
            const std::string content = quoted ? "\"" + c.field + "\",x" : c.field + ",x";
            FieldReader in(content);
            EXPECT_EQ(in.ReadText(), c.text) << c.what;
            EXPECT_EQ(in.ReadText(), "x") << c.what;
        }
    }
}

// A text that runs over a line end inside its quotes is looked at beyond
// the characters before its line end: a Windows-1252 letter after it is
// converted as one before it is.
TEST(FieldReader, ConvertsATextThatRunsOverALineEndWhereverItsCharactersStand) {
    // The é byte stands after the line end, so conversion must look past it; the 20-character
    // prefix tests a longer stretch before the line end.
    for (const std::string lineEnd : {"\r\n", "\r", "\n"}) {
        for (const std::string& before : {std::string("ab"), std::string(20, 'a')}) {
            const std::string content = "\"" + before + lineEnd + "cd\xE9\",x";
            FieldReader in(content);
            EXPECT_EQ(in.ReadText(), before + lineEnd + "cd\xC3\xA9") << before.size();
        }
    }
}

TEST(FieldReader, CountsItsLimitInCharactersAsATextBoxDoes) {
    // The limit is counted as a text box counts: é is one unit, a lone E9 byte is one unit, and a
    // character outside the basic plane is two.
    const std::string eAcute = "\xC3\xA9";       // one character, two bytes
    const std::string grin = "\xF0\x9F\x98\x80"; // outside the basic plane: two UTF-16 units
    struct Case {
        const char* what;
        std::string field;
        bool fits;
    };
    auto times = [](const std::string& piece, size_t count) {
        std::string text;
        for (size_t i = 0; i < count; ++i) {
            text += piece;
        }
        return text;
    };
    const size_t limit = FieldLimit::MaxLength;
    // The pairs rows fill the limit exactly with limit/2 grins only when MaxLength is even; one
    // more x then goes one unit past it.
    for (const Case& c : std::vector<Case>{
             {"UTF-8 at the limit", times(eAcute, limit), true},
             {"UTF-8 past the limit", times(eAcute, limit + 1), false},
             {"Windows-1252 at the limit", std::string(limit, '\xE9'), true},
             {"Windows-1252 past the limit", std::string(limit + 1, '\xE9'), false},
             {"pairs at the limit", times(grin, limit / 2), true},
             {"pairs past the limit", times(grin, limit / 2) + "x", false},
         }) {
        const std::string content = "\"" + c.field + "\",next";
        FieldReader in(content);
        if (c.fits) {
            EXPECT_NO_THROW(in.ReadText()) << c.what;
        } else {
            EXPECT_THROW(in.ReadText(), AppError) << c.what;
        }
        // Whether the field fits or fails, the reader is left at the field that follows it.
        EXPECT_EQ(in.ReadText(), "next") << c.what;
    }
}

TEST(FieldReader, ReadsIntegersStrictly) {
    struct Case {
        std::string field;
        int value;
    };
    // Blanks and tabs inside or outside quotes and leading zeros are accepted, and the whole int
    // range is read. The minimum is written as -2147483647 - 1 because 2147483648 does not fit in
    // an int.
    for (const Case& c : std::vector<Case>{{"7", 7},
                                           {"-12", -12},
                                           {" 5 ", 5},
                                           {"\"3\"", 3},
                                           {"\" 6\t\"", 6},
                                           {"\t8\t", 8},
                                           {"007", 7},
                                           {"999999999", 999999999},
                                           {"1000000000", 1000000000},
                                           {"000000000000042", 42},
                                           {"2147483647", 2147483647},
                                           {"-2147483648", -2147483647 - 1}}) {
        FieldReader in(c.field);
        EXPECT_EQ(in.ReadInteger(), c.value) << c.field;
    }
    struct Bad {
        std::string field;
        std::string description;
    };
    // Values outside the int range report Overflow, even when written with many digits. Any other
    // non-digit form reports Type mismatch, including a plus sign, an empty field, hex, a decimal
    // point and an exponent.
    for (const Bad& c : std::vector<Bad>{{"2147483648", "Overflow"},
                                         {"9999999999", "Overflow"},
                                         {"12345678x", "Type mismatch"},
                                         {"1-2", "Type mismatch"},
                                         {"-99999999999", "Overflow"},
                                         {"1.5", "Type mismatch"},
                                         {"1e3", "Type mismatch"},
                                         {"+3", "Type mismatch"},
                                         {"-", "Type mismatch"},
                                         {"", "Type mismatch"},
                                         {"\"CHECKED\"", "Type mismatch"},
                                         {"1 2", "Type mismatch"},
                                         {"0x10", "Type mismatch"}}) {
        std::string content = c.field + ",next";
        FieldReader in(content);
        try {
            in.ReadInteger();
            ADD_FAILURE() << c.field << " was read as an integer";
        } catch (const AppError& error) {
            EXPECT_EQ(error.description, c.description) << c.field;
        }
        // After either failure the reader continues at the next field.
        EXPECT_EQ(in.ReadText(), "next") << c.field;
    }
}
