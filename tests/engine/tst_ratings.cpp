// Part ratings: the figures of the four worked designs key by key, the designs that have none
// and the reason they give, each warning on both sides of its limit, and the sentences and
// numbers the user reads.

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/fault.h"
#include "engine/pass.h"
#include "engine/ratings.h"
#include "engine/ratingskeys.h"
#include "engine/ratingstexts.h"
#include "enginetestsupport.h"
#include "series/engformat.h"

using namespace ferolan;
using namespace ferolan::testing;

namespace {

namespace texts = ferolan::ratingtexts;

// The four worked designs: the start-up design and the presets of the other three modes.
enum Worked { startUp, stepUp, inverter, stepUpDown };
constexpr const char* kWorkedNames[] = {"Step-Down start-up", "Step-Up preset", "Inverter preset",
                                        "Step-Up/Down preset"};

RecordingPanel WorkedPanel(int worked) {
    switch (worked) {
        case stepUp:
            return PresetPanel(cmStepUp, 5, 12);
        case inverter:
            return PresetPanel(cmInverter, 5, -5);
        case stepUpDown:
            return PresetPanel(cmStepUpDown, 5, 12);
        default:
            return RecordingPanel{};
    }
}

// The pass the window would run on `panel`, leaving its record.
PassRecord PassOn(RecordingPanel panel) {
    PassRecord record;
    RunCalculationPass(panel.mode, panel, &record);
    return record;
}

PassRecord WorkedRecord(int worked) {
    return PassOn(WorkedPanel(worked));
}

const RatingKey* KeyNamed(const QString& name) {
    for (const RatingKey& key : RatingKeys()) {
        if (Text(key.key) == name) return &key;
    }
    return nullptr;
}

QString Texts(const std::optional<Sentence>& sentence) {
    return sentence ? Text(Filled(*sentence)) : QString("(none)");
}

QStringList Arguments(const Sentence& sentence) {
    QStringList list;
    for (const std::string& argument : sentence.arguments) list << QString::fromStdString(argument);
    return list;
}

const Sentence* Find(const std::vector<Sentence>& sentences, std::string_view text) {
    const auto found = std::find_if(sentences.begin(), sentences.end(),
                                    [text](const Sentence& s) { return s.text == text; });
    return found == sentences.end() ? nullptr : &*found;
}

// The worked figures, to six significant figures, each from the working below.
//
// Common: T = 1 / 50 kHz = 20 µs; e_X is the series value the pass chose for X. Each design has
// one input voltage, so its highest peak is Ipeak = I'peak, at that voltage. The current limit
// is the MC34063's sense threshold, 0.25 / 0.3 / 0.35 V (min / typical / max), over e_rsc; the
// inductor's saturation current the larger of 0.35 V / e_rsc and its peak; Rsc's power while
// limiting 0.35² / e_rsc.
//
// Step-Down start-up, 12.0 V to 5.0 V, 50 mA, 10 mVpp, Uf 0.6 V, Usat 0.8 V:
//   Dmin = 12 - 0.8 - 5 = 6.2, N = 5.6, ton = T × 5.6 / 11.8 = 9.49153 µs, toff = 10.5085 µs,
//   D = 5.6 / 11.8 = 0.474576; Ipeak = I'peak = 2 × 50 mA = 0.1 A; Rsc = 0.33 / 0.1 = 3.3 Ω,
//   e_rsc (E12) = 3.3 Ω; Cout = 25 µF, e_cout (E6, up) = 33 µF; e_r1 = 12 k, e_r2 = 36 k (E24).
//   switch: avg 0.1 × D / 2 = 0.0237288; rms 0.1 × √(D/3) = 0.1 × √0.158192 = 0.0397734;
//   off 12 + 0.6 = 12.6. inductor: rms 0.1 / √3 = 0.0577350. limit 0.3 / 3.3 = 0.0909091,
//   range 0.0757576 … 0.106061; saturation 0.106061 (above the peak 0.1).
//   diode: avg 0.1 × 0.525424 / 2 = 0.0262712, rms 0.1 × √0.175141 = 0.0418499, reverse 12.
//   Rsc: 0.0397734² × 3.3 = 0.00522034; at the limit 0.35² / 3.3 = 0.0371212.
//   ripple 0.1 × 20 µs / (8 × 33 µF) = 7.57576 mV; ripple current 0.1 / (2√3) = 0.0288675.
//   output 1.25 × (1 + 36 / 12) = 5.0; range with 5 %: 1.225 × (1 + 3 × 0.95 / 1.05) = 4.55,
//   1.275 × (1 + 3 × 1.05 / 0.95) = 5.50263. IC: supply 12, 0.8 × 0.0237288 + 12 × 0.004 =
//   0.0669831. losses 0.0189831 + 0.6 × 0.0262712 + 0.00522034 + 0.048 = 0.0879661, Pout 0.25,
//   efficiency 0.25 / 0.337966 = 0.739719.
//
// Step-Up preset, 5.0 V to 12.0 V, 50 mA, 100 mVpp:
//   Dmin = 4.2, N = 7.6, ton/toff = 1.809524, ton = 12.8814 µs, D = 7.6 / 11.8 = 0.644068;
//   Ipeak = I'peak = 0.1 × 2.809524 = 0.280952; Rsc = 1.17458 Ω, e_rsc (E12) = 1.2 Ω;
//   Cout = 0.5 × ton = 6.44068 µF, e_cout (E6, up) = 6.8 µF; e_r1 = 12 k, e_r2 = 100 k.
//   switch: avg 0.280952 × D / 2 = 0.0904762, rms 0.280952 × √0.214689 = 0.130178; off
//   12 + 0.6. inductor rms 0.280952 / √3 = 0.162208. limit 0.3 / 1.2 = 0.25, range 0.208333 …
//   0.291667; saturation 0.291667 (above the peak 0.280952). diode: avg
//   0.280952 × 0.355932 / 2 = 0.05 (= Iout), rms 0.280952 × √0.118644 = 0.0967733, reverse 12.
//   Rsc carries the inductor current (it sits between input and inductor): 0.162208² × 1.2 =
//   0.0315737; at the limit 0.1225 / 1.2 = 0.102083. ripple 0.05 × 12.8814 µs / 6.8 µF =
//   94.7159 mV; ripple current √(0.0967733² - 0.05²) = 0.0828558. output 1.25 × (1 + 100 / 12)
//   = 11.6667; range 1.225 × (1 + 8.33333 × 0.95 / 1.05) = 10.4611, 1.275 × (1 + 8.33333 ×
//   1.05 / 0.95) = 13.0184. IC: supply 5, 0.8 × 0.0904762 + 5 × 0.004 = 0.092381. losses
//   0.0723810 + 0.03 + 0.0315737 + 0.02 = 0.153955, Pout 0.6, efficiency 0.795804.
//
// Inverter preset, 5.0 V to -5.0 V, 50 mA, 100 mVpp:
//   Dmin = 4.2, N = 5.6, ton/toff = 1.333333, ton = 11.4286 µs, D = 5.6 / 9.8 = 0.571429;
//   Ipeak = I'peak = 0.233333; Rsc = 1.41429 Ω, e_rsc (E12) = 1.5 Ω; Cout = 5.71429 µF,
//   e_cout = 6.8 µF; e_r1 = 12 k, e_r2 = 36 k.
//   switch: avg 0.0666667, rms 0.233333 × √0.190476 = 0.101835, off 5 + 5 + 0.6 = 10.6.
//   inductor rms 0.134715. limit 0.3 / 1.5 = 0.2, range 0.166667 … 0.233333; saturation
//   0.35 / 1.5 = 7/30, which equals the peak 0.1 × 7/3. diode: avg 0.05, rms 0.233333 ×
//   √0.142857 = 0.0881917, reverse 5 + 5 = 10. Rsc 0.101835² × 1.5 = 0.0155556, at the limit
//   0.1225 / 1.5 = 0.0816667. ripple 0.05 × 11.4286 µs / 6.8 µF = 84.0336 mV; ripple current
//   √(0.0881917² - 0.05²) = 0.0726483. output -5.0, range -5.50263 to -4.55. IC: its GND pin sits
//   on the output, supply 5 + 5 = 10; 0.8 × 0.0666667 + 10 × 0.004 = 0.0933333. losses 0.0533333 +
//   0.03 + 0.0155556 + 0.04 = 0.138889, efficiency 0.25 / 0.388889 = 0.642857.
//
// Step-Up/Down preset, 5.0 V to 12.0 V, 50 mA, 100 mVpp, hfe 20, Rbe and Rb E12:
//   Dmin = 5 - 1.6 = 3.4, N = 12 + 1.2 = 13.2, ton/toff = 3.882353, ton = 15.9036 µs,
//   D = 13.2 / 16.6 = 0.795181; Ipeak = I'peak = 0.488235; Rsc = 0.675904 Ω, e_rsc = 0.68 Ω;
//   Cout = 7.95181 µF, e_cout (E6, up) = 10 µF; e_r1 = 12 k, e_r2 = 100 k; Ib = 24.4118 mA,
//   e_rbe = 390 Ω, Ibe = 2.05128 mA.
//   switch: avg 0.194118, rms 0.488235 × √0.265060 = 0.251363, off 12 + 0.6 = 12.6; PNP off
//   5 + 0.6 = 5.6. inductor rms 0.281883. limit 0.3 / 0.68 = 0.441176, range 0.367647 …
//   0.514706; saturation 0.514706. diode (each): avg 0.05, rms 0.488235 × √0.0682731 =
//   0.127572; D1 5, D2 12, reverse 12. Rsc 0.251363² × 0.68 = 0.0429647, at the limit
//   0.1225 / 0.68 = 0.180147. ripple 0.05 × 15.9036 µs / 10 µF = 79.5181 mV; ripple
//   current √(0.127572² - 0.05²) = 0.117365. output 11.6667, range 10.4611 to 13.0184. IC:
//   supply 5, 0.8 × 0.194118 + 0.02 = 0.175294. losses 2 × 0.8 × 0.194118 + 2 × 0.6 × 0.05 +
//   0.0429647 + 0.02 + 5 × (0.0244118 + 0.00205128) × D = 0.310588 + 0.06 + 0.0429647 + 0.02 +
//   0.105215 = 0.538767, efficiency 0.6 / 1.138767 = 0.526885.
struct WorkedFigure {
    int worked;
    const char* key;
    double value;
    double high = 0;  // a range's high end
};

// clang-format off
const WorkedFigure kWorkedFigures[] = {
    {startUp, "switch_peak_A", 0.1},
    {startUp, "switch_peak_at_vin_min_A", 0.1},
    {startUp, "peak_input_V", 12},
    {startUp, "switch_avg_A", 0.0237288},
    {startUp, "switch_rms_A", 0.0397734},
    {startUp, "switch_off_voltage_V", 12.6},
    {startUp, "inductor_peak_A", 0.1},
    {startUp, "inductor_rms_A", 0.0577350},
    {startUp, "current_limit_A", 0.0909091},
    {startUp, "current_limit_range_A", 0.0757576, 0.106061},
    {startUp, "inductor_saturation_A", 0.106061},
    {startUp, "diode_peak_A", 0.1},
    {startUp, "diode_avg_A", 0.0262712},
    {startUp, "diode_rms_A", 0.0418499},
    {startUp, "diode_reverse_V", 12},
    {startUp, "rsc_power_W", 0.00522034},
    {startUp, "rsc_power_at_limit_W", 0.0371212},
    {startUp, "cout_ripple_mVpp", 7.57576},
    {startUp, "cout_ripple_current_rms_A", 0.0288675},
    {startUp, "cout_voltage_min_V", 5},
    {startUp, "output_voltage_V", 5},
    {startUp, "output_voltage_range_V", 4.55, 5.50263},
    {startUp, "ic_supply_voltage_V", 12},
    {startUp, "ic_power_W", 0.0669831},
    {startUp, "efficiency", 0.739719},

    {stepUp, "switch_peak_A", 0.280952},
    {stepUp, "switch_peak_at_vin_min_A", 0.280952},
    {stepUp, "peak_input_V", 5},
    {stepUp, "switch_avg_A", 0.0904762},
    {stepUp, "switch_rms_A", 0.130178},
    {stepUp, "switch_off_voltage_V", 12.6},
    {stepUp, "inductor_peak_A", 0.280952},
    {stepUp, "inductor_rms_A", 0.162208},
    {stepUp, "current_limit_A", 0.25},
    {stepUp, "current_limit_range_A", 0.208333, 0.291667},
    {stepUp, "inductor_saturation_A", 0.291667},
    {stepUp, "diode_peak_A", 0.280952},
    {stepUp, "diode_avg_A", 0.05},
    {stepUp, "diode_rms_A", 0.0967733},
    {stepUp, "diode_reverse_V", 12},
    {stepUp, "rsc_power_W", 0.0315737},
    {stepUp, "rsc_power_at_limit_W", 0.102083},
    {stepUp, "cout_ripple_mVpp", 94.7159},
    {stepUp, "cout_ripple_current_rms_A", 0.0828558},
    {stepUp, "cout_voltage_min_V", 12},
    {stepUp, "output_voltage_V", 11.6667},
    {stepUp, "output_voltage_range_V", 10.4611, 13.0184},
    {stepUp, "ic_supply_voltage_V", 5},
    {stepUp, "ic_power_W", 0.0923810},
    {stepUp, "efficiency", 0.795804},

    {inverter, "switch_peak_A", 0.233333},
    {inverter, "switch_peak_at_vin_min_A", 0.233333},
    {inverter, "peak_input_V", 5},
    {inverter, "switch_avg_A", 0.0666667},
    {inverter, "switch_rms_A", 0.101835},
    {inverter, "switch_off_voltage_V", 10.6},
    {inverter, "inductor_peak_A", 0.233333},
    {inverter, "inductor_rms_A", 0.134715},
    {inverter, "current_limit_A", 0.2},
    {inverter, "current_limit_range_A", 0.166667, 0.233333},
    {inverter, "inductor_saturation_A", 0.233333},
    {inverter, "diode_peak_A", 0.233333},
    {inverter, "diode_avg_A", 0.05},
    {inverter, "diode_rms_A", 0.0881917},
    {inverter, "diode_reverse_V", 10},
    {inverter, "rsc_power_W", 0.0155556},
    {inverter, "rsc_power_at_limit_W", 0.0816667},
    {inverter, "cout_ripple_mVpp", 84.0336},
    {inverter, "cout_ripple_current_rms_A", 0.0726483},
    {inverter, "cout_voltage_min_V", 5},
    {inverter, "output_voltage_V", -5},
    {inverter, "output_voltage_range_V", -5.50263, -4.55},
    {inverter, "ic_supply_voltage_V", 10},
    {inverter, "ic_power_W", 0.0933333},
    {inverter, "efficiency", 0.642857},

    {stepUpDown, "switch_peak_A", 0.488235},
    {stepUpDown, "switch_peak_at_vin_min_A", 0.488235},
    {stepUpDown, "peak_input_V", 5},
    {stepUpDown, "switch_avg_A", 0.194118},
    {stepUpDown, "switch_rms_A", 0.251363},
    {stepUpDown, "switch_off_voltage_V", 12.6},
    {stepUpDown, "transistor_off_voltage_V", 5.6},
    {stepUpDown, "inductor_peak_A", 0.488235},
    {stepUpDown, "inductor_rms_A", 0.281883},
    {stepUpDown, "current_limit_A", 0.441176},
    {stepUpDown, "current_limit_range_A", 0.367647, 0.514706},
    {stepUpDown, "inductor_saturation_A", 0.514706},
    {stepUpDown, "diode_peak_A", 0.488235},
    {stepUpDown, "diode_avg_A", 0.05},
    {stepUpDown, "diode_rms_A", 0.127572},
    {stepUpDown, "diode_reverse_V", 12},
    {stepUpDown, "diode_d1_reverse_V", 5},
    {stepUpDown, "diode_d2_reverse_V", 12},
    {stepUpDown, "rsc_power_W", 0.0429647},
    {stepUpDown, "rsc_power_at_limit_W", 0.180147},
    {stepUpDown, "cout_ripple_mVpp", 79.5181},
    {stepUpDown, "cout_ripple_current_rms_A", 0.117365},
    {stepUpDown, "cout_voltage_min_V", 12},
    {stepUpDown, "output_voltage_V", 11.6667},
    {stepUpDown, "output_voltage_range_V", 10.4611, 13.0184},
    {stepUpDown, "ic_supply_voltage_V", 5},
    {stepUpDown, "ic_power_W", 0.175294},
    {stepUpDown, "efficiency", 0.526885},
};
// clang-format on

// --- Designs without ratings --------------------------------------------------------------

struct NoRatingsCase {
    const char* name;
    PassRecord (*record)();
    std::string_view reason;
    QStringList arguments;  // with a comma as the decimal separator
};

const NoRatingsCase kNoRatingsCases[] = {
    {"Step-Down above its input fails the validity condition",
     [] {
         RecordingPanel panel;
         panel.at(Input::ua) = 20;
         return PassOn(panel);
     },
     texts::kInvalidDesign,
     {}},
    {"Step-Up to 0 V with Uf = Usat divides by zero",
     [] {
         RecordingPanel panel = PresetPanel(cmStepUp, 5, 0);
         panel.at(Input::uf) = panel.at(Input::usat) = 600;
         return PassOn(panel);
     },
     texts::kIncompleteDesign,
     {}},
    {"minimum input voltage above the maximum",
     [] {
         RecordingPanel panel;
         panel.at(Input::ui_max) = 10;
         return PassOn(panel);
     },
     texts::kMinAboveMax,
     {}},
    // ton/toff = (5 + 0.6 - 12) / 11.2 = -0.571: ton = -26.7 µs.
    {"Step-Up from 12 V down to 5 V has negative times",
     [] { return PassOn(PresetPanel(cmStepUp, 12, 5)); },
     texts::kNegativeTimes,
     {}},
    {"Step-Down to 1.2 V leaves no divider",
     [] {
         RecordingPanel panel;
         panel.at(Input::ua) = 1;
         panel.at(Input::uan) = 2;
         return PassOn(panel);
     },
     texts::kNoDivider,
     {"1,2 V", "1,25 V"}},
    {"Inverter to -1.2 V leaves no divider",
     [] {
         RecordingPanel panel = PresetPanel(cmInverter, 5, -1);
         panel.at(Input::uan) = 2;
         return PassOn(panel);
     },
     texts::kNoDivider,
     {"1,2 V", "1,25 V"}},
    // Uin 1 V (typed below the range), Usat 0.1 V: Dmin = 0.8 V, Ipeak = 0.1 × 17.5 = 1.75 A,
    // Rsc × Ipeak = 0.33 V, Ib = 87.5 mA, e_rbe = 100 Ω, Ibe = 8 mA;
    // Rb = (1 - 0.1 - 0.33 - 0.8) / 0.0955 = -2.40838 Ω.
    {"Step-Up/Down from 1 V cannot drive its transistor",
     [] {
         RecordingPanel panel = PresetPanel(cmStepUpDown, 1, 12);
         panel.at(Input::usat) = 100;
         return PassOn(panel);
     },
     texts::kNotPositive,
     {"Rb", "-2,41 Ohm"}},
    {"negative peak current in a record no window makes",
     [] {
         PassRecord record = WorkedRecord(startUp);
         record.result.cpeak = -0.1;
         return record;
     },
     texts::kNotPositive,
     {"Ipeak", "-100 mA"}},
    {"negative diode voltage in a record no window makes",
     [] {
         PassRecord record = WorkedRecord(startUp);
         record.input.uf = -0.6;
         return record;
     },
     texts::kNegative,
     {"Uf", "-600 mV"}},
    {"divider series box without a selected item",
     [] {
         RecordingPanel panel;
         panel.at(SeriesBox::pr_div) = -1;
         return PassOn(panel);
     },
     texts::kNoDividerSeries,
     {}},
    // The switch rms current 4e199 A is stored; its square times 3.3 Ω is beyond the double range.
    {"a figure beyond the double range",
     [] {
         PassRecord record = WorkedRecord(startUp);
         record.result.cpeak = record.result.ipeak2 = 1e200;
         return record;
     },
     texts::kRatingsFault,
     {"rsc_power_W", "Überlauf"}},
};

// --- Warnings -------------------------------------------------------------------------------

struct WarningCase {
    const char* name;
    PassRecord (*record)();
    std::string_view warning;
    bool fires;
    QStringList arguments;  // checked when not empty, with a comma as the decimal separator
};

PassRecord StepUpDownFrom(int volts, int tenths) {
    RecordingPanel panel = PresetPanel(cmStepUpDown, volts, 12);
    panel.at(Input::uin_min) = panel.at(Input::uin_max) = tenths;
    return PassOn(panel);
}

PassRecord InverterTo(int volts, int tenths) {
    RecordingPanel panel = PresetPanel(cmInverter, 30, volts);
    panel.at(Input::uan) = tenths;
    return PassOn(panel);
}

PassRecord StepDownFrom(int volts, int tenths) {
    RecordingPanel panel;
    panel.at(Input::ui_min) = panel.at(Input::ui_max) = volts;
    panel.at(Input::uin_min) = panel.at(Input::uin_max) = tenths;
    return PassOn(panel);
}

PassRecord StepUpTo(int volts, int tenths) {
    RecordingPanel panel = PresetPanel(cmStepUp, 5, volts);
    panel.at(Input::uan) = tenths;
    return PassOn(panel);
}

// Step-Down 12 V to 5 V with Usat 2 V: D = 5.6 / 10.6 = 0.528302, so the IC dissipates
// 2 V × Iout × D + 12 V × 4 mA = 1.056604 V × Iout + 0.048 W.
PassRecord HotStepDown(int milliamperes) {
    RecordingPanel panel;
    panel.at(Input::usat) = 2000;
    panel.at(Input::current) = milliamperes;
    return PassOn(panel);
}

// Step-Down 12 V to 5 V: Ipeak = 2 × Iout, Rsc = 0.33 V / Ipeak rounded to the nearest E12
// value, and the highest current limit 0.35 V / e_rsc. 610 mA: Rsc = 0.270492 Ω → 0.27 Ω,
// highest limit 1.29630 A. 750 mA: Rsc = 0.22 Ω exactly, highest limit 1.59091 A (the typical
// 0.3 / 0.22 = 1.36364 A stays below 1.5 A).
PassRecord StepDownDrawing(int milliamperes) {
    RecordingPanel panel;
    panel.at(Input::current) = milliamperes;
    return PassOn(panel);
}

// Step-Down 12.0 … 12.6 V to 5 V, 50 mA, Rsc from E24: Dmin = 6.2, Dmax = 6.8, I'peak = 0.1 ×
// 6.8 / 6.2 = 0.109677 A, Rsc = 0.33 / 0.109677 = 3.00882 Ω → 3.0 Ω, so the typical limit
// 0.3 V / 3.0 Ω is Ipeak = 0.1 A exactly.
PassRecord LimitAtPeak() {
    RecordingPanel panel;
    panel.at(Input::uin_max) = 6;
    panel.at(SeriesBox::pr_rsc) = 3;
    return PassOn(panel);
}

// Step-Down 12 V to 5 V with Rsc from E3 (1.0, 2.2, 4.7 Ω).
PassRecord RscFromE3(int milliamperes) {
    RecordingPanel panel;
    panel.at(Input::current) = milliamperes;
    panel.at(SeriesBox::pr_rsc) = 0;
    return PassOn(panel);
}

// Step-Down 12 V to 5 V, Cout E12: Cout = 0.002 × Iout × 20 µs / (8 × Urip / 1000) =
// 5 µF × Iout / Urip. 94 mA, 100 mV: 4.7 µF exactly, ripple 100 mV. 95 mA, 101 mV: 4.70297 µF
// rounds to 4.7 µF (mantissa 47 first), ripple 0.19 × 20 µs / (8 × 4.7 µF) = 101.064 mV.
// 42 mA, 201 mV: 1.04478 µF rounds to 1.0 µF, ripple 0.084 × 20 µs / 8 µF = 210 mV.
PassRecord RippleStepDown(int milliamperes, int millivolts) {
    RecordingPanel panel;
    panel.at(Input::current) = milliamperes;
    panel.at(Input::ripple) = millivolts;
    panel.at(SeriesBox::pr_cout) = 2;
    return PassOn(panel);
}

const WarningCase kWarningCases[] = {
    // The supply: Uinmax, in the Inverter Uinmax + |Uout|. Step-Up/Down's switch sees only
    // 12.6 V, so its supply is the one limit it meets.
    {"Step-Up/Down from 40.0 V",
     [] { return StepUpDownFrom(40, 0); },
     texts::kSupplyAboveLimit,
     false,
     {}},
    {"Step-Up/Down from 40.1 V",
     [] { return StepUpDownFrom(40, 1); },
     texts::kSupplyAboveLimit,
     true,
     {"40,1 V", "40 V"}},
    {"Inverter 30 V to -10.0 V",
     [] { return InverterTo(-10, 0); },
     texts::kSupplyAboveLimit,
     false,
     {}},
    {"Inverter 30 V to -10.1 V",
     [] { return InverterTo(-10, 1); },
     texts::kSupplyAboveLimit,
     true,
     {"40,1 V", "40 V"}},
    // The switch while off: Step-Down Uinmax + 0.6 V, Step-Up Uout + 0.6 V.
    {"Step-Down from 39.4 V",
     [] { return StepDownFrom(39, 4); },
     texts::kSwitchVoltageAboveLimit,
     false,
     {}},
    {"Step-Down from 39.5 V",
     [] { return StepDownFrom(39, 5); },
     texts::kSwitchVoltageAboveLimit,
     true,
     {"40,1 V", "40 V"}},
    {"Step-Up to 39.4 V",
     [] { return StepUpTo(39, 4); },
     texts::kSwitchVoltageAboveLimit,
     false,
     {}},
    {"Step-Up to 39.5 V",
     [] { return StepUpTo(39, 5); },
     texts::kSwitchVoltageAboveLimit,
     true,
     {"40,1 V", "40 V"}},
    // 546 mA: 0.624906 W; 547 mA: 0.625962 W; 1137 mA: 1.249358 W; 1138 mA: 1.250415 W;
    // 1200 mA: 1.315925 W.
    {"IC dissipating 0.624906 W",
     [] { return HotStepDown(546); },
     texts::kIcPowerAboveSo8,
     false,
     {}},
    {"IC dissipating 0.625962 W",
     [] { return HotStepDown(547); },
     texts::kIcPowerAboveSo8,
     true,
     {"626 mW", "625 mW"}},
    {"IC dissipating 0.625962 W, DIP-8",
     [] { return HotStepDown(547); },
     texts::kIcPowerAboveDip8,
     false,
     {}},
    {"IC dissipating 1.249358 W",
     [] { return HotStepDown(1137); },
     texts::kIcPowerAboveDip8,
     false,
     {}},
    {"IC dissipating 1.250415 W",
     [] { return HotStepDown(1138); },
     texts::kIcPowerAboveDip8,
     true,
     {}},
    {"IC dissipating 1.315925 W",
     [] { return HotStepDown(1200); },
     texts::kIcPowerAboveDip8,
     true,
     {"1,32 W", "1,25 W"}},
    {"IC dissipating 1.315925 W, SO-8",
     [] { return HotStepDown(1200); },
     texts::kIcPowerAboveSo8,
     true,
     {"1,32 W", "625 mW"}},
    // The highest current limit (at the 0.35 V threshold) against the switch's 1.5 A.
    {"highest limit 1.3 A set by 0.27 Ω",
     [] { return StepDownDrawing(610); },
     texts::kCurrentLimitAboveSwitchRating,
     false,
     {}},
    {"highest limit 1.59 A set by 0.22 Ω",
     [] { return StepDownDrawing(750); },
     texts::kCurrentLimitAboveSwitchRating,
     true,
     {"220 mOhm", "1,59 A", "1,5 A"}},
    // The highest limit (at 0.35 V) against Ipeak: 0.35 / 3.0 Ω = 117 mA and 0.35 / 3.3 Ω =
    // 106 mA stay above the 100 mA Ipeak; Step-Down 41 mA with Rsc from E3: Ipeak = 82 mA,
    // Rsc = 0.33 / 0.082 = 4.02439 Ω → 4.7 Ω, highest limit 0.35 / 4.7 = 74.5 mA < 82 mA.
    {"highest limit above Ipeak, Rsc 3.0 Ohm",
     [] { return LimitAtPeak(); },
     texts::kCurrentLimitBelowPeak,
     false,
     {}},
    {"highest limit above Ipeak, start-up",
     [] { return WorkedRecord(startUp); },
     texts::kCurrentLimitBelowPeak,
     false,
     {}},
    {"highest limit below Ipeak, Rsc from E3",
     [] { return RscFromE3(41); },
     texts::kCurrentLimitBelowPeak,
     true,
     {"4,7 Ohm", "74,5 mA", "82 mA"}},
    // The ripple with the chosen Cout against the request.
    {"ripple equal to the request",
     [] { return RippleStepDown(94, 100); },
     texts::kRippleAboveRequest,
     false,
     {}},
    {"ripple 101.064 mV for 101 mV",
     [] { return RippleStepDown(95, 101); },
     texts::kRippleAboveRequest,
     true,
     {}},
    {"ripple 210 mV for 201 mV",
     [] { return RippleStepDown(42, 201); },
     texts::kRippleAboveRequest,
     true,
     {"1 µF", "210 mVpp", "201 mVpp"}},
};

// Reads inputs as stored, without clamping: what no window sends.
class UnclampedPanel : public RecordingPanel {
  public:
    int Read(Input input) override {
        reads.push_back(input);
        return at(input);
    }
};

// A design over an input range: the mode's preset voltages with Uinmin and Uinmax apart.
RecordingPanel RangePanel(TConverterMode mode, int uinMinTenths, int uinMaxTenths, int uout,
                          int milliamperes) {
    RecordingPanel panel = PresetPanel(mode, uinMinTenths / 10, uout);
    panel.at(Input::uin_min) = uinMinTenths % 10;
    panel.at(Input::ui_max) = uinMaxTenths / 10;
    panel.at(Input::uin_max) = uinMaxTenths % 10;
    panel.at(Input::current) = milliamperes;
    return panel;
}

// How the figures of any design with ratings stand to each other: switch, inductor and diodes
// share one peak, the highest over the input range, at or above Ipeak; the limit's range holds
// its typical value; the inductor saturates neither below the highest limit nor below its peak.
void VerifyFiguresAgree(const RatingsOutcome& outcome) {
    if (!outcome.ratings) return;
    const Ratings& r = *outcome.ratings;
    QCOMPARE(r.inductor_peak_A, r.switch_peak_A);
    QCOMPARE(r.diode_peak_A, r.switch_peak_A);
    QVERIFY(r.switch_peak_A >= r.switch_peak_at_vin_min_A);
    QVERIFY(r.current_limit_low_A <= r.current_limit_A);
    QVERIFY(r.current_limit_A <= r.current_limit_high_A);
    QVERIFY(r.inductor_saturation_A >= r.current_limit_high_A);
    QVERIFY(r.inductor_saturation_A >= r.inductor_peak_A);
}

bool AllFinite(const Ratings& ratings) {
    for (const RatingKey& key : RatingKeys()) {
        if (!std::isfinite(ratings.*key.value)) return false;
        if (key.high != nullptr && !std::isfinite(ratings.*key.high)) return false;
    }
    return true;
}

// Each outcome holds either ratings or a reason, warnings only with ratings, and every figure
// and every sentence readable.
void VerifyOutcomeIsWellFormed(const RatingsOutcome& outcome) {
    QVERIFY(outcome.ratings.has_value() != outcome.reason.has_value());
    if (outcome.ratings) {
        QVERIFY(AllFinite(*outcome.ratings));
    } else {
        QVERIFY(outcome.warnings.empty());
        QVERIFY(!outcome.reason->text.empty());
    }
}

}  // namespace

class RatingsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { SetDecimalSeparator(","); }
    void cleanupTestCase() { SetDecimalSeparator("."); }

    void worked_designs_round_as_their_working_assumes_data();
    void worked_designs_round_as_their_working_assumes();
    void worked_designs_give_their_hand_worked_figures_data();
    void worked_designs_give_their_hand_worked_figures();
    void every_key_that_applies_has_a_worked_figure_and_the_others_stay_zero();
    void keys_are_named_once_each_with_unit_and_description();
    void output_range_spreads_with_the_divider_series_tolerance_data();
    void output_range_spreads_with_the_divider_series_tolerance();

    void designs_without_ratings_say_why_data();
    void designs_without_ratings_say_why();
    void reasons_read_as_whole_german_sentences();

    void peaks_over_an_input_range_rate_every_part_at_the_highest_data();
    void peaks_over_an_input_range_rate_every_part_at_the_highest();
    void current_limit_spreads_with_the_sense_threshold_data();
    void current_limit_spreads_with_the_sense_threshold();
    void parts_in_hand_are_rated_in_place_of_the_series_values();
    void descriptions_fit_the_mode_data();
    void descriptions_fit_the_mode();

    void each_warning_fires_only_beyond_its_limit_data();
    void each_warning_fires_only_beyond_its_limit();
    void worked_designs_need_no_warning();

    void filling_replaces_each_placeholder_once();
    void figures_use_the_regional_separator_and_drop_trailing_zeros_data();
    void figures_use_the_regional_separator_and_drop_trailing_zeros();

    void no_pass_gives_ratings_that_are_not_numbers();
    void no_record_gives_ratings_that_are_not_numbers();
};

