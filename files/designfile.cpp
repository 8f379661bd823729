#include "files/designfile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/inputs.h"
#include "engine/inputtable.h"
#include "engine/ratingskeys.h"
#include "engine/units.h"
#include "files/designtexts.h"
#include "files/json.h"
#include "files/partfactsfile.h"
#include "series/seriestables.h"

namespace ferolan {

namespace {

namespace texts = designtexts;

// Beyond this a number is out of every range by far, and its tenths are not worth checking.
constexpr double kFarOutOfRange = 1e9;

std::string Path(std::string_view section, std::string_view key) {
    std::string path(section);
    path += '.';
    path += key;
    return path;
}

Sentence Say(std::string_view text, std::vector<std::string> arguments = {}) {
    return {text, std::move(arguments)};
}

// The voltages a volts and a tenths control can hold together, in tenths. The tenths of an
// output of 0 volts do not count (they take the sign of the volts), so an output between -1 and
// 1 V other than 0 cannot be set.
struct TenthsRange {
    long long min;
    long long max;
};

TenthsRange RangeOf(const DesignState& state, const InputKey& key) {
    const InputRange volts = WindowRange(key.input, state.mode);
    const InputRange tenths = WindowRange(*key.tenths, state.mode);
    const long long low = static_cast<long long>(volts.min) * kTenthsPerVolt;
    const long long high = static_cast<long long>(volts.max) * kTenthsPerVolt;
    return {volts.min < 0 ? low - tenths.max : low + tenths.min,
            volts.max > 0 ? high + tenths.max : high};
}

void SetVoltage(DesignState& state, const InputKey& key, long long tenths) {
    const long long magnitude = std::llabs(tenths);
    const auto volts = static_cast<int>(magnitude / kTenthsPerVolt);
    state.at(key.input) = tenths < 0 ? -volts : volts;
    state.at(*key.tenths) = volts == 0 ? 0 : static_cast<int>(magnitude % kTenthsPerVolt);
}

// What a number given for an input becomes: the value to type (tenths for a voltage), or an
// error, with a note when it had to be clamped or adjusted.
struct Typed {
    long long value = 0;
    std::optional<Sentence> note;
    std::optional<Sentence> error;
};

Typed TypeNumber(const DesignState& state, const InputKey& key, const std::string& path,
                 double number, std::string_view written) {
    Typed typed;
    const std::string asWritten(written);
    long long low = 0;
    long long high = 0;
    double scaled = number;
    if (key.IsVoltage()) {
        const TenthsRange range = RangeOf(state, key);
        low = range.min;
        high = range.max;
        scaled = number * kTenthsPerVolt;
        if (std::fabs(number) < kFarOutOfRange && std::fabs(scaled - std::round(scaled)) > 1e-6) {
            typed.error = Say(texts::kTooManyDecimals, {path, asWritten});
            return typed;
        }
    } else {
        const InputRange range = WindowRange(key.input, state.mode);
        low = range.min;
        high = range.max;
        if (std::floor(number) != number) {
            typed.error = Say(texts::kNotWhole, {path, asWritten});
            return typed;
        }
    }
    const auto text = [&key](long long value) {
        return key.IsVoltage() ? TenthsText(value) : std::to_string(value);
    };
    if (scaled > static_cast<double>(high)) {
        typed.value = high;
        typed.note = Say(texts::kAboveRange, {path, asWritten, text(high)});
    } else if (scaled < static_cast<double>(low)) {
        typed.value = low;
        typed.note = Say(texts::kBelowRange, {path, asWritten, text(low)});
    } else {
        typed.value = std::llround(scaled);
        if (key.IsVoltage() && std::llabs(typed.value) < kTenthsPerVolt && typed.value != 0) {
            typed.value = 0;
            typed.note = Say(texts::kTenthsWithoutVolts, {path, asWritten});
        }
    }
    return typed;
}

std::optional<int> SeriesIndexOf(SeriesBox box, std::string_view name) {
    for (int series = 0; series < SeriesOffered(box); ++series) {
        if (SeriesName(series) == name) return series;
    }
    return std::nullopt;
}

// The member's value, or null when the object has no such member (or is no object).
const json::Value* Member(const json::Value& object, const std::string& key) {
    const auto found = object.find(key);
    return found != object.end() ? &*found : nullptr;
}

const std::string& StringOf(const json::Value& string) {
    return string.get_ref<const std::string&>();
}

bool InputVoltagesDiffer(const DesignState& state) {
    return state.at(Input::ui_min) != state.at(Input::ui_max) ||
           state.at(Input::uin_min) != state.at(Input::uin_max);
}

// --- Reading, member by member --------------------------------------------------------------

class Reader {
  public:
    DesignRead Read(std::string_view utf8) {
        if (utf8.size() > kMaxDesignFileBytes) {
            return Fail(Say(texts::kTooLarge,
                            {std::to_string(utf8.size()), std::to_string(kMaxDesignFileBytes)}));
        }
        json::ParseResult parsed = json::Parse(utf8);
        if (parsed.error) return Fail(Say(texts::kNotJson, {json::ErrorMessage(*parsed.error)}));
        const json::Value& file = *parsed.value;
        if (!file.is_object()) return Fail(Say(texts::kNotAnObject));
        numberTexts_ = std::move(parsed.numberTexts);
        if (!ReadFormat(file) || !ReadMode(file)) return std::move(read_);
        for (const auto& member : file.items()) {
            const std::string& key = member.key();
            bool read = true;
            if (key == "inputs")
                read = ReadInputs(member.value());
            else if (key == "series")
                read = ReadSeries(member.value());
            else if (key == "steps")
                read = ReadSteps(member.value());
            else if (key == "locked")
                read = ReadLocked(member.value());
            else if (key == "parts")
                read = ReadParts(member.value());
            else if (key != "format" && key != "version" && key != "mode" && key != "results")
                read_.notes.push_back(Say(texts::kUnknownKey, {key}));
            if (!read) return std::move(read_);
        }
        SettleStartValues();
        if (state_.locked && InputVoltagesDiffer(state_)) {
            state_.locked = false;
            read_.notes.push_back(
                Say(texts::kLockOpened, {TenthsText(Tenths(Input::ui_min, Input::uin_min)),
                                         TenthsText(Tenths(Input::ui_max, Input::uin_max))}));
        }
        read_.state = state_;
        return std::move(read_);
    }

