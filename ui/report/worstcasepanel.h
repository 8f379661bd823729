#pragma once

// The report window's section "Worst case": the design as built beside the computed one, the
// corner table (a failing row in the report's red) with each row's reason, the losses and the
// stresses the part ratings leave out, the curves, and the Monte Carlo's histograms. Like the
// rest of the report it writes only the texts that changed; the Monte Carlo's result comes
// later, from its own thread (montecarlorunner.h).

#include <QColor>
#include <QWidget>

#include "ui/report/worstcasesection.h"

class QLabel;

namespace ferolan {

class ChartView;
class ReportTable;

class WorstCasePanel : public QWidget {
    Q_OBJECT
  public:
    explicit WorstCasePanel(QWidget* parent);

    void Show(const WorstCaseSection& section);
    // The Monte Carlo's result for the design shown; none while it runs or for no design.
    void ShowMonteCarlo(const std::optional<MonteCarloFigures>& figures);
    // Whether it has shown no Monte Carlo yet in its language: a run's result, or that one runs.
    bool NeedsMonteCarlo() const { return !monteCarloShown_; }
    // The red of what fails, as the window keeps it readable on its palette.
    void SetBad(const QColor& bad);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void showCorners(const WorstCaseSection& section, bool all);

    WorstCaseSection shown_;
    bool shownOnce_ = false;
    bool monteCarloShown_ = false;
    QColor bad_;

    QLabel* none_ = nullptr;
    QWidget* body_ = nullptr;
    ReportTable* asBuilt_ = nullptr;
    ReportTable* parts_ = nullptr;
    ReportTable* corners_ = nullptr;
    ReportTable* reasons_ = nullptr;
    ReportTable* losses_ = nullptr;
    ReportTable* stresses_ = nullptr;
    ChartView* efficiency_ = nullptr;
    ChartView* lossCurves_ = nullptr;
    ReportTable* monteCarlo_ = nullptr;
    std::vector<ChartView*> histograms_;
};

}  // namespace ferolan
