#include "engine/partsinhand.h"

namespace ferolan {

TDesignResult WithPartsInHand(const TDesignResult& result, const PartFacts& facts) {
    TDesignResult built = result;
    const auto take = [&facts](HandPart part, double& value) {
        if (const std::optional<double>& inHand = facts.hand(part)) value = *inHand;
    };
    take(HandPart::Ct, built.e_cap);
    take(HandPart::L, built.e_coil);
    take(HandPart::Rsc, built.e_rsc);
    take(HandPart::Cout, built.e_cout);
    take(HandPart::R1, built.e_r1);
    take(HandPart::R2, built.e_r2);
    take(HandPart::Rb, built.e_rb);
    take(HandPart::Rbe, built.e_rbe);
    return built;
}

PassRecord WithPartsInHand(const PassRecord& record, const PartFacts& facts) {
    PassRecord built = record;
    built.result = WithPartsInHand(record.result, facts);
    return built;
}

std::optional<double> DriverResistorInHand(std::optional<double> chosen, const PartFacts& facts) {
    if (const std::optional<double>& inHand = facts.hand(HandPart::R)) return inHand;
    return chosen;
}

}  // namespace ferolan
