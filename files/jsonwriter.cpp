// The writer, and how it spells numbers and strings.

#include <charconv>
#include <cmath>

#include "files/json.h"
#include "files/jsontext.h"
#include "files/utf8.h"

namespace ferolan::json {

namespace {

// Enough for every double: an integer in full has at most 309 digits and a sign.
constexpr std::size_t kNumberBuffer = 400;

// The characters with a short escape, and the letters of their escapes; the other control
// characters are written as \u00XX.
constexpr std::string_view kShortEscaped = "\"\\\b\f\n\r\t";
constexpr std::string_view kShortEscapes = "\"\\bfnrt";

void AppendEscaped(std::string& out, unsigned char c) {
    out += '\\';
    if (const std::size_t i = kShortEscaped.find(char(c)); i != std::string_view::npos) {
        out += kShortEscapes[i];
        return;
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    out += "u00";
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
}

class Writer {
  public:
    explicit Writer(Layout layout) : pretty_(layout == Layout::Pretty) {}

    std::string Finish(const Value& value) {
        WriteValue(value, 0);
        if (pretty_) out_ += '\n';
        return std::move(out_);
    }

  private:
    void NewLine(int depth) {
        if (!pretty_) return;
        out_ += '\n';
        out_.append(std::size_t(2 * depth), ' ');
    }

    void WriteValue(const Value& value, int depth) {
        switch (value.type()) {
            case Type::Null:
                out_ += "null";
                break;
            case Type::Boolean:
                out_ += value.AsBoolean() ? "true" : "false";
                break;
            case Type::Number:
                AppendNumber(out_, value.AsNumber(), value.IsInteger());
                break;
            case Type::String:
                AppendQuoted(out_, value.AsString());
                break;
            case Type::Array:
                WriteArray(value.items(), depth);
                break;
            case Type::Object:
                WriteObject(value.members(), depth);
                break;
        }
    }

    void WriteArray(const std::vector<Value>& items, int depth) {
        out_ += '[';
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (i > 0) out_ += ',';
            NewLine(depth + 1);
            WriteValue(items[i], depth + 1);
        }
        if (!items.empty()) NewLine(depth);
        out_ += ']';
    }

    void WriteObject(const std::vector<Member>& members, int depth) {
        out_ += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0) out_ += ',';
            NewLine(depth + 1);
            AppendQuoted(out_, members[i].key);
            out_ += pretty_ ? ": " : ":";
            WriteValue(members[i].value, depth + 1);
        }
        if (!members.empty()) NewLine(depth);
        out_ += '}';
    }

    bool pretty_;
    std::string out_;
};

}  // namespace

void AppendNumber(std::string& out, double value, bool integer) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[kNumberBuffer];
    if (integer && std::trunc(value) == value) {
        // Fixed notation without a precision writes every digit of a whole number.
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        out.append(text, end.ptr);
        return;
    }
    const auto end = std::to_chars(text, text + sizeof text, value);
    const std::string_view shortest(text, std::size_t(end.ptr - text));
    out += shortest;
    if (shortest.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        // Runs of characters that need no escape are copied whole.
        std::size_t plain = i;
        while (plain < text.size()) {
            const auto c = static_cast<unsigned char>(text[plain]);
            if (c < 0x20 || c == '"' || c == '\\' || c >= 0x80) break;
            ++plain;
        }
        out.append(text.substr(i, plain - i));
        i = plain;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            AppendEscaped(out, c);
            ++i;
            continue;
        }
        const utf8::Sequence sequence = utf8::Decode(text, i);
        if (sequence.length > 0) {
            out.append(text.substr(i, std::size_t(sequence.length)));
            i += std::size_t(sequence.length);
        } else {
            utf8::Append(out, U'\uFFFD');
            i += std::size_t(sequence.subpart);
        }
    }
    out += '"';
}

std::string Write(const Value& value, Layout layout) {
    return Writer(layout).Finish(value);
}

}  // namespace ferolan::json
