#include "platform/AppError.h"
#include "project_file/AppliedRecords.h"
#include "project_file/FieldReader.h"
#include "project_file/FieldSyntax.h"
#include "project_file/FileHeader.h"
#include "project_file/FileLines.h"
#include "project_file/ProjectFileFormat.h"
#include "project_file/ReadDamage.h"
#include "project_file/RecordNames.h"
#include "project_file/SkippedRecord.h"
#include "project_file/Tools.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace ProjectFileFormat {
namespace {

using ReadDamage::Kind;
using ReadDamage::Lines;

// The registered section whose marker `field` is, in full and in letter case.
int FindSection(const SectionTable& sections, const FileField& field) {
    const int number = SectionNumber(Tools::TrimBlanks(field.value));
    return number != 0 && sections.Find(number) ? number : 0;
}

// A field's characters as a message shows them.
std::string Shown(std::string_view value) {
    std::string converted;
    return RecordNames::ShownText(FieldReader::TextOf(value, converted));
}

// The section whose marker `field` is in another letter case, 0 for none: no
// marker to the read, but no stray text either, and named as what it is.
int InAnotherCase(const FileField& field) {
    const std::string_view value = Tools::TrimBlanks(field.value);
    const int number = SectionNumberIgnoringCase(value);
    return number != 0 && Section(number).marker != value ? number : 0;
}

// Whether the end record stands on the rest of a line of fields, from where
// `in` stands to the line's end or the next record: read ahead, `in` left
// where it stands.
bool EndRecordAhead(const FieldReader& reader, const SectionTable& sections) {
    FieldReader in = reader.Ahead();
    try {
        while (in.OnLine()) {
            const FileField& field = in.NextField();
            if (FindSection(sections, field) != 0) {
                return false;
            }
            if (HoldsEndRecord(field)) {
                return true;
            }
        }
    } catch (const AppError&) {
        // A quote left open runs to the end of the file: nothing stands after it.
    }
    return false;
}

// What the text read from `field` ran on over, its closing quote missing, up
// to `end`: where the fields read with it end.
LinesRanOver RanOver(std::string_view content, const FileField& field, size_t end) {
    return ReadLinesRanOver(content, field.begin, field.line, end);
}

// Whether a section read a record whole, by the layout of its item, before
// it met `fault`: a record it skipped was read whole, but for one whose item
// names nothing, which its section read no further. A record without an item
// number has one shape whatever its group, and is read whole before its group
// and index are looked at.
bool ReadWhole(const std::optional<AppError>& fault, std::optional<Kind> skipped) {
    return !fault || (skipped && *skipped != Kind::UnknownItem);
}

// The dispatch loop over the records after the header: a stream of fields,
// each record handed to its section, each line known by what its fields hold.
class ProjectRead {
public:
    ProjectRead(FieldReader& in, const FileHeader& header, const SectionTable& sections,
                SkippedRecords& skipped, AppliedRecords& applied)
        : in_(in), content_(in.Content()), sections_(sections), skipped_(skipped),
          applied_(applied), header_(header), versionMet_(header_.version) {
        applied_.ReserveFor(content_);
        in_.AskAtCommaLines(sections_.ReadsAside());
        if (!in_.AtLineStart()) {
            // The records begin on a header line, after its header fields.
            line_.line = in_.FirstLine();
        }
        // Every line a save writes ends with its line end: a file without
        // one at its end was cut short inside its last line.
        if (!content_.empty() && content_.back() != '\n' && content_.back() != '\r') {
            in_.TakeEndAsCut();
        }
    }

    void Run() {
        for (const FileField& stray : header_.strays) {
            // The header is read line by line: no text of it runs on.
            skipped_.Add([&] { return StrayMessage(stray, stray.value, false, {}); });
            line_.told = line_.told || stray.line == line_.line;
        }
        while (!in_.AtEnd()) {
            // The reader's own field, which each step below copies before it
            // reads on, if it does.
            const FileField& field = NextField();
            const int number = FindSection(sections_, field);
            if (field.firstLine != line_.line) {
                StartLine(field, number);
            }
            if (number != 0) {
                ReadRecords(number, field);
            } else {
                PassField(field);
            }
        }
        // Every file this program writes ends with the end record; without it
        // the file was cut short, perhaps right after a complete record.
        if (!endRecordMet_) {
            throw AppError(ReadError::NoEndRecord,
                           std::string(ReadDamage::Wording(Kind::NoEndRecord)));
        }
    }

private:
    // The next field outside any record.
    const FileField& NextField() {
        const int line = in_.Line();
        try {
            return in_.NextField();
        } catch (const AppError& error) {
            // A quote left open outside any record runs to the end of the file.
            throw AppError(error.number, error.description + ReadDamage::OnLine(line));
        }
    }

