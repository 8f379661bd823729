#pragma once

// The German texts a pass (and the input-voltage handler) appends to the message list.

#include <string_view>

#include "engine/translation.h"

namespace ferolan::messages {

inline constexpr std::string_view kMinAboveMax =
    FEROLAN_TEXT("Ferolan", "Fehler: Minimale Eingangspannung > maximale Eingangsspannung");
inline constexpr std::string_view kVoltageInput =
    FEROLAN_TEXT("Ferolan", "Fehler bei Spannungseingabe");
inline constexpr std::string_view kDutyCycle =
    FEROLAN_TEXT("Ferolan", "Fehler: Tastverhältnis Ton/(Ton+Toff) > 0,857");
inline constexpr std::string_view kPeakCurrent =
    FEROLAN_TEXT("Ferolan", "Hinweis: Peakcurrent > 1,5A");

}  // namespace ferolan::messages
