#pragma once

// The German sentences of the simulation: its verdicts, each held or not, and the reasons a run
// has no figures. Placeholders %1 ... as in engine/sentence.h.

#include <string_view>

#include "engine/translation.h"

namespace ferolan::simulationtexts {

// --- Verdicts -----------------------------------------------------------------------------

// %1 the output's mean, %2 its deviation from the divider's value in per cent, %3 that value.
inline constexpr std::string_view kRegulates = FEROLAN_TEXT(
    "Ferolan",
    "Der Wandler regelt: Im Mittel liegt die Ausgangsspannung bei %1, %2 neben den %3 des "
    "Spannungsteilers.");
inline constexpr std::string_view kDoesNotRegulate = FEROLAN_TEXT(
    "Ferolan",
    "Der Wandler regelt nicht: Im Mittel liegt die Ausgangsspannung bei %1, %2 neben den %3 des "
    "Spannungsteilers; mehr als 2 % sind zu viel.");
// %1 the ripple, %2 the ripple asked for.
inline constexpr std::string_view kRippleWithin =
    FEROLAN_TEXT("Ferolan", "Die Restwelligkeit von %1 bleibt innerhalb der geforderten %2.");
inline constexpr std::string_view kRippleAbove =
    FEROLAN_TEXT("Ferolan", "Die Restwelligkeit von %1 übersteigt die geforderten %2.");
// %1 the inductor's peak in steady state, %2 at power-on, %3 its rating, %4 the highest
// current-sense threshold.
inline constexpr std::string_view kInductorWithin = FEROLAN_TEXT(
    "Ferolan",
    "Der Spulenstrom bleibt mit höchstens %1 im Betrieb und %2 beim Einschalten unter dem "
    "Nennstrom der Spule von %3 (der Strombegrenzung bei höchstens %4 an Rsc).");
inline constexpr std::string_view kInductorAbove = FEROLAN_TEXT(
    "Ferolan",
    "Der Spulenstrom erreicht %1 im Betrieb und %2 beim Einschalten, mehr als der Nennstrom der "
    "Spule von %3 (die Strombegrenzung bei höchstens %4 an Rsc).");
// %1 the change of the output's mean between the last two windows, in per cent.
inline constexpr std::string_view kSettled = FEROLAN_TEXT(
    "Ferolan",
    "Die Ausgangsspannung ist eingeschwungen: Ihr Mittel ändert sich zwischen den letzten "
    "beiden Zeitfenstern um %1.");
inline constexpr std::string_view kNotSettled = FEROLAN_TEXT(
    "Ferolan",
    "Die Ausgangsspannung ist am Ende der Simulation nicht eingeschwungen: Ihr Mittel ändert "
    "sich zwischen den letzten beiden Zeitfenstern noch um %1, mehr als 0,5 %.");

// --- Reasons: a run without figures -----------------------------------------------------

// %1 the loader's words.
inline constexpr std::string_view kNoNgspice = FEROLAN_TEXT(
    "Ferolan",
    "Zum Simulieren fehlt ngspice: Die Bibliothek libngspice.so.0 lässt sich nicht laden (%1).");
// Put in the place of the loader's words above when no private folder could be made to start
// ngspice in (see simulation/ngspice.cpp).
inline constexpr std::string_view kNoPrivateFolder =
    FEROLAN_TEXT("Ferolan", "kein leerer Ordner im temporären Verzeichnis zum Starten");
// %1 ngspice's words.
inline constexpr std::string_view kRefused =
    FEROLAN_TEXT("Ferolan", "ngspice nimmt die Netzliste nicht an: %1");
// %1 the simulated time reached, %2 the time asked for, %3 ngspice's words.
inline constexpr std::string_view kSolverGaveUp =
    FEROLAN_TEXT("Ferolan", "ngspice hat die Simulation bei %1 von %2 aufgegeben: %3");
// %1 the wall-clock limit, %2 the simulated time reached, %3 the time asked for.
inline constexpr std::string_view kWatchdog = FEROLAN_TEXT(
    "Ferolan",
    "Die Simulation wurde nach %1 angehalten, der längsten erlaubten Dauer; sie war bei %2 von "
    "%3 angekommen.");
inline constexpr std::string_view kCancelled =
    FEROLAN_TEXT("Ferolan", "Die Simulation wurde abgebrochen.");
// %1 ngspice's words.
inline constexpr std::string_view kEnded =
    FEROLAN_TEXT("Ferolan", "ngspice hat sich mit einem Fehler beendet: %1");
// When ngspice gives no words of its own.
inline constexpr std::string_view kNoMessage = FEROLAN_TEXT("Ferolan", "ohne Meldung");

}  // namespace ferolan::simulationtexts
