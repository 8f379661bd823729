#pragma once

// The converter as it gets built: the parts the builder solders in (each the value in hand, else
// the series value the pass chose) with the tolerance each is bought with, and the facts of the
// design that no part changes (the input range, the output current, Uf, Usat, the losses of L
// and Cout, the package, the ambient temperature). The as-built figures, the worst case, the
// losses and the Monte Carlo all compute on it.

#include <optional>

#include "engine/partfacts.h"
#include "engine/pass.h"
#include "engine/sentence.h"

namespace ferolan {

struct BuiltPart {
    double value = 0;       // SI unit
    double tolerance = 0;   // ± fraction of the value
    bool fromHand = false;  // the builder's value, not the series value
};

struct BuiltConverter {
    TConverterMode topology = cmStepDown;
    double vin_min_V = 0;
    double vin_max_V = 0;
    double output_target_V = 0;  // signed, as typed (negative in the Inverter)
    double output_current_A = 0;
    double ripple_request_V = 0;  // peak to peak
    double diode_V = 0;           // Uf
    double saturation_V = 0;      // Usat as typed
    // The design as computed, for the column beside the as-built one, and the efficiency its
    // part ratings give.
    TDesignResult design;
    double design_efficiency = 0;

    BuiltPart ct, l, rsc, cout, r1, r2;
    BuiltPart rb, rbe;  // Step-Up/Down only, else 0
    BuiltPart r;        // the Step-Up's driver resistor, else 0

    double inductor_resistance_Ohm = 0;
    double cout_esr_Ohm = 0;
    double thermal_resistance_C_per_W = 0;  // junction to ambient, of the package
    double ambient_min_C = 0;
    double ambient_max_C = 0;
};

struct BuiltOutcome {
    std::optional<BuiltConverter> converter;
    std::optional<Sentence> reason;  // why there is none: the design has no part ratings
};

// The converter a completed pass designs, built with `facts`. None for a design without part
// ratings (the reason is theirs), nor for a part in hand that is not positive.
BuiltOutcome BuildConverter(const PassRecord& record, const PartFacts& facts);

// Whether a converter of the topology has the part (Rb and Rbe: Step-Up/Down; R: Step-Up).
bool HasPart(TConverterMode topology, HandPart part);
const BuiltPart& PartOf(const BuiltConverter& converter, HandPart part);
// The unit symbol of the part's value: F, H or Ohm.
std::string_view PartUnit(HandPart part);

// The package's thermal resistance, junction to ambient, in °C/W.
double ThermalResistance(Package package);

}  // namespace ferolan
