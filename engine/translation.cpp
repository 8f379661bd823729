#include "engine/translation.h"

#include <utility>

namespace ferolan {

namespace {

Translator& Installed() {
    static Translator translator;
    return translator;
}

}  // namespace

void SetTranslator(Translator translator) {
    Installed() = std::move(translator);
}

std::string Translated(std::string_view german) {
    const Translator& translator = Installed();
    return translator ? translator(german) : std::string(german);
}

Language LanguageOfEnvironment(const std::function<const char*(const char*)>& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = variable(name);
        if (value == nullptr || *value == '\0') continue;
        std::string_view locale(value);
        locale = locale.substr(0, locale.find(':'));  // LANGUAGE lists languages by preference
        // The language is what stands before the territory, the encoding or the modifier.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        if (language == "de" || language == "C" || language == "POSIX") return Language::German;
        if (!language.empty()) return Language::English;
    }
    return Language::German;
}

std::string_view CodeOf(Language language) {
    return language == Language::German ? "de" : "en";
}

std::optional<Language> LanguageOfCode(std::string_view code) {
    if (code == "de") return Language::German;
    if (code == "en") return Language::English;
    return std::nullopt;
}

}  // namespace ferolan
