#pragma once

// CSV lines as the command line writes them: cells separated by commas, a cell quoted (with
// its quotes doubled) when it holds a comma, a quote or a line break, lines ended by "\n".
// Numbers are machine numbers: the shortest text that reads back to the same double, with "."
// whatever the region, so that any program reads them.

#include <string>
#include <string_view>

#include "engine/designstate.h"
#include "engine/ratings.h"

namespace ferolan {

class CsvLine {
  public:
    explicit CsvLine(std::string& text) : text_(text) {}

    void Text(std::string_view cell);
    void Number(double x);
    void Integer(long long x);
    void Empty();
    void End() {
        text_ += '\n';
        first_ = true;
    }

  private:
    void Separate();

    std::string& text_;
    bool first_ = true;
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
