#pragma once

// The one window of Ferolan: every control of the converter design, the handlers that turn an
// input change into a calculation pass, the mode presets, the input-voltage lock and the step
// menu. The computation itself lives in the engine; this class reads and writes controls.
//
// The window has a fixed size, its designed page. On a screen too small for that page it opens
// as large as the screen allows and shows the page in a scroll area, which follows the focus.

#include <QDialog>
#include <QKeySequence>
#include <array>
#include <cstdint>
#include <string_view>

#include "engine/designstate.h"
#include "engine/pass.h"
#include "ui/screenfit.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace ferolan {

class CaptionGroupBox;
class DesignFiles;
struct ModePreset;
class LockLabel;
class ModeButton;
class PageScrollArea;
class ProgramMenu;
class SchematicView;
class SpinEditBase;
class TPopupMenu;

class TForm1 : public QDialog, public FitsItself {
    Q_OBJECT
  public:
    // Builds the whole window with its start values, then runs FormCreate (the first pass).
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The calculation pass: reads the inputs, computes the design, writes every result.
    void Calculate();

    // State the handlers keep, for whoever drives the window.
    std::int16_t Mode() const { return FMode; }
    bool Locked() const { return FLocked; }
    int StepTarget() const { return FStepTarget; }
    int PassCount() const { return FPassCount; }

    // The design the controls hold, each input as leaving its field would settle it.
    DesignState State() const;
    // Shows a whole design, as one change: the mode with its picture, title and output range,
    // every input, step and series, and the lock; the result fields and the message list are
    // emptied and the design is computed once, as the input-voltage pair's change computes it
    // (a minimum above the maximum turns the pair red and runs no pass). No change handler runs
    // while the controls are written.
    void SetState(const DesignState& state);

    // The facts about the real parts of the design the window holds. No control of the window
    // shows them: the report window edits them, a design file brings them, and State() and
    // SetState() carry them with the rest. A mode change keeps them, as the parts on the shelf
    // stay the same. Setting different facts is a change of the design: DesignChanged follows.
    const PartFacts& Facts() const { return facts_; }
    void SetFacts(const PartFacts& facts);

    // The window's menu button, for what lies beyond the designed window.
    ProgramMenu* Menu() const { return bt_menu; }
    // Design files: open, save, the recent designs, the title and the question before closing.
    DesignFiles* Files() const { return files_; }

    // The client size: the designed page's where `room` holds it, else as much as fits, the
    // page scrolling in it.
    void FitInto(const QSize& room) override;

    // Toggles the input-voltage lock, as a click on it does.
    static QKeySequence LockShortcut();

    // Handlers, named after the event or the control they serve.
    void FormCreate();
    void ModeClick(const ModeButton& sender);
    void ValueChange();
    void se_uaChange();
    void se_uiChange(const SpinEditBase& sender);
    void lb_lockClick();
    void PopupMenu1Popup();
    void SetStep(const QAction& sender);

  signals:
    // After every change of the design the window holds or shows: a pass, an input pair found
    // invalid, the lock, a step, a whole design shown, the facts about the parts.
    void DesignChanged();

  protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    class Panel;

    void createGroups();
    void createModeButtons();
    void createLabels();
    void createLockLabel();
    void createSpinEdits();
    void createSeriesSelectors();
    void createResultFields();
    void createPictureAndMessages();
    void createStepMenu();
    void createProgramMenu();
    void retranslate();
    void addMessage(std::string_view german);
    void findEngineControls();
    void applyPaletteColours();
    void setTabOrder();
    void connectHandlers();

    QWidget* parentNamed(const char* name);
    void copyInputVoltage(SpinEditBase* fromVolts, SpinEditBase* fromTenths, SpinEditBase* toVolts,
                          SpinEditBase* toTenths);
    void setInputVoltageColour(const QColor& colour);
    void showMode(const ModePreset& preset);
    void checkInputVoltagesAndCalculate();

    std::int16_t FMode = 0;
    bool FLocked = false;
    int FStepTarget = 0;
    bool FPassRunning = false;
    int FPassCount = 0;
    PartFacts facts_;

    QWidget* page_ = nullptr;  // the designed page: every control, at its designed place
    PageScrollArea* area_ = nullptr;
    bool screenWatched_ = false;

    // Controls the handlers use by name.
    ModeButton* RadioButton1 = nullptr;
    ModeButton* RadioButton2 = nullptr;
    ModeButton* RadioButton3 = nullptr;
    ModeButton* RadioButton4 = nullptr;
    QLabel* Label16 = nullptr;
    SchematicView* Image1 = nullptr;
    LockLabel* lb_lock = nullptr;
    CaptionGroupBox* gbTrans = nullptr;
    QListWidget* ListBox1 = nullptr;
    TPopupMenu* PopupMenu1 = nullptr;
    ProgramMenu* bt_menu = nullptr;
    DesignFiles* files_ = nullptr;
    SpinEditBase* se_ui_min = nullptr;
    SpinEditBase* se_uin_min = nullptr;
    SpinEditBase* se_ui_max = nullptr;
    SpinEditBase* se_uin_max = nullptr;
    SpinEditBase* se_ua = nullptr;
    SpinEditBase* se_uan = nullptr;
    SpinEditBase* se_current = nullptr;
    SpinEditBase* se_ripple = nullptr;
    SpinEditBase* se_uf = nullptr;
    SpinEditBase* se_freq = nullptr;
    SpinEditBase* se_usat = nullptr;
    SpinEditBase* se_divcur = nullptr;
    SpinEditBase* se_thfe = nullptr;
    SpinEditBase* se_tusat = nullptr;

    // What a pass reads and writes, indexed like the engine's Input, SeriesBox and Field.
    std::array<SpinEditBase*, kInputCount> inputs_{};
    std::array<QComboBox*, kSeriesBoxCount> seriesBoxes_{};
    std::array<QLineEdit*, kFieldCount> fields_{};
};

}  // namespace ferolan