    // A line of fields: what it holds, known by its first field, and whether
    // a message names it already, so that the rest of it is no second loss.
    struct LineAccount {
        int line = 0; // the line its fields begin on
        LineHolds holds = LineHolds::Other;
        bool told = false;
        // A record stands on it, or its first field is a marker in any
        // letter case: its other fields are the record's, whatever they spell.
        bool record = false;
        // It is the file's version line: its second field is the version's number.
        bool version = false;
    };

    // Counts what `name` names, a message made only for the first few, and
    // marks its line told.
    template <class Name> void Tell(const Name& name) {
        applied_.TellReplaced(skipped_);
        skipped_.Add(name);
        line_.told = true;
    }

    void StartLine(const FileField& field, int number) {
        if (line_.holds != LineHolds::Nothing) {
            headerLineBefore_ = line_.holds;
        }
        line_ = LineAccount{field.firstLine};
        if (number != 0) {
            line_.record = true;
        } else if (field.place == 0) {
            line_.holds = HoldsOfFirstField(FieldSyntax::TrimBlanks(field.value));
            line_.record = line_.holds == LineHolds::Other && IsMarkerInAnyCase(field);
            // The fields of a record whose marker was taken, told with it.
            if (lostRecordLine_ != 0 && line_.holds == LineHolds::Other && !line_.record) {
                line_.record = true;
                line_.told = true;
            }
        }
        if (line_.holds != LineHolds::Nothing) {
            lostRecordLine_ = 0;
        }
    }

    // A field that begins no record: what it holds of its own, then the
    // record glued to its end, if any.
    void PassField(const FileField& field) {
        const int glued = GluedMarker(field);
        // What a text that ran on took is walked once, for its message and
        // for the records it took.
        LinesRanOver over = field.RanOn() ? RanOver(content_, field, field.next) : LinesRanOver{};
        PassOwnField(glued != 0 ? WithoutGluedMarker(field) : field, over);
        if (field.RanOn()) {
            endRecordMet_ = endRecordMet_ || over.endRecord;
            TellTaken(std::move(over.markers), ReadDamage::RanOver(field.line), field.lastLine);
        }
        if (glued != 0 && sections_.Find(glued)) {
            ReadRecords(glued, GluedMarkerField(field));
        }
    }

    // `field` without a marker glued to its end; `over` is what its text
    // ran on over, if it did.
    void PassOwnField(const FileField& field, const LinesRanOver& over) {
        if (field.place == 0 && !line_.record) {
            PassFirstField(field, over);
        } else if (line_.record) {
            // After a record's last field, or a marker's: the record's line.
            if (!line_.told && !field.Blank() && !IsEndRecord(field.value)) {
                TellStray(field, over);
            }
        } else if (line_.version && field.place == 1) {
            return; // the version's number
        } else if (HoldsEndRecord(field)) {
            // A line that is no record may hold the end record after its first field.
            endRecordMet_ = true;
            if (!line_.told && !IsEndRecord(field.value)) {
                TellStray(field, over);
            }
        } else if (!line_.told && !field.Blank()) {
            TellStray(field, over);
        }
    }

    // The first field of a line that begins no record.
    void PassFirstField(const FileField& field, const LinesRanOver& over) {
        switch (line_.holds) {
        case LineHolds::Nothing:
            if (!field.tail.empty()) {
                TellStray(field, over);
            }
            return;
        case LineHolds::EndRecord:
            // In any letter case a save writes its own end record, but no
            // characters after its closing quote.
            endRecordMet_ = true;
            if (!field.tail.empty()) {
                Tell([&] {
                    return ReadDamage::WithText(Kind::CharactersAfterEndRecord, Shown(field.tail)) +
                           ReadDamage::OnLine(field.line);
                });
            }
            return;
        case LineHolds::Signature:
        case LineHolds::Units:
        case LineHolds::Version:
            PassHeaderLine(field, over);
            return;
        case LineHolds::Other:
            TellStray(field, over);
            return;
        }
    }

    // A header line among the records: the signature, units or version line
    // written again, counted once by its first line where the whole header is.
    void PassHeaderLine(const FileField& field, const LinesRanOver& over) {
        const LineHolds before = headerLineBefore_;
        const bool headerBefore = before == LineHolds::Signature || before == LineHolds::Units;
        if ((before == LineHolds::Signature && line_.holds == LineHolds::Units) ||
            (headerBefore && line_.holds == LineHolds::Version)) {
            line_.told = true;
            return;
        }
        if (line_.holds == LineHolds::Version && !versionMet_) {
            // The version line after the first records: nothing is lost.
            versionMet_ = true;
            line_.version = true;
            return;
        }
        Tell([&] {
            return ReadDamage::WithText(Kind::RepeatedHeaderLine, Shown(field.value)) +
                   TextRanOn(field, over) + ReadDamage::OnLine(field.line);
        });
    }

