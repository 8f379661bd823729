#include "ui/report/reportwindow.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/errorbox.h"
#include "ui/form1.h"
#include "ui/report/reportdialogs.h"
#include "ui/report/reportdocument.h"
#include "ui/report/reportformats.h"
#include "ui/report/reportwidgets.h"
#include "ui/schematicview.h"

namespace ferolan {

namespace {

constexpr QSize kStartSize(960, 820);
constexpr int kPictureGap = 24;
enum BomColumn { kReference, kPart, kComputed, kChosen, kSeries, kRatings, kBomColumns };

QLabel* Caption(const QString& text, QWidget* parent) {
    auto* caption = new QLabel(text, parent);
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    return caption;
}

// Writes a cell's text only when it differs, so that an unchanged cell is not repainted.
QTableWidgetItem* SetCell(QTableWidget* table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table->item(row, column);
    if (item == nullptr) {
        item = new QTableWidgetItem(text);
        table->setItem(row, column, item);
    } else if (item->text() != text) {
        item->setText(text);
    }
    return item;
}

void SetText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

// The table shows all its rows: the scroll area around the report scrolls, not the table.
void FitHeight(QTableWidget* table) {
    table->resizeRowsToContents();
    int height = 2 * table->frameWidth();
    if (table->horizontalHeader()->isVisible()) height += table->horizontalHeader()->height();
    for (int row = 0; row < table->rowCount(); ++row) height += table->rowHeight(row);
    table->setFixedHeight(height);
}

QTableWidget* Table(const QStringList& headings, QWidget* parent) {
    auto* table = new QTableWidget(0, int(headings.size()), parent);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->setWordWrap(false);
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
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

bool SameLabels(const std::vector<ReportLine>& a, const std::vector<ReportLine>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].label != b[i].label) return false;
    }
    return true;
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString Bad(const QString& text) {
    return QStringLiteral("<span style=\"color:#c00000\">%1</span>").arg(Escaped(text));
}

}  // namespace

