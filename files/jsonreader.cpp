// The reader: recursive descent over the bytes, one function per kind of value. Every function
// returns false once it has recorded an error, and the reader stops at the first error in reading
// order. The line and column are counted only then, from the start of the input.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <unordered_set>

#include "files/json.h"
#include "files/utf8.h"

namespace ferolan::json {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsHexDigit(unsigned char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int HexValue(unsigned char c) {
    if (IsDigit(c)) return c - '0';
    return (c | 0x20) - 'a' + 10;
}

// What the reader takes as one number or one word before judging it: a number followed directly
// by letters ("50kHz") is reported as one wrong number rather than as a missing comma.
bool IsNumberCharacter(unsigned char c) {
    return IsDigit(c) || IsLetter(c) || c == '.' || c == '+' || c == '-';
}

bool IsWordCharacter(unsigned char c) {
    return IsDigit(c) || IsLetter(c) || c == '_';
}

std::size_t DigitsAt(std::string_view text, std::size_t at) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    return end - at;
}

// Why a number text breaks RFC 8259's grammar, or nothing when it keeps it:
//   -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
std::optional<ErrorKind> NumberGrammarError(std::string_view text) {
    if (text[0] == '+') return ErrorKind::PlusSign;
    std::size_t at = text[0] == '-' ? 1 : 0;
    const std::string_view magnitude = text.substr(at);
    if (magnitude == "Infinity" || magnitude == "NaN") return ErrorKind::NotFinite;
    const std::size_t integer = DigitsAt(text, at);
    if (integer == 0) return ErrorKind::InvalidNumber;
    if (integer > 1 && text[at] == '0') return ErrorKind::LeadingZero;
    at += integer;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = DigitsAt(text, at + 1);
        if (fraction == 0) return ErrorKind::InvalidNumber;
        at += 1 + fraction;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
        const std::size_t exponent = DigitsAt(text, at);
        if (exponent == 0) return ErrorKind::InvalidNumber;
        at += exponent;
    }
    if (at != text.size()) return ErrorKind::InvalidNumber;
    return std::nullopt;
}

// Finds a key that the object being read already has. A small object is searched member by
// member; from kHashFrom members on, a hash set of member indices takes over, so that reading
// a large object stays linear.
class KeyIndex {
  public:
    explicit KeyIndex(const std::vector<Member>& members)
        : members_(members), hashed_(0, Hash{&members}, Equal{&members}) {}

    // The index of an earlier member with the last member's key, if any.
    std::optional<std::size_t> FindEarlierThanLast() {
        const std::size_t last = members_.size() - 1;
        if (members_.size() < kHashFrom) {
            for (std::size_t i = 0; i < last; ++i) {
                if (members_[i].key == members_[last].key) return i;
            }
            return std::nullopt;
        }
        if (hashed_.empty()) {
            for (std::size_t i = 0; i < last; ++i) hashed_.insert(i);
        }
        const auto [at, inserted] = hashed_.insert(last);
        if (!inserted) return *at;
        return std::nullopt;
    }

  private:
    static constexpr std::size_t kHashFrom = 16;

    // The set holds indices into the member vector, which outlives it; the vector may grow, so it
    // is looked up through a pointer to the vector, never to its elements.
    struct Hash {
        const std::vector<Member>* members;
        std::size_t operator()(std::size_t i) const {
            return std::hash<std::string_view>{}((*members)[i].key);
        }
    };
    struct Equal {
        const std::vector<Member>* members;
        bool operator()(std::size_t a, std::size_t b) const {
            return (*members)[a].key == (*members)[b].key;
        }
    };

