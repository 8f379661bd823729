#pragma once

// The German texts of the as-built column, the worst case and the losses: the names of their
// rows and the one-line reason of each corner, a whole sentence with placeholders %1 ... for
// its figures (engine/sentence.h), marked for translation (engine/translation.h).

#include <string_view>

#include "engine/translation.h"

namespace ferolan::worstcasetexts {

// --- The quantities ------------------------------------------------------------------------

inline constexpr std::string_view kFrequency = FEROLAN_TEXT("Ferolan", "Schaltfrequenz");
inline constexpr std::string_view kOnTime = FEROLAN_TEXT("Ferolan", "Längste Einschaltzeit ton");
inline constexpr std::string_view kOffTime = FEROLAN_TEXT("Ferolan", "Ausschaltzeit toff");
inline constexpr std::string_view kTonToff = FEROLAN_TEXT("Ferolan", "ton/toff des Oszillators");
inline constexpr std::string_view kDutyCycle =
    FEROLAN_TEXT("Ferolan", "Benötigtes Tastverhältnis bei minimaler Eingangsspannung");
inline constexpr std::string_view kPeakAtVinMin =
    FEROLAN_TEXT("Ferolan", "Spitzenstrom bei minimaler Eingangsspannung");
inline constexpr std::string_view kSwitchPeak =
    FEROLAN_TEXT("Ferolan", "Höchster Spitzenstrom im Betrieb");
inline constexpr std::string_view kCurrentLimit = FEROLAN_TEXT("Ferolan", "Strombegrenzung");
inline constexpr std::string_view kInductorMax =
    FEROLAN_TEXT("Ferolan", "Höchster Strom der Spule (Sättigungsstrom mindestens)");
inline constexpr std::string_view kOutputCurrentMax =
    FEROLAN_TEXT("Ferolan", "Höchster Ausgangsstrom");
inline constexpr std::string_view kOutputVoltage = FEROLAN_TEXT("Ferolan", "Ausgangsspannung");
inline constexpr std::string_view kRipple = FEROLAN_TEXT("Ferolan", "Restwelligkeit mit ESR");
inline constexpr std::string_view kJunction =
    FEROLAN_TEXT("Ferolan", "Sperrschichttemperatur des MC34063 bei höchster Umgebungstemperatur");
inline constexpr std::string_view kSupplyVoltage =
    FEROLAN_TEXT("Ferolan", "Versorgungsspannung des MC34063");
inline constexpr std::string_view kSwitchVoltage =
    FEROLAN_TEXT("Ferolan", "Sperrspannung des Schalters");
inline constexpr std::string_view kEfficiency = FEROLAN_TEXT("Ferolan", "Wirkungsgrad");

// --- The reasons ---------------------------------------------------------------------------

// %1 Ct's tolerance, as a percentage.
inline constexpr std::string_view kOscillatorSpread = FEROLAN_TEXT(
    "Ferolan", "Aus Ct (±%1) und der Streuung von Lade- und Entladestrom des Oszillators.");
// %1 the highest duty cycle, %2 the limit.
inline constexpr std::string_view kDutyHeld =
    FEROLAN_TEXT("Ferolan", "Das Tastverhältnis bleibt mit höchstens %1 unter den zulässigen %2.");
inline constexpr std::string_view kDutyFailed =
    FEROLAN_TEXT("Ferolan",
                 "Bei hoher Sättigungsspannung und hoher Ausgangsspannung braucht der Wandler ein "
                 "Tastverhältnis von %1, mehr als die zulässigen %2.");
// %1 the highest peak, %2 the switch's rating.
inline constexpr std::string_view kPeakHeld = FEROLAN_TEXT(
    "Ferolan", "Der Spitzenstrom bleibt mit höchstens %1 unter den zulässigen %2 des Schalters.");
inline constexpr std::string_view kPeakFailed = FEROLAN_TEXT(
    "Ferolan",
    "Mit langer Einschaltzeit (Ct groß, Ladestrom klein) und kleiner Induktivität erreicht der "
    "Spitzenstrom %1, mehr als die zulässigen %2 des Schalters.");
// %1 the highest current limit, %2 the switch's rating.
inline constexpr std::string_view kLimitHeld = FEROLAN_TEXT(
    "Ferolan",
    "Auch bei Kurzschluss oder beim Anlauf in ein großes Cout trägt der Schalter höchstens %1, "
    "weniger als die zulässigen %2.");
inline constexpr std::string_view kLimitFailed = FEROLAN_TEXT(
    "Ferolan",
    "Bei Kurzschluss oder beim Anlauf in ein großes Cout begrenzt ein MC34063 mit hoher "
    "Stromschwelle und Rsc an der unteren Toleranz erst bei %1, mehr als die zulässigen %2 des "
    "Schalters.");
// %1 the highest current the inductor carries.
inline constexpr std::string_view kInductorNeeds = FEROLAN_TEXT(
    "Ferolan",
    "Die Spule darf unterhalb von %1 nicht sättigen: so viel Strom erreicht sie bei Kurzschluss "
    "oder beim Anlauf.");
// %1 the lowest output current, %2 the output current asked for.
inline constexpr std::string_view kOutputHeld =
    FEROLAN_TEXT("Ferolan",
                 "Auch mit der niedrigsten Strombegrenzung liefert der Wandler über den ganzen "
                 "Eingangsspannungsbereich mindestens %1, genug für die geforderten %2.");
inline constexpr std::string_view kOutputFailed = FEROLAN_TEXT(
    "Ferolan",
    "Mit der niedrigsten Strombegrenzung liefert der Wandler nur %1 statt der geforderten %2.");
// %1 the divider's series tolerance, as a percentage.
inline constexpr std::string_view kOutputVoltageSpread = FEROLAN_TEXT(
    "Ferolan", "Aus der Streuung der Referenzspannung und der Toleranz von R1 und R2 (±%1).");
// %1 the highest ripple, %2 the ripple asked for.
inline constexpr std::string_view kRippleHeld =
    FEROLAN_TEXT("Ferolan", "Die Restwelligkeit bleibt mit höchstens %1 unter den geforderten %2.");
inline constexpr std::string_view kRippleFailed = FEROLAN_TEXT(
    "Ferolan",
    "Mit Cout an der unteren Toleranz und seinem ESR erreicht die Restwelligkeit %1, mehr als die "
    "geforderten %2.");
// %1 the highest junction temperature, %2 the warning limit, %3 the highest allowed.
inline constexpr std::string_view kJunctionHeld =
    FEROLAN_TEXT("Ferolan", "Die Sperrschicht bleibt mit höchstens %1 unter %2.");
inline constexpr std::string_view kJunctionWarm = FEROLAN_TEXT(
    "Ferolan",
    "Die Sperrschicht erreicht %1, mehr als %2: zulässig bis %3, aber ohne Reserve; ein "
    "größeres Gehäuse oder weniger Last hilft.");
inline constexpr std::string_view kJunctionFailed =
    FEROLAN_TEXT("Ferolan", "Die Sperrschicht erreicht %1, mehr als die zulässigen %3.");
// %1 the highest voltage, %2 the limit.
inline constexpr std::string_view kSupplyHeld =
    FEROLAN_TEXT("Ferolan", "Am MC34063 liegen höchstens %1, nicht mehr als die zulässigen %2.");
inline constexpr std::string_view kSupplyFailed =
    FEROLAN_TEXT("Ferolan", "Am MC34063 liegen bis zu %1, mehr als die zulässigen %2.");
inline constexpr std::string_view kSwitchVoltageHeld =
    FEROLAN_TEXT("Ferolan", "Der Schalter sperrt höchstens %1, nicht mehr als die zulässigen %2.");
inline constexpr std::string_view kSwitchVoltageFailed =
    FEROLAN_TEXT("Ferolan", "Der Schalter muss bis zu %1 sperren, mehr als die zulässigen %2.");

}  // namespace ferolan::worstcasetexts
