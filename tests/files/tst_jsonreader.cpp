// The JSON reader: what it accepts and the values it reads, what it rejects and where it says
// the problem is, and its limits.

#include <QTest>
#include <cmath>
#include <string>

#include "jsontestsupport.h"

using namespace ferolan::json;
using namespace ferolan::json::testing;

namespace {

// Adds the members with Set in the order listed, so the expected object keeps the order of the
// initializer.
Value Object(std::initializer_list<std::pair<const char*, Value>> members) {
    Value object = Value::Object();
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

// Appends the items in the order listed.
Value Array(std::initializer_list<Value> items) {
    Value array = Value::Array();
    for (const Value& item : items) array.Append(item);
    return array;
}

// Concatenates text the given number of times; a count of zero or less gives an empty string.
std::string Repeated(std::string_view text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

}  // namespace

// Tests for Read and Parse: the values of accepted documents, and the kind, position and details
// of each rejection.
class JsonReaderTest : public QObject {
    Q_OBJECT
  private slots:
    void accepted_documents_read_as_written_data();
    void accepted_documents_read_as_written();
    void numbers_keep_their_double_whether_integer_and_their_text_data();
    void numbers_keep_their_double_whether_integer_and_their_text();
    void strings_are_decoded_to_utf8_data();
    void strings_are_decoded_to_utf8();
    void rejected_documents_name_the_problem_and_where_it_is_data();
    void rejected_documents_name_the_problem_and_where_it_is();
    void bytes_that_are_not_utf8_are_reported_at_their_first_byte_data();
    void bytes_that_are_not_utf8_are_reported_at_their_first_byte();
    void columns_count_characters_after_any_line_break_data();
    void columns_count_characters_after_any_line_break();
    void nesting_is_read_to_the_limit_and_rejected_beyond_without_exhausting_the_stack();
    void large_documents_are_read_in_full();
    void a_duplicate_among_many_members_is_found_with_its_first_line();
};

// Each row pairs an input with the Value it must read to, compared by operator== in the test
// below.
void JsonReaderTest::accepted_documents_read_as_written_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<Value>("expected");
    // Each expected value is built by hand from the document.
    QTest::newRow("members stay in the order written")
        << QByteArray(R"({"z": 1, "a": 2, "m": 3})")
        << Object({{"z", Value::Integer(1)}, {"a", Value::Integer(2)}, {"m", Value::Integer(3)}});
    QTest::newRow("every type, nested")
        << QByteArray(R"({"a": [true, false, null, {"b": []}], "c": {}, "d": "x"})")
        << Object({{"a", Array({Value::Boolean(true), Value::Boolean(false), Value::Null(),
                                Object({{"b", Value::Array()}})})},
                   {"c", Value::Object()},
                   {"d", Value::String("x")}});
    // Space, tab, CR and LF are all skipped, before, between and after the values.
    QTest::newRow("white space of all four kinds")
        << QByteArray(" \t\r\n[ 1 ,\n2\t]\r\n") << Array({Value::Integer(1), Value::Integer(2)});
    // The byte order mark is skipped only at the very start; a second one is an error, and one
    // inside a string is kept.
    QTest::newRow("byte order mark at the start")
        << QByteArray("\xEF\xBB\xBF{\"a\": []}") << Object({{"a", Value::Array()}});
    QTest::newRow("a string at the top") << QByteArray(R"("x")") << Value::String("x");
    QTest::newRow("null at the top") << QByteArray("null") << Value::Null();
    // The number runs to the end of the input, with no closing character to stop it.
    QTest::newRow("a number at the top, ending the input")
        << QByteArray("-0.5") << Value::Number(-0.5);
    QTest::newRow("empty key and empty string")
        << QByteArray(R"({"": ""})") << Object({{"", Value::String("")}});
    // Duplicates are looked for within one object only, so the same key in sibling objects is
    // accepted.
    QTest::newRow("the same key in different objects")
        << QByteArray(R"({"a": {"a": 1}, "b": {"a": 2}})")
        << Object({{"a", Object({{"a", Value::Integer(1)}})},
                   {"b", Object({{"a", Value::Integer(2)}})}});
    // Keys are compared exactly, so keys that differ only in case are two members.
    QTest::newRow("keys differing only in case")
        << QByteArray(R"({"a": 1, "A": 2})")
        << Object({{"a", Value::Integer(1)}, {"A", Value::Integer(2)}});
}

void JsonReaderTest::accepted_documents_read_as_written() {
    QFETCH(QByteArray, document);
    QFETCH(Value, expected);
    const Value value = Read(View(document));
    QCOMPARE(value, expected);
    // operator== already compares content. This loop also compares the top-level keys one position
    // at a time, because members keep the order written. Nested members rely on operator== alone.
    if (value.IsObject()) {
        QCOMPARE(value.members().size(), expected.members().size());
        for (std::size_t i = 0; i < value.members().size(); ++i)
            QCOMPARE(value.members()[i].key, expected.members()[i].key);
    }
}

// Each row gives the text, its correctly rounded double, whether it counts as an integer, and,
// through the test, that literal() returns the text unchanged.
void JsonReaderTest::numbers_keep_their_double_whether_integer_and_their_text_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("integer");
    // The doubles are the C++ literals of the same text, i.e. correctly rounded; an integer is a
    // text without fraction and exponent.
    QTest::newRow("50") << QByteArray("50") << 50.0 << true;
    QTest::newRow("50.0 is no integer") << QByteArray("50.0") << 50.0 << false;
    QTest::newRow("5e1 is no integer") << QByteArray("5e1") << 50.0 << false;
    QTest::newRow("5.250 keeps its last zero") << QByteArray("5.250") << 5.25 << false;
    QTest::newRow("0") << QByteArray("0") << 0.0 << true;
    // -0 is an integer, because it has no fraction or exponent, yet its double keeps the minus
    // sign.
    QTest::newRow("-0 is negative zero") << QByteArray("-0") << -0.0 << true;
    QTest::newRow("1E3, capital E") << QByteArray("1E3") << 1000.0 << false;
    QTest::newRow("-12.5e+2") << QByteArray("-12.5e+2") << -1250.0 << false;
    QTest::newRow("4.7e-6") << QByteArray("4.7e-6") << 4.7e-6 << false;
    QTest::newRow("0.1 is the nearest double") << QByteArray("0.1") << 0.1 << false;
    QTest::newRow("largest double")
        << QByteArray("1.7976931348623157e308") << 1.7976931348623157e308 << false;
    QTest::newRow("smallest subnormal") << QByteArray("5e-324") << 5e-324 << false;
    // The smallest subnormal is about 4.94e-324. 3e-324 lies above half of it and rounds up to it,
    // whereas 2e-324 lies below and is rejected as out of range.
    QTest::newRow("3e-324 rounds to the smallest subnormal")
        << QByteArray("3e-324") << 5e-324 << false;
    // The double can't hold 2^53 + 1, yet IsInteger stays true, because it depends on the text,
    // not the value.
    QTest::newRow("2^53 + 1 rounds to even")
        << QByteArray("9007199254740993") << 9007199254740992.0 << true;
    // Thirty digits exceed every built-in integer type; the text is still an integer, read as the
    // nearest double.
    QTest::newRow("30 digits") << QByteArray("123456789012345678901234567890")
                               << 123456789012345678901234567890.0 << true;
    // All digits are zero, so the value is 0.0 and the huge negative exponent gives no range
    // error.
    QTest::newRow("long zero fraction with a huge exponent")
        << QByteArray("0.000e-99999") << 0.0 << false;
}

