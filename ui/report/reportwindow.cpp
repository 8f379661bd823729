#include "ui/report/reportwindow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/errorbox.h"
#include "ui/form1.h"
#include "ui/readablecolours.h"
#include "ui/report/factseditor.h"
#include "ui/report/montecarlorunner.h"
#include "ui/report/reportdialogs.h"
#include "ui/report/reportdocument.h"
#include "ui/report/reportformats.h"
#include "ui/report/reportwidgets.h"
#include "ui/report/simulationsection.h"
#include "ui/report/worstcaseformats.h"
#include "ui/report/worstcasepanel.h"
#include "ui/schematicview.h"
#include "ui/screenfit.h"

namespace ferolan {

namespace {

constexpr int kPictureGap = 24;
constexpr int kConditionsPerRow = 2;
const QColor kBad(192, 0, 0);  // what fails, kept readable on the palette's face
enum BomColumn { kReference, kPart, kComputed, kChosen, kSeries, kRatings };
enum CheckColumn { kCheck, kValue, kLimit, kVerdict };

// Every fixed text of the window keeps its German source in a property of its widget, so that
// retranslate() can set it again in the language chosen.
constexpr const char* kSourceText = "ferolanSourceText";
constexpr const char* kSourceName = "ferolanSourceAccessibleName";
constexpr const char* kSourceHeadings = "ferolanSourceHeadings";

QLabel* Caption(const char* source, QWidget* parent) {
    auto* caption = new QLabel(parent);
    caption->setProperty(kSourceText, QByteArray(source));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    return caption;
}

void Name(QWidget* widget, const char* objectName, const char* spokenName) {
    widget->setObjectName(QLatin1String(objectName));
    widget->setProperty(kSourceName, QByteArray(spokenName));
}

ReportTable* Table(std::initializer_list<const char*> headings, QWidget* parent) {
    QByteArrayList sources;
    QStringList german;
    for (const char* heading : headings) {
        sources << QByteArray(heading);
        german << QString::fromUtf8(heading);
    }
    auto* table = new ReportTable(german, parent);
    table->setProperty(kSourceHeadings, QVariant::fromValue(sources));
    return table;
}

QLabel* Paragraph(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

void SetForeground(QTableWidgetItem* cell, const QBrush& brush) {
    if (cell->foreground() != brush) cell->setForeground(brush);
}

// Labelled figures, `perRow` label and value pairs to a row.
void ShowLines(ReportTable* table, const std::vector<ReportLine>& lines, int perRow) {
    const int rows = (int(lines.size()) + perRow - 1) / perRow;
    const bool reshaped = table->rowCount() != rows;
    table->SetRowCount(rows);
    for (int i = 0; i < int(lines.size()); ++i) {
        table->SetCell(i / perRow, 2 * (i % perRow), lines[std::size_t(i)].label);
        table->SetCell(i / perRow, 2 * (i % perRow) + 1, lines[std::size_t(i)].value);
    }
    table->Settle(reshaped);
}

// The BOM's rows have the same shape when they list the same parts with as many rating lines:
// then only texts change, and no row is laid out anew.
bool SameShape(const std::vector<BomRow>& a, const std::vector<BomRow>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].reference == b[i].reference) || a[i].ratings.size() != b[i].ratings.size())
            return false;
    }
    return true;
}

}  // namespace

ReportWindow::ReportWindow(TForm1& form) : QWidget(&form, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("ReportWindow"));
    createHeader();
    createPictures();
    createBillOfMaterials();
    createFindings();
    createFactsAndSimulation();
    createButtons();
    arrange();
    retranslate();
    applyPaletteColours();
    resize(kStartSize);
    connect(&form_, &TForm1::DesignChanged, this, [this] {
        if (isVisible()) Refresh();
    });
}

