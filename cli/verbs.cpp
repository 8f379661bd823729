#include "cli/verbs.h"

#include <array>

#include "cli/helptexts.h"
#include "engine/translation.h"

namespace ferolan {

namespace {

// clang-format off
constexpr std::array kVerbs = std::to_array<Verb>({
    // name, alias, the verb's own value, what else it takes, summary, function
    {"--print", "", "", kTakesFile | kTakesSettings | kTakesFormat | kTakesLanguage,
     helptexts::kPrintSummary, RunPrint},
    {"--sweep", "", FEROLAN_TEXT("Ferolan", "SCHLÜSSEL=VON:BIS:SCHRITT"),
     kTakesFile | kTakesSettings | kTakesLanguage, helptexts::kSweepSummary, RunSweep},
    {"--report", "", FEROLAN_TEXT("Ferolan", "AUSGABE.pdf|AUSGABE.html|AUSGABE.csv"),
     kTakesFile | kTakesSettings | kTakesLanguage, helptexts::kReportSummary, RunReport},
    {"--simulate", "", "", kTakesFile | kTakesSettings | kTakesFormat | kTakesLanguage,
     helptexts::kSimulateSummary, RunSimulate},
    {"--netlist", "", FEROLAN_TEXT("Ferolan", "AUSGABE.cir"),
     kTakesFile | kTakesSettings | kTakesLanguage, helptexts::kNetlistSummary, RunNetlist},
    {"--kicad", "", FEROLAN_TEXT("Ferolan", "AUSGABEORDNER"),
     kTakesFile | kTakesSettings | kTakesLanguage, helptexts::kKicadSummary, RunKicad},
    {"--worst-case", "", "", kTakesFile | kTakesSettings | kTakesFormat | kTakesLanguage,
     helptexts::kWorstCaseSummary, RunWorstCase},
    {"--monte-carlo", "", FEROLAN_TEXT("Ferolan", "ANZAHL"),
     kTakesFile | kTakesSettings | kTakesSeed | kTakesLanguage, helptexts::kMonteCarloSummary,
     RunMonteCarlo},
    {"--help", "-h", "", kTakesLanguage,
     helptexts::kHelpSummary, RunHelp},
    {"--version", "", "", kTakesNothing,
     helptexts::kVersionSummary, RunVersion},
});

constexpr std::array kOptions = std::to_array<Option>({
    // name, the verbs' bit that admits it, its value, whether it repeats
    {"--set", kTakesSettings, FEROLAN_TEXT("Ferolan", "SCHLÜSSEL=WERT"), true},
    {"--format", kTakesFormat, "text|json|csv", false},
    {"--seed", kTakesSeed, FEROLAN_TEXT("Ferolan", "STARTWERT"), false},
    {"--language", kTakesLanguage, "de|en", false},
});
// clang-format on

}  // namespace

std::span<const Verb> Verbs() {
    return kVerbs;
}

std::span<const Option> Options() {
    return kOptions;
}

}  // namespace ferolan