void JsonReaderTest::numbers_keep_their_double_whether_integer_and_their_text() {
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QFETCH(bool, integer);
    // The brackets make the number end at `]`, not at the end of the input.
    const Value number = Read(View("[" + text + "]")).items().at(0);
    QVERIFY(number.IsNumber());
    QCOMPARE(number.AsNumber(), value);
    // -0.0 equals 0.0 as a double, so the sign is checked on its own.
    QCOMPARE(std::signbit(number.AsNumber()), std::signbit(value));
    QCOMPARE(number.IsInteger(), integer);
    QCOMPARE(QByteArray::fromStdString(number.literal()), text);
}

void JsonReaderTest::strings_are_decoded_to_utf8_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QByteArray>("text");
    // The UTF-8 bytes of each code point, from the Unicode code charts.
    QTest::newRow("the two-character escapes")
        << QByteArray(R"("\"\\\/\b\f\n\r\t")") << QByteArray("\"\\/\b\f\n\r\t");
    QTest::newRow("\\u escapes in either case")
        << QByteArray(R"("\u00e9\u00E9\u20AC")") << QByteArray("\xC3\xA9\xC3\xA9\xE2\x82\xAC");
    QTest::newRow("a surrogate pair is one character")
        << QByteArray(R"("\uD83D\uDE00")") << QByteArray("\xF0\x9F\x98\x80");
    QTest::newRow("the highest code point as a pair")
        << QByteArray(R"("\uDBFF\uDFFF")") << QByteArray("\xF4\x8F\xBF\xBF");
    // The length 3 is passed explicitly, because a plain C string would end at the NUL.
    QTest::newRow("\\u0000 is a NUL byte") << QByteArray(R"("a\u0000b")") << QByteArray("a\0b", 3);
    QTest::newRow("UTF-8 of two, three and four bytes as it is")
        << QByteArray("\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"")
        << QByteArray("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
    QTest::newRow("the highest code point as it is")
        << QByteArray("\"\xF4\x8F\xBF\xBF\"") << QByteArray("\xF4\x8F\xBF\xBF");
    // Byte 0x7F passes as it is in a string, whereas bytes 0x01 to 0x1F are rejected there as
    // control characters.
    QTest::newRow("DEL is no control character") << QByteArray("\"\x7F\"") << QByteArray("\x7F");
    QTest::newRow("a byte order mark inside a string stays")
        << QByteArray("\"\xEF\xBB\xBF\"") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("an escaped quote before the closing one")
        << QByteArray(R"("a\"")") << QByteArray("a\"");
}