  private:
    // A file that cannot be read gives its error and nothing else.
    bool Error(Sentence error) {
        read_.error = std::move(error);
        read_.notes.clear();
        return false;
    }
    DesignRead Fail(Sentence error) {
        Error(std::move(error));
        return std::move(read_);
    }

    long long Tenths(Input volts, Input tenths) const {
        return static_cast<long long>(state_.at(volts)) * kTenthsPerVolt + state_.at(tenths);
    }

    // A start-up value that the file's mode does not allow (the output voltage of 5 V in the
    // Inverter) is taken as the mode's nearest, as the window's control would hold it. Values
    // the file gives are in range already.
    void SettleStartValues() {
        for (const InputKey& key : InputKeys()) {
            if (!key.IsVoltage()) continue;
            const TenthsRange range = RangeOf(state_, key);
            const long long tenths = Tenths(key);
            const long long settled = std::clamp(tenths, range.min, range.max);
            if (settled == tenths) continue;
            SetVoltage(state_, key, settled);
            read_.notes.push_back(
                Say(texts::kStartValueOutsideMode,
                    {Path("inputs", key.key), TenthsText(tenths), TenthsText(settled)}));
        }
    }

    // A voltage in tenths, signed as the design uses it.
    long long Tenths(const InputKey& key) const {
        return std::llround(FileVoltage(state_, key) * kTenthsPerVolt);
    }

