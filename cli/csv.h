#pragma once

// CSV lines as the command line writes them: cells separated by commas, a cell quoted (with
// its quotes doubled) when it holds a comma, a quote or a line break, lines ended by "\n".
// Numbers are machine numbers: the shortest text that reads back to the same double, with "."
// whatever the region, so that any program reads them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/designstate.h"
#include "engine/ratings.h"

namespace ferolan {

// Appends cells to a text, line after line.
class CsvLine {
  public:
    explicit CsvLine(std::string& text) : text_(text) {}

    // Keeps each column's last number with its text, so that a number equal to the one above
    // it is not written out again: a sweep changes few of its columns from row to row, and
    // writing a number is most of a row's cost.
    void RememberNumbers() { remember_ = true; }

    void Text(std::string_view cell);
    void Number(double x);
    void Integer(long long x);
    void Empty();
    void End() {
        text_ += '\n';
        column_ = 0;
    }

  private:
    struct Remembered {
        std::uint64_t bits = 0;
        std::string text;
        bool set = false;
    };

    void Separate();

    std::string& text_;
    std::size_t column_ = 0;  // the cell being written
    bool remember_ = false;
    std::vector<Remembered> numbers_;  // by column
};

// Texts joined into one cell: the messages, the warnings.
inline constexpr std::string_view kJoiner = " | ";

// Column groups both CSV outputs share. The inputs: one column per key of "inputs", in its
// file's unit. The ratings of a mode: one column per key that applies, named ratings.KEY as
// the JSON nests them (an input and a rating share "output_voltage_V"), a range as two
// (ratings.KEY.low, ratings.KEY.high); empty cells when there are none.
void InputHeaders(CsvLine& line);
void InputCells(CsvLine& line, const DesignState& state);
void RatingHeaders(CsvLine& line, TConverterMode mode);
void RatingCells(CsvLine& line, const RatingsOutcome& outcome, TConverterMode mode);

}  // namespace ferolan