// The document must read to a string whose UTF-8 bytes equal the expected ones.
void JsonReaderTest::strings_are_decoded_to_utf8() {
    QFETCH(QByteArray, document);
    QFETCH(QByteArray, text);
    const Value value = Read(View(document));
    QVERIFY(value.IsString());
    QCOMPARE(QByteArray::fromStdString(value.AsString()), text);
}

// A comma directly between digits, as in 5,25, is read as a decimal comma. With a blank after it,
// as in 5, 25, the comma ends the member, and the 2 is reported where a key was expected. A
// control byte between values is ValueExpected; inside a string it is ControlCharacter.
void JsonReaderTest::rejected_documents_name_the_problem_and_where_it_is_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<ErrorKind>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("detail");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<int>("relatedLine");
    // Lines and columns counted by hand, from 1; at the end of the input the column is the one
    // after the last character.
    struct Row {
        const char* name;
        QByteArray document;
        // When a document has several problems, the first in reading order is reported. In `{"a":
        // 1, "a": 2, ]` that is the duplicate at column 10, not the trailing comma. A broken
        // escape right after a high surrogate is InvalidEscape at column 9, not UnpairedSurrogate.
        ErrorKind kind;
        int line;
        // Counted in characters from the first character of the problem. It is the comma itself
        // for a trailing comma (6 in [1, 2,]), the line break rather than a backslash before it,
        // and the backslash of a bad escape. At the end of input it is one past the last
        // character: 6 for ["abc. A leading byte order mark takes no column, so a second one is at
        // column 1.
        int column;
        QByteArray detail;
        // The member whose value or separator is at fault. The unit row spells out an empty key:
        // an invalid number inside a member carries no key, while a decimal comma does.
        QByteArray key = {};
        int relatedLine = 0;
    };
    using K = ErrorKind;
    // clang-format off
    const Row rows[] = {
        {"empty", "", K::EmptyDocument, 1, 1, ""},
        {"white space only", " \n\t ", K::EmptyDocument, 2, 3, ""},
        {"byte order mark only", "\xEF\xBB\xBF", K::EmptyDocument, 1, 1, ""},
        {"a second value", "{} {}", K::TrailingContent, 1, 4, "{"},
        {"a word after the value", "[1] x", K::TrailingContent, 1, 5, "x"},
        {"a second byte order mark", "\xEF\xBB\xBF\xEF\xBB\xBF[]", K::ValueExpected, 1, 1, "\xEF\xBB\xBF"},
        {"missing comma between members", R"({"mode": 1 "x": 2})", K::CommaOrBraceExpected, 1, 12, "\"", "mode"},
        {"object closed by a bracket", R"({"a": 1])", K::CommaOrBraceExpected, 1, 8, "]", "a"},
        {"missing comma between items", "[1 2]", K::CommaOrBracketExpected, 1, 4, "2"},
        {"trailing comma in an array", "[1, 2,]", K::TrailingComma, 1, 6, ""},
        {"trailing comma in an object", "{\"a\": 1,\n}", K::TrailingComma, 1, 8, ""},
        {"decimal comma", R"({"uout": 5,25})", K::DecimalComma, 1, 10, "5,25", "uout"},
        {"a number after a comma and a blank", R"({"a": 5, 25})", K::KeyExpected, 1, 10, "2"},
        {"no key after the brace", "{,}", K::KeyExpected, 1, 2, ","},
        {"unquoted key", "{mode: 1}", K::UnquotedKey, 1, 2, "mode"},
        {"missing colon", R"({"a" = 1})", K::ColonExpected, 1, 6, "=", "a"},
        {"missing member value", R"({"a": })", K::MemberValueExpected, 1, 7, "}", "a"},
        {"missing item", "[1,,2]", K::ValueExpected, 1, 4, ","},
        {"typographic quotes", "{\"a\": \xE2\x80\x9Ex\xE2\x80\x9C}", K::MemberValueExpected, 1, 7, "\xE2\x80\x9E", "a"},
        {"no-break space", "[1,\xC2\xA0" "2]", K::ValueExpected, 1, 4, "\xC2\xA0"},
        {"control character between values", "[\x01]", K::ValueExpected, 1, 2, "\x01"},
        {"single-quoted key", "{'a': 1}", K::SingleQuote, 1, 2, ""},
        {"single-quoted string", R"(["a", 'b'])", K::SingleQuote, 1, 7, ""},
        {"line comment", "[1, // two\n2]", K::Comment, 1, 5, ""},
        {"block comment first", "/* x */ {}", K::Comment, 1, 1, ""},
        {"block comment before a brace", R"({"a": 1 /* x */})", K::Comment, 1, 9, ""},
        {"comment after the value", "[1] // x", K::Comment, 1, 5, ""},
        {"True", "[True]", K::UnknownWord, 1, 2, "True"},
        {"nul", "[nul]", K::UnknownWord, 1, 2, "nul"},
        {"NaN", "[NaN]", K::NotFinite, 1, 2, "NaN"},
        {"Infinity", "[Infinity]", K::NotFinite, 1, 2, "Infinity"},
        {"-Infinity", "[-Infinity]", K::NotFinite, 1, 2, "-Infinity"},
        {"leading zeros", "[007]", K::LeadingZero, 1, 2, "007"},
        {"leading zero after a minus", "[-01.5]", K::LeadingZero, 1, 2, "-01.5"},
        {"plus sign", "[+5]", K::PlusSign, 1, 2, "+5"},
        {"no digits after the point", "[1.]", K::InvalidNumber, 1, 2, "1."},
        {"no digits before the point", "[.5]", K::InvalidNumber, 1, 2, ".5"},
        {"minus alone", "[-]", K::InvalidNumber, 1, 2, "-"},
        {"no exponent digits", "[1e+]", K::InvalidNumber, 1, 2, "1e+"},
        {"hexadecimal", "[0x1F]", K::InvalidNumber, 1, 2, "0x1F"},
        {"two points", "[1.2.3]", K::InvalidNumber, 1, 2, "1.2.3"},
        {"a unit after the number", R"({"f": 50kHz})", K::InvalidNumber, 1, 7, "50kHz", ""},
        {"too large", "[1e400]", K::NumberOutOfRange, 1, 2, "1e400"},
        {"too large, negative", "[-1.8e308]", K::NumberOutOfRange, 1, 2, "-1.8e308"},
        {"too small, not zero", "[1e-400]", K::NumberOutOfRange, 1, 2, "1e-400"},
        {"below half the smallest subnormal", "[2e-324]", K::NumberOutOfRange, 1, 2, "2e-324"},
        {"tab in a string", "[\"a\tb\"]", K::ControlCharacter, 1, 4, "U+0009"},
        {"unit separator in a string", "[\"\x1F\"]", K::ControlCharacter, 1, 3, "U+001F"},
        {"line break in a string", "[\"ab\ncd\"]", K::LineBreakInString, 1, 5, ""},
        {"carriage return in a string", "[\"ab\r\n\"]", K::LineBreakInString, 1, 5, ""},
        {"line break after a backslash", "[\"a\\\n\"]", K::LineBreakInString, 1, 5, ""},
        {"unknown escape", R"(["a\x"])", K::InvalidEscape, 1, 4, "\\x"},
        {"capital U escape", R"(["\U0041"])", K::InvalidEscape, 1, 3, "\\U"},
        {"escape of a non-ASCII letter", "[\"\\\xC3\xA9\"]", K::InvalidEscape, 1, 3, "\\\xC3\xA9"},
        {"no hex digit", R"(["\u12G4"])", K::InvalidEscape, 1, 3, "\\u12G"},
        {"too few hex digits", R"(["\u12"])", K::InvalidEscape, 1, 3, "\\u12\""},
        {"lone high surrogate", R"(["\uD83D"])", K::UnpairedSurrogate, 1, 3, "\\uD83D"},
        {"lone low surrogate", R"(["\ude00"])", K::UnpairedSurrogate, 1, 3, "\\ude00"},
        {"high surrogate and a letter", R"(["\uD83Dx"])", K::UnpairedSurrogate, 1, 3, "\\uD83D"},
        {"high surrogate and no low one", R"(["\uD83D\u0041"])", K::UnpairedSurrogate, 1, 3, "\\uD83D"},
        {"two high surrogates", R"(["\uD83D\uD83D\uDE00"])", K::UnpairedSurrogate, 1, 3, "\\uD83D"},
        {"high surrogate and a broken escape", R"(["\uD83D\u12G4"])", K::InvalidEscape, 1, 9, "\\u12G"},
        {"string not closed", "[\"abc", K::UnclosedString, 1, 6, "", "", 1},
        {"string ends in a backslash", "[\n\"abc\\", K::UnclosedString, 2, 6, "", "", 2},
        {"string ends in an escape", "[\"\\u12", K::UnclosedString, 1, 7, "", "", 1},
        {"array not closed", "{\n  \"a\": [1,\n    2", K::UnclosedArray, 3, 6, "", "", 2},
        {"object not closed", "{\"a\": 1", K::UnclosedObject, 1, 8, "", "", 1},
        {"bracket alone", "[", K::UnclosedArray, 1, 2, "", "", 1},
        {"key alone", "{\"a\"", K::UnclosedObject, 1, 5, "", "", 1},
        {"key and colon", "{\"a\":", K::UnclosedObject, 1, 6, "", "", 1},
        {"comma at the end", "[1,", K::UnclosedArray, 1, 4, "", "", 1},
        {"inner object not closed", "[{\"a\": {}\n", K::UnclosedObject, 2, 1, "", "", 1},
        {"duplicate key", "{\n  \"a\": 1,\n  \"b\": 2,\n  \"a\": 3\n}", K::DuplicateKey, 4, 3, "", "a", 2},
        {"duplicate key, escaped", R"({"a": 1, "\u0061": 2})", K::DuplicateKey, 1, 10, "", "a", 1},
        {"the first error in reading order", R"({"a": 1, "a": 2, ])", K::DuplicateKey, 1, 10, "", "a", 1},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Every Row becomes one data row, with the columns in the order declared above; Row's
        // defaults fill key and relatedLine for rows that omit them.
        QTest::newRow(row.name) << row.document << row.kind << row.line << row.column << row.detail
                                << row.key << row.relatedLine;
    }
}

