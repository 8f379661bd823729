#pragma once

// Where a built converter's power goes, part by part, with the inductor's DC resistance and the
// output capacitor's ESR, and its efficiency; and the curves of both: efficiency against the
// output current at the lowest, a middle and the highest input voltage, and the losses at full
// load against the input voltage. The currents are those of the pulse model (pulses.h).

#include <array>
#include <string_view>
#include <vector>

#include "engine/builtconverter.h"
#include "engine/pulses.h"
#include "engine/spread.h"

namespace ferolan {

// clang-format off
enum class LossPart {
    Switch,      // the MC34063's switch: its saturation voltage times its current
    Driver,      // the MC34063's driver (Step-Up, Step-Up/Down): the drive current at pin 8
    Supply,      // the MC34063's own supply current
    Transistor,  // Step-Up/Down's PNP: saturation and base
    Diodes,      // the diode, both in Step-Up/Down
    Inductor,    // its DC resistance
    Rsc,
    Cout,        // its ESR
    R,           // the Step-Up's driver resistor
    Rb, Rbe,     // Step-Up/Down's base resistors
    Divider,     // R1 and R2
};
// clang-format on
inline constexpr int kLossPartCount = 12;

// "switch", "driver", "ic_supply", "transistor", "diodes", "inductor", "Rsc", "Cout", "R", "Rb",
// "Rbe", "divider": the part's key in the command line's output.
std::string_view LossKey(LossPart part);
// Its name as the report and the text output show it (German, FEROLAN_TEXT).
std::string_view LossName(LossPart part);
// Whether a converter of the topology has the part.
bool HasLoss(TConverterMode topology, LossPart part);

struct Losses {
    std::array<double, kLossPartCount> by_part_W{};
    bool delivered = false;  // the converter carries the output current asked for
    double output_W = 0;
    double efficiency = 0;  // output over output plus losses

    double of(LossPart part) const { return by_part_W[static_cast<int>(part)]; }
    double Total_W() const;
    // The MC34063's own share: switch, driver and supply.
    double Ic_W() const;
};

// The losses while the converter delivers `output_A` at the input voltage `vin`.
Losses LossesAt(const BuiltConverter& converter, const Draw& draw, double vin, double output_A);

// The curves, at typical figures.
struct EfficiencyCurve {
    double input_V = 0;
    std::vector<double> output_A;
    std::vector<double> efficiency;  // beside each output current
};
struct LossCurve {
    std::vector<double> input_V;
    std::vector<std::array<double, kLossPartCount>> by_part_W;  // beside each input voltage
};

// The lowest output current of the efficiency curves and their count of points, spaced evenly
// on a logarithmic scale up to the highest output current the converter carries at the lowest
// input voltage (at least the lowest, so that each curve has a point).
inline constexpr double kLowestCurveCurrent = 0.01;  // A
inline constexpr int kEfficiencyPoints = 25;
// The count of input voltages of the loss curve, evenly from the lowest to the highest.
inline constexpr int kLossPoints = 11;

// Three curves: at the lowest, the middle and the highest input voltage.
std::vector<EfficiencyCurve> EfficiencyCurves(const BuiltConverter& converter);
LossCurve LossesOverInput(const BuiltConverter& converter);

}  // namespace ferolan
