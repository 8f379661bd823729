// The design-file reader on any bytes.
//
// Input: the file, byte for byte.
//
// Invariants:
// - Reading gives exactly one of a design and an error, and an error comes alone, without
//   notes; every note and the error read as sentences with all their placeholders filled.
// - A design read is one the window can hold after typing: every input inside its control's
//   range for the design's mode, an output of 0 volts without tenths, the step of every input
//   one the step menu offers (or its start step), every series one its box offers, and the
//   input voltages equal while they are linked; every fact about the real parts inside its
//   range, the ambient range the right way round, every part in hand above 0.
// - Written again with its evaluation and ratings, the design reads back unchanged and without
//   notes.

#include <cmath>
#include <string>

#include "engine/ratings.h"
#include "files/designfile.h"
#include "fuzzchecks.h"
#include "holdable.h"

using namespace ferolan;
using ferolan::fuzz::Fail;
using ferolan::fuzz::Require;

namespace {

// Every placeholder of the sentence has its argument (an argument may itself hold a "%1", when
// the file had one in a key).
void CheckSentence(const Sentence& sentence) {
    const std::string_view text = sentence.text;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9' &&
            static_cast<std::size_t>(text[i + 1] - '0') > sentence.arguments.size())
            Fail("a placeholder without its argument: " + std::string(text));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const DesignRead read = ReadDesign(file);
    Require(read.state.has_value() != read.error.has_value(),
            "not exactly one of design and error");
    for (const Sentence& note : read.notes) CheckSentence(note);
    if (read.error) {
        Require(read.notes.empty(), "notes beside an error");
        CheckSentence(*read.error);
        return 0;
    }
    fuzz::CheckHoldable(*read.state);
    const Evaluation evaluation = Evaluate(*read.state);
    const std::string written =
        WriteDesign(*read.state, evaluation, ComputeRatings(evaluation.record));
    const DesignRead again = ReadDesign(written);
    if (!again.state || !again.notes.empty() || !(*again.state == *read.state))
        Fail("a written design does not read back unchanged:\n" + written);
    return 0;
}
