#pragma once

// The German sentences about design files: why a file cannot be read, and what reading it
// changed or passed over. Placeholders %1 ... take a key as the file writes it ("inputs.
// output_current_mA"), a value as the file writes it, or a number.

#include <string_view>

#include "engine/translation.h"

namespace ferolan::designtexts {

// --- Errors: the file is not read, the design stays as it was -------------------------------

// %1 the file's size in bytes, %2 the largest size read.
inline constexpr std::string_view kTooLarge = FEROLAN_TEXT(
    "Ferolan",
    "Die Datei ist mit %1 Bytes zu groß für einen Ferolan-Entwurf (höchstens %2 Bytes).");
// %1 the reader's message, which begins with the line and column.
inline constexpr std::string_view kNotJson =
    FEROLAN_TEXT("Ferolan", "Die Datei ist kein gültiges JSON. %1");
inline constexpr std::string_view kNotAnObject = FEROLAN_TEXT(
    "Ferolan", "Die Datei enthält keinen Ferolan-Entwurf: ihr äußerster Wert ist kein Objekt.");
inline constexpr std::string_view kNoFormat = FEROLAN_TEXT(
    "Ferolan", "Die Datei ist kein Ferolan-Entwurf: ihr fehlt \"format\": \"ferolan-design\".");
// %1 the format the file names.
inline constexpr std::string_view kOtherFormat = FEROLAN_TEXT(
    "Ferolan", "Die Datei ist kein Ferolan-Entwurf: ihr Format ist %1, nicht \"ferolan-design\".");
inline constexpr std::string_view kNoVersion =
    FEROLAN_TEXT("Ferolan", "Dem Entwurf fehlt seine Version (\"version\").");
// %1 the version as the file writes it.
inline constexpr std::string_view kBadVersion = FEROLAN_TEXT(
    "Ferolan", "Die Version des Entwurfs, %1, ist ungültig: erwartet wird eine ganze Zahl ab 1.");
// %1 the file's version, %2 the newest version this program reads.
inline constexpr std::string_view kNewerVersion = FEROLAN_TEXT(
    "Ferolan",
    "Der Entwurf hat die Version %1 und stammt von einem neueren Ferolan; dieses Programm liest "
    "Entwürfe bis Version %2.");
// %1 the key.
inline constexpr std::string_view kMustBeObject =
    FEROLAN_TEXT("Ferolan", "%1 muss ein Objekt sein.");
inline constexpr std::string_view kMustBeNumber =
    FEROLAN_TEXT("Ferolan", "%1 muss eine Zahl sein.");
inline constexpr std::string_view kMustBeText = FEROLAN_TEXT("Ferolan", "%1 muss ein Text sein.");
inline constexpr std::string_view kMustBeBoolean =
    FEROLAN_TEXT("Ferolan", "%1 muss true oder false sein.");
// %1 the key, %2 the value as written.
inline constexpr std::string_view kNotWhole =
    FEROLAN_TEXT("Ferolan", "%1 muss eine ganze Zahl sein, nicht %2.");
inline constexpr std::string_view kTooManyDecimals =
    FEROLAN_TEXT("Ferolan", "%1 darf höchstens eine Nachkommastelle haben, nicht %2.");
inline constexpr std::string_view kUnknownMode = FEROLAN_TEXT(
    "Ferolan",
    "%1 ist keine Betriebsart von Ferolan: möglich sind step-down, step-up, inverter und "
    "step-up-down.");

// --- The facts about the real parts ("parts") -------------------------------------------------

// %1 the key, %2 the value as written, %3 and %4 the lowest and the highest value, %5 the unit.
inline constexpr std::string_view kFactOutOfRange =
    FEROLAN_TEXT("Ferolan", "%1 muss zwischen %3 und %4 %5 liegen, nicht %2.");
// %1 the key of a part in hand, %2 the value as written.
inline constexpr std::string_view kNotPositive = FEROLAN_TEXT(
    "Ferolan", "%1 muss ein Wert über 0 in SI-Einheiten sein (etwa 220e-6 für 220 µH), nicht %2.");
// %1 the key, %2 the package as written.
inline constexpr std::string_view kUnknownPackage =
    FEROLAN_TEXT("Ferolan", "%1: %2 ist kein Gehäuse des MC34063; möglich sind DIP-8 und SOIC-8.");
// %1 and %3 the keys of the lowest and the highest ambient temperature, %2 and %4 their values.
inline constexpr std::string_view kAmbientReversed =
    FEROLAN_TEXT("Ferolan",
                 "%1 (%2 °C) liegt über %3 (%4 °C); die tiefste Umgebungstemperatur darf nicht "
                 "über der höchsten liegen.");

// --- Settings on the command line ------------------------------------------------------------

// %1 the key.
inline constexpr std::string_view kUnknownSetting =
    FEROLAN_TEXT("Ferolan",
                 "%1 ist keine Einstellung eines Entwurfs: möglich sind mode, locked, series.NAME, "
                 "parts.NAME und die Schlüssel von \"inputs\".");
// %1 the key, %2 the value as given.
inline constexpr std::string_view kNotANumber =
    FEROLAN_TEXT("Ferolan", "%1 braucht eine Zahl, nicht %2.");
inline constexpr std::string_view kNotABoolean =
    FEROLAN_TEXT("Ferolan", "%1 braucht true oder false, nicht %2.");
// %1 the key, %2 the value as given.
inline constexpr std::string_view kUnknownSeries =
    FEROLAN_TEXT("Ferolan", "%1: %2 ist keine E-Reihe dieses Bauteils.");

// --- Notes: the file is read, with these changes ---------------------------------------------

// %1 the key, %2 the value as written, %3 the value taken.
inline constexpr std::string_view kAboveRange =
    FEROLAN_TEXT("Ferolan", "%1: %2 liegt über dem Höchstwert, übernommen wird %3.");
inline constexpr std::string_view kBelowRange =
    FEROLAN_TEXT("Ferolan", "%1: %2 liegt unter dem Mindestwert, übernommen wird %3.");
// %1 the key, %2 the value as written.
inline constexpr std::string_view kTenthsWithoutVolts =
    FEROLAN_TEXT("Ferolan",
                 "%1: %2 lässt sich nicht einstellen, da ohne ganze Volt die Zehntel nicht zählen; "
                 "übernommen wird 0.0.");
// %1 the key of a voltage the file leaves out, %2 its start-up value, %3 the value taken.
inline constexpr std::string_view kStartValueOutsideMode = FEROLAN_TEXT(
    "Ferolan",
    "%1 fehlt, und sein Startwert %2 ist in dieser Betriebsart nicht möglich; übernommen wird %3.");
// %1 the key.
inline constexpr std::string_view kUnknownKey =
    FEROLAN_TEXT("Ferolan", "%1 ist unbekannt und wurde übergangen.");
// %1 the key, %2 the value as written.
inline constexpr std::string_view kSeriesNotOffered = FEROLAN_TEXT(
    "Ferolan", "%1: Die Reihe %2 wird für dieses Bauteil nicht angeboten und wurde übergangen.");
inline constexpr std::string_view kStepNotOffered =
    FEROLAN_TEXT("Ferolan",
                 "%1: Die Schrittweite %2 wird nicht angeboten (100, 50, 10, 5 oder 1) und wurde "
                 "übergangen.");
// %1 the key of an input that has no step.
inline constexpr std::string_view kNoStep =
    FEROLAN_TEXT("Ferolan", "%1 hat keine wählbare Schrittweite und wurde übergangen.");
// %1 and %2 the minimum and maximum input voltage as written.
inline constexpr std::string_view kLockOpened = FEROLAN_TEXT(
    "Ferolan",
    "Die Eingangsspannungen sind als gekoppelt gespeichert, aber verschieden (%1 V und %2 V); "
    "die Kopplung ist aufgehoben.");
// %1 the key set, %2 the key that followed it, %3 its value.
inline constexpr std::string_view kLinkedAlong =
    FEROLAN_TEXT("Ferolan",
                 "%1 hat %2 mitgenommen, da die Eingangsspannungen gekoppelt sind; es ist jetzt %3 "
                 "(locked=false trennt sie).");

}  // namespace ferolan::designtexts