void ReportWindow::createHeader() {
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lb_title"));
    QFont font = title_->font();
    font.setPixelSize(16);
    font.setBold(true);
    title_->setFont(font);
    QStringList noHeadings;
    for (int column = 0; column < 2 * kConditionsPerRow; ++column) noHeadings << QString();
    conditions_ = new ReportTable(noHeadings, this);
    Name(conditions_, "tb_conditions", QT_TR_NOOP("Betriebsbedingungen"));
    conditions_->SetColumnWidths({240, 100, 240});
}

void ReportWindow::createPictures() {
    schematic_ = new SchematicView(this);
    Name(schematic_, "im_schematic", QT_TR_NOOP("Schaltplan"));
    schematic_->setFixedSize(schematic_->sizeHint());
    waveform_ = new WaveformView(this);
    Name(waveform_, "im_waveform",
         QT_TR_NOOP("Spulenstrom und Schalterspannung über zwei Perioden"));
    waveform_->setFixedSize(waveform_->sizeHint());
}

void ReportWindow::createBillOfMaterials() {
    bom_ = Table({QT_TR_NOOP("Referenz"), QT_TR_NOOP("Bauteil"), QT_TR_NOOP("Berechnet"),
                  QT_TR_NOOP("Gewählt"), QT_TR_NOOP("Reihe"), QT_TR_NOOP("Belastung")},
                 this);
    Name(bom_, "tb_bom", QT_TR_NOOP("Stückliste"));
    bom_->setItemDelegateForColumn(kReference, new ReferenceDelegate(bom_));
    bom_->SetColumnWidths({62, 210, 82, 82, 44});  // reference, part, computed, chosen, series
}

void ReportWindow::createFindings() {
    checks_ = Table(
        {QT_TR_NOOP("Prüfung"), QT_TR_NOOP("Wert"), QT_TR_NOOP("Grenze"), QT_TR_NOOP("Bewertung")},
        this);
    Name(checks_, "tb_checks", QT_TR_NOOP("Prüfungen"));
    checks_->SetColumnWidths({300, 90, 130});  // check, value, limit
    messages_ = Paragraph("lb_messages", this);
    noRatings_ = Paragraph("lb_no_ratings", this);
    warnings_ = Paragraph("lb_warnings", this);
    note_ = Paragraph("lb_note", this);
    QFont italic = note_->font();
    italic.setItalic(true);
    note_->setFont(italic);
    summary_ = new ReportTable({QString(), QString()}, this);
    Name(summary_, "tb_summary", QT_TR_NOOP("Ergebnis"));
    summary_->SetColumnWidths({300});
    ratings_ = Table({QT_TR_NOOP("Belastung"), QT_TR_NOOP("Wert")}, this);
    Name(ratings_, "tb_ratings", QT_TR_NOOP("Bauteilbelastungen"));
    ratings_->SetColumnWidths({600});
    worstCase_ = new WorstCasePanel(this);
    monteCarlo_ = new MonteCarloRunner(this);
    connect(monteCarlo_, &MonteCarloRunner::Finished, this, &ReportWindow::showMonteCarlo);
}

void ReportWindow::createFactsAndSimulation() {
    facts_ = new FactsEditor(form_, this);
    simulation_ = new SimulationSection(this);
    // A result arrives between keystrokes: the exports take it from the report on show.
    connect(simulation_, &SimulationSection::ReportChanged, this,
            [this] { report_.simulation = simulation_->Report(); });
}

void ReportWindow::createButtons() {
    buttons_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, row](const char* name, const char* source, auto action) {
        auto* pushButton = new QPushButton(buttons_);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setProperty(kSourceText, QByteArray(source));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, action);
        row->addWidget(pushButton);
    };
    button("bt_pdf", QT_TR_NOOP("Als &PDF speichern…"), [this] { ExportAs(ExportFormat::pdf); });
    button("bt_html", QT_TR_NOOP("Als &HTML speichern…"), [this] { ExportAs(ExportFormat::html); });
    button("bt_csv", QT_TR_NOOP("Stückliste als &CSV…"), [this] { ExportAs(ExportFormat::csv); });
    button("bt_print", QT_TR_NOOP("&Drucken…"), [this] { Print(); });
    button("bt_copy", QT_TR_NOOP("Als &Text kopieren"), [this] { CopyAsText(); });
    row->addStretch();
    button("bt_close", QT_TR_NOOP("Schließen"), [this] { close(); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &ReportWindow::Print);
}

