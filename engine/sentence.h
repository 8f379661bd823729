#pragma once

// The sentences the program says to the user beyond the window's own messages (part ratings,
// design files, the command line). Each is a whole sentence; the numbers that go into it stay
// apart as arguments for its placeholders %1, %2, ..., so that a translation replaces the
// sentence as a whole and keeps the numbers.

#include <string>
#include <string_view>
#include <vector>

namespace ferolan {

// One sentence for the user: a constant text with placeholders %1 ... %9, and its arguments,
// already formatted (numbers by Figure, with the regional decimal separator).
struct Sentence {
    std::string_view text;
    std::vector<std::string> arguments;

    friend bool operator==(const Sentence&, const Sentence&) = default;
};

// The text in the language chosen (engine/translation.h), with %1 ... %9 replaced by the
// arguments. A placeholder without an argument stays as it stands.
std::string Filled(const Sentence& sentence);

// x in engineering notation with its unit, three significant figures and no trailing zeros:
// "40 V", "1,5 A", "625 mW", "12,6 V", "281 mA" (with a comma as the decimal separator).
std::string Figure(double x, std::string_view unit);

}  // namespace ferolan
