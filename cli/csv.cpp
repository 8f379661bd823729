#include "cli/csv.h"

#include <bit>
#include <charconv>
#include <cmath>

#include "engine/ratingskeys.h"
#include "files/designfile.h"

namespace ferolan {

namespace {

constexpr std::string_view kRatingsPrefix = "ratings.";
// Below this a whole number is written out in full by the shortest text too, never as
// 1e+05: it has at most as many characters as any exponent form.
constexpr double kWholeWrittenInFull = 1e5;
constexpr std::string_view kLowEnd = ".low";
constexpr std::string_view kHighEnd = ".high";

// The shortest text that reads back to x, as std::to_chars writes it; a small whole number the
// way for integers, which is the same text at a fraction of the cost.
void AppendNumber(std::string& text, double x) {
    char digits[32];
    const bool whole =
        x == std::trunc(x) && std::fabs(x) < kWholeWrittenInFull && !(x == 0 && std::signbit(x));
    const auto [end, error] =
        whole ? std::to_chars(digits, digits + sizeof digits, static_cast<long long>(x))
              : std::to_chars(digits, digits + sizeof digits, x);
    if (error == std::errc()) text.append(digits, end);
}

}  // namespace

void CsvLine::Separate() {
    if (column_ > 0) text_ += ',';
    ++column_;
}

void CsvLine::Text(std::string_view cell) {
    Separate();
    if (cell.find_first_of(",\"\r\n") == std::string_view::npos) {
        text_ += cell;
        return;
    }
    text_ += '"';
    for (const char c : cell) {
        if (c == '"') text_ += '"';
        text_ += c;
    }
    text_ += '"';
}

void CsvLine::Number(double x) {
    Separate();
    if (!remember_) {
        AppendNumber(text_, x);
        return;
    }
    if (numbers_.size() < column_) numbers_.resize(column_);
    Remembered& above = numbers_[column_ - 1];
    const auto bits = std::bit_cast<std::uint64_t>(x);
    if (!above.set || above.bits != bits) {
        above.text.clear();
        AppendNumber(above.text, x);
        above.bits = bits;
        above.set = true;
    }
    text_ += above.text;
}

void CsvLine::Integer(long long x) {
    Separate();
    char digits[24];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x);
    if (error == std::errc()) text_.append(digits, end);
}

void CsvLine::Empty() {
    Separate();
}

void InputHeaders(CsvLine& line) {
    for (const InputKey& key : InputKeys()) line.Text(key.key);
}

void InputCells(CsvLine& line, const DesignState& state) {
    for (const InputKey& key : InputKeys()) {
        if (key.IsVoltage())
            line.Number(FileVoltage(state, key));
        else
            line.Integer(state.at(key.input));
    }
}

void RatingHeaders(CsvLine& line, TConverterMode mode) {
    for (const RatingKey& key : RatingKeys()) {
        if (!AppliesTo(key, mode)) continue;
        const std::string name = std::string(kRatingsPrefix) + std::string(key.key);
        if (key.high == nullptr) {
            line.Text(name);
        } else {
            line.Text(name + std::string(kLowEnd));
            line.Text(name + std::string(kHighEnd));
        }
    }
}

void RatingCells(CsvLine& line, const RatingsOutcome& outcome, TConverterMode mode) {
    for (const RatingKey& key : RatingKeys()) {
        if (!AppliesTo(key, mode)) continue;
        const int cells = key.high == nullptr ? 1 : 2;
        if (!outcome.ratings) {
            for (int i = 0; i < cells; ++i) line.Empty();
            continue;
        }
        line.Number((*outcome.ratings).*key.value);
        if (key.high != nullptr) line.Number((*outcome.ratings).*key.high);
    }
}

}  // namespace ferolan
