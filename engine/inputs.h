#pragma once

// Forming the input record from the integers the controls give, and the oscillator period:
// the first steps of a pass, before the topology's validity condition.

#include "engine/fault.h"

namespace ferolan {

// The sign s of the output voltage's volts value: -1, 0 or +1.
int Sign(int volts);

// volts + tenths / 10, in volts. The input voltages have no sign rule: the tenths always add.
double InputVoltage(int volts, int tenths);

// The input voltages are inconsistent when the minimum exceeds the maximum; equal is fine.
bool MinimumAboveMaximum(double uiMin, double uiMax);

// Uout = Ua + s × Uan / 10, s × Uan taken in integers: the tenths take the sign of the volts
// and vanish when the volts are 0 (-5 and 3 make -5.3 V, 0 and 7 make 0 V).
Fault OutputVoltage(int sign, int volts, int tenths, double& uout);

// A millivolt control value in volts.
double Volts(int millivolts);

// T = 1 / (f × 1000), in seconds, from the frequency in kHz; f × 1000 taken in integers.
Fault Period(int freq, double& period);

}  // namespace ferolan