// One column that reads like the exported report: the conditions, the two pictures side by
// side (one above the other where the window is too narrow for both), the bill of materials,
// the findings and the ratings. The page is as wide as the window, down to the wider picture.
void ReportWindow::arrange() {
    auto* page = new QWidget;
    const auto captioned = [page](const char* caption, QWidget* picture) {
        auto* column = new QWidget(page);
        auto* lines = new QVBoxLayout(column);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSizeConstraint(QLayout::SetFixedSize);
        lines->addWidget(Caption(caption, column));
        lines->addWidget(picture);
        return column;
    };
    auto* pictures =
        new SideBySideLayout(captioned(QT_TR_NOOP("Schaltung"), schematic_),
                             captioned(QT_TR_NOOP("Signalverlauf"), waveform_), kPictureGap);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(title_);
    layout->addWidget(noRatings_);  // a design that cannot be built says so first
    layout->addWidget(conditions_);
    layout->addLayout(pictures);
    layout->addWidget(Caption(QT_TR_NOOP("Stückliste"), page));
    layout->addWidget(bom_);
    layout->addWidget(Caption(QT_TR_NOOP("Prüfungen und Meldungen"), page));
    layout->addWidget(checks_);
    layout->addWidget(messages_);
    resultCaption_ = Caption(QT_TR_NOOP("Ergebnis"), page);
    layout->addWidget(resultCaption_);
    layout->addWidget(summary_);
    layout->addWidget(note_);
    layout->addWidget(warnings_);
    ratingsCaption_ = Caption(QT_TR_NOOP("Bauteilbelastungen"), page);
    layout->addWidget(ratingsCaption_);
    layout->addWidget(ratings_);
    layout->addWidget(worstCase_);
    // The facts right before the simulation, whose circuit takes the losses from them.
    layout->addWidget(Caption(QT_TR_NOOP("Bauteile und Umgebung"), page));
    layout->addWidget(facts_);
    layout->addWidget(Caption(QT_TR_NOOP("Simulation"), page));
    layout->addWidget(simulation_);
    layout->addStretch();

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("sa_report"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(page);
    auto* outer = new QVBoxLayout(this);
    outer->addWidget(scroll);
    outer->addWidget(buttons_);
}

// Every fixed text again in the language chosen; the report's own texts follow with the next
// refresh, which writes them all.
void ReportWindow::retranslate() {
    setWindowTitle(tr("Ferolan – Bericht"));
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (const QVariant source = widget->property(kSourceText); source.isValid()) {
            const QString text = tr(source.toByteArray().constData());
            if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(text);
            if (auto* button = qobject_cast<QPushButton*>(widget)) button->setText(text);
        }
        if (const QVariant source = widget->property(kSourceName); source.isValid())
            widget->setAccessibleName(tr(source.toByteArray().constData()));
        if (const QVariant sources = widget->property(kSourceHeadings); sources.isValid()) {
            QStringList headings;
            for (const QByteArray& heading : sources.value<QByteArrayList>())
                headings << tr(heading.constData());
            static_cast<QTableWidget*>(widget)->setHorizontalHeaderLabels(headings);
        }
    }
    note_->setText(EfficiencyNote());
    facts_->Retranslate();
    simulation_->Retranslate();
}

void ReportWindow::applyPaletteColours() {
    bad_ = ReadableTint(kBad, palette().color(QPalette::Window),
                        palette().color(QPalette::WindowText));
    for (QLabel* label : {noRatings_, warnings_}) {
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, bad_);
        label->setPalette(colours);
    }
    facts_->SetBadColour(bad_);
    simulation_->SetBadColour(bad_);
    worstCase_->SetBad(bad_);
}

