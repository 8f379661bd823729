// The two spin edit kinds, which differ only in the read, and the handler detach.

#include "controls/savespin.h"

#include "controls/integertext.h"

namespace ferolan {

int TSpinEdit::Value() {
    return IntegerOfText(text()).value_or(MinValue());
}

int TSaveSpinEdit::Value() {
    try {
        const int n = ClampValue(IntegerOfText(text()).value_or(MinValue()));
        if (!HasEditFocus()) WriteText(DecimalText(n));
        return n;
    } catch (...) {
        // Even a failing change handler leaves a usable value and a text that shows it. If the
        // handler fails again on this write, the text has changed already; that is all we need.
        const int n = MinValue();
        try {
            WriteText(DecimalText(n));
        } catch (...) {
        }
        return n;
    }
}

ChangeHandlersDetached::ChangeHandlersDetached(std::span<SpinEditBase* const> spinEdits) {
    detached_.reserve(spinEdits.size());
    for (SpinEditBase* spinEdit : spinEdits) {
        if (!spinEdit) continue;
        detached_.emplace_back(spinEdit, spinEdit->OnChange());
        spinEdit->SetOnChange({});
    }
}

ChangeHandlersDetached::~ChangeHandlersDetached() {
    // Backwards, so a spin edit named twice ends with the handler it had before the first.
    for (auto it = detached_.rbegin(); it != detached_.rend(); ++it) {
        if (it->first) it->first->SetOnChange(std::move(it->second));
    }
}

}  // namespace ferolan