    // A number of a member of "inputs" or "steps" as the file writes it ("5.250"), which the
    // rules for decimals and the messages go by.
    std::string Written(const char* section, const std::string& key) const {
        return StringOf(numberTexts_.at(section).at(key));
    }

    bool ReadFormat(const json::Value& file) {
        const json::Value* format = Member(file, "format");
        if (format == nullptr) return Error(Say(texts::kNoFormat));
        if (!format->is_string() || StringOf(*format) != kDesignFormat) {
            const std::string named =
                format->is_string() ? "\"" + StringOf(*format) + "\"" : json::WriteCompact(*format);
            return Error(Say(texts::kOtherFormat, {named}));
        }
        const json::Value* version = Member(file, "version");
        if (version == nullptr) return Error(Say(texts::kNoVersion));
        const std::string written = json::WriteCompact(*version);
        const double number = version->is_number() ? version->get<double>() : 0;
        if (!version->is_number() || std::floor(number) != number || number < 1)
            return Error(Say(texts::kBadVersion, {written}));
        if (number > kDesignVersion)
            return Error(Say(texts::kNewerVersion, {written, std::to_string(kDesignVersion)}));
        return true;
    }

    // First of all, since the ranges of the inputs depend on it.
    bool ReadMode(const json::Value& file) {
        const json::Value* mode = Member(file, "mode");
        if (mode == nullptr) return true;
        if (!mode->is_string()) return Error(Say(texts::kMustBeText, {"mode"}));
        const std::optional<TConverterMode> known = ModeOfKey(StringOf(*mode));
        if (!known) return Error(Say(texts::kUnknownMode, {"\"" + StringOf(*mode) + "\""}));
        state_.mode = *known;
        return true;
    }

    bool ReadInputs(const json::Value& inputs) {
        if (!inputs.is_object()) return Error(Say(texts::kMustBeObject, {"inputs"}));
        for (const auto& member : inputs.items()) {
            const std::string path = Path("inputs", member.key());
            const InputKey* key = FindInputKey(member.key());
            if (key == nullptr) {
                read_.notes.push_back(Say(texts::kUnknownKey, {path}));
                continue;
            }
            if (!member.value().is_number()) return Error(Say(texts::kMustBeNumber, {path}));
            Typed typed = TypeNumber(state_, *key, path, member.value().get<double>(),
                                     Written("inputs", member.key()));
            if (typed.error) return Error(std::move(*typed.error));
            if (typed.note) read_.notes.push_back(std::move(*typed.note));
            if (key->IsVoltage())
                SetVoltage(state_, *key, typed.value);
            else
                state_.at(key->input) = static_cast<int>(typed.value);
        }
        return true;
    }

    bool ReadSeries(const json::Value& series) {
        if (!series.is_object()) return Error(Say(texts::kMustBeObject, {"series"}));
        for (const auto& member : series.items()) {
            const std::string path = Path("series", member.key());
            const std::optional<SeriesBox> box = SeriesBoxOfKey(member.key());
            if (!box) {
                read_.notes.push_back(Say(texts::kUnknownKey, {path}));
                continue;
            }
            if (!member.value().is_string()) return Error(Say(texts::kMustBeText, {path}));
            const std::string& name = StringOf(member.value());
            if (const std::optional<int> index = SeriesIndexOf(*box, name))
                state_.at(*box) = *index;
            else
                read_.notes.push_back(Say(texts::kSeriesNotOffered, {path, "\"" + name + "\""}));
        }
        return true;
    }

