#pragma once

#include "project_file/FieldReader.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/RecordWriter.h"
#include "project_file/SkippedRecord.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <array>
#include <optional>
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
    ReadDamage::Kind outside = ReadDamage::Kind::OutsideBoxes;
};

// How a text is stored and read back.
enum class TextForm {
    Stored,       // trimmed and escaped; read back as the file holds it
    LeadingBlank, // stored so, read back with the blank the window puts in front
    Unchanged,    // neither trimmed nor escaped
    Escaped,      // escaped but not trimmed: an all-blank text is stored empty
    BlanksKept    // not trimmed, all-blank too; only a double quote is escaped
};

// Whether a save writes the record when its text is blank (a choice: when it
// names none of its values).
enum class Presence { Always, NotBlank };

// The integer values a choice takes: from 0 to `count` - 1. A record holding
// `none` (the writers' mark for no choice, where they have one) leaves the
// choice as it is; any other value outside is skipped as `outside`.
struct Choices {
    int count;
    ReadDamage::Kind outside;
    std::optional<int> none = std::nullopt;
};

// How a flag's record is read: 1 sets it and 0 clears it, or (a box that
// only a 1 ticks) 1 sets it and 0 leaves it as it stands.
enum class FlagForm { SetsAndClears, OnlySets };

// A grid's records: one for each cell (or, for a column, each row) of the
// data, whose rows stand in the file from `firstRow` on and whose columns
// from `firstColumn` on. A grid that grows takes rows up to `lastRow`, each
// `columns` wide, and keeps `spareRows` empty rows below the highest row
// read; one that does not keeps the rows its data has.
struct Grid {
    int firstRow = 1;
    int firstColumn = 0;
    Presence presence = Presence::NotBlank;
    int lastRow = Fixed; // the highest row a record may name
    int columns = 0;     // the width of a row added
    int spareRows = 0;
    static constexpr int Fixed = -1;
};

// The column a grid of texts, one per row, is written as.
inline constexpr size_t WholeRow = static_cast<size_t>(-1);

// The text that a row of a column record holds: the row itself, where it is
// one text, or its cell in `column`.
template <class Row> auto& TextIn(Row& row, size_t column) {
    if constexpr (std::is_convertible_v<Row&, const std::string&>) {
        return row;
    } else {
        return row[column];
    }
}

// Whether `row`, from 1, names one of a grid's `rows` data rows: a selection
// kept as read is settled by it once the whole section is read, since a later
// record may grow the grid to the row.
inline bool NamesRow(int row, size_t rows) {
    return row >= 1 && static_cast<size_t>(row) <= rows;
}

// Runs a description to write each record it names.
class Writer {
public:
    Writer(RecordWriter& out, std::string_view marker) : out_(out), marker_(marker) {}

