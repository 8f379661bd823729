#include "files/partfactsfile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "files/designtexts.h"
#include "files/json.h"

namespace ferolan {

namespace {

namespace texts = designtexts;

constexpr double kPercent = 100;

enum class FactKind { Resistance, Tolerance, Package, Temperature };

// A fact with its key, in the order a file lists them; the package is the one not a number.
struct FactKey {
    std::string_view key;
    FactKind kind;
    double PartFacts::*member;
};

constexpr std::array<FactKey, 8> kFactKeys = {{
    {"inductor_resistance_Ohm", FactKind::Resistance, &PartFacts::inductor_resistance_Ohm},
    {"cout_esr_Ohm", FactKind::Resistance, &PartFacts::cout_esr_Ohm},
    {"tolerance_L_percent", FactKind::Tolerance, &PartFacts::tolerance_L},
    {"tolerance_Ct_percent", FactKind::Tolerance, &PartFacts::tolerance_Ct},
    {"tolerance_Cout_percent", FactKind::Tolerance, &PartFacts::tolerance_Cout},
    {"package", FactKind::Package, nullptr},
    {"ambient_min_C", FactKind::Temperature, &PartFacts::ambient_min_C},
    {"ambient_max_C", FactKind::Temperature, &PartFacts::ambient_max_C},
}};

constexpr std::array<std::string_view, 2> kPackageKeys = {"DIP-8", "SOIC-8"};

const FactKey* FindFactKey(std::string_view key) {
    for (const FactKey& fact : kFactKeys) {
        if (fact.key == key) return &fact;
    }
    return nullptr;
}

std::string Path(std::string_view key) {
    return "parts." + std::string(key);
}

// A limit as a message writes it: "50", "-55", "0.5".
std::string LimitText(double limit) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", limit);
    return text;
}

// The range a fact may take, in the unit the file writes it.
struct FactRange {
    double min;
    double max;
    std::string_view unit;
};

FactRange RangeOf(FactKind kind) {
    switch (kind) {
        case FactKind::Resistance:
            return {0, kMaxPartResistanceOhm, "Ω"};
        case FactKind::Tolerance:
            return {0, kMaxTolerance * kPercent, "%"};
        case FactKind::Temperature:
        case FactKind::Package:  // a name, never checked against a range
            break;
    }
    return {kMinAmbientC, kMaxAmbientC, "°C"};
}

// The percent a file writes for a tolerance: one that reads back to the same fraction, where the
// nearest to fraction × 100 does not (0.07 × 100 is 7.000000000000001, 7 / 100 is 0.07).
double PercentOf(double fraction) {
    const double nearest = fraction * kPercent;
    double below = nearest;
    double above = nearest;
    for (int tries = 0; tries < 4; ++tries) {
        if (below / kPercent == fraction) return below;
        if (above / kPercent == fraction) return above;
        below = std::nextafter(below, -INFINITY);
        above = std::nextafter(above, INFINITY);
    }
    return nearest;
}

// Sets a numeric fact from its value as the file writes it (a tolerance in percent), or says
// why it cannot be.
std::optional<Sentence> SetNumber(PartFacts& facts, const FactKey& fact, double value,
                                  const std::string& written) {
    const FactRange range = RangeOf(fact.kind);
    if (!(value >= range.min && value <= range.max)) {
        return Sentence{texts::kFactOutOfRange,
                        {Path(fact.key), written, LimitText(range.min), LimitText(range.max),
                         std::string(range.unit)}};
    }
    facts.*fact.member = fact.kind == FactKind::Tolerance ? value / kPercent : value;
    return std::nullopt;
}

std::optional<Sentence> SetPackage(PartFacts& facts, const std::string& key,
                                   const std::string& name) {
    const std::optional<Package> package = PackageOfKey(name);
    if (!package) return Sentence{texts::kUnknownPackage, {key, "\"" + name + "\""}};
    facts.package = *package;
    return std::nullopt;
}

std::optional<Sentence> SetInHand(PartFacts& facts, HandPart part, double value,
                                  const std::string& written) {
    if (!(value > 0) || !std::isfinite(value))
        return Sentence{texts::kNotPositive, {Path(HandPartKey(part)), written}};
    facts.hand(part) = value;
    return std::nullopt;
}

std::optional<double> NumberOfText(std::string_view text) {
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::string_view PackageKey(Package package) {
    return kPackageKeys[static_cast<int>(package)];
}

std::optional<Package> PackageOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kPackageKeys.size(); ++i) {
        if (kPackageKeys[i] == key) return Package(i);
    }
    return std::nullopt;
}

