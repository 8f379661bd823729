#pragma once

// The colours the window chooses itself, held against the desktop's palette. The design gives
// colours for a light window face: black drawings and text, blue group captions. On a dark face
// they would vanish, so each is kept where it reads on its ground, at the contrast ratio of
// 4.5:1 that WCAG asks of text, and otherwise taken from the palette. A light palette thus shows
// exactly the design, and a dark one keeps every text and line readable.

#include <QColor>

namespace ferolan {

inline constexpr double kReadableContrast = 4.5;

// The colour `share` of the way from `from` to `to`: 0 gives `from`, 1 gives `to`.
QColor Blend(const QColor& from, const QColor& to, double share);

// WCAG 2 relative luminance: 0 for black, 1 for white.
double RelativeLuminance(const QColor& colour);

// WCAG 2 contrast ratio of two colours: from 1 for equal luminance to 21 for black on white.
double ContrastRatio(const QColor& a, const QColor& b);

// `designed` where it reads on `ground`; otherwise the palette's `text` colour for that ground;
// and where even that does not read, black or white.
QColor Readable(const QColor& designed, const QColor& ground, const QColor& text);

// Like Readable, but a designed colour that does not read is blended toward the palette's text
// colour only as far as it takes, so a blue caption stays blue on a dark face.
QColor ReadableTint(const QColor& designed, const QColor& ground, const QColor& text);

}  // namespace ferolan
