#include "project_file/RecordWriter.h"

#include "project_file/Tools.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace {

// What a drained writer gathers before it hands it on.
constexpr size_t DrainSize = 64 * 1024;

// The room a writer without a drain makes first, to grow by doubling: a
// section written only to learn whether its window changed takes a few
// hundred characters, and should not pay for filling a drain's room first.
constexpr size_t FirstRoom = 256;

// The most characters an integer takes: a sign and ten digits.
constexpr size_t IntegerSize = std::numeric_limits<int>::digits10 + 2;

} // namespace

void RecordWriter::Grow(size_t count) {
    const size_t first = drain_ ? DrainSize + DrainSize / 2 : FirstRoom;
    buffer_.resize(std::max({buffer_.size() * 2, size_ + count, first}));
}

RecordWriter& RecordWriter::StoredText(std::string_view text) {
    Escaped(Tools::TrimBlanks(text));
    return *this;
}

RecordWriter& RecordWriter::EscapedText(std::string_view text) {
    Escaped(Tools::TrimBlanks(text).empty() ? std::string_view() : text);
    return *this;
}

RecordWriter& RecordWriter::QuotesEscapedText(std::string_view text) {
    Escaped(text);
    return *this;
}

void RecordWriter::AnyInteger(int value) {
    char* at = Room(IntegerSize);
    size_ += static_cast<size_t>(std::to_chars(at, at + IntegerSize, value).ptr - at);
}

void RecordWriter::EndRecord() {
    Put("\r\n");
    atRecordStart_ = true;
    if (drain_ && size_ >= DrainSize) {
        Flush();
    }
}

void RecordWriter::Flush() {
    if (drain_ && size_ > 0) {
        drain_->Take(Output());
        size_ = 0;
    }
}

std::string RecordWriter::TakeOutput() && {
    buffer_.resize(size_);
    size_ = 0;
    return std::move(buffer_);
}
