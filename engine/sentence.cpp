#include "engine/sentence.h"

#include <cmath>

#include "engine/translation.h"
#include "series/engformat.h"

namespace ferolan {

namespace {

constexpr int kFigures = 3;
constexpr int kMostDecimals = 2;  // three figures need at most two decimals in [1, 1000)

// Drops the zeros EngFormat pads the decimals with, and the separator when none remain:
// "40,00 V" becomes "40 V", "1,50 A" "1,5 A". The number ends at the blank before the prefix;
// an exponent form ("1,00E3 m") keeps its figures, which belong to the mantissa.
void DropTrailingZeros(std::string& text) {
    const std::size_t blank = text.find(' ');
    if (blank == std::string::npos) return;
    const std::string_view number(text.data(), blank);
    const std::string& separator = DecimalSeparator();
    const std::size_t at = number.find(separator);
    if (at == std::string_view::npos || number.find('E') != std::string_view::npos) return;
    const std::size_t firstDecimal = at + separator.size();
    std::size_t end = blank;
    while (end > firstDecimal && text[end - 1] == '0') --end;
    if (end == firstDecimal) end = at;
    text.erase(end, blank - end);
}

bool RoundsUpToNextPrefix(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text.starts_with("1E3 ");
}

// EngFormat chooses the prefix before it rounds, so a value that rounds up to 1000 keeps the
// lower prefix: 0.99996 A reads "1E3 mA", and so does the double nearest 10^-6 F ("1E3 nF"),
// which lies a hair below it. Its three figures are those of the next power of 1000, which is
// shown instead, nudged up by far less than its last figure so that EngFormat takes its
// prefix. At the end of the prefix table (P) the exponent form stays.
std::string EngineeringText(double x, std::string_view unit) {
    constexpr double kNudge = 1e-9;
    std::string text = EngFormatUnit(kFigures, kMostDecimals, x, unit);
    if (!RoundsUpToNextPrefix(text)) return text;
    const double power = std::pow(1000.0, std::ceil(std::log10(std::fabs(x)) / 3));
    std::string next =
        EngFormatUnit(kFigures, kMostDecimals, std::copysign(power * (1 + kNudge), x), unit);
    return RoundsUpToNextPrefix(next) ? text : next;
}

}  // namespace

std::string Filled(const Sentence& sentence) {
    std::string text;
    const std::string translated = Translated(sentence.text);
    const std::string_view pattern = translated;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9' &&
            static_cast<std::size_t>(pattern[i + 1] - '1') < sentence.arguments.size();
        if (placeholder) {
            text += sentence.arguments[static_cast<std::size_t>(pattern[i + 1] - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::string Figure(double x, std::string_view unit) {
    std::string text = EngineeringText(x, unit);
    DropTrailingZeros(text);
    return text;
}

}  // namespace ferolan
