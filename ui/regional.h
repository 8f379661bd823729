#pragma once

// The seam for the regional settings: where the decimal separator of every number text comes
// from. The window asks at start and again whenever the system reports a locale change; tests
// replace the source instead of changing the machine's locale.

#include <QLocale>
#include <functional>

namespace ferolan {

using LocaleSource = std::function<QLocale()>;

QLocale RegionalLocale();

// An empty source restores the system's (QLocale::system()).
void SetRegionalLocaleSource(LocaleSource source);

// Makes the regional decimal separator the one of every number text ("." if it names none).
void ApplyRegionalDecimalSeparator();

}  // namespace ferolan