// A rejected document yields no value, only the error. Every field of the error is compared, the
// empty ones included.
void JsonReaderTest::rejected_documents_name_the_problem_and_where_it_is() {
    QFETCH(QByteArray, document);
    QFETCH(ErrorKind, kind);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QByteArray, detail);
    QFETCH(QByteArray, key);
    QFETCH(int, relatedLine);
    const ParseResult result = Parse(View(document));
    QVERIFY(!result.value);
    QVERIFY(result.error);
    const Error& error = *result.error;
    QCOMPARE(error.kind, kind);
    QCOMPARE(error.line, line);
    QCOMPARE(error.column, column);
    QCOMPARE(QByteArray::fromStdString(error.detail), detail);
    QCOMPARE(QByteArray::fromStdString(error.key), key);
    QCOMPARE(error.relatedLine, relatedLine);
}

// The detail is the hex of the bytes from the sequence's first byte through the one that breaks
// it, separated by blanks. A quote or bracket that cuts a sequence is listed too, and a sequence
// cut by the end of input lists all its bytes. The column is that of the first byte.
void JsonReaderTest::bytes_that_are_not_utf8_are_reported_at_their_first_byte_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("bytes");
    // The well-formed sequences are Unicode's table 3-7; the bytes shown run to the first one
    // that breaks the sequence.
    QTest::newRow("lone continuation byte")
        << QByteArray("[\"\x80\"]") << 1 << 3 << QByteArray("80");
    QTest::newRow("C0, never a lead") << QByteArray("[\"\xC0\x80\"]") << 1 << 3 << QByteArray("C0");
    QTest::newRow("C1, never a lead") << QByteArray("[\"\xC1\xBF\"]") << 1 << 3 << QByteArray("C1");
    QTest::newRow("lead and no continuation")
        << QByteArray("[\"\xC3(\"]") << 1 << 3 << QByteArray("C3 28");
    QTest::newRow("overlong three bytes for U+0000")
        << QByteArray("[\"\xE0\x80\x80\"]") << 1 << 3 << QByteArray("E0 80");
    QTest::newRow("overlong three bytes for U+07FF")
        << QByteArray("[\"\xE0\x9F\xBF\"]") << 1 << 3 << QByteArray("E0 9F");
    QTest::newRow("surrogate U+D800 encoded")
        << QByteArray("[\"\xED\xA0\x80\"]") << 1 << 3 << QByteArray("ED A0");
    QTest::newRow("surrogate U+DFFF encoded")
        << QByteArray("[\"\xED\xBF\xBF\"]") << 1 << 3 << QByteArray("ED BF");
    QTest::newRow("overlong four bytes for U+FFFF")
        << QByteArray("[\"\xF0\x8F\xBF\xBF\"]") << 1 << 3 << QByteArray("F0 8F");
    QTest::newRow("U+110000, above the last code point")
        << QByteArray("[\"\xF4\x90\x80\x80\"]") << 1 << 3 << QByteArray("F4 90");
    QTest::newRow("F5, never a lead")
        << QByteArray("[\"\xF5\x80\x80\x80\"]") << 1 << 3 << QByteArray("F5");
    QTest::newRow("FF") << QByteArray("[\"\xFF\"]") << 1 << 3 << QByteArray("FF");
    QTest::newRow("three-byte sequence cut by the quote")
        << QByteArray("[\"\xE2\x82\"]") << 1 << 3 << QByteArray("E2 82 22");
    QTest::newRow("cut by the end of the input")
        << QByteArray("[\"\xF0\x9F\x98") << 1 << 3 << QByteArray("F0 9F 98");
    QTest::newRow("Latin-1 in a key") << QByteArray(
                                             "{\"Gr\xF6\xDF"
                                             "e\": 1}")
                                      << 1 << 5 << QByteArray("F6");
    QTest::newRow("between values") << QByteArray("[1, \xFC]") << 1 << 5 << QByteArray("FC");
    // Bad bytes are caught outside strings too: after `[] ` the FC is at column 4.
    QTest::newRow("after the value") << QByteArray("[] \xFC") << 1 << 4 << QByteArray("FC");
    QTest::newRow("after an escape's backslash")
        << QByteArray("[\"\\\xFC\"]") << 1 << 4 << QByteArray("FC");
    // The four characters before x take columns 3 to 6, whatever their byte counts, so the FF
    // after x is at column 7.
    QTest::newRow("after characters of one to four bytes")
        << QByteArray("[\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80x\xFF\"]") << 1 << 7
        << QByteArray("FF");
    // An incomplete byte order mark isn't skipped. It is reported at column 1, together with the
    // bracket that breaks it.
    QTest::newRow("half a byte order mark")
        << QByteArray("\xEF\xBB[]") << 1 << 1 << QByteArray("EF BB 5B");
    // The tab is column 1 and the quote column 2, so the cut-off lead byte is at column 3.
    QTest::newRow("on the third line after a tab")
        << QByteArray("[\n\"x\",\n\t\"\xC3\"]") << 3 << 3 << QByteArray("C3 22");
}

