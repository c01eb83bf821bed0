#pragma once

#include "project_file/FieldReader.h"
#include "project_file/RecordWriter.h"
#include "project_file/SkippedRecord.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

// A section's records are described once, by one function that names each of
// them in the order a save writes them, with the member of the section's data
// (the window's contents) that each field holds:
//
//     template <class Records, class Contents>
//     void Describe(Records& r, Contents& c) {
//         r.Text({1}, c.fileNumber);
//         r.Text({10, i}, c.userSizes[i], Presence::NotBlank);
//     }
//
// A save runs the description with a Writer over the window's contents; Open
// runs it with a Reader over the contents being read, which finds among the
// records described the one it has in hand and reads its fields into their
// members. Item numbers, places and members are thus stated once, for both.
namespace SectionLayout {

// Where a record stands in its section: its item, and for an element of a
// control array its index; some sections write an integer after the index
// that carries nothing.
struct Place {
    static constexpr int NoIndex = -1;
    int item;
    int index = NoIndex;
    bool filler = false;
    // What a record of this item whose index names no element is skipped as.
    SkippedRecord::Kind outside = SkippedRecord::OutsideBoxes;
};

// How a text is stored and read back.
enum class TextForm {
    Stored,       // trimmed and escaped; read back as the file holds it
    LeadingBlank, // stored so, read back with the blank the window puts in front
    Unchanged,    // neither trimmed nor escaped
    Escaped       // escaped, not trimmed: only a text of blanks loses them
};

// Whether a save writes the record when its text is blank.
enum class Presence { Always, NotBlank };

// The integer values a choice takes: from 0 to `count` - 1. A record holding
// `none` (the writers' mark for no choice) leaves the choice as it is; any
// other value outside is skipped as `outside`.
struct Choices {
    int count;
    SkippedRecord::Kind outside;
    int none = NoNone;
    static constexpr int NoNone = -2;
};

// A grid's records: one for each cell (or, for a column, each row) of the
// data, whose rows stand in the file from `firstRow` on and whose columns
// from `firstColumn` on. A grid that grows takes rows up to `lastRow`, each
// `columns` wide; one that does not keeps the rows its data has.
struct Grid {
    int firstRow = 1;
    int firstColumn = 0;
    Presence presence = Presence::NotBlank;
    int lastRow = Fixed; // the highest row a record may add
    int columns = 0;     // the width of a row added
    static constexpr int Fixed = -1;
};

// Runs a description to write each record it names.
class Writer {
public:
    Writer(RecordWriter& out, std::string_view marker) : out_(out), marker_(marker) {}

    void Text(const Place& place, const std::string& text, TextForm form = TextForm::Stored,
              Presence presence = Presence::Always) {
        if (presence == Presence::NotBlank && Tools::TrimBlanks(text).empty()) {
            return;
        }
        Begin(place).Text(StoredForm(text, form)).EndRecord();
    }
    template <class... More>
    void Texts(const Place& place, const std::string& first, const More&... more) {
        RecordWriter& out = Begin(place);
        out.Text(Tools::StoredText(first));
        (out.Text(Tools::StoredText(more)), ...);
        out.EndRecord();
    }
    void Choice(const Place& place, int value, const Choices&) {
        Begin(place).Integer(value).EndRecord();
    }
    void Flag(const Place& place, bool value) { Begin(place).Integer(value ? 1 : 0).EndRecord(); }
    // marker, item, row, column, text
    template <class Rows> void Cells(int item, const Rows& rows, const Grid& grid) {
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = static_cast<size_t>(grid.firstColumn); c < rows[r].size(); ++c) {
                if (Writes(rows[r][c], grid)) {
                    Begin({item, grid.firstRow + static_cast<int>(r)})
                        .Integer(static_cast<int>(c))
                        .Text(Tools::StoredText(rows[r][c]))
                        .EndRecord();
                }
            }
        }
    }
    // marker, item, row, text
    template <class Rows> void Column(int item, const Rows& rows, const Grid& grid) {
        for (size_t r = 0; r < rows.size(); ++r) {
            if (Writes(rows[r], grid)) {
                Begin({item, grid.firstRow + static_cast<int>(r)})
                    .Text(Tools::StoredText(rows[r]))
                    .EndRecord();
            }
        }
    }
    // marker, item, row, then one text for each column of the row; a row
    // that is not written blank is written whole, keeping its place.
    template <class Table>
    void Rows(int item, const Table& rows, const Grid& grid, TextForm form = TextForm::Stored) {
        for (size_t r = 0; r < rows.size(); ++r) {
            const auto first = rows[r].begin() + grid.firstColumn;
            if (std::none_of(first, rows[r].end(),
                             [&grid](const std::string& text) { return Writes(text, grid); })) {
                continue;
            }
            RecordWriter& out = Begin({item, grid.firstRow + static_cast<int>(r)});
            std::for_each(first, rows[r].end(),
                          [&](const std::string& text) { out.Text(StoredForm(text, form)); });
            out.EndRecord();
        }
    }
    // Records that a save writes only under `condition`.
    template <class Describe> void WrittenIf(bool condition, const Describe& describe) {
        if (condition) {
            describe();
        }
    }

