// --sweep KEY=FROM:TO:STEP: the design typed in once for every value of an input, one CSV row
// each, for plotting elsewhere. FROM, TO and STEP are numbers with "." in the key's unit, on
// its grid (whole numbers, or tenths of a volt); STEP may be negative with FROM above TO. Every
// row is the base design (file and settings) with that value typed in, as ApplySetting types
// it: clamped to the input's range, carrying the linked input voltage along.
//
// Columns: the inputs in their keys' units, valid (1 for a computed design, 0 otherwise), the
// quantities of the pass in SI units (the transistor's only in Step-Up/Down), the ratings'
// figures. Numbers are machine numbers (csv.h); a row whose design was not computed has empty
// number cells, and one without ratings empty rating cells.
//
// Exit status: 0 when at least one row was computed, 1 when none was, 2 for a bad call.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

#include "cli/clitexts.h"
#include "cli/console.h"
#include "cli/csv.h"
#include "cli/designsource.h"
#include "cli/printed.h"
#include "cli/verbs.h"
#include "engine/modepresets.h"
#include "engine/units.h"
#include "files/designfile.h"

namespace ferolan {

namespace {

namespace texts = clitexts;

using R = TDesignResult;

// Far beyond every input's range, and still exact as a double in tenths.
constexpr double kFarthestValue = 1e12;

std::string FarthestText() {
    return std::to_string(static_cast<long long>(kFarthestValue));
}
constexpr std::size_t kFlushBytes = 64 * 1024;

struct ResultColumn {
    std::string_view name;
    double R::*value;
    bool transistor;  // Step-Up/Down only
};

// clang-format off
constexpr std::array kResultColumns = std::to_array<ResultColumn>({
    {"rratio", &R::rratio, false}, {"tratio", &R::tratio, false},
    {"toff", &R::toff, false},     {"ton", &R::ton, false},
    {"cap", &R::cap, false},       {"e_cap", &R::e_cap, false},
    {"cpeak", &R::cpeak, false},   {"coil", &R::coil, false},
    {"e_coil", &R::e_coil, false}, {"ipeak2", &R::ipeak2, false},
    {"rsc", &R::rsc, false},       {"e_rsc", &R::e_rsc, false},
    {"cout", &R::cout, false},     {"e_cout", &R::e_cout, false},
    {"duty", &R::duty, false},
    {"r1", &R::r1, false},         {"e_r1", &R::e_r1, false},
    {"r2", &R::r2, false},         {"e_r2", &R::e_r2, false},
    {"error", &R::error, false},
    {"ib", &R::ib, true},          {"rbe", &R::rbe, true},
    {"e_rbe", &R::e_rbe, true},    {"ibe", &R::ibe, true},
    {"rb", &R::rb, true},          {"e_rb", &R::e_rb, true},
});
// clang-format on

// The values of a sweep on the key's grid: whole units, or tenths of a volt for a voltage.
struct Sweep {
    const InputKey* key = nullptr;
    long long from = 0;
    long long step = 0;
    long long rows = 0;

    std::string ValueText(long long row) const {
        const long long value = from + row * step;
        return key->IsVoltage() ? TenthsText(value) : std::to_string(value);
    }
};

class SweepReader {
  public:
    explicit SweepReader(Console& console) : console_(console) {}

    std::optional<Sweep> Read(std::string_view given) {
        const std::size_t equals = given.find('=');
        std::vector<std::string_view> parts;
        if (equals != std::string_view::npos) {
            std::string_view rest = given.substr(equals + 1);
            for (std::size_t colon; (colon = rest.find(':')) != std::string_view::npos;) {
                parts.push_back(rest.substr(0, colon));
                rest.remove_prefix(colon + 1);
            }
            parts.push_back(rest);
        }
        if (parts.size() != 3) return Fail({texts::kSweepShape, {std::string(given)}});
        key_ = std::string(given.substr(0, equals));
        Sweep sweep;
        sweep.key = FindInputKey(key_);
        if (sweep.key == nullptr) return Fail({texts::kSweepNotAnInput, {key_}});
        const std::optional<long long> from = OnGrid(*sweep.key, parts[0]);
        const std::optional<long long> to = from ? OnGrid(*sweep.key, parts[1]) : std::nullopt;
        const std::optional<long long> step = to ? OnGrid(*sweep.key, parts[2]) : std::nullopt;
        if (!step) return std::nullopt;
        if (*step == 0) return Fail({texts::kSweepZeroStep, {key_}});
        const long long span = *to - *from;
        if (span != 0 && (span < 0) != (*step < 0)) {
            return Fail(
                {texts::kSweepWrongDirection,
                 {key_, std::string(parts[0]), std::string(parts[2]), std::string(parts[1])}});
        }
        const long long rows = span / *step + 1;
        if (rows > kMostSweepRows) {
            return Fail({texts::kSweepTooLong,
                         {key_, std::to_string(rows), std::to_string(kMostSweepRows)}});
        }
        sweep.from = *from;
        sweep.step = *step;
        sweep.rows = rows;
        return sweep;
    }

