// The JSON reader and writer on any bytes.
//
// Input: the document, byte for byte.
//
// Invariants:
// - An accepted document is UTF-8. Its value nests at most kMaxDepth deep; its strings and keys
//   are UTF-8; each number is finite, its text reads back to its double, and it is an integer
//   exactly when the text has no fraction and no exponent. Written in either layout, the value
//   reads back to an equal value, which is written as the same text again.
// - A rejected document is reported at a byte offset inside the input: at its end exactly for
//   the errors that say the input ended (empty, or a string, array or object not closed), and
//   before it for all others. Everything before that offset is UTF-8, and the line and column are
//   those of the offset (counted here again); bytes that are not UTF-8 are reported at the first
//   one that breaks a sequence. An earlier line named by the error is not after the error's. The
//   message begins with the position and is UTF-8 without control characters.

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include "files/json.h"
#include "fuzzchecks.h"

using namespace ferolan::json;
using ferolan::fuzz::Fail;
using ferolan::fuzz::Require;

namespace {

// The length of the UTF-8 sequence at text[at], or 0 when it is not one. Written from the
// definition (the shortest form of a code point up to U+10FFFF that is no surrogate), not from
// the table of byte ranges the library uses.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t c = 0;
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (byte(i) & 0x3F);
    }
    const char32_t shortest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (c < shortest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Line and column of a byte offset, counted as the reader promises.
void LineAndColumn(std::string_view text, std::size_t offset, int& line, int& column) {
    std::size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    line = 1;
    column = 1;
    while (at < offset) {
        // The CR of a CR LF is the last character of its line; the LF ends it.
        const bool crBeforeLf = at + 1 < text.size() && text[at + 1] == '\n';
        if (text[at] == '\n' || (text[at] == '\r' && !crBeforeLf)) {
            ++line;
            column = 1;
            ++at;
        } else {
            ++column;
            const std::size_t length = SequenceLength(text, at);
            at += length == 0 ? 1 : length;
        }
    }
}

void CheckValue(const Value& value, int depth) {
    switch (value.type()) {
        case Type::Null:
        case Type::Boolean:
            break;
        case Type::Number: {
            const std::string& text = value.literal();
            double read = 0;
            const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), read);
            Require(fault == std::errc() && end == text.data() + text.size(),
                    "a number's text does not read");
            const double number = value.AsNumber();
            Require(std::isfinite(number), "a number is not finite");
            Require(std::memcmp(&read, &number, sizeof read) == 0,
                    "a number's text reads to another double");
            const bool integerText = text.find_first_of(".eE") == std::string::npos;
            Require(value.IsInteger() == integerText, "a number is an integer against its text");
            break;
        }
        case Type::String:
            Require(IsUtf8(value.AsString()), "a string is not UTF-8");
            break;
        case Type::Array:
            Require(depth < kMaxDepth, "an array deeper than the limit");
            for (const Value& item : value.items()) CheckValue(item, depth + 1);
            break;
        case Type::Object:
            Require(depth < kMaxDepth, "an object deeper than the limit");
            for (const Member& member : value.members()) {
                Require(IsUtf8(member.key), "a key is not UTF-8");
                CheckValue(member.value, depth + 1);
            }
            break;
    }
}

void CheckAccepted(std::string_view document, const Value& value) {
    Require(IsUtf8(document), "a document that is not UTF-8 was accepted");
    CheckValue(value, 0);
    for (const Layout layout : {Layout::Pretty, Layout::Compact}) {
        const std::string written = Write(value, layout);
        const ParseResult again = Parse(written);
        if (again.error) Fail("the written text is rejected: " + ErrorMessage(*again.error));
        if (!(*again.value == value)) Fail("the written text reads to another value: " + written);
        if (Write(*again.value, layout) != written) Fail("written again differently: " + written);
    }
}

bool ReportedAtTheEnd(ErrorKind kind) {
    return kind == ErrorKind::EmptyDocument || kind == ErrorKind::UnclosedString ||
           kind == ErrorKind::UnclosedArray || kind == ErrorKind::UnclosedObject;
}

void CheckRejected(std::string_view document, const Error& error) {
    Require(error.offset <= document.size(), "the offset lies beyond the input");
    if (ReportedAtTheEnd(error.kind)) {
        Require(error.offset == document.size(), "an end reported before the end");
    } else {
        Require(error.offset < document.size(), "an error reported at the end");
    }
    Require(IsUtf8(document.substr(0, error.offset)), "the input before the error is not UTF-8");
    if (error.kind == ErrorKind::InvalidUtf8) {
        Require(SequenceLength(document, error.offset) == 0, "UTF-8 reported as not UTF-8");
    }
    int line = 0;
    int column = 0;
    LineAndColumn(document, error.offset, line, column);
    if (error.line != line || error.column != column) {
        Fail("reported at line " + std::to_string(error.line) + ", column " +
             std::to_string(error.column) + "; the offset is at line " + std::to_string(line) +
             ", column " + std::to_string(column));
    }
    Require(error.relatedLine >= 0 && error.relatedLine <= error.line,
            "the earlier line is after the error");

    const std::string message = ErrorMessage(error);
    const std::string position =
        "Zeile " + std::to_string(line) + ", Spalte " + std::to_string(column) + ": ";
    Require(message.starts_with(position), "the message does not begin with the position");
    Require(message.size() > position.size() + 10, "the message has no sentence");
    Require(IsUtf8(message), "the message is not UTF-8");
    for (const char c : message) {
        Require(static_cast<unsigned char>(c) >= 0x20, "the message holds a control character");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view document(reinterpret_cast<const char*>(data), size);
    const ParseResult result = Parse(document);
    Require(result.value.has_value() != result.error.has_value(),
            "not exactly one of value and error");
    if (result.value) {
        CheckAccepted(document, *result.value);
    } else {
        CheckRejected(document, *result.error);
    }
    return 0;
}
