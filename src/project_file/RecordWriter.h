#pragma once

#include <cstring>
#include <string>
#include <string_view>

// Builds the text of a project file record by record: fields separated by one
// comma, texts in double quotes, integers bare, each record ended by CR LF.
//
// A large project writes some two million fields: each is put in place in a
// buffer grown ahead of it, with no text made for it on the way.
class RecordWriter {
public:
    // Takes the records written so far, whole records only, as they are
    // made: a writer with a drain keeps no more than a few of them.
    class Drain {
    public:
        virtual void Take(std::string_view records) = 0;

    protected:
        ~Drain() = default;
    };

    RecordWriter() = default;
    explicit RecordWriter(Drain& drain) : drain_(&drain) {}

    // A text field, written between double quotes exactly as given.
    RecordWriter& Text(std::string_view value) {
        Separate();
        Put('"');
        Put(value);
        Put('"');
        return *this;
    }
    // A control's text as the file stores most: its blanks trimmed, then
    // escaped, so that a stored text never ends its quoted field early: each
    // double quote becomes two apostrophes.
    RecordWriter& StoredText(std::string_view text);
    // The text escaped but not trimmed; an all-blank text is written empty.
    RecordWriter& EscapedText(std::string_view text);
    // The text with only its double quotes escaped, its blanks kept.
    RecordWriter& QuotesEscapedText(std::string_view text);
    RecordWriter& Integer(int value) {
        Separate();
        // Most integers of a file are rows, columns and items, of four digits at most.
        if (value >= 0 && value < 10000) {
            char* at = Room(4);
            const unsigned digits = value < 10 ? 1 : value < 100 ? 2 : value < 1000 ? 3 : 4;
            for (unsigned i = digits, rest = static_cast<unsigned>(value); i-- > 0; rest /= 10) {
                at[i] = static_cast<char>('0' + rest % 10);
            }
            size_ += digits;
        } else {
            AnyInteger(value);
        }
        return *this;
    }
    // Ends the record begun by the fields written since the last end.
    void EndRecord();
    // Hands the drain what it has not taken yet.
    void Flush();

    // Without a drain, everything written, and the same taken whole.
    std::string_view Output() const { return {buffer_.data(), size_}; }
    std::string TakeOutput() &&;

private:
    void Separate() {
        if (!atRecordStart_) {
            Put(',');
        }
        atRecordStart_ = false;
    }
    // Room for `count` more characters where the next one goes.
    char* Room(size_t count) {
        if (buffer_.size() - size_ < count) {
            Grow(count);
        }
        return buffer_.data() + size_;
    }
    void Grow(size_t count);
    void AnyInteger(int value);
    void Put(char c) {
        *Room(1) = c;
        ++size_;
    }
    void Put(std::string_view text) {
        if (!text.empty()) {
            std::memcpy(Room(text.size()), text.data(), text.size());
            size_ += text.size();
        }
    }
    // `text` between quotes, each double quote as two apostrophes.
    void Escaped(std::string_view text) {
        Separate();
        // Room for a text all of double quotes: a pass of its own for each
        // short text would cost more than the text.
        char* at = Room(2 * text.size() + 2);
        char* const begin = at;
        *at++ = '"';
        for (const char c : text) {
            *at++ = c == '"' ? '\'' : c;
            if (c == '"') {
                *at++ = '\'';
            }
        }
        *at++ = '"';
        size_ += static_cast<size_t>(at - begin);
    }

    // Its first size_ characters are what was written.
    std::string buffer_;
    size_t size_ = 0;
    bool atRecordStart_ = true;
    Drain* drain_ = nullptr;
};