    void Text(const Place& place, const std::string& text, TextForm form = TextForm::Stored,
              Presence presence = Presence::Always) {
        if (presence == Presence::NotBlank && Tools::TrimBlanks(text).empty()) {
            return;
        }
        StoredForm(Begin(place), text, form).EndRecord();
    }
    template <class... More>
    void Texts(const Place& place, const std::string& first, const More&... more) {
        RecordWriter& out = Begin(place);
        out.StoredText(first);
        (out.StoredText(more), ...);
        out.EndRecord();
    }
    void Choice(const Place& place, int value, const Choices& choices,
                Presence presence = Presence::Always) {
        if (presence == Presence::NotBlank && (value < 0 || value >= choices.count)) {
            return;
        }
        Begin(place).Integer(value).EndRecord();
    }
    void Flag(const Place& place, bool value, FlagForm = FlagForm::SetsAndClears) {
        Begin(place).Integer(value ? 1 : 0).EndRecord();
    }
    template <class Named, class... Integers>
    void Selection(const Place& place, const Named&, const Integers&... values) {
        RecordWriter& out = Begin(place);
        (out.Integer(values), ...);
        out.EndRecord();
    }
    template <class ReadFields> void UnknownItems(int, const ReadFields&) {}
    // A record shape of one section's own: `write` is given `record()`, which
    // begins a record of `item` for it to go on with.
    template <class Read, class Write> void Custom(int item, const Read&, const Write& write) {
        write([this, item]() -> RecordWriter& { return Begin({item}); });
    }
    // What the read of a record notes writes nothing.
    void Noted(int, bool) {}
    // marker, item, row, column, text
    template <class Rows> void Cells(int item, const Rows& rows, const Grid& grid) {
        for (size_t r = 0; r < rows.size(); ++r) {
            for (size_t c = static_cast<size_t>(grid.firstColumn); c < rows[r].size(); ++c) {
                if (Writes(rows[r][c], grid)) {
                    Begin({item, grid.firstRow + static_cast<int>(r)})
                        .Integer(static_cast<int>(c))
                        .StoredText(rows[r][c])
                        .EndRecord();
                }
            }
        }
    }
    // marker, item, row, text: each row's text, or the text in `column` of
    // each row of cells
    template <class Rows> void Column(int item, const Rows& rows, const Grid& grid) {
        Column(item, rows, grid, WholeRow);
    }
    template <class Rows> void Column(int item, const Rows& rows, const Grid& grid, size_t column) {
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::string& text = TextIn(rows[r], column);
            if (Writes(text, grid)) {
                Begin({item, grid.firstRow + static_cast<int>(r)}).StoredText(text).EndRecord();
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
                          [&](const std::string& text) { StoredForm(out, text, form); });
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
    static RecordWriter& StoredForm(RecordWriter& out, const std::string& text, TextForm form) {
        switch (form) {
        case TextForm::Unchanged:
            return out.Text(text);
        case TextForm::Escaped:
            return out.EscapedText(text);
        case TextForm::BlanksKept:
            return out.QuotesEscapedText(text);
        case TextForm::Stored:
        case TextForm::LeadingBlank:
            break;
        }
        return out.StoredText(text);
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
//
// In a section whose records all have one layout (`OneLayout`, as the USGS
// 1987 section's group, index and text), a record of an item that names
// nothing is read whole all the same, by the layout of the first record
// described, and skipped as that record's place says.
class Reader {
public:
    Reader(FieldReader& in, int item, bool oneLayout = false)
        : in_(in), item_(item), oneLayout_(oneLayout) {}

    void Text(const Place& place, std::string& text, TextForm form = TextForm::Stored,
              Presence = Presence::Always) {
        if (Considers(place)) {
            TextAt(place, text, form);
        }
    }
    // Texts are read where a record of their item is taken as it is read (a
    // place without an index, in a section of more than one layout): they
    // are not kept for a later place.
    template <class... More> void Texts(const Place& place, std::string& first, More&... more) {
        std::array<std::string, sizeof...(More) + 1> texts;
        if (!Takes(place, [&] {
                for (std::string& text : texts) {
                    text = in_.ReadText();
                }
            })) {
            return;
        }
        size_t i = 0;
        first = std::move(texts[i++]);
        ((more = std::move(texts[i++])), ...);
    }
    void Choice(const Place& place, int& value, const Choices& choices,
                Presence = Presence::Always) {
        if (!Takes(place, [&] { integers_[0] = in_.ReadInteger(); })) {
            return;
        }
        if (integers_[0] >= 0 && integers_[0] < choices.count) {
            value = integers_[0];
        } else if (integers_[0] == choices.none) {
            in_.NoteNoChoice();
        } else {
            SkippedRecord::Skip(choices.outside);
        }
    }
    // An option of two, 0 false and 1 true.
    void Choice(const Place& place, bool& value, const Choices& choices) {
        int option = value ? 1 : 0;
        Choice(place, option, choices);
        value = option == 1;
    }
    // A flag other than 0 or 1 is taken as "not 1", then skipped.
    void Flag(const Place& place, bool& value, FlagForm form = FlagForm::SetsAndClears) {
        if (Takes(place, [&] { integers_[0] = in_.ReadInteger(); })) {
            if (integers_[0] == 1 || form == FlagForm::SetsAndClears) {
                value = integers_[0] == 1;
            }
            SkippedRecord::CheckFlag(integers_[0]);
        }
    }
    // A selected design, given by its integers: kept as read, whatever they
    // name, for the window to mark once the whole file is read (a later
    // record may give it the row). One whose integers `named` says name no
    // design the file can hold takes the place of the one before all the
    // same, and is then skipped.
    template <class Named, class... Integers>
    void Selection(const Place& place, const Named& named, Integers&... values) {
        static_assert(sizeof...(Integers) <= MaxIntegers);
        if (!Takes(place, [&] {
                for (size_t i = 0; i < sizeof...(Integers); ++i) {
                    integers_[i] = in_.ReadInteger();
                }
            })) {
            return;
        }
        size_t i = 0;
        ((values = integers_[i++]), ...);
        if (!named(values...)) {
            SkippedRecord::Skip(ReadDamage::Kind::NoSuchDesign);
        }
    }
    // Items from `first` on name nothing; their records are read as
    // `readFields` reads them, as the items before them are, then skipped.
    template <class ReadFields> void UnknownItems(int first, const ReadFields& readFields) {
        if (!taken_ && item_ >= first) {
            read_ = taken_ = true;
            readFields(in_);
            SkippedRecord::Skip(ReadDamage::Kind::UnknownItem);
        }
    }

    template <class Rows> void Cells(int item, Rows& rows, const Grid& grid) {
        if (!TakesItem(item)) {
            return;
        }
        const int row = in_.ReadInteger();
        const int column = in_.ReadInteger();
        std::string text = in_.ReadText();
        // A cell outside its columns leaves the rows as they are.
        const size_t r = CheckedRow(rows, row, grid);
        if (column < grid.firstColumn || column >= static_cast<int>(RowWidth(rows, r, grid))) {
            SkippedRecord::Skip(ReadDamage::Kind::OutsideGrid);
        }
        RowAt(rows, r, grid)[static_cast<size_t>(column)] = std::move(text);
    }
    template <class Rows> void Column(int item, Rows& rows, const Grid& grid) {
        Column(item, rows, grid, WholeRow);
    }
    template <class Rows> void Column(int item, Rows& rows, const Grid& grid, size_t column) {
        if (!TakesItem(item)) {
            return;
        }
        const int row = in_.ReadInteger();
        std::string text = in_.ReadText();
        TextIn(RowAt(rows, CheckedRow(rows, row, grid), grid), column) = std::move(text);
    }

    // A record shape of one section's own: `read` is given the reader to
    // read the rest of a record of `item`, its marker and item read already.
    template <class Read, class Write> void Custom(int item, const Read& read, const Write&) {
        if (TakesItem(item)) {
            read(in_);
        }
    }
    // Sets `noted` when the record read is one of `item`.
    void Noted(int item, bool& noted) const {
        if (taken_ && item == item_) {
            noted = true;
        }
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
        auto& cells = RowAt(rows, CheckedRow(rows, row, grid), grid);
        std::move(texts.begin() + grid.firstColumn, texts.end(), cells.begin() + grid.firstColumn);
    }
    // A read takes the records whenever they come.
    template <class Describe> void WrittenIf(bool, const Describe& describe) { describe(); }

    // After the description: the record named nothing it describes.
    void Finish() const {
        if (!taken_) {
            SkippedRecord::Skip(read_ ? outside_ : ReadDamage::Kind::UnknownItem);
        }
    }

private:
    static constexpr size_t MaxIntegers = 4;

    // Text, for a place that the record in hand may be at.
    void TextAt(const Place& place, std::string& text, TextForm form) {
        if (Takes(place, [&] { text_ = in_.ReadText(); })) {
            text = AsRead(std::move(text_), form);
        }
    }

    static std::string AsRead(std::string text, TextForm form) {
        return form == TextForm::LeadingBlank ? " " + text : text;
    }

    // The first test of `Takes`, apart so that it costs the places of other
    // items, which are most of a description's, no call.
    bool Considers(const Place& place) const {
        return !taken_ && (place.item == item_ || (!read_ && oneLayout_));
    }
    // Whether the record in hand is the one at `place`; the first place of its
    // item reads the record's fields, by `readValue` after its place.
    template <class ReadValue> bool Takes(const Place& place, ReadValue readValue) {
        if (!Considers(place)) {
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
        taken_ = place.item == item_ && place.index == index_;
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

    // The index in the data of the grid's row `row`, which a record may name.
    template <class Rows> static size_t CheckedRow(const Rows& rows, int row, const Grid& grid) {
        const int last = grid.lastRow == Grid::Fixed
                             ? grid.firstRow + static_cast<int>(rows.size()) - 1
                             : grid.lastRow;
        if (row < grid.firstRow || row > last) {
            SkippedRecord::Skip(ReadDamage::Kind::OutsideGrid);
        }
        return static_cast<size_t>(row - grid.firstRow);
    }
    // The columns of the row at index `r`, as they are or as it is added.
    template <class Rows> static size_t RowWidth(const Rows& rows, size_t r, const Grid& grid) {
        using Row = typename Rows::value_type;
        if (r < rows.size()) {
            return rows[r].size();
        }
        if constexpr (requires(Row row) { row.resize(0); }) {
            return static_cast<size_t>(grid.columns);
        } else {
            return Row{}.size();
        }
    }
    // The row at index `r`, added where the grid grows to it.
    template <class Rows> static auto& RowAt(Rows& rows, size_t r, const Grid& grid) {
        if constexpr (requires { rows.resize(r + 1); }) {
            const size_t spare = static_cast<size_t>(grid.spareRows);
            if (r + spare >= rows.size()) {
                Grow(rows, r + 1 + spare, grid);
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
    bool oneLayout_;
    bool read_ = false;
    bool taken_ = false;
    int index_ = Place::NoIndex;
    ReadDamage::Kind outside_ = ReadDamage::Kind::UnknownItem;
    std::string text_;
    int integers_[MaxIntegers] = {};
};

// A section: its number, which names its place in the file and its marker in
// the table of sections, its data and the one description of its records, as
//
//     struct ScourHoleSection {
//         using Contents = ScourHoleContents;
//         static constexpr int Number = 12;
//         template <class Records, class C> static void Describe(Records& r, C& c);
//     };
template <class Section> void Write(RecordWriter& out, const typename Section::Contents& contents) {
    Writer writer(out, ProjectFileFormat::Section(Section::Number).marker);
    Section::Describe(writer, contents);
}

// Whether every record of the section has one layout, whatever its item.
template <class Section> constexpr bool OneLayout = requires {
    requires Section::OneLayout;
};

// Settles `contents` once every record of the file is read, as its window
// will show them: a section whose records may name what a later record makes
// (a selected design's row) says so by a Settle of its own.
template <class Section> void Settle(typename Section::Contents& contents) {
    if constexpr (requires { Section::Settle(contents); }) {
        Section::Settle(contents);
    }
}

// Reads the rest of one record after its marker into `contents`. Inline in
// each reader of a section, its read aside too: met at every record.
template <class Section>
[[gnu::always_inline]] inline void ReadRecord(FieldReader& in,
                                              typename Section::Contents& contents) {
    Reader reader(in, in.ReadInteger(), OneLayout<Section>);
    Section::Describe(reader, contents);
    reader.Finish();
}

} // namespace SectionLayout
