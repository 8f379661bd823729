#include "cli/csv.h"

#include <charconv>

#include "engine/ratingskeys.h"
#include "files/designfile.h"

namespace ferolan {

namespace {

constexpr std::string_view kRatingsPrefix = "ratings.";
constexpr std::string_view kLowEnd = ".low";
constexpr std::string_view kHighEnd = ".high";

}  // namespace

void CsvLine::Separate() {
    if (!first_) text_ += ',';
    first_ = false;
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
    char digits[32];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, x);
    if (error == std::errc()) text_.append(digits, end);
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
