// --help and --version.

#include <array>

#include "cli/console.h"
#include "cli/helptexts.h"
#include "cli/verbs.h"
#include "engine/montecarlo.h"
#include "engine/sentence.h"
#include "files/designfile.h"
#include "files/partfactsfile.h"
#include "series/engformat.h"

#ifndef FEROLAN_VERSION
#define FEROLAN_VERSION "unknown"
#endif

namespace ferolan {

namespace {

namespace texts = helptexts;

constexpr std::size_t kLineWidth = 80;
constexpr std::string_view kCallIndent = "  ";
constexpr std::string_view kTextIndent = "      ";
constexpr std::string_view kStatusHanging = "     ";  // under the text after "0  "

constexpr std::array<std::string_view, 10> kExampleCalls = {
    "ferolan --print",
    "ferolan --print entwurf.ferolan --format json",
    "ferolan --print --set mode=step-up --set output_voltage_V=15 --set series.Cout=E12",
    "ferolan --sweep input_voltage_min_V=6:24:0.5 entwurf.ferolan > reihe.csv",
    "ferolan --sweep output_voltage_V=-3:-15:-0.5 --set mode=inverter",
    "ferolan --report bericht.pdf entwurf.ferolan --set series.Rsc=E12",
    "ferolan --simulate entwurf.ferolan --format json",
    "ferolan --netlist entwurf.cir entwurf.ferolan && ngspice -b entwurf.cir",
    "ferolan --worst-case entwurf.ferolan --format json",
    "ferolan --monte-carlo 100000 --seed 7 entwurf.ferolan > streuung.csv",
};

std::size_t Width(std::string_view utf8) {
    std::size_t characters = 0;
    for (const char byte : utf8) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
}

// The paragraph broken between words into lines of at most kLineWidth characters, the first
// after `indent`, the others after `hanging`.
std::string Wrapped(std::string_view paragraph, std::string_view indent, std::string_view hanging) {
    std::string text;
    std::string line(indent);
    std::size_t width = indent.size();
    while (!paragraph.empty()) {
        const std::size_t blank = paragraph.find(' ');
        const std::string_view word = paragraph.substr(0, blank);
        paragraph.remove_prefix(blank == std::string_view::npos ? paragraph.size() : blank + 1);
        if (width > indent.size() && width + 1 + Width(word) > kLineWidth) {
            text += line + '\n';
            line = hanging;
            width = hanging.size();
            indent = hanging;
        }
        if (width > indent.size()) {
            line += ' ';
            ++width;
        }
        line += word;
        width += Width(word);
    }
    return text + line + '\n';
}

std::string Wrapped(std::string_view paragraph, std::string_view indent = {}) {
    return Wrapped(paragraph, indent, indent);
}

// Each part after a blank, appended in place: GCC 12 warns falsely about `" " + text` here.
std::string Call(const Verb& verb) {
    std::string call = "ferolan ";
    call += verb.name;
    const auto add = [&call](std::string_view part) {
        call += ' ';
        call += part;
    };
    if (!verb.alias.empty()) {
        add("|");
        add(verb.alias);
    }
    if (!verb.value.empty()) add(Translated(verb.value));
    if ((verb.takes & kTakesFile) != 0) add(Translated(texts::kFileArgument));
    for (const Option& option : Options()) {
        // The language is said once, for every call, below the calls.
        if ((verb.takes & option.bit) == 0 || option.bit == kTakesLanguage) continue;
        add(Filled({option.repeats ? texts::kRepeatedArgument : texts::kOptionArgument,
                    {std::string(option.name), Translated(option.value)}}));
    }
    return call;
}

std::string Listed(auto keys) {
    std::string list;
    for (const std::string_view key : keys) {
        if (!list.empty()) list += ", ";
        list += key;
    }
    return list;
}

std::string SettingsParagraph() {
    std::vector<std::string_view> modes;
    for (int mode = cmStepDown; mode <= cmStepUpDown; ++mode)
        modes.push_back(ModeKey(static_cast<TConverterMode>(mode)));
    std::vector<std::string_view> series;
    for (int box = 0; box < kSeriesBoxCount; ++box)
        series.push_back(SeriesKey(static_cast<SeriesBox>(box)));
    std::vector<std::string_view> inputs;
    for (const InputKey& key : InputKeys()) inputs.push_back(key.key);
    return Filled({texts::kSettingsParagraph, {Listed(modes), Listed(series), Listed(inputs)}});
}

std::string PartsParagraph() {
    std::vector<std::string_view> parts;
    for (int i = 0; i < kHandPartCount; ++i) parts.push_back(HandPartKey(HandPart(i)));
    return Filled({texts::kPartsParagraph, {Listed(PartFactKeys()), Listed(parts)}});
}

}  // namespace

int RunHelp(const Invocation&, Console& console) {
    std::string text = Translated(texts::kIntro) + "\n\n" + Translated(texts::kCalls) + "\n";
    text += std::string(kCallIndent) + Translated(texts::kWindowCall) + '\n';
    text += Wrapped(Translated(texts::kWindowSummary), kTextIndent);
    for (const Verb& verb : Verbs()) {
        text += std::string(kCallIndent) + Call(verb) + '\n';
        text += Wrapped(Translated(verb.summary), kTextIndent);
    }
    text +=
        '\n' + Wrapped(Filled({texts::kFileParagraph, {std::to_string(kMaxDesignFileBytes)}}), {});
    text += '\n' + Wrapped(Translated(texts::kLanguageParagraph));
    text += '\n' + Wrapped(SettingsParagraph());
    text += '\n' + Wrapped(PartsParagraph());
    text += '\n' + Wrapped(Translated(texts::kFormatsParagraph));
    text += '\n' + Wrapped(Filled({texts::kSweepParagraph, {std::to_string(kMostSweepRows)}}));
    text += '\n' + Wrapped(Translated(texts::kSimulateParagraph));
    text += '\n' + Wrapped(Filled({texts::kWorstCaseParagraph,
                                   {std::to_string(kMostDesigns), std::to_string(kDefaultSeed)}}));
    text += '\n' + Translated(texts::kExitParagraph) + '\n';
    for (const std::string_view status :
         {texts::kExitComputed, texts::kExitNotComputed, texts::kExitBadCall})
        text += Wrapped(Translated(status), kCallIndent, kStatusHanging);
    text += '\n' + Translated(texts::kExamples) + '\n';
    for (const std::string_view example : kExampleCalls)
        text += std::string(kCallIndent) + std::string(example) + '\n';
    console.Out(text);
    return kExitComputed;
}

int RunVersion(const Invocation&, Console& console) {
    console.Out(Filled({texts::kVersion, {FEROLAN_VERSION}}) + '\n');
    return kExitComputed;
}

}  // namespace ferolan
