#pragma once

// The regional decimal separator of the command line: the one the window takes from
// QLocale::system(), found without loading Qt. On Linux Qt takes numbers from the locale named
// by the first non-empty of LC_ALL, LC_NUMERIC and LANG ("C" when none is set; LANGUAGE and
// LC_MESSAGES play no part), reads the name as QLocale(name) does, and uses that locale's
// decimal point. Qt's locale data comes from a table written at build time from the Qt the
// window is built with (localetable.h).

#include <string_view>

namespace ferolan {

// The locale name Qt takes numbers from; each argument is the variable's value, or null when
// it is not set.
std::string_view NumericLocaleName(const char* lcAll, const char* lcNumeric, const char* lang);

// The decimal point of a locale name as QLocale(name).decimalPoint() gives it, in UTF-8: "," for
// "de_DE.UTF-8", "." for "de_CH", "C", "POSIX", "" or a name Qt does not understand.
std::string_view DecimalPointOfLocale(std::string_view name);

// The decimal point of this process's environment.
std::string_view RegionalDecimalPoint();

}  // namespace ferolan
