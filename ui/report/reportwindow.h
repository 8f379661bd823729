#pragma once

// The design report window: a non-modal window beside the calculator that follows its design
// live. It shows the operating conditions, the schematic and the waveform, the bill of
// materials with each part's ratings, the checks and messages of the pass, the summary, the
// warnings and every rating; a design without ratings it begins with why. Then the facts about
// the real parts, which it edits (factseditor.h), and the design's simulation
// (simulationsection.h), which runs while the window is shown. Its buttons export the
// report as PDF, HTML or CSV, print it and copy it as text.
//
// After every change of the calculator's design it builds the report anew (a pass of the
// engine, microseconds) and writes only the texts that changed. The figures that change with
// every keystroke stand in table cells, which repaint alone; labels, whose new text lays out
// the whole window, hold only texts that change with the design's findings. While it is
// hidden it does nothing and catches up when shown again.

#include <QColor>
#include <QSize>
#include <QWidget>

#include "ui/report/report.h"
#include "ui/report/reportexport.h"

class QLabel;

namespace ferolan {

class FactsEditor;
class MonteCarloRunner;
class ReportTable;
class SimulationSection;
class SchematicView;
class TForm1;
class WaveformView;
class WorstCasePanel;

class ReportWindow : public QWidget {
    Q_OBJECT
  public:
    // The size it opens at where its screen has room for it; on a smaller screen it opens as
    // large as the screen allows.
    static constexpr QSize kStartSize{960, 820};

    // A window of its own that the calculator owns, so it closes with it.
    explicit ReportWindow(TForm1& form);

    // The report on show.
    const Report& Shown() const { return report_; }
    // The report with the Monte Carlo's result, as the exports write it: the run that came for
    // the design shown, or one run now where it has not come yet.
    Report ForExport() const;
    // Whether the Monte Carlo's result for the design shown is on show.
    bool MonteCarloShown() const;
    // Reads the calculator's design and shows its report.
    void Refresh();

    // The buttons' work: each export asks for a file (through the seam of reportdialogs.h) and
    // reports a failure in the error box; printing asks for a printer the same way, through
    // the print module.
    void ExportAs(ExportFormat format);
    void Print();
    void CopyAsText();

    // The section that simulates the design shown.
    SimulationSection& Simulation() const { return *simulation_; }

  protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void createHeader();
    void createPictures();
    void createBillOfMaterials();
    void createFindings();
    void createFactsAndSimulation();
    void createButtons();
    void arrange();
    void retranslate();
    void applyPaletteColours();

    void showHeader(const Report& report);
    void showBillOfMaterials(const Report& report);
    void showChecks(const Report& report);
    void showResult(const Report& report);
    void showMonteCarlo();

    TForm1& form_;
    Report report_;
    DesignState state_;  // the design of report_
    bool shownOnce_ = false;
    QColor bad_;  // the text of what fails

    QLabel* title_ = nullptr;
    ReportTable* conditions_ = nullptr;
    SchematicView* schematic_ = nullptr;
    WaveformView* waveform_ = nullptr;
    ReportTable* bom_ = nullptr;
    ReportTable* checks_ = nullptr;
    QLabel* messages_ = nullptr;
    QLabel* noRatings_ = nullptr;
    QLabel* resultCaption_ = nullptr;
    ReportTable* summary_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* warnings_ = nullptr;
    QLabel* ratingsCaption_ = nullptr;
    ReportTable* ratings_ = nullptr;
    FactsEditor* facts_ = nullptr;
    SimulationSection* simulation_ = nullptr;
    WorstCasePanel* worstCase_ = nullptr;
    MonteCarloRunner* monteCarlo_ = nullptr;
    QWidget* buttons_ = nullptr;
};

}  // namespace ferolan
