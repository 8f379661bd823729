// The JSON writer: its two layouts, how it spells numbers and strings, and that what it writes
// reads back to the same value and is written again as the same text.

#include <QTest>
#include <cmath>
#include <limits>
#include <string>

#include "jsontestsupport.h"

using namespace ferolan::json;
using namespace ferolan::json::testing;

namespace {

// A design file as an engineer might keep one, with every type in it.
constexpr const char* kDesign = R"({
  "format": "ferolan-design",
  "version": 1,
  "mode": "Step-Down",
  "inputs": {
    "uin_min": 12.0,
    "uin_max": 15.5,
    "uout": 5.0,
    "current_ma": 50,
    "frequency_khz": 50,
    "ripple_mv": 100
  },
  "series": [
    "E12",
    "E6",
    "E24"
  ],
  "locked": true,
  "note": null
}
)";

// 32 arrays around 32 objects: kMaxDepth levels.
std::string NestedToTheLimit() {
    // The open and close strings grow in step, so every "[{" gets its "}]" in mirrored order and
    // the null sits as the value of the innermost key k; the division rounds down, so an odd
    // kMaxDepth would give one level less than the limit.
    std::string open;
    std::string close;
    for (int i = 0; i < kMaxDepth / 2; ++i) {
        open += "[{\"k\":";
        close += "}]";
    }
    return open + "null" + close;
}

}  // namespace

// Each slot ending in _data fills a table with addColumn and newRow; QtTest then runs the slot of
// the same name without the suffix once per row, and QFETCH reads that row's columns.
class JsonWriterTest : public QObject {
    Q_OBJECT
  private slots:
    void pretty_layout_puts_one_member_a_line_two_spaces_a_level();
    void compact_layout_has_no_white_space();
    void numbers_are_written_as_integers_or_in_their_shortest_text_data();
    void numbers_are_written_as_integers_or_in_their_shortest_text();
    void strings_escape_only_quotes_backslashes_and_control_characters_data();
    void strings_escape_only_quotes_backslashes_and_control_characters();
    void written_documents_read_back_equal_and_are_written_again_the_same_data();
    void written_documents_read_back_equal_and_are_written_again_the_same();
};

// Write without a layout must give the pretty text, since kDesign itself is pretty, and that text
// ends with a newline after the closing brace.
void JsonWriterTest::pretty_layout_puts_one_member_a_line_two_spaces_a_level() {
    // A document in the pretty layout is written back unchanged.
    QCOMPARE(Write(Read(kDesign)), std::string(kDesign));

    // Empty arrays and objects stay on their line; nesting adds two spaces a level.
    Value value = Value::Object();
    value.Set("empty", Value::Array());
    value.Set("none", Value::Object());
    // Set hands back the member it stored and Append the element it appended, so the chain puts 1
    // inside the inner array, as the expected [[1]] shows.
    value.Set("nested", Value::Array()).Append(Value::Array()).Append(Value::Integer(1));
    QCOMPARE(Write(value, Layout::Pretty), std::string("{\n"
                                                       "  \"empty\": [],\n"
                                                       "  \"none\": {},\n"
                                                       "  \"nested\": [\n"
                                                       "    [\n"
                                                       "      1\n"
                                                       "    ]\n"
                                                       "  ]\n"
                                                       "}\n"));
    // A scalar at the top gets the closing newline too in the default layout.
    QCOMPARE(Write(Value::Integer(7)), std::string("7\n"));
}

void JsonWriterTest::compact_layout_has_no_white_space() {
    // Members keep the order they had in the file, and 12.0 stays 12.0 while 50 stays 50: what was
    // read keeps whether it was a whole number or not. Compact text ends without a newline.
    QCOMPARE(Write(Read(kDesign), Layout::Compact),
             std::string(R"({"format":"ferolan-design","version":1,"mode":"Step-Down",)"
                         R"("inputs":{"uin_min":12.0,"uin_max":15.5,"uout":5.0,"current_ma":50,)"
                         R"("frequency_khz":50,"ripple_mv":100},"series":["E12","E6","E24"],)"
                         R"("locked":true,"note":null})"));
    // White space between tokens goes; the space inside "a b" is part of the string and stays.
    QCOMPARE(Write(Read(R"([ {}, [ ], "a b" ])"), Layout::Compact),
             std::string(R"([{},[],"a b"])"));
}