void ReportWindow::changeEvent(QEvent* event) {
    // Only once the window is built; then the report is written anew in the new language or
    // colours.
    const bool language = event->type() == QEvent::LanguageChange;
    if ((language || event->type() == QEvent::PaletteChange) && note_ != nullptr) {
        if (language) retranslate();
        applyPaletteColours();
        shownOnce_ = false;
        if (isVisible()) Refresh();
    }
    QWidget::changeEvent(event);
}

// Opens within the screen, on a small one smaller than its start size.
void ReportWindow::showEvent(QShowEvent* event) {
    Refresh();
    if (!event->spontaneous()) KeepWithinScreen(*this);
    QWidget::showEvent(event);
}

// Hidden, the window simulates nothing.
void ReportWindow::hideEvent(QHideEvent* event) {
    simulation_->Pause();
    QWidget::hideEvent(event);
}

void ReportWindow::Refresh() {
    state_ = form_.State();
    const DesignState& state = state_;
    const Evaluation evaluation = Evaluate(state);
    Report report = BuildReport(state, evaluation, ComputeRatings(evaluation.record, state.facts));
    const bool all = !shownOnce_;
    shownOnce_ = true;
    if (all || report.title != report_.title || report.conditions != report_.conditions ||
        report.picture != report_.picture)
        showHeader(report);
    if (all || report.bom != report_.bom) showBillOfMaterials(report);
    if (all || report.checks != report_.checks || report.messages != report_.messages ||
        report.fault != report_.fault || report.HasRatings() != report_.HasRatings())
        showChecks(report);
    if (all || report.summary != report_.summary || report.warnings != report_.warnings ||
        report.noRatings != report_.noRatings || report.ratings != report_.ratings)
        showResult(report);
    waveform_->SetShape(report.waveform);
    facts_->Show(state, evaluation);
    simulation_->Follow(state);
    report.simulation = simulation_->Report();
    // The worst case follows at once; its Monte Carlo runs off this thread and shows when done.
    worstCase_->setVisible(report.HasRatings());
    if (report.HasRatings()) {
        worstCase_->Show(report.worstCase);
        monteCarlo_->Request(state_);
    }
    report_ = std::move(report);
    // The histograms of the design before stay until the new design's run comes (milliseconds),
    // rather than flickering to "running" at every keystroke.
    if (monteCarlo_->ResultFor(state_) || worstCase_->NeedsMonteCarlo()) showMonteCarlo();
}

void ReportWindow::showMonteCarlo() {
    if (!report_.HasRatings() || !report_.worstCase.Has()) return;
    const std::optional<MonteCarloRun> run = monteCarlo_->ResultFor(state_);
    worstCase_->ShowMonteCarlo(run ? std::optional(FiguresOf(*run)) : std::nullopt);
}

bool ReportWindow::MonteCarloShown() const {
    return report_.HasRatings() && monteCarlo_->ResultFor(state_).has_value();
}

Report ReportWindow::ForExport() const {
    Report report = report_;
    if (const std::optional<MonteCarloRun> run = monteCarlo_->ResultFor(state_))
        report.worstCase.monteCarlo = FiguresOf(*run);
    else
        AddMonteCarlo(report, state_);
    return report;
}

void ReportWindow::showHeader(const Report& report) {
    SetText(title_, tr("Entwurfsbericht: %1").arg(report.title));
    ShowLines(conditions_, report.conditions, kConditionsPerRow);
    if (schematic_->PictureName() != report.picture) schematic_->LoadPicture(report.picture);
}