void RatingsTest::worked_designs_round_as_their_working_assumes_data() {
    QTest::addColumn<int>("worked");
    QTest::addColumn<double>("e_rsc");
    QTest::addColumn<double>("e_cout");
    QTest::addColumn<double>("e_r2");
    // The series values the working below takes from the pass (E12 nearest for Rsc, E6 up for
    // Cout, E24 nearest for R2 from 12 k × target ratio).
    QTest::newRow(kWorkedNames[startUp]) << int(startUp) << 3.3 << 33e-6 << 36e3;
    QTest::newRow(kWorkedNames[stepUp]) << int(stepUp) << 1.2 << 6.8e-6 << 100e3;
    QTest::newRow(kWorkedNames[inverter]) << int(inverter) << 1.5 << 6.8e-6 << 36e3;
    QTest::newRow(kWorkedNames[stepUpDown]) << int(stepUpDown) << 0.68 << 10e-6 << 100e3;
}

void RatingsTest::worked_designs_round_as_their_working_assumes() {
    QFETCH(int, worked);
    QFETCH(double, e_rsc);
    QFETCH(double, e_cout);
    QFETCH(double, e_r2);
    const PassRecord record = WorkedRecord(worked);
    QVERIFY(record.completed);
    QVERIFY(AgreesToFigures(record.result.e_rsc, e_rsc, 12));
    QVERIFY(AgreesToFigures(record.result.e_cout, e_cout, 12));
    QVERIFY(AgreesToFigures(record.result.e_r1, 12e3, 12));
    QVERIFY(AgreesToFigures(record.result.e_r2, e_r2, 12));
}

