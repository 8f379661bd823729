#pragma once

// The English texts of the plain C++ layers, built from the translation file when the program
// is built (translations/tablegen.cpp), so that the command line translates without Qt.

#include <cstddef>
#include <string_view>

namespace ferolan {

struct TranslatedText {
    std::string_view german;
    std::string_view english;
};

// Sorted by the German text, byte by byte.
extern const TranslatedText kEnglishTexts[];
extern const std::size_t kEnglishTextCount;

// The English text for a German one; the German text itself when the table has none.
std::string_view EnglishText(std::string_view german);

}  // namespace ferolan
