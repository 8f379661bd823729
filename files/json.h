#pragma once

// JSON as the design files use it: a value model, a strict reader, the messages for what the
// reader rejects, and a writer. Plain C++ without Qt, so that the command line can read and
// print a design file without loading Qt.
//
// The reader accepts exactly RFC 8259 documents in UTF-8 (a byte order mark at the very start is
// skipped), and rejects in addition what would make a hand-edited design file ambiguous: a key
// that occurs twice in one object, a number beyond the range of a double, nesting deeper than
// kMaxDepth. Problems are returned as values (Error), never thrown.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferolan::json {

// How deeply arrays and objects may nest; the top-level array or object is depth 1. The reader
// recurses once per level, so this bounds its stack whatever the input.
inline constexpr int kMaxDepth = 64;

enum class Type { Null, Boolean, Number, String, Array, Object };

struct Member;

class Value {
  public:
    Value() = default;  // null

    static Value Null();
    static Value Boolean(bool value);
    // A number written the shortest way that reads back to the same double, e.g. 0.1, 50.0,
    // 1e+300 (a whole number keeps a ".0"); a value that is not finite is written as null.
    static Value Number(double value);
    // A whole number, written without a fraction: 50. Exact up to 2^53 in magnitude.
    static Value Integer(std::int64_t value);
    static Value String(std::string utf8);
    static Value Array();
    static Value Object();

    Type type() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBoolean() const { return type_ == Type::Boolean; }
    bool IsNumber() const { return type_ == Type::Number; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // The accessors answer false, 0 or empty for a value of another type.
    bool AsBoolean() const { return type_ == Type::Boolean && boolean_; }
    double AsNumber() const { return type_ == Type::Number ? number_ : 0; }
    // A number whose text has no fraction and no exponent: 50, not 50.0 or 5e1.
    bool IsInteger() const { return type_ == Type::Number && integer_; }
    // The number's text as it stood in the document ("5.250", "1E3"), or for a built number
    // the text the writer writes. Empty for other types.
    const std::string& literal() const;
    const std::string& AsString() const;  // the decoded UTF-8 text
    const std::vector<Value>& items() const;
    const std::vector<Member>& members() const;  // in the order they were read or added

    // The member's value, or null when this is not an object or has no such member. A linear
    // search: the objects of a design file have a few dozen members at most.
    const Value* Find(std::string_view key) const;

    // Sets the member's value, replacing it in its place if the key exists and appending it
    // otherwise; returns the stored value. A value that is not an object becomes an empty
    // object first.
    Value& Set(std::string_view key, Value value);
    // Appends an item; a value that is not an array becomes an empty array first.
    Value& Append(Value value);

    // The same type and content, members in the same order. Numbers compare by their double
    // (telling 0 from -0) and whether they are integers, not by their text: 5.250 equals 5.25.
    friend bool operator==(const Value& a, const Value& b);

  private:
    friend class Reader;  // builds objects without the search that Set does

    Type type_ = Type::Null;
    bool boolean_ = false;
    bool integer_ = false;
    double number_ = 0;
    std::string text_;  // the string's text, or the number's literal
    std::vector<Value> items_;
    std::vector<Member> members_;
};

struct Member {
    std::string key;
    Value value;

    friend bool operator==(const Member& a, const Member& b) = default;
};

// Defined here, where Member is complete: a Value holds a vector of them.
inline Value Value::Null() {
    return Value();
}

// --- Reading -----------------------------------------------------------------------------------

// Each kind has one sentence in the messages; new kinds go before DuplicateKey, which the
// message test takes for the last.
enum class ErrorKind {
    EmptyDocument,           // nothing but white space (or a byte order mark)
    InvalidUtf8,             // detail: the offending bytes in hex, "C3 28"
    ValueExpected,           // detail: the character found where an item or the document starts
    MemberValueExpected,     // detail: the character found; key: the member whose value is missing
    KeyExpected,             // detail: the character found where a quoted key should start
    UnquotedKey,             // detail: the word written as a key
    ColonExpected,           // detail: the character found; key: the key before it
    CommaOrBraceExpected,    // detail: the character found; key: the member just read
    CommaOrBracketExpected,  // detail: the character found
    TrailingComma,           // at the comma before a closing bracket
    DecimalComma,            // at a number with a decimal comma; detail: "5,25"; key: the member
    TrailingContent,         // detail: the character found after the top-level value
    Comment,                 // at the slash
    SingleQuote,             // at the quote
    UnknownWord,             // detail: the word, e.g. True, nul
    NotFinite,               // detail: NaN, Infinity or -Infinity
    LeadingZero,             // detail: the number as written
    PlusSign,                // detail: the number as written
    InvalidNumber,           // detail: the number as written, e.g. "1.", "-", "5kHz"
    NumberOutOfRange,        // detail: the number as written; it is too large or too small
    ControlCharacter,        // detail: U+0000 … U+001F as "U+0009"
    LineBreakInString,       // a raw line break in a string, usually a missing closing quote
    InvalidEscape,           // detail: the escape up to the wrong character, "\x", "\u12G"
    UnpairedSurrogate,       // detail: the escape, "\uD83D"
    UnclosedString,          // at the end of the input; relatedLine: where the string starts
    UnclosedObject,          // at the end of the input; relatedLine: where the object starts
    UnclosedArray,           // at the end of the input; relatedLine: where the array starts
    TooDeep,                 // at the bracket that opens level kMaxDepth + 1
    DuplicateKey,            // at the second key; key: the key; relatedLine: the first one's
};

struct Error {
    ErrorKind kind = ErrorKind::EmptyDocument;
    // Where the problem was found: 1-based, the column counted in characters (a tab is one),
    // the line breaks being LF, CR LF or CR. A byte order mark takes no column.
    int line = 1;
    int column = 1;
    std::size_t offset = 0;  // the same place as a byte offset into the input
    std::string detail;      // what the message needs, as listed at ErrorKind
    std::string key;         // the member the problem is in, where ErrorKind says so
    int relatedLine = 0;     // an earlier line the message refers to, where ErrorKind says so

    friend bool operator==(const Error& a, const Error& b) = default;
};

// Exactly one of the two is set.
struct ParseResult {
    std::optional<Value> value;
    std::optional<Error> error;
};

ParseResult Parse(std::string_view utf8);

// The sentence the user reads, in German, beginning with the position, e.g.
// "Zeile 3, Spalte 14: Nach dem Wert von "mode" fehlt ein Komma oder eine schließende Klammer."
std::string ErrorMessage(const Error& error);

// --- Writing -----------------------------------------------------------------------------------

enum class Layout {
    Pretty,   // two spaces per level, one member or item a line, a line break at the end
    Compact,  // no white space at all
};

// UTF-8 text that Parse reads back to an equal value (a number that is not finite becomes null,
// and bytes in a string that are not UTF-8 become U+FFFD). Keys keep their order; only '"', '\'
// and the control characters are escaped.
std::string Write(const Value& value, Layout layout = Layout::Pretty);

}  // namespace ferolan::json