void RatingsTest::worked_designs_give_their_hand_worked_figures_data() {
    QTest::addColumn<int>("worked");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("high");
    for (const WorkedFigure& figure : kWorkedFigures) {
        QTest::addRow("%s: %s", kWorkedNames[figure.worked], figure.key)
            << figure.worked << QString(figure.key) << figure.value << figure.high;
    }
}

void RatingsTest::worked_designs_give_their_hand_worked_figures() {
    QFETCH(int, worked);
    QFETCH(QString, key);
    QFETCH(double, value);
    QFETCH(double, high);
    const RatingKey* row = KeyNamed(key);
    QVERIFY2(row != nullptr, qPrintable(key));
    const PassRecord record = WorkedRecord(worked);
    QVERIFY(AppliesTo(*row, record.input.mode));
    const RatingsOutcome outcome = ComputeRatings(record);
    QVERIFY2(outcome.ratings.has_value(), qPrintable(Texts(outcome.reason)));
    const double actual = (*outcome.ratings).*row->value;
    QVERIFY2(AgreesToFigures(actual, value, 6), qPrintable(QString::number(actual, 'g', 10)));
    QCOMPARE(row->high != nullptr, high != 0);
    if (row->high != nullptr) {
        const double actualHigh = (*outcome.ratings).*row->high;
        QVERIFY2(AgreesToFigures(actualHigh, high, 6),
                 qPrintable(QString::number(actualHigh, 'g', 10)));
        QVERIFY(actual <= actualHigh);
    }
}

