/*
 * Settles the command line's language in order of precedence: a recognised --language value, then
 * the "language" key in the [General] section of the window's settings file, then the environment.
 * Every environment lookup goes through the passed function, so a caller can supply its own
 * variables. UseLanguage stores the choice in a file-level variable and installs or clears the
 * translator, and LanguageInUse reads that variable back.
 */
#include "cli/language.h"

#include <fstream>
#include <sstream>

#include "cli/translationtable.h"

namespace ferolan {

namespace {

// Strips spaces, tabs and carriage returns, so CRLF line ends read like LF ones; an empty or
// all-blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string_view> LanguageArgument(std::span<const std::string_view> arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Arguments after "--" are operands, not options. The first match wins; "--languagex"
        // matches neither form, and a trailing bare "--language" yields nothing.
        if (argument == "--") break;
        if (argument == kLanguageOption && i + 1 < arguments.size()) return arguments[i + 1];
        if (argument.starts_with(kLanguageOption) && argument.size() > kLanguageOption.size() &&
            argument[kLanguageOption.size()] == '=')
            return argument.substr(kLanguageOption.size() + 1);
    }
    return std::nullopt;
}

std::string SettingsFilePath(const std::function<const char*(const char*)>& variable) {
    const char* config = variable("XDG_CONFIG_HOME");
    // XDG_CONFIG_HOME counts only when it is absolute. An unset or empty HOME gives an empty path,
    // which RememberedLanguage reads as no file.
    if (config != nullptr && *config == '/') return std::string(config) + "/ferolan/ferolan.conf";
    const char* home = variable("HOME");
    if (home == nullptr || *home == '\0') return {};
    return std::string(home) + "/.config/ferolan/ferolan.conf";
}

// The window keeps its settings as Qt does on Linux: an INI file whose keys outside any group
// stand in the section [General].
std::optional<Language> LanguageOfSettings(std::string_view ini) {
    std::string_view section;
    while (!ini.empty()) {
        const std::size_t end = ini.find('\n');
        const std::string_view line = Trimmed(ini.substr(0, end));
        // A last line without a newline is still read, and the loop then ends on the emptied view.
        ini = end == std::string_view::npos ? std::string_view() : ini.substr(end + 1);
        if (line.starts_with('[')) {
            // The whole trimmed header, brackets included, is kept, so "[ General ]" does not
            // match.
            section = line;
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines before any header are skipped, since the empty section is not "[General]".
        if (section != "[General]" || equals == std::string_view::npos) continue;
        // The first "language" key decides, even when its code is unknown. Example:
        // "[General]\nlanguage = en" gives LanguageOfCode("en").
        if (Trimmed(line.substr(0, equals)) == "language")
            return LanguageOfCode(Trimmed(line.substr(equals + 1)));
    }
    return std::nullopt;
}

std::optional<Language> RememberedLanguage(
    const std::function<const char*(const char*)>& variable) {
    const std::string path = SettingsFilePath(variable);
    if (path.empty()) return std::nullopt;
    std::ifstream file(path);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return LanguageOfSettings(text.str());
}

Language CommandLineLanguage(std::span<const std::string_view> arguments,
                             const std::function<const char*(const char*)>& variable) {
    if (const std::optional<std::string_view> given = LanguageArgument(arguments)) {
        // A language the parser refuses is refused in the language the call would have had.
        if (const std::optional<Language> language = LanguageOfCode(*given)) return *language;
    }
    if (const std::optional<Language> remembered = RememberedLanguage(variable)) return *remembered;
    return LanguageOfEnvironment(variable);
}

namespace {
// German until UseLanguage is first called.
Language languageInUse = Language::German;
}  // namespace

void UseLanguage(Language language) {
    languageInUse = language;
    // Only English installs a translator; any other language clears it with an empty function.
    if (language == Language::English)
        SetTranslator([](std::string_view german) { return std::string(EnglishText(german)); });
    else
        SetTranslator({});
}

Language LanguageInUse() {
    return languageInUse;
}

}  // namespace ferolan