void ReportWindow::showBillOfMaterials(const Report& report) {
    const bool reshaped = !SameShape(report.bom, report_.bom) || bom_->rowCount() == 0;
    bom_->SetRowCount(int(report.bom.size()));
    for (int row = 0; row < int(report.bom.size()); ++row) {
        const BomRow& part = report.bom[std::size_t(row)];
        QTableWidgetItem* reference = bom_->SetCell(row, kReference, part.reference.name);
        if (reference->data(ReferenceDelegate::kSubscriptRole).toString() !=
            part.reference.subscript) {
            reference->setData(ReferenceDelegate::kSubscriptRole, part.reference.subscript);
            reference->setData(Qt::AccessibleTextRole, part.reference.Plain());
        }
        bom_->SetCell(row, kPart, part.part);
        bom_->SetCell(row, kComputed, part.computed);
        bom_->SetCell(row, kChosen, part.chosen);
        bom_->SetCell(row, kSeries, part.series);
        bom_->SetCell(row, kRatings, part.ratings.join(u'\n'));
    }
    bom_->Settle(reshaped);
}

void ReportWindow::showChecks(const Report& report) {
    const bool reshaped = checks_->rowCount() != int(report.checks.size());
    checks_->SetRowCount(int(report.checks.size()));
    checks_->setVisible(!report.checks.empty());
    for (int row = 0; row < int(report.checks.size()); ++row) {
        const CheckLine& check = report.checks[std::size_t(row)];
        checks_->SetCell(row, kCheck, check.label);
        checks_->SetCell(row, kValue, check.value);
        checks_->SetCell(row, kLimit, check.limit);
        SetForeground(checks_->SetCell(row, kVerdict, CheckVerdict(check)),
                      check.passed ? palette().brush(QPalette::Text) : QBrush(bad_));
    }
    checks_->Settle(reshaped);
    QStringList messages;
    if (!report.fault.isEmpty()) messages << report.fault;
    messages << report.messages;
    // A design without ratings has said first why it cannot be built: no "all clear" here.
    if (messages.isEmpty() && report.HasRatings()) messages << tr("Keine Meldungen.");
    messages_->setVisible(!messages.isEmpty());
    SetText(messages_, messages.join(u'\n'));
}

void ReportWindow::showResult(const Report& report) {
    noRatings_->setVisible(!report.HasRatings());
    SetText(noRatings_, report.noRatings);
    const bool hasSummary = report.summary.has_value();
    resultCaption_->setVisible(hasSummary);
    summary_->setVisible(hasSummary);
    note_->setVisible(hasSummary);
    if (hasSummary) ShowLines(summary_, SummaryLines(*report.summary), 1);
    warnings_->setVisible(!report.warnings.isEmpty());
    SetText(warnings_, report.warnings.join(u'\n'));
    ratings_->setVisible(!report.ratings.empty());
    ratingsCaption_->setVisible(!report.ratings.empty());
    ShowLines(ratings_, report.ratings, 1);
}

void ReportWindow::ExportAs(ExportFormat format) {
    const QString extension = Extension(format);
    const QString filter = format == ExportFormat::pdf    ? tr("PDF-Dokument (*.pdf)")
                           : format == ExportFormat::html ? tr("HTML-Seite (*.html *.htm)")
                                                          : tr("CSV-Tabelle (*.csv)");
    const QString suggested = tr("ferolan-bericht-%1.%2").arg(report_.picture.toLower(), extension);
    QString path = ChooseSaveFile(this, suggested, filter);
    if (path.isEmpty()) return;
    if (!FormatOfPath(path)) path += u'.' + extension;
    if (const std::optional<QString> error = ExportReport(ForExport(), format, path))
        ShowErrorBox(this, *error);
}

void ReportWindow::Print() {
    const std::optional<QString> error = PrintPages(
        this, tr("Ferolan – Entwurfsbericht: %1").arg(report_.title),
        [report = ForExport()](QPagedPaintDevice& device) { return PaintReport(report, device); });
    if (error) ShowErrorBox(this, *error);
}

void ReportWindow::CopyAsText() {
    QGuiApplication::clipboard()->setText(ReportText(ForExport()));
}

}  // namespace ferolan
