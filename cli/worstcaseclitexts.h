#pragma once

// The German texts of --worst-case and --monte-carlo: their errors, the headings and columns of
// the text format and the summary of the Monte Carlo, each a whole sentence with placeholders
// %1 ... for its figures (engine/sentence.h), marked for translation (engine/translation.h).

#include <string_view>

#include "engine/translation.h"

namespace ferolan::worstcaseclitexts {

// --- Errors ------------------------------------------------------------------------------------

// %1 the format as given.
inline constexpr std::string_view kUnknownFormat = FEROLAN_TEXT(
    "Ferolan", "%1 ist kein Format von --worst-case: möglich sind text, json und csv.");
// %1 the count as given, %2 the most.
inline constexpr std::string_view kBadCount =
    FEROLAN_TEXT("Ferolan", "%1 ist keine Anzahl von Entwürfen von 1 bis %2 für --monte-carlo.");
// %1 the seed as given, %2 the largest.
inline constexpr std::string_view kBadSeed = FEROLAN_TEXT(
    "Ferolan", "%1 ist kein Startwert für --seed: erlaubt sind ganze Zahlen von 0 bis %2.");
// %1 a corner's quantity, %2 its reason.
inline constexpr std::string_view kCornerFailed = FEROLAN_TEXT("Ferolan", "%1: %2");

// --- The text format ---------------------------------------------------------------------------

inline constexpr std::string_view kAsBuiltHeading =
    FEROLAN_TEXT("Ferolan", "Wie gebaut (typische Werte des MC34063, Bauteile wie gewählt):");
inline constexpr std::string_view kDesignColumn = FEROLAN_TEXT("Ferolan", "Entwurf");
inline constexpr std::string_view kBuiltColumn = FEROLAN_TEXT("Ferolan", "gebaut");
inline constexpr std::string_view kPartsHeading = FEROLAN_TEXT("Ferolan", "Bauteile:");
// %1 the part, %2 its value, %3 its tolerance.
inline constexpr std::string_view kSeriesPart =
    FEROLAN_TEXT("Ferolan", "%1 = %2 ±%3 aus der Reihe");
inline constexpr std::string_view kHandPart = FEROLAN_TEXT("Ferolan", "%1 = %2 ±%3 vom Benutzer");
inline constexpr std::string_view kCornersHeading = FEROLAN_TEXT(
    "Ferolan",
    "Ungünstigste Fälle (Toleranzen der Bauteile, Streuung des MC34063 laut Datenblatt):");
inline constexpr std::string_view kMinColumn = FEROLAN_TEXT("Ferolan", "min");
inline constexpr std::string_view kTypicalColumn = FEROLAN_TEXT("Ferolan", "typisch");
inline constexpr std::string_view kMaxColumn = FEROLAN_TEXT("Ferolan", "max");
inline constexpr std::string_view kLimitColumn = FEROLAN_TEXT("Ferolan", "Grenze");
inline constexpr std::string_view kHeld = FEROLAN_TEXT("Ferolan", "erfüllt");
inline constexpr std::string_view kNotHeld = FEROLAN_TEXT("Ferolan", "NICHT ERFÜLLT");
inline constexpr std::string_view kWarning = FEROLAN_TEXT("Ferolan", "Warnung");
// %1 the input voltage, %2 the output current.
inline constexpr std::string_view kLossesHeading =
    FEROLAN_TEXT("Ferolan", "Verluste bei %1 Eingangsspannung und %2 Ausgangsstrom:");
// %1 the efficiency in per cent.
inline constexpr std::string_view kEfficiencyLine = FEROLAN_TEXT("Ferolan", "Wirkungsgrad: %1");
inline constexpr std::string_view kStressHeading =
    FEROLAN_TEXT("Ferolan", "Weitere Belastungen bei Volllast:");
// %1 the capacitance, %2 the ripple it is chosen for (1 % of the lowest input voltage), %3 its
// rms ripple current.
inline constexpr std::string_view kInputCapacitor =
    FEROLAN_TEXT("Ferolan",
                 "Eingangskondensator: mindestens %1 für %2 Restwelligkeit (1 % der minimalen "
                 "Eingangsspannung), Rippelstrom %3 (effektiv)");
// %1 the power of each diode.
inline constexpr std::string_view kDiodePower =
    FEROLAN_TEXT("Ferolan", "Verlustleistung je Diode: %1");
// %1 the PNP's power, %2 Rb's, %3 Rbe's.
inline constexpr std::string_view kTransistorPower =
    FEROLAN_TEXT("Ferolan", "Verlustleistung des PNP-Transistors: %1, von Rb: %2, von Rbe: %3");
// %1 the drive current Rsc carries, %2 Rsc's power with it.
inline constexpr std::string_view kRscDrive = FEROLAN_TEXT(
    "Ferolan", "Rsc führt zusätzlich den Basisstrom von bis zu %1; seine Verlustleistung: %2");
// %1 Rsc's power.
inline constexpr std::string_view kRscPower =
    FEROLAN_TEXT("Ferolan", "Verlustleistung von Rsc: %1");

// --- The Monte Carlo's summary -----------------------------------------------------------------

// %1 the count of designs, %2 the seed, %3 how many meet the checks, %4 their share.
inline constexpr std::string_view kMonteCarloSummary = FEROLAN_TEXT(
    "Ferolan",
    "Monte Carlo: %1 gebaute Wandler aus Startwert %2; %3 davon erfüllen die Prüfungen des "
    "Entwurfs (%4).");
// %1 the quantity, %2 the mean, %3 the lowest, %4 the highest, %5 the typical design's.
inline constexpr std::string_view kMonteCarloStatistics =
    FEROLAN_TEXT("Ferolan", "%1: Mittel %2, von %3 bis %4 (typischer Entwurf: %5)");
// %1 the bin's lower edge, %2 its upper edge, %3 the count in it.
inline constexpr std::string_view kHistogramBin = FEROLAN_TEXT("Ferolan", "  %1 … %2: %3");

}  // namespace ferolan::worstcaseclitexts