void RatingsTest::every_key_that_applies_has_a_worked_figure_and_the_others_stay_zero() {
    for (int worked : {startUp, stepUp, inverter, stepUpDown}) {
        const PassRecord record = WorkedRecord(worked);
        const RatingsOutcome outcome = ComputeRatings(record);
        QVERIFY(outcome.ratings.has_value());
        for (const RatingKey& key : RatingKeys()) {
            const bool workedOut = std::any_of(
                std::begin(kWorkedFigures), std::end(kWorkedFigures), [&](const WorkedFigure& f) {
                    return f.worked == worked && Text(key.key) == f.key;
                });
            const QString where = QString("%1: %2").arg(kWorkedNames[worked]).arg(Text(key.key));
            QVERIFY2(workedOut == AppliesTo(key, record.input.mode), qPrintable(where));
            if (!AppliesTo(key, record.input.mode)) {
                QVERIFY2((*outcome.ratings).*key.value == 0, qPrintable(where));
            }
        }
    }
}

void RatingsTest::keys_are_named_once_each_with_unit_and_description() {
    std::set<std::string_view> names;
    for (const RatingKey& key : RatingKeys()) {
        QVERIFY2(names.insert(key.key).second, key.key.data());
        QVERIFY(!key.description.empty());
        QCOMPARE(Text(KeyOf(key.value)), Text(key.key));
        if (key.high != nullptr) QCOMPARE(Text(KeyOf(key.high)), Text(key.key));
        // The unit is the key's suffix, so the JSON key tells the unit as the report does.
        const QString name = Text(key.key);
        if (key.unit.empty()) {
            QCOMPARE(name, QString("efficiency"));
        } else {
            QVERIFY2(name.endsWith("_" + Text(key.unit)), qPrintable(name));
        }
    }
    QCOMPARE(Text(KeyOf(nullptr)), QString());
    // Mode values beyond 2 count as Step-Up/Down, as in a pass.
    const RatingKey* transistor = KeyNamed("transistor_off_voltage_V");
    QVERIFY(transistor != nullptr);
    QVERIFY(AppliesTo(*transistor, TConverterMode(7)));
    QVERIFY(!AppliesTo(*transistor, cmInverter));
}

