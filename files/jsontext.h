#pragma once

// How the writer spells numbers and strings; the value model names a built number by the same
// text, and the messages quote keys with it.

#include <string>
#include <string_view>

namespace ferolan::json {

// An integer in full ("50", "-0"), any other number in the shortest text that reads back to the
// same double, with ".0" after a whole number so that it reads back as no integer ("50.0");
// "null" for a value that is not finite.
void AppendNumber(std::string& out, double value, bool integer);

// The text between double quotes, '"', '\' and the control characters escaped; bytes that are
// not UTF-8 are replaced by U+FFFD so that the text reads back.
void AppendQuoted(std::string& out, std::string_view text);

}  // namespace ferolan::json
