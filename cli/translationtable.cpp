#include "cli/translationtable.h"

#include <algorithm>

namespace ferolan {

std::string_view EnglishText(std::string_view german) {
    const TranslatedText* begin = kEnglishTexts;
    const TranslatedText* end = kEnglishTexts + kEnglishTextCount;
    const TranslatedText* found = std::lower_bound(
        begin, end, german,
        [](const TranslatedText& entry, std::string_view text) { return entry.german < text; });
    return found != end && found->german == german ? found->english : german;
}

}  // namespace ferolan
