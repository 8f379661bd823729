#include <string>
#include <string_view>

#include "series/engformat.h"

namespace ferolan {

namespace {

const char kFallbackSeparator[] = ".";

// One process-wide separator: the window sets it from the regional settings, every number
// text reads it. The program has one thread, so no lock.
std::string& Separator() {
    static std::string separator = kFallbackSeparator;
    return separator;
}

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Byte length of the UTF-8 character that starts the text; 0 when it is not well formed.
std::size_t FirstCharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuationByte(static_cast<unsigned char>(text[i]))) return 0;
    }
    return length;
}

}  // namespace

// Only the first character counts, as with the regional setting itself; text that does not
// start with a well-formed UTF-8 character is treated as a setting that cannot be read.
void SetDecimalSeparator(std::string_view utf8Character) {
    const std::size_t length = utf8Character.empty() ? 0 : FirstCharacterLength(utf8Character);
    Separator() =
        length == 0 ? std::string_view(kFallbackSeparator) : utf8Character.substr(0, length);
}

const std::string& DecimalSeparator() {
    return Separator();
}

}  // namespace ferolan