    // "; the text runs on to line 5" for the field passed, if its closing
    // quote was missing and its text ran on over `over`.
    static std::string TextRanOn(const FileField& field, const LinesRanOver& over) {
        return field.RanOn()
                   ? ReadDamage::TextRunsOver({field.line + 1, field.lastLine, over.endRecord})
                   : "";
    }

    // A field that begins no record and is no header line's, told once for
    // its line, with the end record that stands joined to that line.
    void TellStray(const FileField& field, const LinesRanOver& over) {
        if (const int number = field.place == 0 ? InAnotherCase(field) : 0) {
            Tell([&] {
                return RecordNames::Named(
                    ReadDamage::WithText(Kind::MarkerInAnotherCase, Shown(field.value)), field.line,
                    Section(number), field.endsLine ? "" : content_.substr(field.next));
            });
            return;
        }
        // On a record's line, what follows is the record's.
        const bool endRecord =
            !line_.record && (EndRecordGlued(field) || EndRecordAhead(in_, sections_));
        endRecordMet_ = endRecordMet_ || endRecord;
        const std::string_view value = WithoutGluedEndRecord(field);
        if (FieldSyntax::TrimBlanks(value).empty() && (field.quoted ? field.tail : value).empty()) {
            return; // an empty text with the end record glued to it
        }
        Tell([&] { return StrayMessage(field, value, endRecord, over); });
    }

    // What a message says of a stray field whose own characters are `value`,
    // with the end record joined to its line or not.
    std::string StrayMessage(const FileField& field, std::string_view value, bool endRecord,
                             const LinesRanOver& over) const {
        try {
            const std::string what =
                FieldSyntax::TrimBlanks(value).empty()
                    ? ReadDamage::WithText(Kind::CharactersAfterClosingQuote, Shown(field.tail))
                    : ReadDamage::WithText(Kind::NoMarker, Shown(value));
            const std::string ranOn = TextRanOn(field, over);
            return what + (ranOn.empty() && endRecord ? ReadDamage::EndRecordJoinedNote() : ranOn) +
                   ReadDamage::OnLine(field.line);
        } catch (const AppError& error) {
            return error.description + ReadDamage::OnLine(field.line);
        }
    }

    // A record whose marker stands glued to a field that the record before
    // it read on past: that record took its fields.
    void TellGlued(const FileField& field, int number) {
        Tell([&] {
            return RecordNames::Named(ReadDamage::Wording(Kind::GluedRecord), field.lastLine,
                                      Section(number),
                                      field.endsLine ? "" : content_.substr(field.next));
        });
    }

    // The record of section `number` whose marker is `marker`, then each
    // record whose marker stands glued to the last field of the one before:
    // its fields follow that field, as a record's follow its marker. The
    // marker is a copy: the reader's own field changes as the record is read.
    void ReadRecords(int number, const FileField marker) {
        std::optional<FileField> next = ReadRecord(number, marker);
        while (next) {
            const FileField glued = *next;
            next = ReadRecord(SectionNumber(glued.value), glued);
        }
    }

    // The lines after its own that the record read as `read` took: the
    // lines its section read fields from, and before them those that a text
    // of it ran on over, its closing quote missing, which `over` holds.
    static Lines TakenLines(const RecordRead& read, const LinesRanOver& over) {
        if (read.firstTakenLine == 0) {
            return {};
        }
        Lines taken{read.firstTakenLine, read.last.lastLine, read.takenEndRecord};
        if (read.ranOn.RanOn()) {
            taken.first = std::min(taken.first, read.ranOn.line + 1);
            taken.endRecord = taken.endRecord || over.endRecord;
        }
        return taken;
    }

    // Reads a record's fields by `read`, from where the reader stands, what
    // the section could not take noted in `fault` and `skipped`. False where
    // the read met a line that begins with a comma, and asked. Inline: met
    // at every record, where a call counts among its few instructions.
    [[gnu::always_inline]] bool ReadFields(const std::function<void(FieldReader&)>& read,
                                           std::optional<AppError>& fault,
                                           std::optional<Kind>& skipped) {
        try {
            in_.StartRecord();
            read(in_);
        } catch (const SkippedRecord::Skipped& skip) {
            fault = skip;
            skipped = skip.kind;
        } catch (const AppError& error) {
            fault = error;
        } catch (const FieldReader::CommaLineMet&) {
            // Last: the rarest, and each clause before the one that matches
            // costs every record a section skips.
            return false;
        }
        return true;
    }