void JsonWriterTest::numbers_are_written_as_integers_or_in_their_shortest_text_data() {
    QTest::addColumn<Value>("number");
    QTest::addColumn<QByteArray>("text");
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Integers in full; other numbers as the shortest decimal that reads back to the same double
    // (std::to_chars), a whole one with ".0" added so that it reads back as no integer.
    QTest::newRow("integer 50") << Value::Integer(50) << QByteArray("50");
    // Number(50) holds a double, so it gets ".0" even though its value is whole.
    QTest::newRow("number 50") << Value::Number(50) << QByteArray("50.0");
    // Text without a fraction or exponent reads as an integer and comes back without ".0".
    QTest::newRow("read 50") << Json("50") << QByteArray("50");
    QTest::newRow("read 50.0") << Json("50.0") << QByteArray("50.0");
    // The written form comes from the double, not from the digits read, so the trailing zero is
    // lost.
    QTest::newRow("read 5.250 loses its last zero") << Json("5.250") << QByteArray("5.25");
    // An exponent makes the text a double, so 1E3 comes back as 1000.0.
    QTest::newRow("read 1E3") << Json("1E3") << QByteArray("1000.0");
    // The two -0 rows differ: text read as -0 is written -0, a double -0.0 built in code is
    // written -0.0; neither loses the sign.
    QTest::newRow("read -0") << Json("-0") << QByteArray("-0");
    QTest::newRow("number -0") << Value::Number(-0.0) << QByteArray("-0.0");
    QTest::newRow("0.1") << Value::Number(0.1) << QByteArray("0.1");
    // The double nearest to 0.1 + 0.2 is not the one nearest to 0.3, so 17 significant digits are
    // needed to name it.
    QTest::newRow("0.1 + 0.2 needs 17 digits")
        << Value::Number(0.1 + 0.2) << QByteArray("0.30000000000000004");
    // Exponent form is chosen where it is shorter, and the exponent has at least two digits, as in
    // e-06.
    QTest::newRow("4.7 µ") << Value::Number(4.7e-6) << QByteArray("4.7e-06");
    QTest::newRow("1e300 in exponent form") << Value::Number(1e300) << QByteArray("1e+300");
    QTest::newRow("smallest subnormal") << Value::Number(5e-324) << QByteArray("5e-324");
    // Through a double, 9223372036854775807 rounds to 2^63, which is 9223372036854775808, and that
    // is what gets written.
    QTest::newRow("largest 64-bit integer, as a double")
        << Value::Integer(std::numeric_limits<std::int64_t>::max())
        << QByteArray("9223372036854775808");
    // Above the 64-bit range the text reads as a double, and its nearest double is written with
    // all its integer digits and no ".0".
    QTest::newRow("read 20-digit integer, all digits of its double")
        << Json("12345678901234567890") << QByteArray("12345678901234567168");
    // NaN and infinity have no JSON spelling, so both become null and read back as null, not as a
    // number.
    QTest::newRow("not a number") << Value::Number(std::nan("")) << QByteArray("null");
    QTest::newRow("infinity") << Value::Number(-kInf) << QByteArray("null");
}

void JsonWriterTest::numbers_are_written_as_integers_or_in_their_shortest_text() {
    QFETCH(Value, number);
    QFETCH(QByteArray, text);
    // Compact layout is used so the text carries no trailing newline to compare.
    QCOMPARE(QByteArray::fromStdString(Write(number, Layout::Compact)), text);
}

