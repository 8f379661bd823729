#pragma once

// Translation of the user texts of the plain C++ layers (the engine, the design files, the
// command line). Each is written in German, the language of the designed interface, and
// marked with FEROLAN_TEXT: Qt's lupdate reads the mark as QT_TRANSLATE_NOOP and keeps the text
// in the translation file under the context "Ferolan". At run time Translated() gives a text in
// the language chosen: the window installs a translator that asks Qt's QTranslator, the command
// line one that asks the table built from the same translation file.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The context is always "Ferolan"; it is written out because lupdate reads it from here.
#define FEROLAN_TEXT(context, text) text

namespace ferolan {

inline constexpr std::string_view kTextContext = "Ferolan";

// Gives the text for a German source text; the German text itself when it has no translation.
using Translator = std::function<std::string(std::string_view german)>;

// Installs the translator of the language chosen; an empty one restores German.
void SetTranslator(Translator translator);

// The text in the language chosen.
std::string Translated(std::string_view german);

enum class Language { German, English };

// The language of the user's environment: the first of LANGUAGE (its first entry), LC_ALL,
// LC_MESSAGES and LANG that is set decides. German when it names German, when it is C or POSIX,
// or when none is set, as the designed interface is German; English for every other language.
// `variable` reads the environment (getenv in the program, a table in tests).
Language LanguageOfEnvironment(const std::function<const char*(const char*)>& variable);

// "de" and "en", as the menu remembers them and --language takes them.
std::string_view CodeOf(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace ferolan