private:
    static bool Writes(const std::string& text, const Grid& grid) {
        return grid.presence == Presence::Always || !Tools::TrimBlanks(text).empty();
    }
    static std::string StoredForm(const std::string& text, TextForm form) {
        switch (form) {
        case TextForm::Unchanged:
            return text;
        case TextForm::Escaped:
            return Tools::ReplaceDoubleQuotes(text);
        case TextForm::Stored:
        case TextForm::LeadingBlank:
            break;
        }
        return Tools::StoredText(text);
    }
    RecordWriter& Begin(const Place& place) {
        out_.Text(marker_).Integer(place.item);
        if (place.index != Place::NoIndex) {
            out_.Integer(place.index);
        }
        if (place.filler) {
            out_.Integer(1);
        }
        return out_;
    }

    RecordWriter& out_;
    std::string_view marker_;
};

// Runs a description to read the one record whose item number it is given,
// its marker and item read already, into the member the description binds to
// it. The record's fields are read by the layout of the first record of its
// item; what names no record (an unknown item, an index outside its control
// array, a choice outside its list) is skipped as SkippedRecord says.
class Reader {
public:
    Reader(FieldReader& in, int item) : in_(in), item_(item) {}

    void Text(const Place& place, std::string& text, TextForm form = TextForm::Stored,
              Presence = Presence::Always) {
        if (!Takes(place, [&] { texts_[0] = in_.ReadText(); })) {
            return;
        }
        text = AsRead(std::move(texts_[0]), form);
    }
    template <class... More> void Texts(const Place& place, std::string& first, More&... more) {
        static_assert(sizeof...(More) < MaxTexts);
        if (!Takes(place, [&] {
                for (size_t i = 0; i <= sizeof...(More); ++i) {
                    texts_[i] = in_.ReadText();
                }
            })) {
            return;
        }
        size_t i = 0;
        first = std::move(texts_[i++]);
        ((more = std::move(texts_[i++])), ...);
    }
    void Choice(const Place& place, int& value, const Choices& choices) {
        if (!Takes(place, [&] { integer_ = in_.ReadInteger(); })) {
            return;
        }
        if (integer_ >= 0 && integer_ < choices.count) {
            value = integer_;
        } else if (integer_ != choices.none) {
            SkippedRecord::Skip(choices.outside);
        }
    }
    // A flag other than 0 or 1 is taken as "not 1", then skipped.
    void Flag(const Place& place, bool& value) {
        if (Takes(place, [&] { integer_ = in_.ReadInteger(); })) {
            value = integer_ == 1;
            SkippedRecord::CheckFlag(integer_);
        }
    }