    bool ReadSteps(const json::Value& steps) {
        if (!steps.is_object()) return Error(Say(texts::kMustBeObject, {"steps"}));
        for (const auto& member : steps.items()) {
            const std::string path = Path("steps", member.key());
            const InputKey* key = FindInputKey(member.key());
            if (key == nullptr) {
                read_.notes.push_back(Say(texts::kUnknownKey, {path}));
                continue;
            }
            if (!member.value().is_number()) return Error(Say(texts::kMustBeNumber, {path}));
            const double step = member.value().get<double>();
            const std::string written = Written("steps", member.key());
            if (std::floor(step) != step) return Error(Say(texts::kNotWhole, {path, written}));
            if (!key->hasStep) {
                read_.notes.push_back(Say(texts::kNoStep, {path}));
            } else if (std::fabs(step) > kFarOutOfRange || !IsStepChoice(static_cast<int>(step))) {
                read_.notes.push_back(Say(texts::kStepNotOffered, {path, written}));
            } else {
                state_.step(key->input) = static_cast<int>(step);
            }
        }
        return true;
    }

    bool ReadLocked(const json::Value& locked) {
        if (!locked.is_boolean()) return Error(Say(texts::kMustBeBoolean, {"locked"}));
        state_.locked = locked.get<bool>();
        return true;
    }

    bool ReadParts(const json::Value& parts) {
        if (!parts.is_object()) return Error(Say(texts::kMustBeObject, {"parts"}));
        std::optional<Sentence> error =
            ReadPartFacts(parts, numberTexts_.at("parts"), state_.facts, read_.notes);
        return error ? Error(std::move(*error)) : true;
    }

