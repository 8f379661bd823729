#pragma once

// The German text of --help, marked for translation (engine/translation.h). The calls are listed
// from the verb table; everything else is here, paragraph by paragraph. Placeholders %1 ... as
// in engine/sentence.h.

#include <string_view>

#include "engine/translation.h"

namespace ferolan::helptexts {

inline constexpr std::string_view kIntro =
    FEROLAN_TEXT("Ferolan", "Ferolan entwirft Gleichspannungswandler mit dem MC34063.");
inline constexpr std::string_view kCalls = FEROLAN_TEXT("Ferolan", "Aufrufe:");
inline constexpr std::string_view kWindowCall =
    FEROLAN_TEXT("Ferolan", "ferolan [--language de|en] [DATEI]");
inline constexpr std::string_view kWindowSummary = FEROLAN_TEXT(
    "Ferolan",
    "Öffnet das Fenster. Alle Argumente ohne einen der Befehle unten gehen an das Fenster.");
// What a call shows for the options a verb takes.
inline constexpr std::string_view kFileArgument = FEROLAN_TEXT("Ferolan", "[DATEI]");
// %1 an option, %2 its value.
inline constexpr std::string_view kOptionArgument = FEROLAN_TEXT("Ferolan", "[%1 %2]");
inline constexpr std::string_view kRepeatedArgument = FEROLAN_TEXT("Ferolan", "[%1 %2]…");

// The verbs' summaries, shown under their calls.
inline constexpr std::string_view kPrintSummary = FEROLAN_TEXT(
    "Ferolan",
    "Berechnet den Entwurf aus DATEI (ohne DATEI den Entwurf, mit dem das Fenster startet) und "
    "gibt ihn aus, im Format text (voreingestellt), json oder csv.");
inline constexpr std::string_view kSweepSummary = FEROLAN_TEXT(
    "Ferolan",
    "Berechnet den Entwurf für jeden Wert von SCHLÜSSEL von VON bis BIS in Schritten von "
    "SCHRITT und gibt je Wert eine CSV-Zeile aus.");
inline constexpr std::string_view kReportSummary = FEROLAN_TEXT(
    "Ferolan",
    "Schreibt den Bericht des Entwurfs (Stückliste, Prüfungen, Bauteilbelastungen, Schaltbild "
    "und Kurvenform) als PDF, HTML oder CSV (die Stückliste), wie die Endung von AUSGABE sagt; "
    "ohne Anzeige.");
inline constexpr std::string_view kSimulateSummary = FEROLAN_TEXT(
    "Ferolan",
    "Simuliert den Entwurf in ngspice beim Einschalten mit minimaler und maximaler "
    "Eingangsspannung und gibt je Lauf die Ergebnisse neben den Werten des Entwurfs und die "
    "Urteile aus, im Format text (voreingestellt), json oder csv (die Kurvenformen).");
inline constexpr std::string_view kNetlistSummary = FEROLAN_TEXT(
    "Ferolan",
    "Schreibt dieselbe Simulation als Netzliste für ngspice, mit dem Modell des MC34063 und den "
    "Messungen: ngspice -b AUSGABE.cir gibt die Ergebnisse von --simulate aus.");
inline constexpr std::string_view kKicadSummary =
    FEROLAN_TEXT("Ferolan",
                 "Schreibt den Entwurf als KiCad-Projekt in AUSGABEORDNER: Schaltplan mit Werten, "
                 "Belastungen und Footprints, eigene Symbole und das Modell des MC34063 für KiCads "
                 "Simulator.");
inline constexpr std::string_view kWorstCaseSummary = FEROLAN_TEXT(
    "Ferolan",
    "Rechnet den Entwurf mit den gewählten Bauteilen nach (wie gebaut) und über die Toleranzen "
    "der Bauteile und die Streuung des MC34063 (ungünstigste Fälle), mit den Verlusten je "
    "Bauteil, im Format text (voreingestellt), json oder csv.");
inline constexpr std::string_view kMonteCarloSummary = FEROLAN_TEXT(
    "Ferolan",
    "Zieht ANZAHL gebaute Wandler zufällig innerhalb der Toleranzen und der Streuung und gibt "
    "je Wandler eine CSV-Zeile aus, danach eine Zusammenfassung auf der Fehlerausgabe.");
inline constexpr std::string_view kHelpSummary = FEROLAN_TEXT("Ferolan", "Zeigt diese Hilfe.");
inline constexpr std::string_view kVersionSummary = FEROLAN_TEXT("Ferolan", "Zeigt die Version.");

inline constexpr std::string_view kFileParagraph = FEROLAN_TEXT(
    "Ferolan",
    "DATEI ist ein Ferolan-Entwurf (.ferolan, höchstens %1 Bytes); \"-\" liest ihn von der "
    "Standardeingabe. Was beim Lesen begrenzt, angepasst oder übergangen wird, steht als "
    "Hinweis auf der Fehlerausgabe.");
// %1 the modes, %2 the series keys, %3 the input keys.
inline constexpr std::string_view kLanguageParagraph = FEROLAN_TEXT(
    "Ferolan",
    "--language de|en wählt die Sprache eines Aufrufs, auch des Fensters. Ohne sie spricht "
    "ferolan die Sprache, die im Menü des Fensters gewählt ist, sonst die der Umgebung "
    "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Deutsch für Deutsch, C, POSIX oder ohne Angabe, "
    "sonst Englisch. Das Dezimaltrennzeichen folgt immer der Region.");
inline constexpr std::string_view kSettingsParagraph = FEROLAN_TEXT(
    "Ferolan",
    "--set SCHLÜSSEL=WERT stellt einen Wert ein wie eine Eingabe im Fenster: mode (%1) zuerst, "
    "da die Betriebsart ihre Vorgaben lädt, die übrigen in ihrer Reihenfolge. locked (true, "
    "false) koppelt die Eingangsspannungen; gekoppelt nimmt die eine Seite die andere mit. "
    "series.NAME wählt die E-Reihe (E3 bis E96, für divider auch E192) von NAME: %2. Die "
    "Schlüssel von \"inputs\" nehmen Zahlen mit Punkt in der Einheit, die ihr Name trägt, "
    "Spannungen mit höchstens einer Nachkommastelle; ein Wert außerhalb des Bereichs wird "
    "auf die Grenze gesetzt: %3.");
// %1 the keys of the facts about the parts, %2 the references of the parts in hand.
inline constexpr std::string_view kPartsParagraph = FEROLAN_TEXT(
    "Ferolan",
    "parts.NAME setzt eine Angabe zu den wirklichen Bauteilen, wie der Entwurf sie unter "
    "\"parts\" speichert: %1 (Widerstände in Ω von 0 bis 100, Toleranzen in Prozent von 0 bis "
    "50, Temperaturen in °C von -55 bis 150, package DIP-8 oder SOIC-8). Die Namen der Bauteile "
    "(%2) nehmen ein vorhandenes Bauteil in SI-Einheiten an Stelle des Reihenwerts, etwa "
    "parts.L=220e-6; leer (parts.L=) gilt wieder der Reihenwert. Ein Wert außerhalb seines "
    "Bereichs wird abgelehnt.");
inline constexpr std::string_view kFormatsParagraph = FEROLAN_TEXT(
    "Ferolan",
    "Formate von --print: text zeigt die Zeilen des Fensters mit seinen Beschriftungen; json "
    "ein Objekt mit inputs, mode, series, parts, valid, fields (Text jedes Ergebnisfelds nach dem "
    "Namen des Felds), red (die rot angezeigten Felder), messages, error, ratings und, wenn es "
    "keine Bauteilbelastungen gibt, ratings_unavailable; csv eine Kopfzeile und eine Zeile "
    "mit denselben Angaben. Die Texte der Felder sind die des Fensters, mit dem "
    "Dezimaltrennzeichen der Region (LC_ALL, sonst LC_NUMERIC, sonst LANG); die Eingaben und "
    "die Bauteilbelastungen stehen in json und csv als Zahlen mit Punkt.");
// %1 the largest number of rows.
inline constexpr std::string_view kSweepParagraph = FEROLAN_TEXT(
    "Ferolan",
    "--sweep durchläuft einen Schlüssel von \"inputs\"; VON, BIS und SCHRITT sind Zahlen mit "
    "Punkt auf dessen Raster (ganze Zahlen, Spannungen in Zehnteln), SCHRITT darf negativ "
    "sein, wenn VON über BIS liegt; höchstens %1 Zeilen. Jede Zeile enthält die Eingaben, "
    "valid (1 für einen berechneten Entwurf, sonst 0), die Größen der Rechnung in SI-Einheiten "
    "und die Bauteilbelastungen. Ihre Zahlen sind Maschinenzahlen, nicht die Texte des "
    "Fensters: die kürzeste Schreibweise, die genau dieselbe Zahl ergibt, immer mit Punkt. "
    "Ohne berechneten Entwurf bleiben die Zahlen einer Zeile leer.");
inline constexpr std::string_view kSimulateParagraph = FEROLAN_TEXT(
    "Ferolan",
    "--simulate schaltet die Schaltung des Entwurfs mit den gewählten Bauteilen in ngspice ein, "
    "bei minimaler und bei maximaler Eingangsspannung (ein Lauf, wenn sie gleich sind), und "
    "prüft, ob der Wandler regelt (im Mittel höchstens 2 % neben dem Wert des "
    "Spannungsteilers), ob die Restwelligkeit in der Forderung bleibt, ob der Spulenstrom auch "
    "beim Einschalten unter dem Nennstrom der Spule bleibt und ob die Ausgangsspannung "
    "eingeschwungen ist. json gibt ein Objekt "
    "simulations mit einem Eintrag je Lauf aus, csv die Kurvenformen je Zeitpunkt. Rückgabewert "
    "0, wenn jedes Urteil erfüllt ist, sonst 1, mit dem Grund auf der Fehlerausgabe. ngspice "
    "(libngspice.so.0) wird erst für die Simulation geladen.");
// %1 the most designs of the Monte Carlo, %2 its default seed.
inline constexpr std::string_view kWorstCaseParagraph = FEROLAN_TEXT(
    "Ferolan",
    "--worst-case nimmt jedes Bauteil mit seinem Wert aus der Reihe oder dem Wert, den der "
    "Entwurf unter parts angibt, und seiner Toleranz (L, Ct, Cout aus den Angaben zu den "
    "Bauteilen, die Widerstände nach ihrer E-Reihe), den MC34063 mit der Streuung seines "
    "Datenblatts. Jede Zeile der ungünstigsten Fälle nennt Minimum, typischen Wert, Maximum, "
    "die Grenze, ob sie eingehalten ist, und den Grund. json gibt ein Objekt mit as_built, "
    "corners (je Zeile quantity, min, typical, max, limit, held, reason), "
    "junction_temperature_max_C, losses_W je Bauteil, efficiency, part_stress und curves aus. "
    "Rückgabewert 1, wenn eine Zeile nicht eingehalten ist, mit dem Grund auf der "
    "Fehlerausgabe. --monte-carlo zieht ANZAHL (1 bis %1) Wandler gleichverteilt innerhalb "
    "derselben Bereiche; --seed STARTWERT (voreingestellt %2) wählt die Folge, derselbe "
    "Startwert gibt auf jedem Rechner dieselben Wandler. Die Zeilen enthalten design, "
    "output_voltage_V, frequency_Hz, current_limit_A, switch_peak_A, output_current_max_A, "
    "ripple_Vpp, junction_temperature_C und meets_checks (1, wenn der Wandler die Prüfungen "
    "erfüllt).");
inline constexpr std::string_view kExitParagraph = FEROLAN_TEXT("Ferolan", "Rückgabewerte:");
inline constexpr std::string_view kExitComputed = FEROLAN_TEXT(
    "Ferolan",
    "0  der Entwurf wurde berechnet und lässt sich bauen (bei --sweep: mindestens eine "
    "Zeile)");
inline constexpr std::string_view kExitNotComputed = FEROLAN_TEXT(
    "Ferolan",
    "1  für die Eingaben gibt es keinen Entwurf, der sich bauen lässt, oder die Rechnung "
    "scheitert; der Grund steht auf der Fehlerausgabe (bei --sweep: keine Zeile wurde "
    "berechnet)");
inline constexpr std::string_view kExitBadCall = FEROLAN_TEXT(
    "Ferolan",
    "2  falscher Aufruf, eine Datei, die sich nicht lesen lässt, oder eine Ausgabe, die sich "
    "nicht schreiben lässt");
inline constexpr std::string_view kExamples = FEROLAN_TEXT("Ferolan", "Beispiele:");

// %1 the program's version.
inline constexpr std::string_view kVersion = FEROLAN_TEXT("Ferolan", "ferolan %1");

}  // namespace ferolan::helptexts
