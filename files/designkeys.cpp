#include "files/designkeys.h"

#include <array>

namespace ferolan {

namespace {

constexpr std::array<std::string_view, 4> kModeKeys = {"step-down", "step-up", "inverter",
                                                       "step-up-down"};

// clang-format off
constexpr std::array<InputKey, 11> kInputKeys = {{
    {"input_voltage_min_V",      Input::ui_min,  Input::uin_min, false},
    {"input_voltage_max_V",      Input::ui_max,  Input::uin_max, false},
    {"output_voltage_V",         Input::ua,      Input::uan,     false},
    {"output_current_mA",        Input::current, std::nullopt,   true},
    {"output_ripple_mVpp",       Input::ripple,  std::nullopt,   true},
    {"diode_forward_mV",         Input::uf,      std::nullopt,   true},
    {"switch_saturation_mV",     Input::usat,    std::nullopt,   true},
    {"frequency_kHz",            Input::freq,    std::nullopt,   true},
    {"divider_current_uA",       Input::divcur,  std::nullopt,   true},
    {"transistor_hfe",           Input::thfe,    std::nullopt,   true},
    {"transistor_saturation_mV", Input::tusat,   std::nullopt,   true},
}};
// clang-format on

constexpr std::array<std::string_view, kSeriesBoxCount> kSeriesKeys = {
    "Ct", "Lmin", "Cout", "Rsc", "divider", "Rbe", "Rb"};

}  // namespace

std::string_view ModeKey(TConverterMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    return index < kModeKeys.size() ? kModeKeys[index] : kModeKeys.back();
}

std::optional<TConverterMode> ModeOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kModeKeys.size(); ++i) {
        if (kModeKeys[i] == key) return static_cast<TConverterMode>(i);
    }
    return std::nullopt;
}

std::span<const InputKey> InputKeys() {
    return kInputKeys;
}

const InputKey* FindInputKey(std::string_view key) {
    for (const InputKey& entry : kInputKeys) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

const InputKey& KeyOf(Input input) {
    for (const InputKey& entry : kInputKeys) {
        if (entry.input == input || entry.tenths == input) return entry;
    }
    return kInputKeys.front();  // every Input has a key; see the test
}

std::string_view SeriesKey(SeriesBox box) {
    return kSeriesKeys[static_cast<std::size_t>(box)];
}

std::optional<SeriesBox> SeriesBoxOfKey(std::string_view key) {
    for (std::size_t i = 0; i < kSeriesKeys.size(); ++i) {
        if (kSeriesKeys[i] == key) return static_cast<SeriesBox>(i);
    }
    return std::nullopt;
}

}  // namespace ferolan