    // The record of section `number` whose marker is `marker` read again,
    // where a line that begins with a comma broke it: read aside first, then
    // read with that line as its own where a field was left over on it after
    // the record's last, a row whose marker was lost.
    void ReadBrokenAtComma(const SectionTable::Handlers& section, const FileField& marker,
                           std::optional<AppError>& fault, std::optional<Kind>& skipped) {
        in_.AskAtCommaLines(false);
        in_.BackToJustAfter(marker);
        std::optional<AppError> asideFault;
        std::optional<Kind> asideSkipped;
        ReadFields(section.readAside, asideFault, asideSkipped);
        in_.ReadAsRowOfItsOwn(in_.LineWithFieldLeftOver());
        in_.BackToJustAfter(marker);
        ReadFields(section.readRecord, fault, skipped);
        in_.ReadAsRowOfItsOwn(std::string_view::npos);
        in_.AskAtCommaLines(true);
    }

    // The record of section `number` whose marker is `marker`; the marker of
    // a registered section's record glued to its last field, if any.
    std::optional<FileField> ReadRecord(int number, const FileField& marker) {
        std::optional<AppError> fault;
        std::optional<Kind> skipped;
        const SectionTable::Handlers& section = *sections_.Find(number);
        if (!ReadFields(section.readRecord, fault, skipped)) {
            ReadBrokenAtComma(section, marker, fault, skipped);
        }
        const RecordRead& read = in_.FinishRecord();
        // A record glued to the last field read: what follows is its.
        const bool gluedAfter = read.gluedSection != 0 && read.glued.next == read.end &&
                                sections_.Find(read.gluedSection);
        // What stands after the record's last field on the line it ended on.
        const bool endRecordAfter = !gluedAfter && in_.OnLine() && EndRecordAhead(in_, sections_);
        // Walked only for a text that ran on: a vector begun for every record
        // counts among the few instructions most records cost.
        if (read.ranOn.RanOn()) {
            ranOver_ = RanOver(content_, read.ranOn, read.end);
        }
        Lines taken = TakenLines(read, ranOver_);
        // A record read whole over more lines than its own loses nothing by it
        // unless it took as a value a line that held something of its own:
        // the end record, or a header line. A record whose line it took is
        // told for its own fields, lost.
        const bool tookOwnLine = taken && (taken.endRecord || read.takenHeaderLine);
        taken.endRecord = taken.endRecord || (taken && !read.takenRecordLine && endRecordAfter);
        const bool ranOn = !taken && read.ranOn.RanOn();
        const Lines over =
            ranOn ? Lines{read.ranOn.line + 1, read.last.lastLine, ranOver_.endRecord} : Lines{};
        // A record that kept to its line, the end record after it there.
        const bool joined = !taken && !ranOn &&
                            ((read.last.endsLine && EndRecordGlued(read.last)) ||
                             (ReadWhole(fault, skipped) && endRecordAfter));
        const bool endRecordTaken = taken.endRecord || over.endRecord || joined;
        endRecordMet_ = endRecordMet_ || endRecordTaken;

        const std::string faultText =
            fault ? FaultText(*fault, read, Section(number)) : std::string();
        std::string what;
        if (taken) {
            if (fault || tookOwnLine || read.droppedTail || !marker.tail.empty()) {
                what = ReadDamage::RunsOn(taken, faultText);
            }
        } else if (joined) {
            // The end record is there: a record read whole beside it loses
            // nothing, wherever it stands.
            if (fault) {
                what = ReadDamage::JoinedToEndRecord(faultText);
            }
        } else if (fault) {
            what = faultText + (ranOn ? ReadDamage::TextRunsOver(over) : "");
        } else if (read.droppedTail || !marker.tail.empty()) {
            // A text cut before its closing quote has taken what follows, up
            // to the next quote.
            what = std::string(ReadDamage::Wording(Kind::CharactersAfterClosingQuote)) +
                   (ranOn ? ReadDamage::TextRunsOver(over) : "");
        }
        if (what.empty()) {
            applied_.Add(number, marker.line,
                         content_.substr(marker.begin, read.begin - marker.begin),
                         content_.substr(read.begin, read.end - read.begin), read);
        } else {
            const SectionFormat& section = Section(number);
            const auto named = [&] {
                return RecordNames::Named(what, marker.line, section,
                                          marker.endsLine ? "" : content_.substr(marker.next));
            };
            // Where the record took the end record, the file is whole though
            // the record ran out of fields at its end. A text past this
            // program's own length limit costs only its record.
            const bool readOn = !fault || fault->number == ReadError::RecordSkipped ||
                                fault->number == ReadError::FieldTooLong ||
                                (fault->number == ReadError::InputPastEndOfFile
                                     ? endRecordTaken
                                     : section.onError == OnError::AbandonRecord);
            if (!readOn) {
                // A file cut short inside a record after its end record is
                // cut short all the same, but not before its end record.
                throw AppError(fault->number == ReadError::InputPastEndOfFile && endRecordMet_
                                   ? ReadError::PastEndAfterEndRecord
                                   : fault->number,
                               named());
            }
            Tell(named);
        }
        // The records whose lines it took, as fields or inside a text of it.
        if (!read.takenRecords.empty() || read.ranOn.RanOn()) {
            std::vector<FileField> taken = read.takenRecords;
            // Those it read as fields after its text are taken already.
            if (read.ranOn.RanOn()) {
                std::copy_if(
                    ranOver_.markers.begin(), ranOver_.markers.end(), std::back_inserter(taken),
                    [&read](const FileField& first) { return first.line <= read.ranOn.lastLine; });
            }
            TellTaken(std::move(taken), ReadDamage::Taken(marker.line), read.last.lastLine);
        }
        // Whatever the record left of the line it ended on is that line's:
        // its own, told with it, or the last it took, told with the record
        // that began it, if any.
        line_.record = true;
        if (taken && in_.OnLine()) {
            line_ = LineAccount{read.last.firstLine, LineHolds::Other,
                                !what.empty() || read.takenRecordLine, read.takenRecordLine};
        }
        if (gluedAfter) {
            return GluedMarkerField(read.glued);
        }
        if (read.gluedSection != 0 && sections_.Find(read.gluedSection)) {
            TellGlued(read.glued, read.gluedSection);
        }
        return std::nullopt;
    }

