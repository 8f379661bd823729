#pragma once

// The language of the command line: the window's, so that both speak alike. --language de|en
// chooses it for one call; otherwise the language chosen in the window's menu, which the
// window's settings remember, and otherwise the environment's (engine/translation.h).

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/translation.h"

namespace ferolan {

inline constexpr std::string_view kLanguageOption = "--language";

// The value of --language among the arguments (before a "--"), as given: "de", "en" or
// anything else, which the parser refuses.
std::optional<std::string_view> LanguageArgument(std::span<const std::string_view> arguments);

// The language the window's menu remembers: the "language" key of the window's settings file
// (an INI file in the user's configuration folder), if it names one.
std::optional<Language> RememberedLanguage(const std::function<const char*(const char*)>& variable);
// The settings file's text, for the path the environment gives: XDG_CONFIG_HOME, else
// ~/.config, then ferolan/ferolan.conf.
std::string SettingsFilePath(const std::function<const char*(const char*)>& variable);
std::optional<Language> LanguageOfSettings(std::string_view ini);

// The command line's language for these arguments in this environment.
Language CommandLineLanguage(std::span<const std::string_view> arguments,
                             const std::function<const char*(const char*)>& variable);

// Installs the translator of `language` for every text the command line says.
void UseLanguage(Language language);
// The language last installed by UseLanguage (German before any): what the window module is
// told to speak when it writes a report.
Language LanguageInUse();

}  // namespace ferolan