void JsonReaderTest::bytes_that_are_not_utf8_are_reported_at_their_first_byte() {
    QFETCH(QByteArray, document);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QByteArray, bytes);
    const ParseResult result = Parse(View(document));
    QVERIFY(result.error);
    QCOMPARE(result.error->kind, ErrorKind::InvalidUtf8);
    QCOMPARE(result.error->line, line);
    QCOMPARE(result.error->column, column);
    QCOMPARE(QByteArray::fromStdString(result.error->detail), bytes);
}

// offset is the zero-based byte index of x. column is its one-based character count on its line.
// They differ because the BOM and multi-byte characters take bytes without taking extra columns.
void JsonReaderTest::columns_count_characters_after_any_line_break_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("offset");
    // Each document ends in the word x, found where it does not belong; positions by hand.
    QTest::newRow("byte order mark takes no column")
        << QByteArray("\xEF\xBB\xBF[] x") << 1 << 4 << 6;
    QTest::newRow("LF") << QByteArray("[]\n\n  x") << 3 << 3 << 6;
    QTest::newRow("CR LF") << QByteArray("[]\r\n\r\nx") << 3 << 1 << 6;
    QTest::newRow("CR alone") << QByteArray("[]\r\rx") << 3 << 1 << 4;
    QTest::newRow("LF, CR LF and CR mixed") << QByteArray("[]\n\r\n\rx") << 4 << 1 << 6;
    // x is at byte 14. What stands before it on the line (bracket, quote, three multi-byte
    // characters, quote, comma and tab) takes 8 columns, so x is at column 9.
    QTest::newRow("a tab and characters of two to four bytes are one column each")
        << QByteArray("[\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\",\tx]") << 1 << 9 << 14;
}