  private:
    std::nullopt_t Fail(const Sentence& error) {
        console_.Error(error);
        console_.Tell({texts::kSeeHelp, {}});
        return std::nullopt;
    }

    // A number as given, in units of the key's grid.
    std::optional<long long> OnGrid(const InputKey& key, std::string_view given) {
        double number = 0;
        const char* end = given.data() + given.size();
        const auto [stop, error] = std::from_chars(given.data(), end, number);
        const std::string text(given);
        const bool whole = !given.empty() && stop == end;
        if (whole && (error == std::errc::result_out_of_range || std::isinf(number) ||
                      (error == std::errc() && std::fabs(number) > kFarthestValue))) {
            Fail({texts::kSweepOutOfRange, {key_, text, FarthestText()}});
            return std::nullopt;
        }
        if (!whole || error != std::errc() || std::isnan(number)) {
            Fail({texts::kSweepNotANumber, {key_, text}});
            return std::nullopt;
        }
        const double scaled = key.IsVoltage() ? number * kTenthsPerVolt : number;
        if (std::fabs(scaled - std::round(scaled)) > 1e-6) {
            Fail({key.IsVoltage() ? texts::kSweepTooManyDecimals : texts::kSweepNotWhole,
                  {key_, text}});
            return std::nullopt;
        }
        return std::llround(scaled);
    }

    Console& console_;
    std::string key_;
};

// The notes of many rows: each kind (its sentence and key) said once, then how many more rows
// had it.
class RowNotes {
  public:
    void Add(const Sentence& note) {
        const std::string key = note.arguments.empty() ? std::string() : note.arguments.front();
        auto [entry, inserted] = kinds_.try_emplace({note.text, key}, Kind{note, 0});
        if (!inserted) ++entry->second.repeats;
        if (inserted) order_.push_back(&entry->second);
    }

    void Say(Console& console, std::string_view swept) const {
        for (const Kind* kind : order_) {
            console.Note(kind->first);
            if (kind->repeats > 0) {
                console.Note({texts::kSweepNoteRepeated,
                              {std::to_string(kind->repeats), std::string(swept)}});
            }
        }
    }

  private:
    struct Kind {
        Sentence first;
        long long repeats;
    };
    std::map<std::pair<std::string_view, std::string>, Kind> kinds_;
    std::vector<const Kind*> order_;
};

bool UsesTransistor(TConverterMode mode) {
    const ModePreset* preset = PresetOf(mode);
    return preset != nullptr && preset->transistorGroup;
}

void Header(CsvLine& line, TConverterMode mode) {
    InputHeaders(line);
    line.Text("valid");
    for (const ResultColumn& column : kResultColumns) {
        if (!column.transistor || UsesTransistor(mode)) line.Text(column.name);
    }
    RatingHeaders(line, mode);
    line.End();
}

void Row(CsvLine& line, const DesignState& state, const Evaluation& evaluation) {
    InputCells(line, state);
    const bool computed = evaluation.Computed();
    line.Integer(computed ? 1 : 0);
    for (const ResultColumn& column : kResultColumns) {
        if (column.transistor && !UsesTransistor(state.mode)) continue;
        if (computed)
            line.Number(evaluation.record.result.*column.value);
        else
            line.Empty();
    }
    RatingCells(line, computed ? RatingsOf(evaluation, state.facts) : RatingsOutcome{}, state.mode);
    line.End();
}

}  // namespace

int RunSweep(const Invocation& invocation, Console& console) {
    const std::optional<Sweep> sweep = SweepReader(console).Read(invocation.value);
    if (!sweep) return kExitBadCall;
    const std::optional<DesignState> base =
        LoadDesign(invocation.file, invocation.settings, console);
    if (!base) return kExitBadCall;

    std::string text;
    CsvLine line(text);
    line.RememberNumbers();
    Header(line, base->mode);
    RowNotes notes;
    long long computedRows = 0;
    for (long long row = 0; row < sweep->rows; ++row) {
        DesignState state = *base;
        const SettingApplied applied = ApplySetting(state, sweep->key->key, sweep->ValueText(row));
        if (applied.error) {
            console.Error(*applied.error);
            return kExitBadCall;
        }
        for (const Sentence& note : applied.notes) notes.Add(note);
        const Evaluation evaluation = EvaluateNumbers(state);
        computedRows += evaluation.Computed() ? 1 : 0;
        Row(line, state, evaluation);
        if (text.size() >= kFlushBytes) {
            console.Out(text);
            text.clear();
        }
    }
    console.Out(text);

    notes.Say(console, sweep->key->key);
    if (computedRows == 0) {
        console.Tell({texts::kSweepNothingComputed, {}});
        return kExitNotComputed;
    }
    if (computedRows < sweep->rows) {
        console.Note({texts::kSweepRowsNotComputed,
                      {std::to_string(sweep->rows - computedRows), std::to_string(sweep->rows)}});
    }
    return kExitComputed;
}

}  // namespace ferolan
