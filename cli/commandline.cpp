#include "cli/commandline.h"

#include <optional>
#include <string>

#include "cli/clitexts.h"
#include "cli/language.h"
#include "cli/verbs.h"
#include "engine/translation.h"

namespace ferolan {

namespace {

namespace texts = clitexts;

constexpr std::string_view kEndOfOptions = "--";

// A word that may be a verb or an option: "--name", "--name=value" or a short alias.
struct Word {
    std::string_view name;
    std::optional<std::string_view> value;  // after "=" in "--name=value"
};

Word Split(std::string_view word) {
    const std::size_t equals = word.find('=');
    if (!word.starts_with("--") || equals == std::string_view::npos) return {word, std::nullopt};
    return {word.substr(0, equals), word.substr(equals + 1)};
}

bool IsOptionLike(std::string_view word) {
    return word.size() > 1 && word.front() == '-';
}

const Verb* FindVerb(std::string_view name) {
    for (const Verb& verb : Verbs()) {
        if (verb.name == name || (!verb.alias.empty() && verb.alias == name)) return &verb;
    }
    return nullptr;
}

const Option* FindOption(std::string_view name) {
    for (const Option& option : Options()) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The verbs that take what `bit` admits; every verb for kTakesNothing.
std::string VerbList(Takes bit) {
    std::string list;
    for (const Verb& verb : Verbs()) {
        if (bit != kTakesNothing && (verb.takes & bit) == 0) continue;
        if (!list.empty()) list += ", ";
        list += verb.name;
    }
    return list;
}

std::string Text(std::string_view view) {
    return std::string(view);
}

// Reads the arguments against the tables. An error is said on the console and ends the
// parse.
class Parser {
  public:
    Parser(std::span<const std::string_view> arguments, Console& console)
        : arguments_(arguments), console_(console) {}

    std::optional<Invocation> Parse() {
        bool optionsEnded = false;
        for (next_ = 0; next_ < arguments_.size();) {
            const std::string_view argument = arguments_[next_++];
            if (!optionsEnded && argument == kEndOfOptions) {
                optionsEnded = true;
            } else if (!optionsEnded && IsOptionLike(argument)) {
                if (!ReadOption(argument)) return std::nullopt;
            } else if (!ReadFile(argument)) {
                return std::nullopt;
            }
        }
        if (!Check()) return std::nullopt;
        return std::move(invocation_);
    }

  private:
    bool Fail(Sentence error) {
        console_.Error(error);
        console_.Tell({texts::kSeeHelp, {}});
        return false;
    }

    // The value of a verb or option: after its "=", else the next argument.
    std::optional<std::string> ValueOf(const Word& word, std::string_view needs) {
        if (word.value) return Text(*word.value);
        if (next_ < arguments_.size()) return Text(arguments_[next_++]);
        Fail({texts::kMissingValue, {Text(word.name), Translated(needs)}});
        return std::nullopt;
    }

    bool ReadOption(std::string_view argument) {
        const Word word = Split(argument);
        if (const Verb* verb = FindVerb(word.name)) return ReadVerb(*verb, word);
        const Option* option = FindOption(word.name);
        if (option == nullptr) return Fail({texts::kUnknownOption, {Text(argument)}});
        std::optional<std::string> value = ValueOf(word, option->value);
        if (!value) return false;
        // The language alone says nothing of the verb missing: the window takes it too.
        if (!firstOption_ && option->bit != kTakesLanguage) firstOption_ = option;
        given_ |= option->bit;
        if (option->bit == kTakesSettings) {
            invocation_.settings.push_back(std::move(*value));
        } else if (option->bit == kTakesFormat) {
            if (invocation_.format) return Fail({texts::kGivenTwice, {Text(word.name), *value}});
            invocation_.format = std::move(*value);
        } else if (option->bit == kTakesSeed) {
            if (invocation_.seed) return Fail({texts::kGivenTwice, {Text(word.name), *value}});
            invocation_.seed = std::move(*value);
        } else if (option->bit == kTakesLanguage) {
            // The language itself is taken before the parse, so that every text is in it.
            if (!LanguageOfCode(*value)) return Fail({texts::kUnknownLanguage, {*value}});
            if (language_) return Fail({texts::kGivenTwice, {Text(word.name), *value}});
            language_ = std::move(*value);
        }
        return true;
    }

    bool ReadVerb(const Verb& verb, const Word& word) {
        if (invocation_.verb != nullptr)
            return Fail({texts::kTwoVerbs, {Text(invocation_.verb->name), Text(verb.name)}});
        invocation_.verb = &verb;
        if (verb.value.empty()) {
            if (word.value)
                return Fail({texts::kNoValueTaken, {Text(verb.name), Text(*word.value)}});
            return true;
        }
        std::optional<std::string> value = ValueOf(word, verb.value);
        if (!value) return false;
        invocation_.value = std::move(*value);
        return true;
    }

    bool ReadFile(std::string_view argument) {
        if (invocation_.file) return Fail({texts::kTwoFiles, {*invocation_.file, Text(argument)}});
        invocation_.file = Text(argument);
        return true;
    }

    // What was given belongs to the verb.
    bool Check() {
        const Verb* verb = invocation_.verb;
        if (verb == nullptr && firstOption_ == nullptr)
            return Fail({texts::kNoVerbAtAll, {VerbList(kTakesNothing)}});
        if (verb == nullptr)
            return Fail({texts::kNoVerb, {Text(firstOption_->name), VerbList(firstOption_->bit)}});
        for (const Option& option : Options()) {
            if ((given_ & option.bit) != 0 && (verb->takes & option.bit) == 0)
                return Fail({texts::kNotForVerb, {Text(option.name), Text(verb->name)}});
        }
        if (invocation_.file && (verb->takes & kTakesFile) == 0)
            return Fail({texts::kNoFileTaken, {Text(verb->name), *invocation_.file}});
        return true;
    }

    std::span<const std::string_view> arguments_;
    Console& console_;
    std::size_t next_ = 0;
    Invocation invocation_;
    Takes given_ = kTakesNothing;
    std::optional<std::string> language_;
    const Option* firstOption_ = nullptr;
};

}  // namespace

bool IsCommandLine(std::span<const std::string_view> arguments) {
    for (const std::string_view argument : arguments) {
        if (argument == kEndOfOptions) return false;
        const Word word = Split(argument);
        // The language alone is the window's too: `ferolan --language en FILE`.
        if (word.name == kLanguageOption) continue;
        if (FindVerb(word.name) != nullptr || FindOption(word.name) != nullptr) return true;
    }
    return false;
}

int RunCommandLine(std::span<const std::string_view> arguments, Console& console) {
    const std::optional<Invocation> invocation = Parser(arguments, console).Parse();
    if (!invocation) return kExitBadCall;
    return invocation->verb->run(*invocation, console);
}

}  // namespace ferolan
