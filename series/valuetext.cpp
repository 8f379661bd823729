#include "series/valuetext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "series/engformat.h"

namespace ferolan {

namespace {

struct Prefix {
    std::string_view text;
    int exponent;
};

// "u" stands for micro where the keyboard has no µ. "M" is mega, "m" milli, as in SI.
constexpr std::array<Prefix, 9> kPrefixes = {{{"p", -12},
                                              {"n", -9},
                                              {"\u00b5", -6},
                                              {"\u03bc", -6},
                                              {"u", -6},
                                              {"m", -3},
                                              {"k", 3},
                                              {"K", 3},
                                              {"M", 6}}};

// The prefixes ValueText writes, one per power of 1000 from pico.
constexpr std::array<std::string_view, 7> kWritten = {"p", "n", "\u00b5", "m", "", "k", "M"};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of the number at the start of `text`, with `separator` as its decimal point:
// sign, digits, separator, digits, exponent. Zero where no digit stands.
std::size_t NumberLength(std::string_view text, std::string_view separator, std::string& plain) {
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) plain += text[at++];
    std::size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) plain += text[at++], ++digits;
    if (text.substr(at).starts_with(separator)) {
        at += separator.size();
        plain += '.';
        while (at < text.size() && IsDigit(text[at])) plain += text[at++], ++digits;
    }
    if (digits == 0) return 0;
    // An exponent only where digits follow the "e": "2e" is no number.
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t end = at + 1;
        if (end < text.size() && (text[end] == '-' || text[end] == '+')) ++end;
        const std::size_t first = end;
        while (end < text.size() && IsDigit(text[end])) ++end;
        if (end > first) {
            plain += text.substr(at, end - at);
            at = end;
        }
    }
    return at;
}

}  // namespace

std::optional<double> ReadValueText(std::string_view text, std::string_view unit,
                                    std::string_view otherUnit) {
    text = Trimmed(text);
    std::string plain;
    const std::size_t length = NumberLength(text, DecimalSeparator(), plain);
    if (length == 0) return std::nullopt;
    double number = 0;
    if (plain.front() == '+') plain.erase(0, 1);
    const auto [stop, error] = std::from_chars(plain.data(), plain.data() + plain.size(), number);
    if (error != std::errc() || stop != plain.data() + plain.size()) return std::nullopt;
    std::string_view rest = Trimmed(text.substr(length));
    const auto endsWithUnit = [&rest](std::string_view u) {
        if (u.empty() || !rest.ends_with(u)) return false;
        rest = Trimmed(rest.substr(0, rest.size() - u.size()));
        return true;
    };
    if (!endsWithUnit(unit)) endsWithUnit(otherUnit);
    int exponent = 0;
    if (!rest.empty()) {
        bool known = false;
        for (const Prefix& prefix : kPrefixes) {
            if (rest == prefix.text) {
                exponent = prefix.exponent;
                known = true;
            }
        }
        if (!known) return std::nullopt;
    }
    const double value = number * std::pow(10.0, exponent);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::string ValueText(double value, bool prefixed) {
    int step = 0;  // powers of 1000
    if (prefixed && value != 0 && std::isfinite(value)) {
        step = static_cast<int>(std::floor(std::log10(std::fabs(value)) / 3));
        step = std::clamp(step, -4, 2);
    }
    char digits[48];
    std::snprintf(digits, sizeof digits, "%.6g", value / std::pow(1000.0, step));
    std::string text(digits);
    // %.6g rounds 999.9996 up to "1000"; one more step keeps the figure below 1000.
    if (prefixed && step < 2 && (text == "1000" || text == "-1000")) {
        ++step;
        text = text.front() == '-' ? "-1" : "1";
    }
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, DecimalSeparator());
    if (!prefixed) return text;
    const std::string_view prefix = kWritten[static_cast<std::size_t>(step + 4)];
    return prefix.empty() ? text : text + " " + std::string(prefix);
}

}  // namespace ferolan
