#pragma once

// The German texts of the KiCad project: the parts' descriptions and rating fields, the notes
// on the sheet, and why a project is not written. Placeholders %1 ... as in engine/sentence.h.

#include <string_view>

#include "engine/translation.h"

namespace ferolan::kicadtexts {

// --- The parts' descriptions ---------------------------------------------------------------

inline constexpr std::string_view kRegulator = FEROLAN_TEXT("Ferolan", "Schaltregler");
inline constexpr std::string_view kSenseResistor = FEROLAN_TEXT("Ferolan", "Strommesswiderstand");
inline constexpr std::string_view kTimingCapacitor = FEROLAN_TEXT("Ferolan", "Timing-Kondensator");
inline constexpr std::string_view kOutputCapacitor = FEROLAN_TEXT("Ferolan", "Ausgangskondensator");
inline constexpr std::string_view kInductor = FEROLAN_TEXT("Ferolan", "Spule");
inline constexpr std::string_view kSchottky = FEROLAN_TEXT("Ferolan", "Schottky-Diode");
inline constexpr std::string_view kDivider = FEROLAN_TEXT("Ferolan", "Spannungsteiler");
inline constexpr std::string_view kDriverResistor = FEROLAN_TEXT("Ferolan", "Treiberwiderstand");
inline constexpr std::string_view kBaseEmitterResistor =
    FEROLAN_TEXT("Ferolan", "Basis-Emitter-Widerstand");
inline constexpr std::string_view kBaseResistor = FEROLAN_TEXT("Ferolan", "Basiswiderstand");
inline constexpr std::string_view kTransistor = FEROLAN_TEXT("Ferolan", "PNP-Schalttransistor");
inline constexpr std::string_view kSource =
    FEROLAN_TEXT("Ferolan", "Eingangsspannung der Simulation, steigt beim Einschalten an");
inline constexpr std::string_view kLoad =
    FEROLAN_TEXT("Ferolan", "Last der Simulation, zieht den Ausgangsstrom");
inline constexpr std::string_view kInput = FEROLAN_TEXT("Ferolan", "Eingang");
inline constexpr std::string_view kOutput = FEROLAN_TEXT("Ferolan", "Ausgang");

// --- The rating fields: each field's name; its value is the figure ---------------------------

inline constexpr std::string_view kReverseVoltage = FEROLAN_TEXT("Ferolan", "Sperrspannung");
inline constexpr std::string_view kPeakCurrent = FEROLAN_TEXT("Ferolan", "Spitzenstrom");
inline constexpr std::string_view kRmsCurrent = FEROLAN_TEXT("Ferolan", "Effektivstrom");
inline constexpr std::string_view kMeanCurrent = FEROLAN_TEXT("Ferolan", "Mittelwert des Stroms");
inline constexpr std::string_view kSaturationCurrent = FEROLAN_TEXT("Ferolan", "Sättigungsstrom");
inline constexpr std::string_view kPower = FEROLAN_TEXT("Ferolan", "Verlustleistung");
inline constexpr std::string_view kPowerAtLimit =
    FEROLAN_TEXT("Ferolan", "Verlustleistung bei Strombegrenzung");
inline constexpr std::string_view kVoltageRating = FEROLAN_TEXT("Ferolan", "Spannungsfestigkeit");
inline constexpr std::string_view kRippleCurrent =
    FEROLAN_TEXT("Ferolan", "Welligkeitsstrom (effektiv)");
inline constexpr std::string_view kRipple = FEROLAN_TEXT("Ferolan", "Restwelligkeit ohne ESR");
inline constexpr std::string_view kSwitchPeak = FEROLAN_TEXT("Ferolan", "Schalterspitzenstrom");
inline constexpr std::string_view kSwitchOffVoltage =
    FEROLAN_TEXT("Ferolan", "Sperrspannung am Schalter");
// %1 a figure the part must withstand at least.
inline constexpr std::string_view kAtLeast = FEROLAN_TEXT("Ferolan", "≥ %1");

// --- The notes on the sheet ----------------------------------------------------------------

// %1 the topology's title.
inline constexpr std::string_view kTitle = FEROLAN_TEXT("Ferolan", "%1 mit dem MC34063");
// %1 to %2 the input voltage, %3 the output voltage, %4 the output current, %5 the ripple,
// %6 Uf, %7 Usat, %8 the oscillator's minimum frequency, %9 the divider's current.
inline constexpr std::string_view kInputs = FEROLAN_TEXT(
    "Ferolan",
    "Eingaben: Uin %1 bis %2, Uout %3, Iout %4, Restwelligkeit %5, Uf %6, Usat %7, fmin %8, "
    "Teilerstrom %9");
// %1 the transistor's current gain, %2 its saturation voltage.
inline constexpr std::string_view kTransistorInputs =
    FEROLAN_TEXT("Ferolan", "Transistor: hFE %1, Usat %2");
// %1 the input voltage, %2 the source's rise time, %3 the load, %4 the output current, %5 the
// model files.
inline constexpr std::string_view kSimulated = FEROLAN_TEXT(
    "Ferolan",
    "Simulation: Vsrc steigt beim Einschalten in %2 auf %1, Rload (%3) zieht %4; Vsrc, Rload "
    "und das Modell in %5 gehören nicht auf die Platine.");
// %1 the transient's end, %2 its largest step, %3 to %4 the window of the mean.
inline constexpr std::string_view kTransient = FEROLAN_TEXT(
    "Ferolan",
    "Transiente bis %1 (Schritt höchstens %2); vout_mean ist der Mittelwert von Vout von %3 bis "
    "%4, wo die Ausgangsspannung eingeschwungen ist.");

// --- Why a project is not written ----------------------------------------------------------

// %1 the folder, %2 the reason in the program's words.
inline constexpr std::string_view kNotWritten =
    FEROLAN_TEXT("Ferolan", "Das KiCad-Projekt lässt sich nicht nach %1 schreiben: %2");

}  // namespace ferolan::kicadtexts
