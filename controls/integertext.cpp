#include "controls/integertext.h"

#include <algorithm>
#include <limits>

namespace ferolan {

namespace {

constexpr long long kIntMin = std::numeric_limits<int>::min();
constexpr long long kIntMax = std::numeric_limits<int>::max();

bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t';
}
bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

}  // namespace

std::optional<int> IntegerOfText(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;  // nothing or a lone sign

    // The magnitude is built in 64 bits and checked after every digit, so a text of a
    // thousand digits ends the loop early instead of overflowing.
    const long long limit = negative ? -kIntMin : kIntMax;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!IsAsciiDigit(text[i])) return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString DecimalText(int v) {
    return QString::number(v);
}

int SaturatedSum(int a, long long b) {
    // |b| is at most 2^31 for every caller (an Increment), so the 64-bit sum cannot overflow.
    return static_cast<int>(std::clamp(a + b, kIntMin, kIntMax));
}

}  // namespace ferolan
