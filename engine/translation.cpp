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

}  // namespace ferolan
