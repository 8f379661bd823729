#pragma once

// The calculation pass: reads the inputs from a panel of controls, computes the design, and
// writes every text, the two font colours and the messages back. The window is one panel; the
// benchmark, the fuzzers and the tests use a RecordingPanel.

#include <string_view>

#include "engine/design.h"
#include "engine/fault.h"

namespace ferolan {

// The integer inputs, named after their spin edits. A panel answers each read as its control
// does: the plain spin edits (ui_*, uin_*, ua, uan) without clamping, the others clamped. The
// transistor's own saturation voltage (tusat) belongs to the design but no pass reads it.
// clang-format off
enum class Input { ui_min, uin_min, ui_max, uin_max, uf, usat, ua, uan, freq, current, ripple,
                   thfe, divcur, tusat };
inline constexpr int kInputCount = 14;

enum class SeriesBox { pr_cap, pr_coil, pr_cout, pr_rsc, pr_div, pr_rbe, pr_rb };
inline constexpr int kSeriesBoxCount = 7;

// The result fields, in the order of the presentation rows.
enum class Field { ed_ib, ed_rbe, ed_e_rbe, ed_ibe, ed_rb, ed_e_rb,           // transistor drive
                   ed_r1, ed_r2, ed_error,                                    // divider
                   ed_e_cap, ed_e_coil, ed_e_cout, ed_e_rsc, ed_rratio, ed_tratio, ed_ton,
                   ed_toff, ed_cap, ed_coil, ed_cpeak, ed_ipeak2, ed_rsc, ed_cout };
// clang-format on
inline constexpr int kFieldCount = 23;

enum class FontColour { Black, Red };

// The controls' object names: "se_ui_min", "pr_cap", "ed_e_cap", ...
std::string_view Name(Input input);
std::string_view Name(SeriesBox box);
std::string_view Name(Field field);

// What a pass reads and writes. Reads happen in the order the pass needs them, and a read may
// have effects of its own (a clamped spin edit rewrites its text).
class DesignPanel {
  public:
    virtual ~DesignPanel() = default;
    virtual int Read(Input input) = 0;
    virtual int ItemIndex(SeriesBox box) = 0;  // -1 when no item is selected
    virtual void SetText(Field field, std::string_view utf8) = 0;
    virtual void SetColour(Field field, FontColour colour) = 0;  // only ed_tratio and ed_cpeak
    virtual void AddMessage(std::string_view utf8) = 0;
    // Whether the pass formats the fields' texts for SetText. A panel that only wants the
    // numbers the pass leaves in its record (a sweep) answers false and spares the formatting,
    // half the cost of a pass; colours and messages come all the same.
    virtual bool WantsTexts() const { return true; }
};

// The numbers behind a pass's texts, for whoever computes on with them (part ratings, sweeps).
struct PassRecord {
    TDesignInput input;
    TDesignResult result;
    // The pass ran to its end: the validity condition held and no step met a fault. Otherwise
    // the records hold what the pass had read and computed when it stopped.
    bool completed = false;
};

// One pass for `mode`. It never clears the message list. An arithmetic fault ends the pass at
// the step that met it: what was written so far stays, and the fault is returned for the
// window to report. With a record, the pass also leaves its inputs and quantities there.
Fault RunCalculationPass(TConverterMode mode, DesignPanel& panel, PassRecord* record = nullptr);

}  // namespace ferolan
