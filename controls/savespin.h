#pragma once

// The integer spin edits of the window: a one-line text field with a pair of step buttons at its
// right edge, a range MinValue()..MaxValue(), a step Increment() and an integer Value().
//
// How they differ from the Qt widgets:
// - Unlike QSpinBox, they are QLineEdits: the value is not stored but is the text, which the
//   user may leave out of range or empty while typing. text() and setText() work as usual.
// - Only "+", "-", digits and control characters other than Enter can be typed; anything else
//   (letters, Enter, the decimal separator) is dropped with a beep (controls/beep.h).
//   EditorEnabled(false) also refuses printable characters, Backspace, Delete and the word and
//   line deletions; paste, cut, undo and redo (keys, context menu, middle click) are then
//   ignored without a beep. Nothing can be dropped onto the field. Ctrl shortcuts and navigation
//   keys pass as in QLineEdit.
// - Up/Down keys and the step buttons (controls/stepbuttons.h) step by Increment(), not aligned
//   to multiples of it (55 + 10 gives 65), held at the bounds; ReadOnly beeps instead. A held
//   button repeats on the RepeatTimer seam (controls/repeattimer.h), which tests drive with a
//   ManualClock (controls/manualclock.h).
// - One change handler, SetOnChange(), runs synchronously for every text change (typed, pasted,
//   cut, stepped, written by the program, setText() from outside) and never for a write that
//   leaves the text as it was. A handler that throws while a user edit or a step runs it is
//   reported with qWarning() and goes no further than the spin edit.
// - A context-menu request opens the PopupMenu() for this control (after taking the focus);
//   without one, the usual edit menu opens with paste, cut and delete following EditorEnabled.
// - Leaving the field (focus to another widget, or cleared; not a window deactivation or an
//   opening popup menu) rewrites the text to the canonical clamped value, and the change handler
//   runs if that changes the text. While the field has the focus (is its window's focus widget),
//   no read rewrites what the user is typing.
//
// The two kinds differ only in the Value() read:
// - TSaveSpinEdit, the clamped kind, always returns a value inside the range (any value when
//   MinValue() == MaxValue()) and, unless it has the focus, rewrites the text to it at once.
// - TSpinEdit, the plain kind, returns the integer of the text as typed, unclamped.

#include <QLineEdit>
#include <QPointer>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace ferolan {

class StepButtons;
class TPopupMenu;

// Everything both kinds share.
class SpinEditBase : public QLineEdit {
    Q_OBJECT

  public:
    using ChangeHandler = std::function<void(SpinEditBase& sender)>;

    // Text "0", Increment 1, EditorEnabled and AutoSelect true, MinValue = MaxValue = 0 (no
    // range). Set the range before the value, so the first value is clamped to it.
    explicit SpinEditBase(QWidget* parent = nullptr);
    ~SpinEditBase() override;