    DesignState state_ = StartState();
    json::Value numberTexts_;
    DesignRead read_;
};

std::optional<double> NumberOfText(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The value the partner of an input-voltage key shows, as the file writes it.
const InputKey& PartnerKey(const InputKey& key) {
    return KeyOf(key.input == Input::ui_min ? Input::ui_max : Input::ui_min);
}

}  // namespace

DesignRead ReadDesign(std::string_view utf8) {
    return Reader().Read(utf8);
}

SettingApplied ApplySetting(DesignState& state, std::string_view key, std::string_view value) {
    SettingApplied applied;
    const std::string given(value);
    if (key == "mode") {
        const std::optional<TConverterMode> mode = ModeOfKey(value);
        if (!mode)
            applied.error = Say(texts::kUnknownMode, {"\"" + given + "\""});
        else
            ChooseMode(state, *mode);
        return applied;
    }
    if (key == "locked") {
        if (value != "true" && value != "false") {
            applied.error = Say(texts::kNotABoolean, {"locked", given});
        } else {
            state.locked = value == "true";
            // Closing the lock copies the minimum into the maximum, as clicking it does.
            if (state.locked) EnterValue(state, Input::ui_min, state.at(Input::ui_min));
            if (state.locked) EnterValue(state, Input::uin_min, state.at(Input::uin_min));
        }
        return applied;
    }
    if (key.starts_with("parts.")) {
        applied.error = ApplyPartFact(state.facts, key.substr(6), value);
        return applied;
    }
    if (key.starts_with("series.")) {
        const std::optional<SeriesBox> box = SeriesBoxOfKey(key.substr(7));
        if (!box) {
            applied.error = Say(texts::kUnknownSetting, {std::string(key)});
        } else if (const std::optional<int> index = SeriesIndexOf(*box, value)) {
            state.at(*box) = *index;
        } else {
            applied.error = Say(texts::kUnknownSeries, {std::string(key), given});
        }
        return applied;
    }
    const InputKey* input = FindInputKey(key);
    if (input == nullptr) {
        applied.error = Say(texts::kUnknownSetting, {std::string(key)});
        return applied;
    }
    const std::optional<double> number = NumberOfText(value);
    if (!number) {
        applied.error = Say(texts::kNotANumber, {std::string(key), given});
        return applied;
    }
    Typed typed = TypeNumber(state, *input, std::string(key), *number, value);
    if (typed.error) {
        applied.error = std::move(typed.error);
        return applied;
    }
    if (typed.note) applied.notes.push_back(std::move(*typed.note));
    if (!input->IsVoltage()) {
        EnterValue(state, input->input, static_cast<int>(typed.value));
        return applied;
    }
    // Typed as the window takes it: the volts, then the tenths, each carrying the linked side.
    const DesignState before = state;
    DesignState shown = state;
    SetVoltage(shown, *input, typed.value);
    EnterValue(state, input->input, shown.at(input->input));
    EnterValue(state, *input->tenths, shown.at(*input->tenths));
    if (input->input == Input::ui_min || input->input == Input::ui_max) {
        const InputKey& partner = PartnerKey(*input);
        const double now = FileVoltage(state, partner);
        if (now != FileVoltage(before, partner)) {
            applied.notes.push_back(
                Say(texts::kLinkedAlong, {std::string(key), std::string(partner.key),
                                          TenthsText(std::llround(now * kTenthsPerVolt))}));
        }
    }
    return applied;
}

double FileVoltage(const DesignState& state, const InputKey& key) {
    const int volts = state.at(key.input);
    const int tenths = state.at(*key.tenths);
    if (key.input == Input::ua) {
        double uout = 0;
        OutputVoltage(Sign(volts), volts, tenths, uout);  // never faults for the controls' ints
        return uout;
    }
    return InputVoltage(volts, tenths);
}

json::Value InputsObject(const DesignState& state) {
    json::Value inputs = json::Value::object();
    for (const InputKey& key : InputKeys()) {
        // A voltage as a double ("12.0"), the other inputs as integers ("50").
        inputs[key.key] = key.IsVoltage() ? json::Value(FileVoltage(state, key))
                                          : json::Value(state.at(key.input));
    }
    return inputs;
}

json::Value SeriesObject(const DesignState& state) {
    json::Value series = json::Value::object();
    for (const SeriesBoxEntry& entry : SeriesBoxEntries()) {
        // A box whose text was edited by hand has no series of its own: its start series.
        const int index = state.at(entry.box);
        const bool offered = index >= 0 && index < SeriesOffered(entry.box);
        series[SeriesKey(entry.box)] = SeriesName(offered ? index : entry.startItem);
    }
    return series;
}

json::Value StepsObject(const DesignState& state) {
    json::Value steps = json::Value::object();
    for (const InputKey& key : InputKeys()) {
        if (key.hasStep) steps[key.key] = state.step(key.input);
    }
    return steps;
}

json::Value RatingsObject(const RatingsOutcome& outcome, TConverterMode mode) {
    if (!outcome.ratings) return nullptr;
    json::Value ratings = json::Value::object();
    for (const RatingKey& key : RatingKeys()) {
        if (!AppliesTo(key, mode)) continue;
        const double value = (*outcome.ratings).*key.value;
        if (key.high == nullptr)
            ratings[key.key] = value;
        else
            ratings[key.key] = json::Value::array({value, (*outcome.ratings).*key.high});
    }
    json::Value warnings = json::Value::array();
    for (const Sentence& warning : outcome.warnings) warnings.push_back(Filled(warning));
    ratings["warnings"] = std::move(warnings);
    return ratings;
}

std::string WriteDesign(const DesignState& state, const Evaluation& evaluation,
                        const RatingsOutcome& ratings) {
    json::Value file = json::Value::object();
    file["format"] = kDesignFormat;
    file["version"] = kDesignVersion;
    file["mode"] = ModeKey(state.mode);
    file["inputs"] = InputsObject(state);
    file["series"] = SeriesObject(state);
    file["steps"] = StepsObject(state);
    file["locked"] = state.locked;
    file["parts"] = PartFactsObject(state.facts);

    json::Value results = json::Value::object();
    json::Value& fields = results["fields"] = json::Value::object();
    for (int i = 0; i < kFieldCount; ++i) fields[Name(static_cast<Field>(i))] = evaluation.texts[i];
    results["messages"] = evaluation.messages;
    results["ratings"] = RatingsObject(ratings, state.mode);
    if (ratings.reason) results["ratings_unavailable"] = Filled(*ratings.reason);
    file["results"] = std::move(results);
    return json::Write(file);
}

}  // namespace ferolan