    const std::vector<Member>& members_;
    std::unordered_set<std::size_t, Hash, Equal> hashed_;
};

}  // namespace

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    ParseResult Run() {
        if (text_.starts_with(kByteOrderMark)) begin_ = kByteOrderMark.size();
        pos_ = begin_;
        Value value;
        if (ReadValue(value, 0) && SkipWhitespace()) {
            FailFound(ErrorKind::TrailingContent);
        }
        if (error_) return {std::nullopt, std::move(error_)};
        return {std::move(value), std::nullopt};
    }

  private:
    // --- Values ----------------------------------------------------------------------------

    // `depth` counts the arrays and objects around the value; a member's value has its key
    // for the messages.
    bool ReadValue(Value& out, int depth, std::optional<std::string_view> key = std::nullopt) {
        const bool inMember = key.has_value();
        if (!SkipWhitespace()) return FailAtEnd();
        const unsigned char c = Byte(pos_);
        if (c == '{') return ReadObject(out, depth);
        if (c == '[') return ReadArray(out, depth);
        if (c == '"') {
            out.type_ = Type::String;
            return ReadString(out.text_);
        }
        if (IsDigit(c) || c == '-' || c == '+' || c == '.') return ReadNumber(out);
        if (IsLetter(c)) return ReadWord(out);
        if (c == '\'') return Fail(ErrorKind::SingleQuote, pos_);
        if (inMember) return FailFound(ErrorKind::MemberValueExpected, *key);
        return FailFound(ErrorKind::ValueExpected);
    }

    bool ReadObject(Value& out, int depth) {
        if (depth == kMaxDepth) return Fail(ErrorKind::TooDeep, pos_);
        out.type_ = Type::Object;
        opened_.push_back(pos_++);
        std::vector<Member>& members = out.members_;
        std::vector<std::size_t> keyOffsets;
        KeyIndex index(members);
        if (!SkipWhitespace()) return FailAtEnd();
        if (Byte(pos_) == '}') return Close();
        while (true) {
            // A member: key, colon, value.
            const std::size_t keyOffset = pos_;
            members.emplace_back();
            if (!ReadKey(members.back().key)) return false;
            keyOffsets.push_back(keyOffset);
            if (const auto earlier = index.FindEarlierThanLast()) {
                return Fail(ErrorKind::DuplicateKey, keyOffset, {}, members.back().key,
                            keyOffsets[*earlier]);
            }
            const std::string_view key = members.back().key;
            if (!SkipWhitespace()) return FailAtEnd();
            if (Byte(pos_) != ':') return FailFound(ErrorKind::ColonExpected, key);
            ++pos_;
            if (!ReadValue(members.back().value, depth + 1, key)) return false;

            // A comma and the next member, or the end.
            if (!SkipWhitespace()) return FailAtEnd();
            const unsigned char c = Byte(pos_);
            if (c == '}') return Close();
            if (c != ',') return FailFound(ErrorKind::CommaOrBraceExpected, key);
            const std::size_t comma = pos_++;
            if (IsDecimalComma(members.back().value, comma)) {
                return Fail(ErrorKind::DecimalComma, lastNumber_.offset,
                            members.back().value.literal() + "," + std::string(DigitsAfter(comma)),
                            key);
            }
            if (!SkipWhitespace()) return FailAtEnd();
            if (Byte(pos_) == '}') return Fail(ErrorKind::TrailingComma, comma);
        }
    }

    bool ReadKey(std::string& key) {
        if (!SkipWhitespace()) return FailAtEnd();
        const unsigned char c = Byte(pos_);
        if (c == '"') return ReadString(key);
        if (c == '\'') return Fail(ErrorKind::SingleQuote, pos_);
        if (IsLetter(c) || c == '_') {
            const std::size_t start = pos_;
            return Fail(ErrorKind::UnquotedKey, start, Run(IsWordCharacter));
        }
        return FailFound(ErrorKind::KeyExpected);
    }

    bool ReadArray(Value& out, int depth) {
        if (depth == kMaxDepth) return Fail(ErrorKind::TooDeep, pos_);
        out.type_ = Type::Array;
        opened_.push_back(pos_++);
        if (!SkipWhitespace()) return FailAtEnd();
        if (Byte(pos_) == ']') return Close();
        while (true) {
            if (!ReadValue(out.items_.emplace_back(), depth + 1)) return false;
            if (!SkipWhitespace()) return FailAtEnd();
            const unsigned char c = Byte(pos_);
            if (c == ']') return Close();
            if (c != ',') return FailFound(ErrorKind::CommaOrBracketExpected);
            const std::size_t comma = pos_++;
            if (!SkipWhitespace()) return FailAtEnd();
            if (Byte(pos_) == ']') return Fail(ErrorKind::TrailingComma, comma);
        }
    }

    // Past the closing bracket at pos_.
    bool Close() {
        ++pos_;
        opened_.pop_back();
        return true;
    }

    bool ReadNumber(Value& out) {
        const std::size_t start = pos_;
        const std::string_view text = Run(IsNumberCharacter);
        if (const auto wrong = NumberGrammarError(text)) return Fail(*wrong, start, text);
        double value = 0;
        const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars reports a nonzero number that rounds to zero as out of range, too.
        if (fault != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
            return Fail(ErrorKind::NumberOutOfRange, start, text);
        }
        out.type_ = Type::Number;
        out.number_ = value;
        out.integer_ = text.find_first_of(".eE") == std::string_view::npos;
        out.text_ = text;
        lastNumber_ = {start, pos_};
        return true;
    }

    bool ReadWord(Value& out) {
        const std::size_t start = pos_;
        const std::string_view word = Run(IsWordCharacter);
        if (word == "true" || word == "false") {
            out = Value::Boolean(word == "true");
            return true;
        }
        if (word == "null") return true;
        if (word == "NaN" || word == "Infinity") return Fail(ErrorKind::NotFinite, start, word);
        return Fail(ErrorKind::UnknownWord, start, word);
    }

    // "5,25" as the value of a member: a number, a comma right after it, a digit right after.
    bool IsDecimalComma(const Value& value, std::size_t comma) const {
        return value.IsNumber() && lastNumber_.end == comma && comma + 1 < text_.size() &&
               IsDigit(Byte(comma + 1));
    }

    std::string_view DigitsAfter(std::size_t comma) const {
        return text_.substr(comma + 1, DigitsAt(text_, comma + 1));
    }

    // --- Strings ---------------------------------------------------------------------------

    // From the opening quote at pos_ to past the closing one; `out` receives the decoded text.
    bool ReadString(std::string& out) {
        const std::size_t open = pos_++;
        while (true) {
            const std::size_t plain = pos_;
            while (pos_ < text_.size()) {
                const unsigned char c = Byte(pos_);
                if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
                ++pos_;
            }
            out.append(text_.substr(plain, pos_ - plain));
            if (AtEnd()) return Fail(ErrorKind::UnclosedString, pos_, {}, {}, open);
            const unsigned char c = Byte(pos_);
            if (c == '"') {
                ++pos_;
                return true;
            }
            if (c == '\\') {
                if (!ReadEscape(out, open)) return false;
            } else if (c < 0x20) {
                return FailControlCharacter(pos_);
            } else {
                const utf8::Sequence sequence = utf8::Decode(text_, pos_);
                if (sequence.length == 0) return FailUtf8(pos_, sequence);
                out.append(text_.substr(pos_, std::size_t(sequence.length)));
                pos_ += std::size_t(sequence.length);
            }
        }
    }

    // From the backslash at pos_ to past the escape.
    bool ReadEscape(std::string& out, std::size_t open) {
        const std::size_t escape = pos_++;
        if (AtEnd()) return Fail(ErrorKind::UnclosedString, pos_, {}, {}, open);
        const char c = text_[pos_];
        constexpr std::string_view kSingle = "\"\\/bfnrt";
        constexpr std::string_view kMeaning = "\"\\/\b\f\n\r\t";
        if (const std::size_t i = kSingle.find(c); i != std::string_view::npos) {
            out += kMeaning[i];
            ++pos_;
            return true;
        }
        if (c != 'u') return FailEscapeCharacter(escape, pos_);
        ++pos_;
        char32_t unit = 0;
        if (!ReadHex4(escape, open, unit)) return false;
        const auto unpaired = [&] {
            return Fail(ErrorKind::UnpairedSurrogate, escape, text_.substr(escape, 6));
        };
        if (unit >= 0xDC00 && unit <= 0xDFFF) return unpaired();
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate counts only with a low one in the escape right after it.
            if (text_.substr(pos_, 2) != "\\u") return unpaired();
            const std::size_t second = pos_;
            pos_ += 2;
            char32_t low = 0;
            if (!ReadHex4(second, open, low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return unpaired();
            unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        utf8::Append(out, unit);
        return true;
    }

    bool ReadHex4(std::size_t escape, std::size_t open, char32_t& unit) {
        for (int i = 0; i < 4; ++i) {
            if (AtEnd()) return Fail(ErrorKind::UnclosedString, pos_, {}, {}, open);
            const unsigned char c = Byte(pos_);
            if (!IsHexDigit(c)) return FailEscapeCharacter(escape, pos_);
            unit = unit * 16 + char32_t(HexValue(c));
            ++pos_;
        }
        return true;
    }

    // The escape from `escape` breaks at `at`: a character that is not allowed there.
    bool FailEscapeCharacter(std::size_t escape, std::size_t at) {
        const unsigned char c = Byte(at);
        if (c < 0x20) return FailControlCharacter(at);
        const utf8::Sequence sequence = utf8::Decode(text_, at);
        if (sequence.length == 0) return FailUtf8(at, sequence);
        return Fail(ErrorKind::InvalidEscape, escape,
                    text_.substr(escape, at - escape + std::size_t(sequence.length)));
    }

    bool FailControlCharacter(std::size_t at) {
        const unsigned char c = Byte(at);
        if (c == '\n' || c == '\r') return Fail(ErrorKind::LineBreakInString, at);
        return Fail(ErrorKind::ControlCharacter, at, utf8::CodePointName(c));
    }

    // --- Positions and errors --------------------------------------------------------------

    unsigned char Byte(std::size_t at) const { return static_cast<unsigned char>(text_[at]); }
    bool AtEnd() const { return pos_ == text_.size(); }

    // Skips white space; false at the end of the input.
    bool SkipWhitespace() {
        while (pos_ < text_.size()) {
            const char c = text_[pos_];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') return true;
            ++pos_;
        }
        return false;
    }

    // The run of characters from pos_ that `belongs` accepts; pos_ moves past it.
    std::string_view Run(bool (*belongs)(unsigned char)) {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && belongs(Byte(pos_))) ++pos_;
        return text_.substr(start, pos_ - start);
    }

    // The input ended where more was needed: the innermost array or object is not closed.
    bool FailAtEnd() {
        if (opened_.empty()) return Fail(ErrorKind::EmptyDocument, pos_);
        const std::size_t open = opened_.back();
        const ErrorKind kind =
            text_[open] == '{' ? ErrorKind::UnclosedObject : ErrorKind::UnclosedArray;
        return Fail(kind, pos_, {}, {}, open);
    }

    // `kind` names what was expected at pos_ instead of the character found there. A comment
    // and bytes that are not UTF-8 are reported as such wherever they are found.
    bool FailFound(ErrorKind kind, std::string_view key = {}) {
        if (Byte(pos_) == '/') return Fail(ErrorKind::Comment, pos_);
        const utf8::Sequence sequence = utf8::Decode(text_, pos_);
        if (sequence.length == 0) return FailUtf8(pos_, sequence);
        return Fail(kind, pos_, text_.substr(pos_, std::size_t(sequence.length)), key);
    }

    bool FailUtf8(std::size_t at, const utf8::Sequence& sequence) {
        return Fail(ErrorKind::InvalidUtf8, at,
                    utf8::HexBytes(text_.substr(at, std::size_t(sequence.badLength))));
    }

    bool Fail(ErrorKind kind, std::size_t offset, std::string_view detail = {},
              std::string_view key = {}, std::optional<std::size_t> related = std::nullopt) {
        Error error;
        error.kind = kind;
        error.offset = offset;
        Locate(offset, error.line, error.column);
        error.detail = detail;
        error.key = key;
        if (related) {
            int column = 0;
            Locate(*related, error.relatedLine, column);
        }
        error_ = std::move(error);
        return false;
    }

    // Lines end at LF, CR LF or a CR alone; a column counts UTF-8 sequences, i.e. characters.
    // The input before the offset has been read, so it is UTF-8. Counts beyond the range of int
    // (an input of gigabytes) stop at its largest value.
    void Locate(std::size_t offset, int& line, int& column) const {
        std::size_t lines = 1;
        std::size_t columns = 1;
        for (std::size_t i = begin_; i < offset; ++i) {
            const char c = text_[i];
            const bool lineBreak =
                c == '\n' || (c == '\r' && (i + 1 == text_.size() || text_[i + 1] != '\n'));
            if (lineBreak) {
                ++lines;
                columns = 1;
            } else if (!utf8::IsContinuation(Byte(i))) {
                ++columns;
            }
        }
        constexpr std::size_t kLargest = std::numeric_limits<int>::max();
        line = int(std::min(lines, kLargest));
        column = int(std::min(columns, kLargest));
    }

    struct NumberPlace {
        std::size_t offset = 0;
        std::size_t end = std::string_view::npos;
    };

    std::string_view text_;
    std::size_t begin_ = 0;  // past the byte order mark
    std::size_t pos_ = 0;
    std::vector<std::size_t> opened_;  // where the arrays and objects being read begin
    NumberPlace lastNumber_;           // the number read last, for the decimal comma
    std::optional<Error> error_;
};

ParseResult Parse(std::string_view utf8) {
    return Reader(utf8).Run();
}

}  // namespace ferolan::json