    // Each record whose line begins with a marker of `taken`, in any letter
    // case: its fields were read as another record's or inside a text whose
    // closing quote was missing, and are lost. Each is told by its own line,
    // in file order, as `taker` says. `lastLine` is the last line taken.
    void TellTaken(std::vector<FileField> taken, const std::string& taker, int lastLine) {
        std::stable_sort(taken.begin(), taken.end(),
                         [](const FileField& a, const FileField& b) { return a.line < b.line; });
        for (const FileField& marker : taken) {
            Tell([&] {
                return RecordNames::Named(
                    taker, marker.line,
                    Section(SectionNumberIgnoringCase(Tools::TrimBlanks(marker.value))),
                    marker.endsLine ? "" : content_.substr(marker.next));
            });
        }
        // A marker alone on the last line taken: the line of fields after
        // it is its record's, lost with it.
        lostRecordLine_ =
            !taken.empty() && taken.back().endsLine && taken.back().line == lastLine ? lastLine : 0;
    }

    // What a fault of the record read as `read` says: its item (or group)
    // number missing where its first field stands empty on the marker's line.
    static std::string FaultText(const AppError& fault, const RecordRead& read,
                                 const SectionFormat& section) {
        if (fault.number == ErrorNumber::TypeMismatch && read.fields == 1 &&
            read.firstTakenLine == 0 && FieldSyntax::TrimBlanks(read.last.value).empty()) {
            return std::string(ReadDamage::Wording(section.itemNumbers ? Kind::MissingItemNumber
                                                                       : Kind::MissingGroupNumber));
        }
        return fault.description;
    }

    FieldReader& in_;
    std::string_view content_;
    const SectionTable& sections_;
    SkippedRecords& skipped_;
    AppliedRecords& applied_;
    const FileHeader& header_;
    // The file's version line was met, in its header or after.
    bool versionMet_;
    bool endRecordMet_ = false;
    LineAccount line_;
    // What the text of the record read last ran on over, its closing quote
    // missing: set, and read, only for a record whose text did.
    LinesRanOver ranOver_;
    // The line of a marker alone on its line whose record lost its fields,
    // while the line of fields after it is still to come; 0 for none.
    int lostRecordLine_ = 0;
    // What the last line that held anything held, for a header written again.
    LineHolds headerLineBefore_ = LineHolds::Other;
};

} // namespace

void ReadProject(FieldReader& in, const FileHeader& header, const SectionTable& sections,
                 SkippedRecords& skipped, AppliedRecords& applied) {
    ProjectRead(in, header, sections, skipped, applied).Run();
}

} // namespace ProjectFileFormat