void JsonWriterTest::strings_escape_only_quotes_backslashes_and_control_characters_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("written");
    // RFC 8259 requires escapes for '"', '\' and U+0000..U+001F; everything else is written as
    // it is, slash and DEL included. Bytes that are not UTF-8 become U+FFFD (EF BF BD), one for
    // each ill-formed part as Unicode's "maximal subpart" rule cuts them.
    QTest::newRow("quote and backslash") << QByteArray("a\"b\\c") << QByteArray(R"("a\"b\\c")");
    QTest::newRow("the short escapes") << QByteArray("\b\f\n\r\t") << QByteArray(R"("\b\f\n\r\t")");
    // The length 3 is given because a literal holding \x00 would otherwise end at that byte.
    QTest::newRow("other control characters")
        << QByteArray("\x00\x01\x1F", 3) << QByteArray(R"("\u0000\u0001\u001F")");
    // JSON allows an escaped slash but does not require it, so the writer leaves it bare.
    QTest::newRow("slash and DEL as they are") << QByteArray("/\x7F") << QByteArray("\"/\x7F\"");
    QTest::newRow("UTF-8 as it is") << QByteArray("\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80")
                                    << QByteArray("\"\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\"");
    // The literal is split before "e" because a hex escape would otherwise take the e as one more
    // hex digit; each of the two stray bytes gets its own replacement.
    QTest::newRow("Latin-1 byte") << QByteArray(
                                         "Gr\xF6\xDF"
                                         "e")
                                  << QByteArray(
                                         "\"Gr\xEF\xBF\xBD\xEF\xBF\xBD"
                                         "e\"");
    // The lead byte and its one continuation byte, cut off by x, form a single ill-formed part:
    // one replacement, and the x is kept.
    QTest::newRow("a cut sequence, then a character")
        << QByteArray("\xE2\x82x") << QByteArray("\"\xEF\xBF\xBDx\"");
    // The unfinished sequence at the end yields one replacement, not one per byte.
    QTest::newRow("a cut sequence at the end")
        << QByteArray("a\xF0\x9F\x98") << QByteArray("\"a\xEF\xBF\xBD\"");
    // By the maximal subpart rule a surrogate's bytes can start no valid sequence, so each of the
    // three bytes becomes its own replacement.
    QTest::newRow("an encoded surrogate")
        << QByteArray("\xED\xA0\x80") << QByteArray("\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

void JsonWriterTest::strings_escape_only_quotes_backslashes_and_control_characters() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, written);
    const Value value = Value::String(text.toStdString());
    QCOMPARE(QByteArray::fromStdString(Write(value, Layout::Compact)), written);
    // Keys are written the same way.
    Value object = Value::Object();
    object.Set(text.toStdString(), Value::Null());
    // A key takes the same escapes and replacements as a string value.
    QCOMPARE(QByteArray::fromStdString(Write(object, Layout::Compact)), "{" + written + ":null}");
    // And it reads back: to the text itself when that was UTF-8.
    const Value back = Read(View(written));
    // Where a replacement was written the read string differs from the ill-formed input, so only
    // rows that were valid UTF-8 are compared.
    if (!written.contains("\xEF\xBF\xBD")) QCOMPARE(back, value);
}

void JsonWriterTest::written_documents_read_back_equal_and_are_written_again_the_same_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("a design file") << QByteArray(kDesign);
    // Several of these texts are not kept as written (5.250, 1E3, the 30-digit integer); the test
    // asks only that the first written text reads back equal and repeats itself.
    QTest::newRow("numbers of every form") << QByteArray(
        "[0, -0, 0.0, -0.0, 1, -1, 50, 50.0, 5e1, 5.250, 1E3, 0.1, 4.7e-6, "
        "1.7976931348623157e308, -5e-324, 2.2250738585072011e-308, "
        "9007199254740993, 123456789012345678901234567890, 1e22, 1e21, 1e-7]");
    QTest::newRow("escapes and characters")
        << QByteArray(R"(["\"\\\/\b\f\n\r\t", "\u0000\u001f\u007f", "\u00e9\u20ac\ud83d\ude00",)"
                      "\"\xC3\xA4\xF4\x8F\xBF\xBF\", \"\xEF\xBB\xBF\"]");
    QTest::newRow("keys that need escapes") << QByteArray(R"({"a\"b": 1, "\n": {"": []}})");
    // The writer's text at kMaxDepth levels must stay within what the reader accepts.
    QTest::newRow("nesting at the limit") << QByteArray::fromStdString(NestedToTheLimit());
    QTest::newRow("scalars at the top") << QByteArray(" \"x\" ");
}

void JsonWriterTest::written_documents_read_back_equal_and_are_written_again_the_same() {
    QFETCH(QByteArray, document);
    const Value value = Read(View(document));
    // For each layout: write, read back, compare the values, write again and compare the text, so
    // one write reaches a fixed point.
    for (const Layout layout : {Layout::Pretty, Layout::Compact}) {
        const std::string written = Write(value, layout);
        const Value back = Read(written);
        QCOMPARE(back, value);
        QCOMPARE(Write(back, layout), written);
    }
}

QTEST_APPLESS_MAIN(JsonWriterTest)
#include "tst_jsonwriter.moc"
