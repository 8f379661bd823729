#include "ui/report/simulationsection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "engine/sentence.h"
#include "engine/units.h"
#include "ui/report/reportwidgets.h"
#include "ui/report/simulationpictures.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

constexpr int kPictureGap = 24;
enum FigureColumn { kQuantity, kSimulated, kDesign };

QLabel* Paragraph(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

void SetColour(QLabel* label, const QColor& colour) {
    if (label->palette().color(QPalette::WindowText) == colour) return;
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

// What the runs took: "Simuliert in 0,61 s Rechenzeit, 41 200 Zeitpunkte".
QString Effort(const SimulatedDesign& simulated) {
    double seconds = 0;
    std::size_t points = 0;
    for (const SimulationRun& run : simulated.simulation.runs) {
        if (!run.HasFigures()) return {};
        seconds += run.figures.cpu_s;
        points += run.figures.points;
    }
    if (points == 0) return {};
    return SimulationSection::tr("Mit ngspice simuliert: %n Zeitpunkte in %1 Rechenzeit.", nullptr,
                                 int(points))
        .arg(FromUtf8(Figure(seconds, kSecond)));
}

SimulationReport::State StateOf(SimulationRunner::Phase phase) {
    switch (phase) {
        case SimulationRunner::Phase::Done:
            return SimulationReport::State::Done;
        case SimulationRunner::Phase::Cancelled:
            return SimulationReport::State::Cancelled;
        default:
            return SimulationReport::State::Pending;
    }
}

}  // namespace

SimulationSection::SimulationSection(QWidget* parent)
    : QWidget(parent), runner_(new SimulationRunner(this)) {
    setObjectName(QStringLiteral("gb_simulation"));
    createStatus();
    for (RunWidgets& run : runs_) run = createRun();
    arrange();
    Retranslate();
    connect(runner_, &SimulationRunner::Changed, this, &SimulationSection::phaseChanged);
    connect(cancel_, &QPushButton::clicked, runner_, &SimulationRunner::Cancel);
}

void SimulationSection::createStatus() {
    status_ = Paragraph(this);
    status_->setObjectName(QStringLiteral("lb_simulation_status"));
    busy_ = new QProgressBar(this);
    busy_->setObjectName(QStringLiteral("pb_simulation"));
    busy_->setRange(0, 0);  // busy: ngspice tells no progress
    busy_->setTextVisible(false);
    busy_->setMaximumWidth(160);
    cancel_ = new QPushButton(this);
    cancel_->setObjectName(QStringLiteral("bt_simulation_cancel"));
    cancel_->setAutoDefault(false);
    // Hidden, they keep their room: the row keeps its height, and the page is not laid out anew
    // when a run starts or ends.
    for (QWidget* widget : {static_cast<QWidget*>(busy_), static_cast<QWidget*>(cancel_)}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
    circuit_ = Paragraph(this);
    circuit_->setObjectName(QStringLiteral("lb_simulation_circuit"));
    reason_ = Paragraph(this);
    reason_->setObjectName(QStringLiteral("lb_simulation_reason"));
    reason_->hide();
}

SimulationSection::RunWidgets SimulationSection::createRun() {
    RunWidgets run;
    run.block = new QWidget(this);
    run.heading = new QLabel(run.block);
    QFont bold = run.heading->font();
    bold.setBold(true);
    run.heading->setFont(bold);
    run.figures = new ReportTable({QString(), QString(), QString()}, run.block);
    run.figures->setObjectName(QStringLiteral("tb_simulation_figures"));
    run.figures->SetColumnWidths({280, 110});
    auto* lines = new QVBoxLayout(run.block);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->addWidget(run.heading);
    lines->addWidget(run.figures);
    for (QLabel*& verdict : run.verdicts) {
        verdict = Paragraph(run.block);
        verdict->setObjectName(QStringLiteral("lb_simulation_verdict"));
        lines->addWidget(verdict);
    }
    run.powerOn = new SimulationPictureView(SimulationPictureView::Kind::PowerOn, run.block);
    run.powerOn->setObjectName(QStringLiteral("im_simulation_power_on"));
    run.lastWindow = new SimulationPictureView(SimulationPictureView::Kind::LastWindow, run.block);
    run.lastWindow->setObjectName(QStringLiteral("im_simulation_last_window"));
    for (SimulationPictureView* view : {run.powerOn, run.lastWindow})
        view->setFixedSize(view->sizeHint());
    lines->addLayout(new SideBySideLayout(run.powerOn, run.lastWindow, kPictureGap));
    run.block->hide();
    return run;
}

void SimulationSection::arrange() {
    auto* statusRow = new QHBoxLayout;
    statusRow->addWidget(status_, 1);
    statusRow->addWidget(busy_);
    statusRow->addWidget(cancel_);
    results_ = new QWidget(this);
    auto* results = new QVBoxLayout(results_);
    results->setContentsMargins(0, 0, 0, 0);
    results->addWidget(reason_);
    for (const RunWidgets& run : runs_) results->addWidget(run.block);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(statusRow);
    layout->addWidget(circuit_);
    layout->addWidget(results_);
}

void SimulationSection::Retranslate() {
    cancel_->setText(tr("Simulation &abbrechen"));
    cancel_->setAccessibleName(tr("Simulation abbrechen"));
    busy_->setAccessibleName(tr("Simulation läuft"));
    for (RunWidgets& run : runs_) {
        run.figures->setAccessibleName(tr("Ergebnisse der Simulation"));
        run.powerOn->setAccessibleName(PowerOnTitle());
        run.lastWindow->setAccessibleName(LastWindowTitle());
    }
    phaseChanged();
}

void SimulationSection::SetBadColour(const QColor& bad) {
    bad_ = bad;
    showReport();
}

void SimulationSection::Follow(const DesignState& design) {
    const bool newFacts = !(design.facts == facts_);
    facts_ = design.facts;
    runner_->Follow(design);
    if (newFacts) phaseChanged();
}

void SimulationSection::Pause() {
    runner_->Pause();
}

// The status row says what the runner does; the results stay until new ones arrive, greyed
// while they belong to another design.
void SimulationSection::phaseChanged() {
    using Phase = SimulationRunner::Phase;
    const Phase phase = runner_->CurrentPhase();
    const bool running = phase == Phase::Running || phase == Phase::Waiting;
    busy_->setVisible(phase == Phase::Running);
    cancel_->setVisible(running);
    QString status;
    if (phase == Phase::Waiting)
        status = tr("Die Simulation beginnt, sobald die Eingabe ruht.");
    else if (phase == Phase::Running)
        status = tr("ngspice simuliert den Entwurf …");
    else if (phase == Phase::Cancelled)
        status = SimulationPending(SimulationReport::State::Cancelled);
    else if (phase == Phase::Done)
        status = Effort(*runner_->Result());
    SetText(status_, status);
    report_ = DescribeSimulation(StateOf(phase), runner_->Result(), facts_);
    if (phase == Phase::Done) showReport();
    results_->setEnabled(phase == Phase::Done);
    emit ReportChanged();
}

void SimulationSection::showReport() {
    SetText(circuit_, report_.circuit);
    if (report_.state != SimulationReport::State::Done) return;
    reason_->setVisible(!report_.reason.isEmpty());
    SetText(reason_, report_.reason);
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const bool shown = i < report_.runs.size();
        if (shown) showRun(runs_[i], report_.runs[i], report_.Traces(i));
        runs_[i].block->setVisible(shown);
    }
}

void SimulationSection::showRun(RunWidgets& widgets, const SimulationRunReport& run,
                                const RunTraces* traces) {
    SetText(widgets.heading, run.heading);
    const QString reason = run.reason;
    widgets.figures->setVisible(run.reason.isEmpty());
    const bool reshaped = widgets.figures->rowCount() != int(run.figures.size());
    widgets.figures->SetRowCount(int(run.figures.size()));
    for (int row = 0; row < int(run.figures.size()); ++row) {
        const SimulationFigure& figure = run.figures[std::size_t(row)];
        widgets.figures->SetCell(row, kQuantity, figure.label);
        widgets.figures->SetCell(row, kSimulated, figure.simulated);
        widgets.figures->SetCell(row, kDesign, figure.design);
    }
    widgets.figures->Settle(reshaped);
    for (std::size_t k = 0; k < widgets.verdicts.size(); ++k) {
        QLabel* label = widgets.verdicts[k];
        // A run without figures says why in its first line.
        const bool why = k == 0 && !reason.isEmpty();
        const bool shown = why || k < run.verdicts.size();
        label->setVisible(shown);
        if (!shown) continue;
        const bool held = !why && run.verdicts[k].held;
        SetText(label, why ? reason : run.verdicts[k].sentence);
        SetColour(label, held ? palette().color(QPalette::WindowText) : bad_);
    }
    widgets.powerOn->SetTraces(report_.simulated, traces, run.targetVoltage);
    widgets.lastWindow->SetTraces(report_.simulated, traces, run.targetVoltage);
    widgets.powerOn->setVisible(traces != nullptr);
    widgets.lastWindow->setVisible(traces != nullptr);
}

SimulationPictureView::SimulationPictureView(Kind kind, QWidget* parent)
    : QWidget(parent), kind_(kind) {}

void SimulationPictureView::SetTraces(std::shared_ptr<const SimulatedDesign> simulated,
                                      const RunTraces* traces, double targetVoltage) {
    if (traces == traces_ && targetVoltage == targetVoltage_) return;
    simulated_ = std::move(simulated);
    traces_ = traces;
    targetVoltage_ = targetVoltage;
    update();
}

QSize SimulationPictureView::sizeHint() const {
    return (kind_ == Kind::PowerOn ? kPowerOnSize : kLastWindowSize).toSize();
}

void SimulationPictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (traces_ == nullptr) return;
    const WaveformColours colours = ScreenColours(palette());
    if (kind_ == Kind::PowerOn)
        DrawPowerOn(painter, QRectF(rect()), *traces_, targetVoltage_, colours);
    else
        DrawLastWindow(painter, QRectF(rect()), *traces_, colours);
}

}  // namespace ferolan