void RatingsTest::output_range_spreads_with_the_divider_series_tolerance_data() {
    QTest::addColumn<int>("series");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // R1 12 k and R2 36 k held as they are, the series' tolerance t varied:
    // low = 1.225 × (1 + 3 × (1 - t) / (1 + t)), high = 1.275 × (1 + 3 × (1 + t) / (1 - t)).
    // E3 (40 %): 1.225 × (1 + 1.8 / 1.4) = 2.8 and 1.275 × (1 + 4.2 / 0.6) = 10.2;
    // E6 (20 %): 1.225 × 3 = 3.675 and 1.275 × 5.5 = 7.0125; E12 (10 %): 4.23182, 5.95;
    // E24 (5 %): 4.55, 5.50263; E48 (2 %): 4.75588, 5.25612; E96 (1 %): 4.82723, 5.17727;
    // E192 (0.5 %): 1.225 × (1 + 2.985 / 1.005) = 4.86343, 1.275 × (1 + 3.015 / 0.995) = 5.13844.
    QTest::newRow("E3") << 0 << 2.8 << 10.2;
    QTest::newRow("E6") << 1 << 3.675 << 7.0125;
    QTest::newRow("E12") << 2 << 4.23182 << 5.95;
    QTest::newRow("E24") << 3 << 4.55 << 5.50263;
    QTest::newRow("E48") << 4 << 4.75588 << 5.25612;
    QTest::newRow("E96") << 5 << 4.82723 << 5.17727;
    QTest::newRow("E192") << 6 << 4.86343 << 5.13844;
}

void RatingsTest::output_range_spreads_with_the_divider_series_tolerance() {
    QFETCH(int, series);
    QFETCH(double, low);
    QFETCH(double, high);
    PassRecord record = WorkedRecord(startUp);
    record.input.div_series = series;
    const RatingsOutcome outcome = ComputeRatings(record);
    QVERIFY(outcome.ratings.has_value());
    QVERIFY(AgreesToFigures(outcome.ratings->output_voltage_low_V, low, 6));
    QVERIFY(AgreesToFigures(outcome.ratings->output_voltage_high_V, high, 6));
    QVERIFY(AgreesToFigures(outcome.ratings->output_voltage_V, 5.0, 12));
}

void RatingsTest::peaks_over_an_input_range_rate_every_part_at_the_highest_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("uinMin");  // tenths of a volt
    QTest::addColumn<int>("uinMax");
    QTest::addColumn<int>("uout");
    QTest::addColumn<int>("current");  // mA
    QTest::addColumn<double>("ipeak");
    QTest::addColumn<double>("highest");
    // The switch stays on for the ton worked at Uinmin, so the inductor current rises to
    // Ipeak = 2 × Iout (× (ton/toff + 1) outside Step-Down) at Uinmin and to I'peak = Ipeak ×
    // Dmax / Dmin at Uinmax; switch, inductor and diodes all carry it. Uf 0.6 V, Usat 0.8 V,
    // 50 kHz; six figures.
    // Step-Down 10 … 20 V to 5 V, 200 mA: Dmin = 4.2, Dmax = 14.2; Ipeak = 0.4 A, I'peak =
    // 0.4 × 14.2 / 4.2 = 1.35238 A.
    QTest::newRow("Step-Down 10 … 20 V, 200 mA")
        << int(cmStepDown) << 100 << 200 << 5 << 200 << 0.4 << 1.35238;
    // Step-Up/Down 4.5 … 9 V to 12 V, 100 mA: Dmin = 4.5 - 1.6 = 2.9, Dmax = 7.4, N = 13.2;
    // Ipeak = 0.2 × (1 + 13.2 / 2.9) = 1.11034 A, I'peak = 1.11034 × 7.4 / 2.9 = 2.83329 A.
    QTest::newRow("Step-Up/Down 4.5 … 9 V, 100 mA")
        << int(cmStepUpDown) << 45 << 90 << 12 << 100 << 1.11034 << 2.83329;
    // Step-Up 5 … 10 V to 12 V, 50 mA: Dmin = 4.2, Dmax = 9.2, N = 7.6; Ipeak = 0.1 × (1 +
    // 7.6 / 4.2) = 0.280952 A, I'peak = 0.280952 × 9.2 / 4.2 = 0.615420 A.
    QTest::newRow("Step-Up 5 … 10 V, 50 mA")
        << int(cmStepUp) << 50 << 100 << 12 << 50 << 0.280952 << 0.615420;
    // Inverter 5 … 12 V to -5 V, 50 mA: Dmin = 4.2, Dmax = 11.2, N = 5.6; Ipeak = 0.1 × (1 +
    // 5.6 / 4.2) = 0.233333 A, I'peak = 0.233333 × 11.2 / 4.2 = 0.622222 A.
    QTest::newRow("Inverter 5 … 12 V, 50 mA")
        << int(cmInverter) << 50 << 120 << -5 << 50 << 0.233333 << 0.622222;
}

void RatingsTest::peaks_over_an_input_range_rate_every_part_at_the_highest() {
    QFETCH(int, mode);
    QFETCH(int, uinMin);
    QFETCH(int, uinMax);
    QFETCH(int, uout);
    QFETCH(int, current);
    QFETCH(double, ipeak);
    QFETCH(double, highest);
    const PassRecord record =
        PassOn(RangePanel(TConverterMode(mode), uinMin, uinMax, uout, current));
    QVERIFY(record.completed);
    const HighestPeak peak = HighestPeakOf(record);
    QVERIFY(AgreesToFigures(peak.current_A, highest, 6));
    QCOMPARE(peak.input_V, uinMax / 10.0);
    QVERIFY(peak.atMaximumInput);

    const RatingsOutcome outcome = ComputeRatings(record);
    QVERIFY2(outcome.ratings.has_value(), qPrintable(Texts(outcome.reason)));
    const Ratings& r = *outcome.ratings;
    for (double Ratings::*member :
         {&Ratings::switch_peak_A, &Ratings::inductor_peak_A, &Ratings::diode_peak_A}) {
        QVERIFY2(AgreesToFigures(r.*member, highest, 6), KeyOf(member).data());
    }
    QVERIFY(AgreesToFigures(r.switch_peak_at_vin_min_A, ipeak, 6));
    QCOMPARE(r.peak_input_V, uinMax / 10.0);
    VerifyFiguresAgree(outcome);
}

