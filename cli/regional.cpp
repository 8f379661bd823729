#include "cli/regional.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <tuple>

#include "cli/localetable.h"

namespace ferolan {

namespace {

using localetable::PointRow;

constexpr std::string_view kTagSeparators = "_-.@";
constexpr std::size_t kScriptLength = 4;

bool IsAsciiLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool IsScript(std::string_view tag) {
    if (tag.size() != kScriptLength) return false;
    const std::string_view codes = localetable::kScriptCodes;
    for (std::size_t at = 0; at + kScriptLength <= codes.size(); at += kScriptLength) {
        if (codes.substr(at, kScriptLength) == tag) return true;
    }
    return false;
}

// A name split as Qt splits it: tags end at "_", "-", "." or "@"; the first is the language
// (two or three characters), the next a script if it spells one exactly, else the territory,
// which ends the name. A tag that is not letters and digits ends the name too: so "de_DE.UTF-8"
// and "sr_RS@latin" keep language and territory, and "C", "POSIX" and "C.UTF-8" name no
// language. Bytes outside ASCII never match a code, in whichever way Qt reads them.
struct LocaleName {
    std::string language;   // lower case
    std::string script;     // as written
    std::string territory;  // upper case
};

bool Split(std::string_view name, LocaleName& parts) {
    enum class Expect { language, script, territory, nothing };
    Expect expect = Expect::language;
    while (!name.empty() && expect != Expect::nothing) {
        const std::string_view tag = name.substr(0, name.find_first_of(kTagSeparators));
        if (tag.empty() || !std::all_of(tag.begin(), tag.end(), IsAsciiLetterOrDigit)) break;
        name.remove_prefix(tag.size());
        const bool separated = !name.empty();
        if (separated) name.remove_prefix(1);
        switch (expect) {
            case Expect::language:
                if (tag.size() != 2 && tag.size() != 3) return false;
                std::transform(tag.begin(), tag.end(), std::back_inserter(parts.language), Lower);
                expect = separated ? Expect::script : Expect::nothing;
                break;
            case Expect::script:
                if (IsScript(tag)) {
                    parts.script = tag;
                    expect = separated ? Expect::territory : Expect::nothing;
                    break;
                }
                [[fallthrough]];  // not a script: the territory
            case Expect::territory:
                std::transform(tag.begin(), tag.end(), std::back_inserter(parts.territory), Upper);
                expect = Expect::nothing;
                break;
            case Expect::nothing:
                break;
        }
    }
    return expect != Expect::language;
}

const PointRow* Find(std::string_view language, std::string_view script,
                     std::string_view territory) {
    const auto key = [](const PointRow& row) {
        return std::tuple<std::string_view, std::string_view, std::string_view>(
            row.language, row.script, row.territory);
    };
    const auto sought = std::make_tuple(language, script, territory);
    const PointRow* end = localetable::kRows + localetable::kRowCount;
    const PointRow* found = std::lower_bound(
        localetable::kRows, end, sought,
        [&key](const PointRow& row, const auto& wanted) { return key(row) < wanted; });
    return found != end && key(*found) == sought ? found : nullptr;
}

std::string_view PointText(const PointRow* row) {
    return localetable::kPoints[row != nullptr ? row->point : 0];
}

bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string_view NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang) {
    for (const char* value : {lcAll, lcNumeric, lang}) {
        if (IsSet(value)) return value;
    }
    return "C";
}

// A script that changes the language's points has rows of its own; any other script leaves
// them as the language has them. A territory without a row of its own takes the point of the
// language (or language and script) alone, as does a territory Qt does not know.
std::string_view DecimalPointOfLocale(std::string_view name) {
    LocaleName parts;
    if (!Split(name, parts)) return PointText(nullptr);
    if (!parts.script.empty()) {
        if (const PointRow* scriptRow = Find(parts.language, parts.script, {})) {
            const PointRow* territoryRow = Find(parts.language, parts.script, parts.territory);
            return PointText(territoryRow != nullptr ? territoryRow : scriptRow);
        }
    }
    const PointRow* languageRow = Find(parts.language, {}, {});
    if (languageRow == nullptr) return PointText(nullptr);
    const PointRow* territoryRow =
        parts.territory.empty() ? nullptr : Find(parts.language, {}, parts.territory);
    return PointText(territoryRow != nullptr ? territoryRow : languageRow);
}

std::string_view RegionalDecimalPoint() {
    return DecimalPointOfLocale(
        NumericLocaleName(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")));
}

}  // namespace ferolan
