// What both spin edit kinds share: range, steps, change notification, focus and layout. The
// keyboard, the input method, the middle-click paste and the context menu are in
// spineditinput.cpp; the two kinds' reads in savespin.cpp.

#include <QFocusEvent>
#include <QFontDatabase>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionFrame>
#include <exception>

#include "controls/beep.h"
#include "controls/editmetrics.h"
#include "controls/integertext.h"
#include "controls/popupmenu.h"
#include "controls/savespin.h"
#include "controls/stepbuttons.h"

namespace ferolan {

namespace {

constexpr int kThinBorderHeight = 1;

// A focus change for these reasons is no change in the user's eyes: the field keeps its place
// as its window's focus widget while the window is inactive or a popup menu is open.
bool FocusStaysInField(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

SpinEditBase::SpinEditBase(QWidget* parent)
    : QLineEdit(parent), stepButtons_(new StepButtons(this)) {
    // Every text change passes here: typing, pasting, undo, and setText() from outside.
    connect(this, &QLineEdit::textChanged, this, &SpinEditBase::TextChanged);
    // Through the virtual steps, so a derived kind's steps are used.
    stepButtons_->SetOnUpClick([this] { RunFromEvent([this] { IncrementValue(); }); });
    stepButtons_->SetOnDownClick([this] { RunFromEvent([this] { DecrementValue(); }); });

    // A drop would paste and a drag away would cut; neither obeys EditorEnabled, so neither
    // exists (QLineEdit starts without dragging, said here to make it a decision).
    setAcceptDrops(false);
    setDragEnabled(false);

    setTextMargins(0, 0, StepButtons::kWidth, 0);  // the text stays left of the buttons
    setText(QStringLiteral("0"));
    PlaceStepButtons();
}

SpinEditBase::~SpinEditBase() = default;

void SpinEditBase::SetPopupMenu(TPopupMenu* menu) {
    popupMenu_ = menu;
}

TPopupMenu* SpinEditBase::PopupMenu() const {
    return popupMenu_.data();
}

int SpinEditBase::ClampValue(int v) const {
    if (minValue_ == maxValue_) return v;  // no range at all, as after construction
    if (v < minValue_) return minValue_;
    if (v > maxValue_) return maxValue_;
    return v;
}

void SpinEditBase::SetValue(int v) {
    WriteText(DecimalText(ClampValue(v)));
}

// The read clamps first and the write clamps the sum, so a step from a bound stays there and
// a text out of range steps from the nearer bound. While the field has the focus the read
// leaves the text alone and only the write puts the stepped value in.
void SpinEditBase::IncrementValue() {
    if (isReadOnly()) {
        Beep();
        return;
    }
    SetValue(SaturatedSum(Value(), increment_));
}

void SpinEditBase::DecrementValue() {
    if (isReadOnly()) {
        Beep();
        return;
    }
    SetValue(SaturatedSum(Value(), -static_cast<long long>(increment_)));
}

int SpinEditBase::MinEditHeight() const {
    const int fontHeight = QFontMetrics(font()).height();
    const int systemFontHeight =
        QFontMetrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont)).height();
    return MinEditHeightFor(fontHeight, systemFontHeight, kThinBorderHeight);
}

void SpinEditBase::SetOnChange(ChangeHandler handler) {
    onChange_ = std::move(handler);
}

bool SpinEditBase::HasEditFocus() const {
    return !focusLostRunning_ && window()->focusWidget() == this;
}

void SpinEditBase::WriteText(const QString& text) {
    // An unchanged text is no write at all: setText() would still move the cursor to the end
    // and forget the undo history.
    if (this->text() == text) return;
    {
        QScopedValueRollback writing(writing_, true);
        setText(text);
    }
    // Run here rather than from textChanged, so a handler's exception reaches our caller (a
    // clamped read absorbs it) without passing through Qt's signal machinery.
    if (onChange_) {
        const ChangeHandler handler = onChange_;  // the handler may detach itself
        handler(*this);
    }
}

void SpinEditBase::TextChanged() {
    if (writing_ || !onChange_) return;
    RunFromEvent([this] {
        const ChangeHandler handler = onChange_;
        handler(*this);
    });
}

void SpinEditBase::RunFromEvent(const std::function<void()>& step) {
    // An exception must not unwind through Qt's event and signal code; the window's handlers
    // report their faults as values, so one arriving here is a programming error to show.
    try {
        step();
    } catch (const std::exception& e) {
        qWarning("%s: the change handler failed: %s", qPrintable(objectName()), e.what());
    } catch (...) {
        qWarning("%s: the change handler failed", qPrintable(objectName()));
    }
}

// Leaving the field makes its text canonical: a clamped read rewrites it already, and for the
// plain kind the write brings a value out of range, "007", " 50" or "abc" to the decimal form
// of the clamped value (MinValue() for a text that is no integer).
void SpinEditBase::FocusLostStep() {
    focusLostPending_ = false;
    QScopedValueRollback running(focusLostRunning_, true);
    SetValue(Value());
}

void SpinEditBase::focusInEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    const bool hadSelection = hasSelectedText();
    focusLostPending_ = false;
    QLineEdit::focusInEvent(event);
    if (FocusStaysInField(reason)) return;

    if (autoSelect_) {
        if (reason != Qt::MouseFocusReason) selectAll();
    } else if (!hadSelection) {
        deselect();  // QLineEdit selects everything on Tab; AutoSelect false means no
    }
}

void SpinEditBase::focusOutEvent(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    QLineEdit::focusOutEvent(event);
    if (FocusStaysInField(reason)) {
        // If the focus moves on while the window is inactive, no focus-out comes for it; the
        // step then runs when the window is activated again (see event()).
        focusLostPending_ = true;
        return;
    }
    RunFromEvent([this] { FocusLostStep(); });
}

bool SpinEditBase::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    switch (event->type()) {
        case QEvent::WindowActivate:
            if (focusLostPending_ && window()->focusWidget() != this) {
                RunFromEvent([this] { FocusLostStep(); });
            }
            break;
        case QEvent::StyleChange:
            PlaceStepButtons();
            break;
        default:
            break;
    }
    return handled;
}

void SpinEditBase::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    PlaceStepButtons();
}

// The pair sits inside the frame at the right edge, over the text margin kept free for it.
void SpinEditBase::PlaceStepButtons() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const int frame =
        hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this) : 0;
    stepButtons_->setGeometry(width() - frame - StepButtons::kWidth, frame, StepButtons::kWidth,
                              height() - 2 * frame);
}

}  // namespace ferolan