void RatingsTest::current_limit_spreads_with_the_sense_threshold_data() {
    QTest::addColumn<int>("worked");  // -1: Step-Down 12 … 16 V, Rsc from E6
    QTest::addColumn<double>("e_rsc");
    QTest::addColumn<double>("typical");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<double>("peak");
    QTest::addColumn<double>("saturation");
    QTest::addColumn<double>("rscPower");
    // The MC34063 ends the on-time at 250 / 300 / 350 mV across Rsc (min / typical / max):
    // the limit is each over e_rsc. The inductor needs the larger of the highest limit and its
    // peak; Rsc dissipates at most 0.35² / e_rsc while limiting. Six figures.
    // Start-up: 3.3 Ω; 0.3 / 3.3 = 0.0909091, 0.25 / 3.3 = 0.0757576, 0.35 / 3.3 = 0.106061,
    // above the peak 0.1 A; 0.1225 / 3.3 = 0.0371212 W.
    QTest::newRow("start-up, the limit above the peak")
        << int(startUp) << 3.3 << 0.0909091 << 0.0757576 << 0.106061 << 0.1 << 0.106061
        << 0.0371212;
    // Step-Up preset: 1.2 Ω; 0.25, 0.208333, 0.291667 A, above the peak 0.280952 A (the
    // 0.33 V of the design equation gave 0.275 A, below it); 0.1225 / 1.2 = 0.102083 W.
    QTest::newRow("Step-Up preset, the limit above the peak")
        << int(stepUp) << 1.2 << 0.25 << 0.208333 << 0.291667 << 0.280952 << 0.291667 << 0.102083;
    // Step-Down 12 … 16 V to 5 V, 50 mA, Rsc from E6: I'peak = 0.1 × 10.2 / 6.2 = 0.164516 A,
    // Rsc = 0.33 / 0.164516 = 2.00588 Ω rounds up to 2.2 Ω; 0.136364, 0.113636, 0.159091 A, the
    // highest below the peak, which the inductor needs then; 0.1225 / 2.2 = 0.0556818 W.
    QTest::newRow("Step-Down 12 … 16 V, the peak above the limit")
        << -1 << 2.2 << 0.136364 << 0.113636 << 0.159091 << 0.164516 << 0.164516 << 0.0556818;
}

void RatingsTest::current_limit_spreads_with_the_sense_threshold() {
    QFETCH(int, worked);
    QFETCH(double, e_rsc);
    QFETCH(double, typical);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(double, peak);
    QFETCH(double, saturation);
    QFETCH(double, rscPower);
    RecordingPanel roundedUp = RangePanel(cmStepDown, 120, 160, 5, 50);
    roundedUp.at(SeriesBox::pr_rsc) = 1;  // E6
    const PassRecord record = worked >= 0 ? WorkedRecord(worked) : PassOn(roundedUp);
    QVERIFY(AgreesToFigures(record.result.e_rsc, e_rsc, 12));
    const RatingsOutcome outcome = ComputeRatings(record);
    QVERIFY2(outcome.ratings.has_value(), qPrintable(Texts(outcome.reason)));
    const Ratings& r = *outcome.ratings;
    QVERIFY(AgreesToFigures(r.current_limit_A, typical, 6));
    QVERIFY(AgreesToFigures(r.current_limit_low_A, low, 6));
    QVERIFY(AgreesToFigures(r.current_limit_high_A, high, 6));
    QVERIFY(AgreesToFigures(r.inductor_peak_A, peak, 6));
    QVERIFY(AgreesToFigures(r.inductor_saturation_A, saturation, 6));
    QVERIFY(AgreesToFigures(r.rsc_power_at_limit_W, rscPower, 6));
    // An upper bound: the power at the highest threshold is no less than at any other.
    for (double threshold : {0.25, 0.3, 0.33, 0.35}) {
        QVERIFY(r.rsc_power_at_limit_W >= threshold * threshold / e_rsc * (1 - 1e-12));
    }
    VerifyFiguresAgree(outcome);
}

// The start design's Rsc is 3.3 Ω (E12). Built with a 2.2 Ω in hand, the limit is the sense
// threshold over 2.2 Ω: 0.3 V / 2.2 Ω = 136 mA typical, 0.35 V / 2.2 Ω = 159 mA at the most, and
// Rsc dissipates 0.35² / 2.2 = 55.7 mW while limiting. Without parts in hand nothing changes.
void RatingsTest::parts_in_hand_are_rated_in_place_of_the_series_values() {
    const PassRecord record = WorkedRecord(startUp);
    const Ratings series = *ComputeRatings(record).ratings;
    const Ratings same = *ComputeRatings(record, PartFacts{}).ratings;
    QCOMPARE(same.current_limit_A, series.current_limit_A);
    QCOMPARE(same.rsc_power_at_limit_W, series.rsc_power_at_limit_W);
    PartFacts facts;
    facts.hand(HandPart::Rsc) = 2.2;
    const RatingsOutcome built = ComputeRatings(record, facts);
    QVERIFY2(built.ratings.has_value(), qPrintable(Texts(built.reason)));
    QVERIFY(AgreesToFigures(built.ratings->current_limit_A, 0.3 / 2.2, 6));
    QVERIFY(AgreesToFigures(built.ratings->current_limit_high_A, 0.35 / 2.2, 6));
    QVERIFY(AgreesToFigures(built.ratings->rsc_power_at_limit_W, 0.35 * 0.35 / 2.2, 6));
    QCOMPARE(built.ratings->output_voltage_V, series.output_voltage_V);
}

void RatingsTest::descriptions_fit_the_mode_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("Step-Down") << int(cmStepDown);
    QTest::newRow("Step-Up") << int(cmStepUp);
    QTest::newRow("Inverter") << int(cmInverter);
    QTest::newRow("Step-Up/Down") << int(cmStepUpDown);
}

// A mode's ratings speak of its own parts: one switch and one diode, or in Step-Up/Down two
// of each (D1 and D2), and never of another mode. Every line reads differently.
void RatingsTest::descriptions_fit_the_mode() {
    QFETCH(int, mode);
    const bool two = mode == cmStepUpDown;
    std::set<std::string_view> seen;
    for (const RatingKey& key : RatingKeys()) {
        if (!AppliesTo(key, TConverterMode(mode))) continue;
        const std::string_view description = DescriptionFor(key, TConverterMode(mode));
        const QString text = Text(description);
        QVERIFY2(seen.insert(description).second, qPrintable(text));
        QVERIFY2(!text.contains("Step-"), qPrintable(text));
        if (!two) {
            static const QRegularExpression twoOfThem("D1|D2|je Diode|\\bDioden\\b|\\bbeide");
            QVERIFY2(!text.contains(twoOfThem), qPrintable(text));
        }
        const QString name = Text(key.key);
        if (two && name.startsWith("diode_") && !name.contains("_d1_") && !name.contains("_d2_")) {
            QVERIFY2(text.contains("D1 und D2"), qPrintable(text));
        }
        if (two && name.startsWith("switch_peak"))
            QVERIFY2(text.contains("beide"), qPrintable(text));
    }
}

void RatingsTest::designs_without_ratings_say_why_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kNoRatingsCases)); ++i) {
        QTest::newRow(kNoRatingsCases[i].name) << i;
    }
}

void RatingsTest::designs_without_ratings_say_why() {
    QFETCH(int, index);
    const NoRatingsCase& c = kNoRatingsCases[index];
    const RatingsOutcome outcome = ComputeRatings(c.record());
    QVERIFY(!outcome.ratings.has_value());
    QVERIFY(outcome.warnings.empty());
    QVERIFY(outcome.reason.has_value());
    QCOMPARE(Text(outcome.reason->text), Text(c.reason));
    QCOMPARE(Arguments(*outcome.reason), c.arguments);
}

void RatingsTest::reasons_read_as_whole_german_sentences() {
    RecordingPanel panel;
    panel.at(Input::ua) = 1;
    panel.at(Input::uan) = 2;
    const RatingsOutcome outcome = ComputeRatings(PassOn(panel));
    QCOMPARE(Texts(outcome.reason),
             QString("Der Betrag der Ausgangsspannung, 1,2 V, liegt nicht über der "
                     "Referenzspannung von 1,25 V; dafür gibt es keinen Spannungsteiler und "
                     "keine Bauteilbelastungen."));
    // Every sentence starts with a capital letter, ends with a full stop and uses each of its
    // placeholders in order from %1.
    for (const NoRatingsCase& c : kNoRatingsCases) {
        const QString text = Text(c.reason);
        QVERIFY2(text.front().isUpper() && text.endsWith('.'), qPrintable(text));
        for (int i = 1; i <= int(c.arguments.size()); ++i) {
            QVERIFY2(text.contains(QString("%%1").arg(i)), qPrintable(text));
        }
        QVERIFY2(!text.contains(QString("%%1").arg(c.arguments.size() + 1)), qPrintable(text));
    }
}

