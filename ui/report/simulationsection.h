#pragma once

// The report window's section "Simulation": while the design rests it is simulated off the
// window's thread (simulationrunner.h); meanwhile a busy bar and a cancel button show, and the
// figures of the design before stay, greyed. Then each run's figures beside what the design
// predicts, its verdicts (a failing one in the report's red) and its two pictures. Without
// ngspice the one sentence of the simulation says why.
//
// A keystroke costs the section a comparison and a timer restarted: its widgets change only
// when the phase changes or a result arrives.

#include <QWidget>
#include <array>

#include "engine/designstate.h"
#include "ui/report/simulationreport.h"
#include "ui/report/simulationrunner.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace ferolan {

class ReportTable;
class SimulationPictureView;

class SimulationSection : public QWidget {
    Q_OBJECT
  public:
    explicit SimulationSection(QWidget* parent);

    // Follows the design the report shows; cheap enough for every keystroke.
    void Follow(const DesignState& design);
    // Simulates nothing until the next Follow (the report is hidden).
    void Pause();

    // The section as the report's exports write it: the followed design's simulation, or why
    // there is none yet.
    const SimulationReport& Report() const { return report_; }
    SimulationRunner& Runner() { return *runner_; }

    // The fixed texts again in the language chosen, and the colour of what fails.
    void Retranslate();
    void SetBadColour(const QColor& bad);

  signals:
    // Report() changed: a result arrived, or the design has none yet.
    void ReportChanged();

  private:
    struct RunWidgets {
        QWidget* block = nullptr;
        QLabel* heading = nullptr;
        ReportTable* figures = nullptr;
        std::array<QLabel*, 4> verdicts{};
        SimulationPictureView* powerOn = nullptr;
        SimulationPictureView* lastWindow = nullptr;
    };

    void createStatus();
    RunWidgets createRun();
    void arrange();
    void phaseChanged();
    void showReport();
    void showRun(RunWidgets& widgets, const SimulationRunReport& run, const RunTraces* traces);

    SimulationRunner* runner_ = nullptr;
    PartFacts facts_;
    SimulationReport report_;
    QColor bad_;

    QLabel* status_ = nullptr;
    QProgressBar* busy_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* circuit_ = nullptr;
    QLabel* reason_ = nullptr;
    QWidget* results_ = nullptr;
    std::array<RunWidgets, 2> runs_{};
};

// Draws one of a run's two pictures in the palette's colours; empty without traces.
class SimulationPictureView : public QWidget {
    Q_OBJECT
  public:
    enum class Kind { PowerOn, LastWindow };
    SimulationPictureView(Kind kind, QWidget* parent);

    void SetTraces(std::shared_ptr<const SimulatedDesign> simulated, const RunTraces* traces,
                   double targetVoltage);
    bool HasTraces() const { return traces_ != nullptr; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Kind kind_;
    std::shared_ptr<const SimulatedDesign> simulated_;  // keeps the traces
    const RunTraces* traces_ = nullptr;
    double targetVoltage_ = 0;
};

}  // namespace ferolan