std::vector<std::string_view> PartFactKeys() {
    std::vector<std::string_view> keys;
    for (const FactKey& fact : kFactKeys) keys.push_back(fact.key);
    return keys;
}

json::Value PartFactsObject(const PartFacts& facts) {
    json::Value parts = json::Value::object();
    for (const FactKey& fact : kFactKeys) {
        if (fact.kind == FactKind::Package) {
            parts[fact.key] = PackageKey(facts.package);
        } else {
            const double value = facts.*fact.member;
            parts[fact.key] = fact.kind == FactKind::Tolerance ? PercentOf(value) : value;
        }
    }
    for (int i = 0; i < kHandPartCount; ++i) {
        const HandPart part = HandPart(i);
        if (facts.hand(part)) parts[HandPartKey(part)] = *facts.hand(part);
    }
    return parts;
}

std::optional<Sentence> ReadPartFacts(const json::Value& parts, const json::Value& numberTexts,
                                      PartFacts& facts, std::vector<Sentence>& notes) {
    for (const auto& member : parts.items()) {
        const std::string path = Path(member.key());
        const FactKey* fact = FindFactKey(member.key());
        const std::optional<HandPart> part = HandPartOfKey(member.key());
        if (fact == nullptr && !part) {
            notes.push_back({texts::kUnknownKey, {path}});
            continue;
        }
        const json::Value& value = member.value();
        if (fact != nullptr && fact->kind == FactKind::Package) {
            if (!value.is_string()) return Sentence{texts::kMustBeText, {path}};
            if (auto error = SetPackage(facts, path, value.get_ref<const std::string&>()))
                return error;
            continue;
        }
        if (!value.is_number()) return Sentence{texts::kMustBeNumber, {path}};
        const std::string written = numberTexts.at(member.key()).get_ref<const std::string&>();
        const std::optional<Sentence> error =
            fact != nullptr ? SetNumber(facts, *fact, value.get<double>(), written)
                            : SetInHand(facts, *part, value.get<double>(), written);
        if (error) return error;
    }
    return CheckPartFacts(facts);
}

std::optional<Sentence> ApplyPartFact(PartFacts& facts, std::string_view key,
                                      std::string_view value) {
    const std::string path = Path(key);
    const std::string given(value);
    const FactKey* fact = FindFactKey(key);
    const std::optional<HandPart> part = HandPartOfKey(key);
    if (fact == nullptr && !part) return Sentence{texts::kUnknownSetting, {path}};
    if (fact != nullptr && fact->kind == FactKind::Package) return SetPackage(facts, path, given);
    if (part && value.empty()) {
        facts.hand(*part).reset();
        return std::nullopt;
    }
    const std::optional<double> number = NumberOfText(value);
    if (!number) return Sentence{texts::kNotANumber, {path, given}};
    return fact != nullptr ? SetNumber(facts, *fact, *number, given)
                           : SetInHand(facts, *part, *number, given);
}

std::optional<Sentence> CheckPartFacts(const PartFacts& facts) {
    if (facts.ambient_min_C <= facts.ambient_max_C) return std::nullopt;
    return Sentence{texts::kAmbientReversed,
                    {Path("ambient_min_C"), LimitText(facts.ambient_min_C), Path("ambient_max_C"),
                     LimitText(facts.ambient_max_C)}};
}

}  // namespace ferolan
