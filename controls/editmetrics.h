#pragma once

// The smallest height of a one-line edit at which its text is still drawn whole: the text
// height t of its font, plus a quarter of the smaller of t and the system font's text height s,
// plus four thin borders and two pixels.
// The window's font (t = 13) with a 16-pixel system font and 1-pixel borders gives 22, the
// height the window gives its spin edits.

namespace ferolan {

constexpr int MinEditHeightFor(int fontHeight, int systemFontHeight, int borderHeight) {
    const int smaller = fontHeight < systemFontHeight ? fontHeight : systemFontHeight;
    return fontHeight + smaller / 4 + 4 * borderHeight + 2;
}

}  // namespace ferolan