void RatingsTest::each_warning_fires_only_beyond_its_limit_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(kWarningCases)); ++i) {
        QTest::newRow(kWarningCases[i].name) << i;
    }
}

void RatingsTest::each_warning_fires_only_beyond_its_limit() {
    QFETCH(int, index);
    const WarningCase& c = kWarningCases[index];
    const PassRecord record = c.record();
    QVERIFY(record.completed);
    const RatingsOutcome outcome = ComputeRatings(record);
    QVERIFY2(outcome.ratings.has_value(), qPrintable(Texts(outcome.reason)));
    const Sentence* warning = Find(outcome.warnings, c.warning);
    QCOMPARE(warning != nullptr, c.fires);
    if (warning != nullptr && !c.arguments.isEmpty()) {
        QCOMPARE(Arguments(*warning), c.arguments);
    }
}

void RatingsTest::worked_designs_need_no_warning() {
    // Each worked design has Uinmax = Uinmin, so its Rsc is 0.33 V / Ipeak (rounded to E12): the
    // highest limit, 0.35 V / Rsc, lies 6 % above Ipeak unless E12 rounds Rsc up by more.
    for (int worked : {startUp, stepUp, inverter, stepUpDown}) {
        const RatingsOutcome outcome = ComputeRatings(WorkedRecord(worked));
        for (const Sentence& warning : outcome.warnings) QFAIL(qPrintable(Text(Filled(warning))));
    }
}

void RatingsTest::filling_replaces_each_placeholder_once() {
    QCOMPARE(Text(Filled({"%2 vor %1, %1 wieder.", {"a", "b"}})), QString("b vor a, a wieder."));
    // An argument that looks like a placeholder is not filled again; a placeholder without an
    // argument, a lone % and %0 stay as they stand.
    QCOMPARE(Text(Filled({"%1 und %2", {"%2"}})), QString("%2 und %2"));
    QCOMPARE(Text(Filled({"100 % und %0, %", {"x"}})), QString("100 % und %0, %"));
    QCOMPARE(Text(Filled({"ohne", {}})), QString("ohne"));
}

void RatingsTest::figures_use_the_regional_separator_and_drop_trailing_zeros_data() {
    QTest::addColumn<QString>("separator");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    struct Row {
        const char* separator;
        double value;
        const char* unit;
        const char* text;
    };
    // Three significant figures in engineering notation, decimals only as far as needed; a
    // value that rounds up to the next power of 1000 takes its prefix.
    // clang-format off
    const Row rows[] = {
        {",", 40.0, "V", "40 V"},
        {",", 40.1, "V", "40,1 V"},
        {",", 1.5, "A", "1,5 A"},
        {".", 1.5, "A", "1.5 A"},
        {",", 0.625, "W", "625 mW"},
        {",", 1.315925, "W", "1,32 W"},
        {",", 0.280952, "A", "281 mA"},
        {",", 0.0105, "A", "10,5 mA"},
        {",", 100e3, "Ohm", "100 kOhm"},
        {",", -2.40838, "Ohm", "-2,41 Ohm"},
        {".", -0.6, "V", "-600 mV"},
        {",", 0.0, "A", "0 A"},
        {",", 1e-6, "F", "1 µF"},          // the double lies a hair below 10^-6
        {",", 0.99996, "A", "1 A"},
        {",", -999.6, "V", "-1 kV"},
        {",", 999.4, "V", "999 V"},
        {",", 2e21, "W", "2E6 PW"},        // beyond the prefixes
    };
    // clang-format on
    for (const Row& row : rows) {
        QTest::addRow("%s, %s", row.text, row.separator[0] == ',' ? "comma" : "point")
            << QString(row.separator) << row.value << QString(row.unit) << QString(row.text);
    }
}

void RatingsTest::figures_use_the_regional_separator_and_drop_trailing_zeros() {
    QFETCH(QString, separator);
    QFETCH(double, value);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    SetDecimalSeparator(separator.toStdString());
    const std::string shown = Figure(value, unit.toStdString());
    SetDecimalSeparator(",");
    QCOMPARE(Text(shown), text);
}

// Every input over the whole int range, every series index, every mode: whatever the pass
// leaves, the ratings are well formed. (Undefined behaviour shows in the sanitizer build.)
void RatingsTest::no_pass_gives_ratings_that_are_not_numbers() {
    std::mt19937 random(4063);
    std::uniform_int_distribution<int> anyInt(INT_MIN, INT_MAX);
    std::uniform_int_distribution<int> small(-20, 60);
    std::bernoulli_distribution clampReads(0.5);
    int rated = 0;
    int refused = 0;
    for (int round = 0; round < 20000; ++round) {
        UnclampedPanel unclamped;
        RecordingPanel clampedPanel;
        RecordingPanel& panel = clampReads(random) ? clampedPanel : unclamped;
        for (int& input : panel.inputs) input = random() % 4 == 0 ? anyInt(random) : small(random);
        for (int& series : panel.series) series = small(random) % 8;
        panel.mode = TConverterMode(std::int16_t(random() % 5));
        PassRecord record;
        RunCalculationPass(panel.mode, panel, &record);
        const RatingsOutcome outcome = ComputeRatings(record);
        VerifyOutcomeIsWellFormed(outcome);
        VerifyFiguresAgree(outcome);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("round %1").arg(round)));
        (outcome.ratings ? rated : refused)++;
    }
    QVERIFY(rated > 0);
    QVERIFY(refused > 0);
}

// Records no pass makes: extreme, infinite and not-a-number values in every field.
void RatingsTest::no_record_gives_ratings_that_are_not_numbers() {
    const double extremes[] = {0.0,
                               -0.0,
                               1e-300,
                               -1e-300,
                               1.0,
                               -1.0,
                               DBL_MAX,
                               -DBL_MAX,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               DBL_MIN / 4};
    std::mt19937 random(34063);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(extremes) - 1);
    const PassRecord sound = WorkedRecord(stepUpDown);
    double TDesignResult::*const fields[] = {
        &TDesignResult::ton,    &TDesignResult::toff,  &TDesignResult::cpeak,
        &TDesignResult::ipeak2, &TDesignResult::e_rsc, &TDesignResult::e_cout,
        &TDesignResult::e_r1,   &TDesignResult::e_r2,  &TDesignResult::ib,
        &TDesignResult::ibe,    &TDesignResult::rratio};
    double TDesignInput::*const inputs[] = {&TDesignInput::ui_min, &TDesignInput::ui_max,
                                            &TDesignInput::ua, &TDesignInput::uf,
                                            &TDesignInput::usat};
    for (int round = 0; round < 20000; ++round) {
        PassRecord record = sound;
        record.input.mode = TConverterMode(std::int16_t(random() % 5));
        for (int changes = 1 + int(random() % 3); changes > 0; --changes) {
            const double x = random() % 2
                                 ? extremes[pick(random)]
                                 : std::ldexp(double(random()), int(random() % 2000) - 1000);
            if (random() % 3 == 0) {
                record.input.*inputs[random() % std::size(inputs)] = x;
            } else {
                record.result.*fields[random() % std::size(fields)] = x;
            }
        }
        record.input.current = int(random() % 3) - 1 + record.input.current;
        const RatingsOutcome outcome = ComputeRatings(record);
        VerifyOutcomeIsWellFormed(outcome);
        VerifyFiguresAgree(outcome);
        if (QTest::currentTestFailed()) QFAIL(qPrintable(QString("round %1").arg(round)));
    }
}

QTEST_APPLESS_MAIN(RatingsTest)
#include "tst_ratings.moc"