ReportWindow::ReportWindow(TForm1& form) : QWidget(&form, Qt::Window), form_(form) {
    setObjectName(QStringLiteral("ReportWindow"));
    setWindowTitle(tr("Ferolan – Bericht"));
    createHeader();
    createPictures();
    createBillOfMaterials();
    createFindings();
    createRatings();
    createButtons();
    arrange();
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
    conditions_ = new QLabel(this);
    conditions_->setObjectName(QStringLiteral("lb_conditions"));
    conditions_->setWordWrap(true);
    conditions_->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void ReportWindow::createPictures() {
    schematic_ = new SchematicView(this);
    schematic_->setObjectName(QStringLiteral("im_schematic"));
    schematic_->setFixedSize(schematic_->sizeHint());
    schematic_->setAccessibleName(tr("Schaltplan"));
    waveform_ = new WaveformView(this);
    waveform_->setObjectName(QStringLiteral("im_waveform"));
    waveform_->setFixedSize(waveform_->sizeHint());
    waveform_->setAccessibleName(tr("Spulenstrom und Schalterspannung über zwei Perioden"));
}

void ReportWindow::createBillOfMaterials() {
    bom_ = Table({tr("Referenz"), tr("Bauteil"), tr("Berechnet"), tr("Gewählt"), tr("Reihe"),
                  tr("Belastung")},
                 this);
    bom_->setObjectName(QStringLiteral("tb_bom"));
    bom_->setAccessibleName(tr("Stückliste"));
    bom_->setItemDelegateForColumn(kReference, new ReferenceDelegate(bom_));
    for (const auto& [column, width] :
         {std::pair{kReference, 62}, std::pair{kPart, 190}, std::pair{kComputed, 82},
          std::pair{kChosen, 82}, std::pair{kSeries, 44}})
        bom_->setColumnWidth(column, width);
}

void ReportWindow::createFindings() {
    checks_ = new QLabel(this);
    checks_->setObjectName(QStringLiteral("lb_checks"));
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("lb_summary"));
    warnings_ = new QLabel(this);
    warnings_->setObjectName(QStringLiteral("lb_warnings"));
    noRatings_ = new QLabel(this);
    noRatings_->setObjectName(QStringLiteral("lb_no_ratings"));
    for (QLabel* label : {checks_, summary_, warnings_, noRatings_}) {
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
}

void ReportWindow::createRatings() {
    ratings_ = Table({tr("Belastung"), tr("Wert")}, this);
    ratings_->setObjectName(QStringLiteral("tb_ratings"));
    ratings_->setAccessibleName(tr("Bauteilbelastungen"));
    ratings_->setColumnWidth(0, 600);
}

void ReportWindow::createButtons() {
    buttons_ = new QWidget(this);
    auto* row = new QHBoxLayout(buttons_);
    row->setContentsMargins(0, 0, 0, 0);
    const auto button = [this, row](const char* name, const QString& text, auto action) {
        auto* pushButton = new QPushButton(text, buttons_);
        pushButton->setObjectName(QLatin1String(name));
        pushButton->setAutoDefault(false);
        connect(pushButton, &QPushButton::clicked, this, action);
        row->addWidget(pushButton);
    };
    button("bt_pdf", tr("Als &PDF speichern…"), [this] { ExportAs(ExportFormat::pdf); });
    button("bt_html", tr("Als &HTML speichern…"), [this] { ExportAs(ExportFormat::html); });
    button("bt_csv", tr("Stückliste als &CSV…"), [this] { ExportAs(ExportFormat::csv); });
    button("bt_print", tr("&Drucken…"), [this] { Print(); });
    button("bt_copy", tr("Als &Text kopieren"), [this] { CopyAsText(); });
    row->addStretch();
    button("bt_close", tr("Schließen"), [this] { close(); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &ReportWindow::Print);
}

// One column that reads like the exported report: the conditions, the two pictures side by
// side, the bill of materials, the findings and the ratings.
void ReportWindow::arrange() {
    auto* page = new QWidget;
    auto* pictures = new QGridLayout;
    pictures->addWidget(Caption(tr("Schaltung"), page), 0, 0);
    pictures->addWidget(schematic_, 1, 0, Qt::AlignTop);
    pictures->addWidget(Caption(tr("Signalverlauf"), page), 0, 1);
    pictures->addWidget(waveform_, 1, 1, Qt::AlignTop);
    pictures->setColumnStretch(2, 1);
    pictures->setHorizontalSpacing(kPictureGap);

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(title_);
    layout->addWidget(conditions_);
    layout->addLayout(pictures);
    layout->addWidget(Caption(tr("Stückliste"), page));
    layout->addWidget(bom_);
    layout->addWidget(Caption(tr("Prüfungen und Meldungen"), page));
    layout->addWidget(checks_);
    layout->addWidget(Caption(tr("Ergebnis"), page));
    layout->addWidget(noRatings_);
    layout->addWidget(summary_);
    layout->addWidget(warnings_);
    ratingsCaption_ = Caption(tr("Bauteilbelastungen"), page);
    layout->addWidget(ratingsCaption_);
    layout->addWidget(ratings_);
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

void ReportWindow::showEvent(QShowEvent* event) {
    Refresh();
    QWidget::showEvent(event);
}

void ReportWindow::Refresh() {
    Report report = BuildReport(form_.State());
    const bool all = !shownOnce_;
    shownOnce_ = true;
    if (all || report.title != report_.title || report.conditions != report_.conditions ||
        report.picture != report_.picture)
        showHeader(report);
    if (all || report.bom != report_.bom) showBillOfMaterials(report);
    if (all || report.checks != report_.checks || report.messages != report_.messages ||
        report.fault != report_.fault || report.summary != report_.summary ||
        report.warnings != report_.warnings || report.noRatings != report_.noRatings)
        showFindings(report);
    if (all || report.ratings != report_.ratings) showRatings(report);
    waveform_->SetShape(report.waveform);
    report_ = std::move(report);
}

void ReportWindow::showHeader(const Report& report) {
    SetText(title_, tr("Entwurfsbericht: %1").arg(report.title));
    QStringList conditions;
    for (const ReportLine& line : report.conditions)
        conditions << QStringLiteral("%1 %2").arg(line.label, line.value);
    SetText(conditions_, conditions.join(QStringLiteral(" · ")));
    if (schematic_->PictureName() != report.picture) schematic_->LoadPicture(report.picture);
}

void ReportWindow::showBillOfMaterials(const Report& report) {
    const bool reshaped = !SameShape(report.bom, report_.bom) || bom_->rowCount() == 0;
    bom_->setRowCount(int(report.bom.size()));
    for (int row = 0; row < int(report.bom.size()); ++row) {
        const BomRow& part = report.bom[std::size_t(row)];
        QTableWidgetItem* reference = SetCell(bom_, row, kReference, part.reference.name);
        if (reference->data(ReferenceDelegate::kSubscriptRole).toString() !=
            part.reference.subscript) {
            reference->setData(ReferenceDelegate::kSubscriptRole, part.reference.subscript);
            reference->setData(Qt::AccessibleTextRole, part.reference.Plain());
        }
        SetCell(bom_, row, kPart, part.part);
        SetCell(bom_, row, kComputed, part.computed);
        SetCell(bom_, row, kChosen, part.chosen);
        SetCell(bom_, row, kSeries, part.series);
        SetCell(bom_, row, kRatings, part.ratings.join(u'\n'));
    }
    if (reshaped) FitHeight(bom_);
}

void ReportWindow::showFindings(const Report& report) {
    QStringList checks;
    for (const CheckLine& check : report.checks) {
        const QString verdict = check.passed ? Escaped(Verdict(check)) : Bad(Verdict(check));
        checks << QStringLiteral("%1: %2 (%3) – %4")
                      .arg(Escaped(check.label), Escaped(check.value), Escaped(check.limit),
                           verdict);
    }
    if (!report.fault.isEmpty()) checks << Bad(report.fault);
    for (const QString& message : report.messages) checks << Escaped(message);
    if (report.messages.isEmpty()) checks << Escaped(tr("Keine Meldungen."));
    SetText(checks_, checks.join(QStringLiteral("<br>")));

    noRatings_->setVisible(!report.HasRatings());
    summary_->setVisible(report.summary.has_value());
    SetText(noRatings_, Bad(report.noRatings));
    QStringList summary;
    if (report.summary) {
        for (const ReportLine& line : SummaryLines(*report.summary))
            summary
                << QStringLiteral("%1: <b>%2</b>").arg(Escaped(line.label), Escaped(line.value));
        summary << QStringLiteral("<i>%1</i>").arg(Escaped(EfficiencyNote()));
    }
    SetText(summary_, summary.join(QStringLiteral("<br>")));
    QStringList warnings;
    for (const QString& warning : report.warnings) warnings << Bad(warning);
    warnings_->setVisible(!warnings.isEmpty());
    SetText(warnings_, warnings.join(QStringLiteral("<br>")));
}

void ReportWindow::showRatings(const Report& report) {
    const bool reshaped = !SameLabels(report.ratings, report_.ratings) || ratings_->rowCount() == 0;
    ratings_->setRowCount(int(report.ratings.size()));
    for (int row = 0; row < int(report.ratings.size()); ++row) {
        const ReportLine& line = report.ratings[std::size_t(row)];
        SetCell(ratings_, row, 0, line.label);
        SetCell(ratings_, row, 1, line.value);
    }
    ratings_->setVisible(!report.ratings.empty());
    ratingsCaption_->setVisible(!report.ratings.empty());
    if (reshaped) FitHeight(ratings_);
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
    if (const std::optional<QString> error = ExportReport(report_, format, path))
        ShowErrorBox(this, *error);
}

void ReportWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Ferolan – Entwurfsbericht: %1").arg(report_.title));
    if (!SetUpPrinter(this, printer)) return;
    if (!PaintReport(report_, printer))
        ShowErrorBox(this, tr("Der Bericht konnte nicht gedruckt werden."));
}

void ReportWindow::CopyAsText() {
    QGuiApplication::clipboard()->setText(ReportText(report_));
}

}  // namespace ferolan
