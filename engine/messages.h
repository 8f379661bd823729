#pragma once

// The German texts a pass (and the input-voltage handler) appends to the message list.

#include <string_view>

namespace ferolan::messages {

inline constexpr std::string_view kMinAboveMax =
    "Fehler: Minimale Eingangspannung > maximale Eingangsspannung";
inline constexpr std::string_view kVoltageInput = "Fehler bei Spannungseingabe";
inline constexpr std::string_view kDutyCycle = "Fehler: Tastverhältnis Ton/(Ton+Toff) > 0,857";
inline constexpr std::string_view kPeakCurrent = "Hinweis: Peakcurrent > 1,5A";

}  // namespace ferolan::messages