    template <class Rows> void Cells(int item, Rows& rows, const Grid& grid) {
        if (!TakesItem(item)) {
            return;
        }
        const int row = in_.ReadInteger();
        const int column = in_.ReadInteger();
        std::string text = in_.ReadText();
        auto& cells = RowAt(rows, row, grid);
        if (column < grid.firstColumn || column >= static_cast<int>(cells.size())) {
            SkippedRecord::Skip(SkippedRecord::OutsideGrid);
        }
        cells[static_cast<size_t>(column)] = std::move(text);
    }
    template <class Rows> void Column(int item, Rows& rows, const Grid& grid) {
        if (!TakesItem(item)) {
            return;
        }
        const int row = in_.ReadInteger();
        std::string text = in_.ReadText();
        RowAt(rows, row, grid) = std::move(text);
    }
    // Every text of the record is read before its row is looked for.
    template <class Table>
    void Rows(int item, Table& rows, const Grid& grid, TextForm form = TextForm::Stored) {
        if (!TakesItem(item)) {
            return;
        }
        const int row = in_.ReadInteger();
        std::array<std::string, std::tuple_size_v<typename Table::value_type>> texts;
        for (size_t c = static_cast<size_t>(grid.firstColumn); c < texts.size(); ++c) {
            texts[c] = AsRead(in_.ReadText(), form);
        }
        auto& cells = RowAt(rows, row, grid);
        std::move(texts.begin() + grid.firstColumn, texts.end(), cells.begin() + grid.firstColumn);
    }
    // A read takes the records whenever they come.
    template <class Describe> void WrittenIf(bool, const Describe& describe) { describe(); }

    // After the description: the record named nothing it describes.
    void Finish() const {
        if (!taken_) {
            SkippedRecord::Skip(read_ ? outside_ : SkippedRecord::UnknownItem);
        }
    }

private:
    static constexpr size_t MaxTexts = 4;

    static std::string AsRead(std::string text, TextForm form) {
        return form == TextForm::LeadingBlank ? " " + text : text;
    }

    // Whether the record in hand is the one at `place`; the first place of its
    // item reads the record's fields, by `readValue` after its place.
    template <class ReadValue> bool Takes(const Place& place, ReadValue readValue) {
        if (taken_ || place.item != item_) {
            return false;
        }
        if (!read_) {
            read_ = true;
            outside_ = place.outside;
            if (place.index != Place::NoIndex) {
                index_ = in_.ReadInteger();
            }
            if (place.filler) {
                in_.ReadInteger();
            }
            readValue();
        }
        taken_ = place.index == index_;
        return taken_;
    }

    // Whether the record in hand is of the grid of `item`, whose records the
    // grid reads whole.
    bool TakesItem(int item) {
        if (taken_ || item != item_) {
            return false;
        }
        read_ = taken_ = true;
        return true;
    }

    // Row `row` of the grid, added where the grid grows to it.
    template <class Rows> static auto& RowAt(Rows& rows, int row, const Grid& grid) {
        const int last = grid.firstRow + static_cast<int>(rows.size()) - 1;
        if (row < grid.firstRow || (row > last && row > grid.lastRow)) {
            SkippedRecord::Skip(SkippedRecord::OutsideGrid);
        }
        const size_t r = static_cast<size_t>(row - grid.firstRow);
        if constexpr (requires { rows.resize(r + 1); }) {
            if (r >= rows.size()) {
                Grow(rows, r + 1, grid);
            }
        }
        return rows[r];
    }
    template <class Rows> static void Grow(Rows& rows, size_t size, const Grid& grid) {
        using Row = typename Rows::value_type;
        if constexpr (!std::is_same_v<Row, std::string> && requires(Row row) { row.resize(0); }) {
            rows.resize(size, Row(static_cast<size_t>(grid.columns)));
        } else {
            rows.resize(size);
        }
    }

    FieldReader& in_;
    int item_;
    bool read_ = false;
    bool taken_ = false;
    int index_ = Place::NoIndex;
    SkippedRecord::Kind outside_ = SkippedRecord::UnknownItem;
    std::string texts_[MaxTexts];
    int integer_ = 0;
};

// A section: its marker, its data and the one description of its records, as
//
//     struct ScourHoleSection {
//         using Contents = ScourHoleContents;
//         static constexpr std::string_view Marker = ...;
//         template <class Records, class C> static void Describe(Records& r, C& c);
//     };
template <class Section> void Write(RecordWriter& out, const typename Section::Contents& contents) {
    Writer writer(out, Section::Marker);
    Section::Describe(writer, contents);
}

// Reads the rest of one record after its marker into `contents`.
template <class Section> void ReadRecord(FieldReader& in, typename Section::Contents& contents) {
    Reader reader(in, in.ReadInteger());
    Section::Describe(reader, contents);
    reader.Finish();
}

} // namespace SectionLayout
