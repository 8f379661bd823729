// The object names of the controls a pass reads and writes, indexed by their enumerations.

#include <array>
#include <string_view>

#include "engine/pass.h"

namespace ferolan {

namespace {

constexpr std::array<std::string_view, kInputCount> kInputNames = {
    "se_ui_min", "se_uin_min", "se_ui_max",  "se_uin_max", "se_uf",   "se_usat",   "se_ua",
    "se_uan",    "se_freq",    "se_current", "se_ripple",  "se_thfe", "se_divcur", "se_tusat"};

constexpr std::array<std::string_view, kSeriesBoxCount> kSeriesBoxNames = {
    "pr_cap", "pr_coil", "pr_cout", "pr_rsc", "pr_div", "pr_rbe", "pr_rb"};

constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "ed_ib",    "ed_rbe",    "ed_e_rbe",  "ed_ibe",   "ed_rb",     "ed_e_rb",
    "ed_r1",    "ed_r2",     "ed_error",  "ed_e_cap", "ed_e_coil", "ed_e_cout",
    "ed_e_rsc", "ed_rratio", "ed_tratio", "ed_ton",   "ed_toff",   "ed_cap",
    "ed_coil",  "ed_cpeak",  "ed_ipeak2", "ed_rsc",   "ed_cout"};

// An enumeration value outside the table has no control: empty name.
template <typename Enum, std::size_t N>
std::string_view Lookup(const std::array<std::string_view, N>& names, Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view{};
}

}  // namespace

std::string_view Name(Input input) {
    return Lookup(kInputNames, input);
}
std::string_view Name(SeriesBox box) {
    return Lookup(kSeriesBoxNames, box);
}
std::string_view Name(Field field) {
    return Lookup(kFieldNames, field);
}

}  // namespace ferolan
