/*
 * Turns a design state into the texts of a KiCad project, or into the reasons it has none.
 * MakeProject runs a fixed chain: evaluate the design, compute the part ratings, build the circuit
 * at the first simulated input voltage, plan the run and write a netlist. It stops at the first
 * step that fails and returns only that step's reason, with no files. On success the netlist's
 * solver lines and the run plan feed the sheet's notes and directives, and six files are returned.
 * ProjectName separately reduces a design file's path to an ASCII name.
 */
#include "kicad/kicadproject.h"

#include <array>
#include <cctype>

#include "circuit/designcircuit.h"
#include "circuit/netlist.h"
#include "circuit/spicenumber.h"
#include "engine/modepresets.h"
#include "engine/ratings.h"
#include "engine/ratingstexts.h"
#include "engine/sentence.h"
#include "engine/topology.h"
#include "engine/translation.h"
#include "engine/units.h"
#include "kicad/kicadtexts.h"
#include "kicad/partfields.h"
#include "kicad/schematic.h"
#include "kicad/symbols.h"
#include "simulation/runplan.h"
#include "simulation/simulation.h"

namespace ferolan::kicad {

namespace {

namespace texts = kicadtexts;

constexpr std::string_view kFallbackName = "ferolan";

// A fault wins over messages. With neither a fault nor messages, one generic text stands in so the
// list is never empty and Made() stays false.
std::vector<std::string> NotComputed(const Evaluation& evaluation) {
    if (evaluation.fault) return {Describe(*evaluation.fault)};
    std::vector<std::string> reasons;
    for (const std::string& message : evaluation.messages) reasons.push_back(Translated(message));
    if (reasons.empty()) reasons.push_back(Filled({ratingtexts::kMinAboveMax, {}}));
    return reasons;
}

// The lines of the netlist that tell the solver how to run: its options and the transient.
std::vector<std::string> SolverLines(const std::vector<std::string>& netlist) {
    std::vector<std::string> lines;
    for (const std::string& line : netlist) {
        // rfind(prefix, 0) == 0 is a prefix test. Every other netlist line is dropped, because the
        // schematic itself supplies the parts.
        if (line.rfind(".options", 0) == 0 || line.rfind(".tran", 0) == 0) lines.push_back(line);
    }
    return lines;
}

SheetTexts Texts(const DesignState& state, const TDesignInput& in, const Circuit& circuit,
                 const RunPlan& plan, const std::vector<std::string>& solver) {
    // With no preset the title's placeholder is an empty string.
    const ModePreset* preset = PresetOf(Topology(state.mode));
    SheetTexts t;
    t.title = Filled({texts::kTitle, {std::string(preset != nullptr ? preset->title : "")}});
    t.notes.push_back("Ferolan: " + t.title);
    // The integer inputs current, ripple, freq and divcur are scaled by the unit constants before
    // formatting. The order of the figures must match %1 to %9 of kInputs.
    t.notes.push_back(
        Filled({texts::kInputs,
                {Figure(in.ui_min, kVolt), Figure(in.ui_max, kVolt), Figure(in.ua, kVolt),
                 Figure(double(in.current) / kMilli, kAmpere),
                 Figure(double(in.ripple) / kMilli, kVoltPeakToPeak), Figure(in.uf, kVolt),
                 Figure(in.usat, kVolt), Figure(double(in.freq) * kKilo, kHertz),
                 Figure(double(in.divcur) / kMicro, kAmpere)}}));
    // Only this topology has the PNP transistor, so only it gets the hFE and Usat note.
    if (Topology(state.mode) == cmStepUpDown) {
        t.notes.push_back(Filled({texts::kTransistorInputs,
                                  {std::to_string(state.at(Input::thfe)),
                                   Figure(double(state.at(Input::tusat)) / kMilli, kVolt)}}));
    }
    // Both parts are dereferenced unchecked, so the circuit must contain the source and the load
    // references.
    const Part& source = *circuit.Find(references::kSource);
    const Part& load = *circuit.Find(references::kLoad);
    t.notes.push_back(
        Filled({texts::kSimulated,
                {Figure(source.Value(values::kVoltage), kVolt),
                 Figure(source.Value(values::kRiseTime), kSecond),
                 Figure(load.Value(values::kResistance), kOhm),
                 Figure(double(in.current) / kMilli, kAmpere),
                 std::string(kRegulatorModelFile) + ", " + std::string(kPartModelFile)}}));
    // The transient's stop appears twice: as its end (%1) and as the end of the mean's window
    // (%4).
    t.notes.push_back(
        Filled({texts::kTransient,
                {Figure(plan.transient.stop, kSecond), Figure(plan.transient.maxStep, kSecond),
                 Figure(plan.LastWindowStart(), kSecond), Figure(plan.transient.stop, kSecond)}}));
    t.directives = solver;
    // Averages the output net over the same window that the kTransient note names, under the name
    // that note calls vout_mean.
    t.directives.push_back(".meas tran " + std::string(kMeanMeasurement) + " avg v(" +
                           std::string(kOutputNetName) +
                           ") from=" + SpiceNumber(plan.LastWindowStart()) +
                           " to=" + SpiceNumber(plan.transient.stop));
    return t;
}

// Footprint link problems are set to "ignore" in the rules check, so missing footprint libraries
// raise no errors.
std::string ProjectText(std::string_view name) {
    // The footprints are names from KiCad's standard libraries; whether a machine has them
    // installed is its own setting, which the project does not check.
    return "{\n"
           "  \"erc\": {\n"
           "    \"rule_severities\": {\n"
           "      \"footprint_link_issues\": \"ignore\"\n"
           "    }\n"
           "  },\n"
           "  \"meta\": {\n"
           "    \"filename\": \"" +
           std::string(name) +
           ".kicad_pro\",\n"
           "    \"version\": 3\n"
           "  }\n"
           "}\n";
}

// ${KIPRJMOD} resolves to the project's folder, so the library is found next to the schematic
// wherever the project is copied.
std::string LibraryTableText() {
    return "(sym_lib_table\n"
           "\t(version 7)\n"
           "\t(lib (name \"" +
           std::string(kLibraryName) + "\")(type \"KiCad\")(uri \"${KIPRJMOD}/" +
           std::string(kLibraryFile) +
           "\")(options \"\")(descr \"Ferolan\"))\n"
           ")\n";
}

}  // namespace

ProjectOutcome MakeProject(const DesignState& state, std::string_view name) {
    ProjectOutcome outcome;
    // Each early return leaves files empty and puts exactly one reason in reasons, except for
    // NotComputed, which may give several.
    const Evaluation evaluation = Evaluate(state);
    if (!evaluation.Computed()) {
        outcome.reasons = NotComputed(evaluation);
        return outcome;
    }
    const RatingsOutcome ratings = ComputeRatings(evaluation.record, state.facts);
    if (!ratings.ratings) {
        outcome.reasons.push_back(Filled(*ratings.reason));
        return outcome;
    }
    // The circuit is built for the first of these voltages only.
    const std::vector<double> inputs = SimulatedInputVoltages(state);
    const CircuitOutcome circuit = DesignCircuit(state, evaluation, state.facts, inputs.front());
    if (!circuit.circuit) {
        outcome.reasons.push_back(Filled(*circuit.reason));
        return outcome;
    }
    const RunPlan plan = PlanRun(evaluation.record);
    // The netlist is written with an empty title and no extras, and is used here only for its
    // .options and .tran lines.
    const NetlistOutcome netlist = WriteNetlist(*circuit.circuit, "", plan.transient, {});
    if (netlist.refusal) {
        outcome.reasons.push_back(Filled(*netlist.refusal));
        return outcome;
    }
    const std::string project(name);
    const SheetTexts sheet =
        Texts(state, evaluation.record.input, *circuit.circuit, plan, SolverLines(netlist.lines));
    outcome.files = {
        {project + ".kicad_pro", ProjectText(project)},
        {project + ".kicad_sch",
         SchematicText(*circuit.circuit, *ratings.ratings, state.facts.package, project, sheet)},
        {std::string(kLibraryFile), SymbolLibraryText()},
        {"sym-lib-table", LibraryTableText()},
        {std::string(kRegulatorModelFile), RegulatorModelText()},
        {std::string(kPartModelFile), PartModelText()},
    };
    return outcome;
}

std::string ProjectName(std::string_view designFile) {
    // Trace: "designs/Größe 2.fer" gives the stem "Größe 2", and the loop turns it into
    // "Groesse_2".
    std::string_view stem = designFile;
    if (const std::size_t slash = stem.find_last_of('/'); slash != std::string_view::npos) {
        stem.remove_prefix(slash + 1);
    }
    // dot > 0 keeps a name such as ".fer" whole instead of emptying it.
    if (const std::size_t dot = stem.find_last_of('.'); dot != std::string_view::npos && dot > 0) {
        stem = stem.substr(0, dot);
    }
    struct Spelling {
        std::string_view utf8;
        std::string_view ascii;
    };
    static constexpr std::array kSpellings = std::to_array<Spelling>({
        {"ä", "ae"},
        {"ö", "oe"},
        {"ü", "ue"},
        {"Ä", "Ae"},
        {"Ö", "Oe"},
        {"Ü", "Ue"},
        {"ß", "ss"},
    });
    std::string name;
    for (std::size_t k = 0; k < stem.size();) {
        const unsigned char c = static_cast<unsigned char>(stem[k]);
        // The c < 0x80 guard stops isalnum from accepting high bytes that the current locale may
        // count as letters.
        if (std::isalnum(c) != 0 && c < 0x80) {
            name += static_cast<char>(c);
            ++k;
            continue;
        }
        if (c == '-' || c == '_') {
            name += static_cast<char>(c);
            ++k;
            continue;
        }
        bool spelt = false;
        for (const Spelling& s : kSpellings) {
            // The comparison is byte-wise, so a multi-byte UTF-8 umlaut matches only as a complete
            // sequence.
            if (stem.substr(k, s.utf8.size()) == s.utf8) {
                name += s.ascii;
                k += s.utf8.size();
                spelt = true;
                break;
            }
        }
        if (spelt) continue;
        // Any other character, a whole UTF-8 sequence at a time, as one '_'.
        ++k;
        while (k < stem.size() && (static_cast<unsigned char>(stem[k]) & 0xC0) == 0x80) ++k;
        // A run of replaced characters collapses to a single '_'. For example, "a  b" gives "a_b".
        if (name.empty() || name.back() != '_') name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? std::string(kFallbackName) : name;
}

}  // namespace ferolan::kicad