    // Plain stores: a new range does not re-clamp the text (the next read does).
    int MinValue() const { return minValue_; }
    void SetMinValue(int value) { minValue_ = value; }
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value) { maxValue_ = value; }
    int Increment() const { return increment_; }
    void SetIncrement(int value) { increment_ = value; }
    bool EditorEnabled() const { return editorEnabled_; }
    void SetEditorEnabled(bool enabled) { editorEnabled_ = enabled; }
    // Select the whole text when the focus comes by keyboard or program (not by mouse).
    bool AutoSelect() const { return autoSelect_; }
    void SetAutoSelect(bool autoSelect) { autoSelect_ = autoSelect; }
    // A number for the owner's use; the window routes its step menu by it.
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    // The context menu of this control, not owned; nullptr for the usual edit menu.
    void SetPopupMenu(TPopupMenu* menu);
    TPopupMenu* PopupMenu() const;

    // v held inside MinValue()..MaxValue(); v itself when MinValue() == MaxValue().
    int ClampValue(int v) const;

    // The value the text stands for; see TSaveSpinEdit and TSpinEdit.
    virtual int Value() = 0;
    // text := decimal form of ClampValue(v), also while the field has the focus. The change
    // handler runs before this returns; an exception it throws reaches the caller.
    void SetValue(int v);

    // One step: SetValue(Value() ± Increment()), held at the ends of the int range; with
    // ReadOnly a beep and no change. Run by the Up/Down keys and the step buttons.
    virtual void IncrementValue();
    virtual void DecrementValue();

    // Whether the typed character may enter the text. Only "+", "-", "0".."9" and control
    // characters other than Enter (13); with EditorEnabled false only control characters other
    // than Enter and Backspace (8).
    virtual bool CharAccepted(QChar c) const;

    // The smallest height at which the text is still drawn, from the heights of this font and
    // of the system font (controls/editmetrics.h). Not enforced: the owner sizes the field.
    int MinEditHeight() const;

    // The change handler: runs synchronously for every text change and never when a write
    // leaves the text as it was. An empty handler detaches it.
    void SetOnChange(ChangeHandler handler);
    const ChangeHandler& OnChange() const { return onChange_; }

  protected:
    // Whether a read must leave the text alone: the field is its window's focus widget and
    // the focus-lost step is not running.
    bool HasEditFocus() const;
    // Writes text and then runs the change handler if the text changed; a handler's exception
    // reaches the caller.
    void WriteText(const QString& text);

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool EditAllowed() const { return editorEnabled_ && !isReadOnly(); }
    void TextChanged();
    void FocusLostStep();
    void PlaceStepButtons();
    QMenu* CreateEditMenu();
    // Runs a step or a focus-lost step from an event: nothing may escape into Qt.
    void RunFromEvent(const std::function<void()>& step);

    int minValue_ = 0;
    int maxValue_ = 0;
    int increment_ = 1;
    StepButtons* stepButtons_;
    bool editorEnabled_ = true;
    bool autoSelect_ = true;
    int tag_ = 0;
    QPointer<TPopupMenu> popupMenu_;
    ChangeHandler onChange_;
    bool writing_ = false;           // our own write runs the handler itself, after setText
    bool focusLostRunning_ = false;  // reads during the focus-lost step rewrite as if unfocused
    bool focusLostPending_ = false;  // focus left with the window or to a popup menu
};

// The plain spin edit: Value() is the integer of the text, or MinValue() when the text is no
// integer (controls/integertext.h); not clamped, and the text is not touched. A value typed out
// of range is used as typed until the focus leaves the field, which then shows the clamped
// value; a text that is no integer then shows MinValue().
class TSpinEdit : public SpinEditBase {
    Q_OBJECT

  public:
    using SpinEditBase::SpinEditBase;
    int Value() override;
};

// The clamped spin edit: Value() is the integer of the text, or MinValue() when the text is no
// integer, clamped to the range. Unless the field has the focus, the read also rewrites the
// text to the decimal form of that value, running the change handler inside the read when that
// changes the text. A failure inside the read, also one thrown by that change handler, is
// absorbed: the read then returns MinValue() and the text shows it.
class TSaveSpinEdit : public SpinEditBase {
    Q_OBJECT

  public:
    using SpinEditBase::SpinEditBase;
    int Value() override;
};

// Detaches the change handlers of the given spin edits for the lifetime of the object and
// re-attaches exactly the handlers they had, so a handler that writes several inputs shows its
// detach at the call site:
//   { ChangeHandlersDetached detached{se_ui_min, se_uin_min}; se_ui_max->SetValue(...); }
// A spin edit destroyed meanwhile is skipped.
class ChangeHandlersDetached {
  public:
    ChangeHandlersDetached(std::initializer_list<SpinEditBase*> spinEdits)
        : ChangeHandlersDetached(
              std::span<SpinEditBase* const>(spinEdits.begin(), spinEdits.size())) {}
    explicit ChangeHandlersDetached(std::span<SpinEditBase* const> spinEdits);
    ~ChangeHandlersDetached();
    ChangeHandlersDetached(const ChangeHandlersDetached&) = delete;
    ChangeHandlersDetached& operator=(const ChangeHandlersDetached&) = delete;

  private:
    std::vector<std::pair<QPointer<SpinEditBase>, SpinEditBase::ChangeHandler>> detached_;
};

}  // namespace ferolan
