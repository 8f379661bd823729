#pragma once

// The facts about the real parts in a design file's optional "parts" object and in the command
// line's parts.KEY settings: the inductor's DC resistance and the output capacitor's ESR in Ω,
// the tolerances of L, Ct and Cout in percent, the MC34063's package ("DIP-8" or "SOIC-8"), the
// ambient temperature range in °C, and the parts in hand by their reference ("Ct", "L", …) in
// SI units. A value outside its range is refused with its key named, never clamped.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/partfacts.h"
#include "engine/sentence.h"
#include "files/jsonvalue.h"

namespace ferolan {

// "DIP-8", "SOIC-8".
std::string_view PackageKey(Package package);
std::optional<Package> PackageOfKey(std::string_view key);

// The keys of the facts other than the parts in hand, in the order a file lists them.
std::vector<std::string_view> PartFactKeys();

// Every fact in the order a file lists them (the parts in hand only where given), the
// tolerances in percent.
json::Value PartFactsObject(const PartFacts& facts);

// Reads a "parts" object into `facts`: each member it names replaces the value `facts` holds,
// an unknown member is noted. `numberTexts` holds its numbers as written (json::ParseResult).
// The error refuses the file.
std::optional<Sentence> ReadPartFacts(const json::Value& parts, const json::Value& numberTexts,
                                      PartFacts& facts, std::vector<Sentence>& notes);

// One fact given as text on the command line, `key` without its "parts." ("L", "package",
// "tolerance_L_percent"). An empty value gives a part in hand back to its series value.
std::optional<Sentence> ApplyPartFact(PartFacts& facts, std::string_view key,
                                      std::string_view value);

// What only the facts together can break: the lowest ambient temperature above the highest.
// Checked once all of them are read, so that either end can be moved first.
std::optional<Sentence> CheckPartFacts(const PartFacts& facts);

}  // namespace ferolan
