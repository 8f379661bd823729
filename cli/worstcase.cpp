// --worst-case: the design of a file (or the start-up design) with its settings and part facts,
// as built and over its corners, with its losses, in one format. Exit status 0 when every
// corner holds, 1 when one fails (its reason on the error output) or the design cannot be
// built, 2 for a bad call.
//
// Formats:
// - text: the as-built column beside the design, the parts, the corner table with each row's
//   reason, the losses at full load and the stresses the part ratings leave out;
// - json: {"as_built", "corners": [{"quantity", "min", "typical", "max", "limit", "held",
//   "reason"}], "junction_temperature_max_C", "losses_W" by part, "efficiency", "part_stress",
//   "curves"}; numbers in SI units, a limit null for a row without one;
// - csv: one table, a line per as-built figure, corner and loss, the column "section" telling
//   them apart.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "cli/clitexts.h"
#include "cli/console.h"
#include "cli/csv.h"
#include "cli/designsource.h"
#include "cli/verbs.h"
#include "cli/worstcaseclitexts.h"
#include "engine/units.h"
#include "engine/worstcasereport.h"
#include "files/json.h"
#include "series/engformat.h"

namespace ferolan {

namespace {

namespace texts = worstcaseclitexts;

std::string Percent(double fraction) {
    return FormatFixed(fraction * kPercent, 3, 1) + " " + std::string(kPercentSign);
}

// --- Text -----------------------------------------------------------------------------------

constexpr std::size_t kNumberWidth = 12;

std::size_t Width(std::string_view utf8) {
    std::size_t characters = 0;
    for (const char byte : utf8) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

// The names' column is as wide as its widest name, in the language chosen, and a blank.
template <typename Rows>
std::size_t NameWidth(const Rows& rows) {
    std::size_t widest = 0;
    for (const auto& row : rows) widest = std::max(widest, Width(Translated(row.name)));
    return widest + 1;
}

void Cell(std::string& line, std::string_view text, std::size_t width) {
    line += text;
    const std::size_t w = Width(text);
    line.append(w < width ? width - w : 1, ' ');
}

// The line without the blanks that padded its last cell.
void EndLine(std::string& text, std::string line) {
    line.erase(line.find_last_not_of(' ') + 1);
    text += line;
    text += '\n';
}

void AsBuiltText(std::string& text, const WorstCaseReport& r) {
    const std::size_t nameWidth = NameWidth(r.asBuilt);
    text += Translated(texts::kAsBuiltHeading) + '\n';
    std::string head;
    Cell(head, "", nameWidth);
    Cell(head, Translated(texts::kDesignColumn), kNumberWidth);
    head += Translated(texts::kBuiltColumn);
    EndLine(text, head);
    for (const AsBuiltRow& row : r.asBuilt) {
        std::string line;
        Cell(line, Translated(row.name), nameWidth);
        const bool share = row.key == "efficiency";
        Cell(line, share ? Percent(row.design) : Shown(row.design, row.unit), kNumberWidth);
        line += share ? Percent(row.built) : Shown(row.built, row.unit);
        EndLine(text, line);
    }
    text += Translated(texts::kPartsHeading) + '\n';
    const BuiltConverter& c = r.worstCase.converter;
    for (int i = 0; i < kHandPartCount; ++i) {
        const HandPart part = HandPart(i);
        if (!HasPart(c.topology, part)) continue;
        const BuiltPart& built = PartOf(c, part);
        text += "  " +
                Filled({built.fromHand ? texts::kHandPart : texts::kSeriesPart,
                        {std::string(HandPartKey(part)), Figure(built.value, PartUnit(part)),
                         Percent(built.tolerance)}}) +
                '\n';
    }
}

void CornersText(std::string& text, const WorstCase& w) {
    const std::size_t nameWidth = NameWidth(w.corners);
    text += Translated(texts::kCornersHeading) + '\n';
    std::string head;
    Cell(head, "", nameWidth);
    for (const std::string_view column :
         {texts::kMinColumn, texts::kTypicalColumn, texts::kMaxColumn, texts::kLimitColumn}) {
        Cell(head, Translated(column), kNumberWidth);
    }
    EndLine(text, head);
    for (const CornerRow& row : w.corners) {
        std::string line;
        Cell(line, Translated(row.name), nameWidth);
        for (const double x : {row.min, row.typical, row.max}) {
            Cell(line, Shown(x, row.unit), kNumberWidth);
        }
        const bool checked = row.check != CornerCheck::None;
        Cell(line, checked ? Shown(row.limit, row.unit) : "", kNumberWidth);
        if (checked) {
            line += Translated(!row.held     ? texts::kNotHeld
                               : row.warning ? texts::kWarning
                                             : texts::kHeld);
        }
        EndLine(text, line);
        text += "    " + Filled(row.reason) + '\n';
    }
}

void LossesText(std::string& text, const WorstCaseReport& r) {
    const BuiltConverter& c = r.worstCase.converter;
    std::size_t nameWidth = 0;
    for (int i = 0; i < kLossPartCount; ++i) {
        nameWidth = std::max(nameWidth, Width(Translated(LossName(LossPart(i)))) + 1);
    }
    text += Filled({texts::kLossesHeading,
                    {Figure(c.vin_min_V, kVolt), Figure(c.output_current_A, kAmpere)}}) +
            '\n';
    for (int i = 0; i < kLossPartCount; ++i) {
        const LossPart part = LossPart(i);
        if (!HasLoss(c.topology, part)) continue;
        std::string line = "  ";
        Cell(line, Translated(LossName(part)), nameWidth);
        text += line + Figure(r.fullLoad.of(part), kWatt) + '\n';
    }
    text += Filled({texts::kEfficiencyLine, {Percent(r.fullLoad.efficiency)}}) + '\n';
}

void StressText(std::string& text, const WorstCaseReport& r) {
    const PartStress& s = r.stress;
    const TConverterMode topology = r.worstCase.converter.topology;
    text += Translated(texts::kStressHeading) + '\n';
    const auto line = [&text](const Sentence& sentence) { text += "  " + Filled(sentence) + '\n'; };
    line({texts::kInputCapacitor,
          {Figure(s.input_capacitor_F, kFarad), Figure(s.input_ripple_Vpp, kVoltPeakToPeak),
           Figure(s.input_capacitor_ripple_A, kAmpere)}});
    line({texts::kDiodePower, {Figure(s.diode_power_W, kWatt)}});
    if (topology == cmStepUpDown) {
        line({texts::kTransistorPower,
              {Figure(s.transistor_power_W, kWatt), Figure(s.rb_power_W, kWatt),
               Figure(s.rbe_power_W, kWatt)}});
        line({texts::kRscDrive,
              {Figure(s.rsc_drive_current_A, kAmpere), Figure(s.rsc_power_W, kWatt)}});
    } else {
        line({texts::kRscPower, {Figure(s.rsc_power_W, kWatt)}});
    }
}

std::string WorstCaseText(const WorstCaseReport& r) {
    std::string text;
    AsBuiltText(text, r);
    text += '\n';
    CornersText(text, r.worstCase);
    text += '\n';
    LossesText(text, r);
    text += '\n';
    StressText(text, r);
    return text;
}

// --- JSON -----------------------------------------------------------------------------------

json::Value AsBuiltJson(const WorstCaseReport& r) {
    json::Value asBuilt = json::Value::object();
    for (const AsBuiltRow& row : r.asBuilt) {
        json::Value figure = json::Value::object();
        figure["design"] = row.design;
        figure["built"] = row.built;
        asBuilt[std::string(row.key)] = std::move(figure);
    }
    json::Value parts = json::Value::object();
    const BuiltConverter& c = r.worstCase.converter;
    for (int i = 0; i < kHandPartCount; ++i) {
        const HandPart part = HandPart(i);
        if (!HasPart(c.topology, part)) continue;
        const BuiltPart& built = PartOf(c, part);
        json::Value p = json::Value::object();
        p["value"] = built.value;
        p["tolerance"] = built.tolerance;
        p["in_hand"] = built.fromHand;
        parts[std::string(HandPartKey(part))] = std::move(p);
    }
    asBuilt["parts"] = std::move(parts);
    return asBuilt;
}

json::Value CornersJson(const WorstCase& w) {
    json::Value corners = json::Value::array();
    for (const CornerRow& row : w.corners) {
        json::Value c = json::Value::object();
        c["quantity"] = std::string(row.key);
        c["min"] = row.min;
        c["typical"] = row.typical;
        c["max"] = row.max;
        c["limit"] = row.check == CornerCheck::None ? json::Value(nullptr) : json::Value(row.limit);
        c["held"] = row.held;
        c["reason"] = Filled(row.reason);
        corners.push_back(std::move(c));
    }
    return corners;
}

json::Value LossesJson(const std::array<double, kLossPartCount>& watts, TConverterMode topology) {
    json::Value losses = json::Value::object();
    for (int i = 0; i < kLossPartCount; ++i) {
        if (HasLoss(topology, LossPart(i))) losses[std::string(LossKey(LossPart(i)))] = watts[i];
    }
    return losses;
}

json::Value StressJson(const PartStress& s, TConverterMode topology) {
    json::Value j = json::Value::object();
    j["input_ripple_Vpp"] = s.input_ripple_Vpp;
    j["input_capacitor_F"] = s.input_capacitor_F;
    j["input_capacitor_ripple_A"] = s.input_capacitor_ripple_A;
    j["diode_power_W"] = s.diode_power_W;
    if (topology == cmStepUpDown) {
        j["transistor_power_W"] = s.transistor_power_W;
        j["rb_power_W"] = s.rb_power_W;
        j["rbe_power_W"] = s.rbe_power_W;
        j["rsc_drive_current_A"] = s.rsc_drive_current_A;
    }
    j["rsc_power_W"] = s.rsc_power_W;
    return j;
}

json::Value CurvesJson(const WorstCaseReport& r) {
    const TConverterMode topology = r.worstCase.converter.topology;
    json::Value efficiency = json::Value::array();
    for (const EfficiencyCurve& curve : r.efficiency) {
        json::Value c = json::Value::object();
        c["input_voltage_V"] = curve.input_V;
        c["output_current_A"] = curve.output_A;
        c["efficiency"] = curve.efficiency;
        efficiency.push_back(std::move(c));
    }
    json::Value losses = json::Value::object();
    losses["input_voltage_V"] = r.lossesOverInput.input_V;
    json::Value byPart = json::Value::object();
    for (int i = 0; i < kLossPartCount; ++i) {
        if (!HasLoss(topology, LossPart(i))) continue;
        json::Value series = json::Value::array();
        for (const auto& watts : r.lossesOverInput.by_part_W) series.push_back(watts[i]);
        byPart[std::string(LossKey(LossPart(i)))] = std::move(series);
    }
    losses["losses_W"] = std::move(byPart);
    json::Value curves = json::Value::object();
    curves["efficiency_over_output_current"] = std::move(efficiency);
    curves["losses_over_input_voltage"] = std::move(losses);
    return curves;
}

std::string WorstCaseJson(const WorstCaseReport& r) {
    const TConverterMode topology = r.worstCase.converter.topology;
    json::Value document = json::Value::object();
    document["as_built"] = AsBuiltJson(r);
    document["corners"] = CornersJson(r.worstCase);
    const CornerRow* junction = r.worstCase.Row("junction_temperature_C");
    document["junction_temperature_max_C"] = junction ? junction->max : 0.0;
    document["losses_W"] = LossesJson(r.fullLoad.by_part_W, topology);
    document["efficiency"] = r.fullLoad.efficiency;
    document["part_stress"] = StressJson(r.stress, topology);
    document["curves"] = CurvesJson(r);
    return json::Write(document);
}

// --- CSV ------------------------------------------------------------------------------------

// One line of the table; a cell without a value stays empty.
struct CsvRow {
    std::string_view section;
    std::string_view quantity;
    std::optional<double> design, min, typical, max, limit;
    std::optional<bool> held;
    std::string reason;
};

void WriteRow(CsvLine& line, const CsvRow& row) {
    line.Text(row.section);
    line.Text(row.quantity);
    for (const std::optional<double>& x : {row.design, row.min, row.typical, row.max, row.limit}) {
        if (x)
            line.Number(*x);
        else
            line.Empty();
    }
    if (row.held)
        line.Integer(*row.held ? 1 : 0);
    else
        line.Empty();
    line.Text(row.reason);
    line.End();
}

std::string WorstCaseCsv(const WorstCaseReport& r) {
    std::string text;
    CsvLine line(text);
    for (const std::string_view header :
         {"section", "quantity", "design", "min", "typical", "max", "limit", "held", "reason"}) {
        line.Text(header);
    }
    line.End();
    for (const AsBuiltRow& row : r.asBuilt) {
        WriteRow(line, {"as_built", row.key, row.design, {}, row.built, {}, {}, {}, {}});
    }
    for (const CornerRow& row : r.worstCase.corners) {
        const std::optional<double> limit =
            row.check == CornerCheck::None ? std::nullopt : std::optional<double>(row.limit);
        WriteRow(line, {"corner",
                        row.key,
                        {},
                        row.min,
                        row.typical,
                        row.max,
                        limit,
                        row.held,
                        Filled(row.reason)});
    }
    const TConverterMode topology = r.worstCase.converter.topology;
    for (int i = 0; i < kLossPartCount; ++i) {
        const LossPart part = LossPart(i);
        if (!HasLoss(topology, part)) continue;
        WriteRow(line, {"loss_W", LossKey(part), {}, {}, r.fullLoad.of(part), {}, {}, {}, {}});
    }
    WriteRow(line, {"efficiency", "efficiency", {}, {}, r.fullLoad.efficiency, {}, {}, {}, {}});
    return text;
}

struct Format {
    std::string_view name;
    std::string (*write)(const WorstCaseReport& report);
};

constexpr std::array kFormats = std::to_array<Format>({
    {"text", WorstCaseText},
    {"json", WorstCaseJson},
    {"csv", WorstCaseCsv},
});

const Format* FindFormat(std::string_view name) {
    for (const Format& format : kFormats) {
        if (format.name == name) return &format;
    }
    return nullptr;
}

}  // namespace

int RunWorstCase(const Invocation& invocation, Console& console) {
    const std::string name = invocation.format.value_or(std::string(kFormats.front().name));
    const Format* format = FindFormat(name);
    if (format == nullptr) {
        console.Error({texts::kUnknownFormat, {name}});
        console.Tell({clitexts::kSeeHelp, {}});
        return kExitBadCall;
    }
    const std::optional<DesignState> state =
        LoadDesign(invocation.file, invocation.settings, console);
    if (!state) return kExitBadCall;
    const WorstCaseReportOutcome outcome = ComputeWorstCaseReport(Evaluate(*state), state->facts);
    if (!outcome.report) {
        console.Tell(*outcome.reason);
        return kExitNotComputed;
    }
    console.Out(format->write(*outcome.report));
    bool allHeld = true;
    for (const CornerRow& row : outcome.report->worstCase.corners) {
        if (row.held) continue;
        allHeld = false;
        console.Tell({texts::kCornerFailed, {Translated(row.name), Filled(row.reason)}});
    }
    return allHeld ? kExitComputed : kExitNotComputed;
}

}  // namespace ferolan
