#include "ui/readablecolours.h"

#include <algorithm>
#include <cmath>

namespace ferolan {
namespace {

bool Reads(const QColor& colour, const QColor& ground) {
    return ContrastRatio(colour, ground) >= kReadableContrast;
}

// Black or white, whichever stands out more: one of them always reads.
QColor BlackOrWhite(const QColor& ground) {
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(black, ground) >= ContrastRatio(white, ground) ? black : white;
}

}  // namespace

QColor Blend(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

double RelativeLuminance(const QColor& colour) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor& designed, const QColor& ground, const QColor& text) {
    if (Reads(designed, ground)) return designed;
    if (Reads(text, ground)) return text;
    return BlackOrWhite(ground);
}

QColor ReadableTint(const QColor& designed, const QColor& ground, const QColor& text) {
    const QColor replacement = Readable(designed, ground, text);
    if (replacement == designed) return designed;
    // In sixteenths: fine enough to stay close to the design, few enough to cost nothing.
    constexpr int kSteps = 16;
    for (int step = 1; step < kSteps; ++step) {
        const QColor tint = Blend(designed, replacement, double(step) / kSteps);
        if (Reads(tint, ground)) return tint;
    }
    return replacement;
}

}  // namespace ferolan