void JsonReaderTest::columns_count_characters_after_any_line_break() {
    QFETCH(QByteArray, document);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, offset);
    const ParseResult result = Parse(View(document));
    QVERIFY(result.error);
    QCOMPARE(result.error->detail, std::string("x"));
    QCOMPARE(result.error->line, line);
    QCOMPARE(result.error->column, column);
    QCOMPARE(result.error->offset, std::size_t(offset));
}

void JsonReaderTest::
    nesting_is_read_to_the_limit_and_rejected_beyond_without_exhausting_the_stack() {
    // The depth tests below count on a limit of exactly 64.
    QCOMPARE(kMaxDepth, 64);
    const Value arrays = Read(Repeated("[", 64) + Repeated("]", 64));
    int depth = 0;
    // Descends through the first item of each array and stops at the innermost, empty one, so the
    // count is the depth that was read.
    for (const Value* v = &arrays; v != nullptr && v->IsArray();
         v = v->items().empty() ? nullptr : &v->items()[0]) {
        ++depth;
    }
    QCOMPARE(depth, 64);
    // 63 prefixes `{"a":` and the inner {} make exactly 64 objects, which must parse.
    QVERIFY(Parse(Repeated("{\"a\":", 63) + "{}" + Repeated("}", 63)).value);

    // The bracket that opens level 65 is reported, whether it is an array or an object, and
    // however deep the input would go.
    const std::string tooDeep[] = {
        Repeated("[", 65) + Repeated("]", 65),
        Repeated("{\"a\":", 64) + "[]" + Repeated("}", 64),
        Repeated("[", 64) + "{}" + Repeated("]", 64),
        Repeated("[", 1'000'000),
        Repeated("[{\"a\":", 500'000),
    };
    // Each column is where level 65 opens. 65 brackets put it at 65. 64 five-character prefixes
    // `{"a":` put the bracket at 5 * 64 + 1 = 321. After 64 brackets, the brace is at 65. A
    // million brackets still stop at 65. Each six-character `[{"a":` opens two levels, so 32 of
    // them reach 64, and the next bracket, at 6 * 32 + 1 = 193, opens level 65.
    const int columns[] = {65, 5 * 64 + 1, 65, 65, 6 * 32 + 1};
    for (std::size_t i = 0; i < std::size(tooDeep); ++i) {
        const ParseResult result = Parse(tooDeep[i]);
        QVERIFY(result.error);
        QCOMPARE(result.error->kind, ErrorKind::TooDeep);
        QCOMPARE(result.error->column, columns[i]);
    }
}

void JsonReaderTest::large_documents_are_read_in_full() {
    // 200,000 numbers in one array.
    std::string numbers = "[";
    for (int i = 0; i < 200'000; ++i) numbers += std::to_string(i) + ".5,";
    // Overwriting the trailing comma closes the array; the last of the 200,000 items is 199999.5.
    numbers.back() = ']';
    const Value array = Read(numbers);
    QCOMPARE(array.items().size(), std::size_t(200'000));
    QCOMPARE(array.items().back().AsNumber(), 199'999.5);

    // A string of 3 MB: plain text, escapes and multi-byte characters.
    const std::string piece = "abc\\n\\u00e9\xE2\x82\xAC";
    const std::string decodedPiece = "abc\n\xC3\xA9\xE2\x82\xAC";
    const Value text = Read("\"" + Repeated(piece, 200'000) + "\"");
    QCOMPARE(text.AsString().size(), decodedPiece.size() * 200'000);
    QVERIFY(text.AsString().ends_with(decodedPiece));

    // 100,000 members, in their order.
    std::string object = "{";
    // Keys key0 to key99999 are all distinct, so no duplicate arises; member 54321 checks that the
    // order follows the text.
    for (int i = 0; i < 100'000; ++i) object += "\"key" + std::to_string(i) + "\":" + "1,";
    object.back() = '}';
    const Value members = Read(object);
    QCOMPARE(members.members().size(), std::size_t(100'000));
    QCOMPARE(members.members()[54'321].key, std::string("key54321"));
}

void JsonReaderTest::a_duplicate_among_many_members_is_found_with_its_first_line() {
    // One member a line: key i stands on line i + 2. Small objects are searched, large ones
    // hashed; the repeated key is found either way.
    for (const int count : {5, 15, 16, 17, 40'000}) {
        std::string object = "{\n";
        for (int i = 0; i < count; ++i) object += "  \"k" + std::to_string(i) + "\": 0,\n";
        object += "  \"k3\": 1\n}";
        const ParseResult result = Parse(object);
        // The count is shown on failure, so it is clear which object size failed.
        QVERIFY2(result.error, qPrintable(QString::number(count)));
        QCOMPARE(result.error->kind, ErrorKind::DuplicateKey);
        QCOMPARE(result.error->key, std::string("k3"));
        QCOMPARE(result.error->line, count + 2);
        QCOMPARE(result.error->column, 3);
        QCOMPARE(result.error->relatedLine, 5);
    }
}

QTEST_APPLESS_MAIN(JsonReaderTest)
#include "tst_jsonreader.moc"
