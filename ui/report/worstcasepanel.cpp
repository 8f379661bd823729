/*
 * Shows the report's worst-case section in the window: a heading over either a paragraph saying
 * there is none, or a body of tables and chart views. Show compares each part with `shown_` and
 * rewrites only what changed. It does a full pass instead after construction, a language change or
 * a new bad colour, all of which clear `shownOnce_`. ShowMonteCarlo keeps the Monte Carlo table
 * and histograms apart from the rest, and Show preserves `shown_.monteCarlo`, so the two calls can
 * come in any order. Fixed texts are stored as untranslated properties and turned into text by
 * retranslate. Tables are told through Settle whether their rows changed shape.
 */
#include "ui/report/worstcasepanel.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/report/reportwidgets.h"

namespace ferolan {

namespace {

// The distance SideBySideLayout keeps between the two pictures of a pair.
constexpr int kPictureGap = 24;
// parts_ therefore has 2 × 3 = 6 columns, one label and one value for each pair.
constexpr int kPartsPerRow = 3;
constexpr int kLossesPerRow = 2;
constexpr int kReasonCharacters = 90;  // a reason's lines at most, so its column holds them
// Property names of their own: the window sets its own texts again from its properties, in its
// own translation context.
constexpr const char* kSourceText = "ferolanWorstCaseSourceText";
constexpr const char* kSourceName = "ferolanWorstCaseAccessibleName";
constexpr const char* kSourceHeadings = "ferolanWorstCaseHeadings";

// These column indices follow the order of `texts` in showCorners.
enum CornerColumn { kQuantity, kMin, kTypical, kMax, kLimit, kVerdict };

// No text is set here. retranslate fills it in from kSourceText.
QLabel* Caption(const char* source, QWidget* parent) {
    auto* caption = new QLabel(parent);
    caption->setProperty(kSourceText, QByteArray(source));
    QFont bold = caption->font();
    bold.setBold(true);
    caption->setFont(bold);
    return caption;
}

// The text is set later, by Show.
QLabel* Paragraph(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The table starts out with the untranslated source headings, and retranslate replaces them from
// kSourceHeadings. The sources are stored only when the first heading is not empty.
ReportTable* Table(const char* name, const char* spokenName,
                   std::initializer_list<const char*> headings, QWidget* parent) {
    QByteArrayList sources;
    QStringList german;
    for (const char* heading : headings) {
        sources << QByteArray(heading);
        german << QString::fromUtf8(heading);
    }
    auto* table = new ReportTable(german, parent);
    if (!sources.first().isEmpty())
        table->setProperty(kSourceHeadings, QVariant::fromValue(sources));
    table->setObjectName(QLatin1String(name));
    table->setProperty(kSourceName, QByteArray(spokenName));
    return table;
}

void SetText(QLabel* label, const QString& text) {
    // Comparing first avoids calling setText with an unchanged text.
    if (label->text() != text) label->setText(text);
}

// The text broken at blanks into lines of at most `characters`, so that a table's last column
// is as wide as its longest line and never wraps (which would lay out its rows at every change).
QString Broken(const QString& text, int characters) {
    QString out;
    qsizetype lineStart = 0;
    for (const QString& word : text.split(u' ')) {
        // Take a limit of 10 and the text "aa bb cc dddd". Adding "dddd" after "aa bb cc" would
        // need 8 + 1 + 4 = 13 characters, so it starts a new line, giving "aa bb cc\ndddd". A word
        // longer than the limit stays whole on a line of its own.
        if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > characters) {
            out += u'\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += u' ';
        }
        out += word;
    }
    return out;
}

// Labelled figures, `perRow` label and value pairs to a row.
template <typename Lines>
void ShowPairs(ReportTable* table, const Lines& lines, int perRow) {
    // The division rounds up. For example, 7 parts at 3 per row need 3 rows, and part 4 goes to
    // row 1, columns 2 and 3.
    const int rows = (int(lines.size()) + perRow - 1) / perRow;
    // Settle is told the rows changed shape only when their count differs from the current one.
    const bool reshaped = table->rowCount() != rows;
    table->SetRowCount(rows);
    for (int i = 0; i < int(lines.size()); ++i) {
        table->SetCell(i / perRow, 2 * (i % perRow), lines[std::size_t(i)].label);
        table->SetCell(i / perRow, 2 * (i % perRow) + 1, lines[std::size_t(i)].value);
    }
    table->Settle(reshaped);
}

// Only the number of blank headings matters here, since it sets the table's column count.
QStringList NoHeadings(int columns) {
    QStringList headings;
    for (int i = 0; i < columns; ++i) headings << QString();
    return headings;
}

}  // namespace

WorstCasePanel::WorstCasePanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pn_worst_case"));
    none_ = Paragraph("lb_worst_case_none", this);
    body_ = new QWidget(this);

    // QT_TR_NOOP only marks the strings for translation. tr is applied to them later, in
    // retranslate.
    asBuilt_ = Table("tb_as_built", QT_TR_NOOP("Entwurf und Aufbau"),
                     {QT_TR_NOOP("Größe"), QT_TR_NOOP("Berechnet"), QT_TR_NOOP("Gebaut")}, body_);
    asBuilt_->SetColumnWidths({330, 110});
    // Built directly rather than through Table, so it has no source headings, only an accessible
    // name to translate.
    parts_ = new ReportTable(NoHeadings(2 * kPartsPerRow), body_);
    parts_->setObjectName(QStringLiteral("tb_built_parts"));
    parts_->setProperty(kSourceName, QByteArray(QT_TR_NOOP("Gebaute Bauteile")));
    parts_->SetColumnWidths({40, 190, 40, 190, 40});
    corners_ = Table("tb_corners", QT_TR_NOOP("Ecken"),
                     {QT_TR_NOOP("Größe"), QT_TR_NOOP("Minimum"), QT_TR_NOOP("Typisch"),
                      QT_TR_NOOP("Maximum"), QT_TR_NOOP("Grenze"), QT_TR_NOOP("Bewertung")},
                     body_);
    corners_->SetColumnWidths({250, 84, 84, 84, 96});
    reasons_ = Table("tb_corner_reasons", QT_TR_NOOP("Begründungen"),
                     {QT_TR_NOOP("Größe"), QT_TR_NOOP("Begründung")}, body_);
    reasons_->SetColumnWidths({280});
    losses_ = new ReportTable(NoHeadings(2 * kLossesPerRow), body_);
    losses_->setObjectName(QStringLiteral("tb_losses"));
    losses_->setProperty(kSourceName, QByteArray(QT_TR_NOOP("Verluste nach Bauteil")));
    losses_->SetColumnWidths({260, 90, 260});
    stresses_ = Table("tb_stresses", QT_TR_NOOP("Weitere Belastungen"),
                      {QT_TR_NOOP("Belastung"), QT_TR_NOOP("Wert")}, body_);
    stresses_->SetColumnWidths({520});
    efficiency_ = new ChartView(body_);
    efficiency_->setObjectName(QStringLiteral("im_efficiency"));
    efficiency_->setProperty(kSourceName,
                             QByteArray(QT_TR_NOOP("Wirkungsgrad über dem Ausgangsstrom")));
    lossCurves_ = new ChartView(body_);
    lossCurves_->setObjectName(QStringLiteral("im_loss_curves"));
    lossCurves_->setProperty(kSourceName,
                             QByteArray(QT_TR_NOOP("Verluste über der Eingangsspannung")));
    // Figures in table cells, which repaint alone: a label's new text would lay out the page.
    monteCarlo_ = new ReportTable(NoHeadings(2), body_);
    monteCarlo_->setObjectName(QStringLiteral("tb_monte_carlo"));
    monteCarlo_->setProperty(kSourceName, QByteArray(QT_TR_NOOP("Monte Carlo")));
    monteCarlo_->SetColumnWidths({520});
    // Three views are created. ShowMonteCarlo fills any view beyond the run's histograms with an
    // empty chart.
    for (int i = 0; i < 3; ++i) {
        auto* view = new ChartView(body_);
        view->setObjectName(QStringLiteral("im_histogram_%1").arg(i));
        view->setProperty(kSourceName, QByteArray(QT_TR_NOOP("Histogramm")));
        histograms_.push_back(view);
    }
    // Each picture is fixed at its size hint, so the layout never stretches or shrinks it.
    for (ChartView* view : {efficiency_, lossCurves_}) view->setFixedSize(view->sizeHint());
    for (ChartView* view : histograms_) view->setFixedSize(view->sizeHint());

    auto* layout = new QVBoxLayout(body_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Caption(QT_TR_NOOP("Der Entwurf, wie er gebaut wird"), body_));
    layout->addWidget(asBuilt_);
    layout->addWidget(parts_);
    layout->addWidget(Caption(QT_TR_NOOP("Ecken über Toleranzen, Streuung und Temperatur"), body_));
    layout->addWidget(corners_);
    layout->addWidget(reasons_);
    layout->addWidget(Caption(QT_TR_NOOP("Verluste bei Volllast"), body_));
    layout->addWidget(losses_);
    layout->addWidget(Caption(QT_TR_NOOP("Weitere Belastungen bei Volllast"), body_));
    layout->addWidget(stresses_);
    layout->addLayout(new SideBySideLayout(efficiency_, lossCurves_, kPictureGap));
    layout->addWidget(Caption(QT_TR_NOOP("Monte Carlo"), body_));
    layout->addWidget(monteCarlo_);
    layout->addLayout(new SideBySideLayout(histograms_[0], histograms_[1], kPictureGap));
    layout->addWidget(histograms_[2]);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(Caption(QT_TR_NOOP("Ungünstigste Fälle"), this));
    outer->addWidget(none_);
    outer->addWidget(body_);
    // The captions are created without text, so this call gives them their first text.
    retranslate();
}

void WorstCasePanel::retranslate() {
    // This finds all descendants, including the widgets inside body_.
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Only the captions carry kSourceText, and only labels take it.
        if (const QVariant source = widget->property(kSourceText); source.isValid()) {
            if (auto* label = qobject_cast<QLabel*>(widget))
                label->setText(tr(source.toByteArray().constData()));
        }
        if (const QVariant source = widget->property(kSourceName); source.isValid())
            widget->setAccessibleName(tr(source.toByteArray().constData()));
        if (const QVariant sources = widget->property(kSourceHeadings); sources.isValid()) {
            QStringList headings;
            for (const QByteArray& heading : sources.value<QByteArrayList>())
                headings << tr(heading.constData());
            // Only Table sets this property, always on a ReportTable, and the cast treats that
            // table as a QTableWidget.
            static_cast<QTableWidget*>(widget)->setHorizontalHeaderLabels(headings);
        }
    }
}

void WorstCasePanel::changeEvent(QEvent* event) {
    // The window's own handler writes the section anew in the language; the fixed texts here.
    if (event->type() == QEvent::LanguageChange && none_ != nullptr) {
        retranslate();
        shownOnce_ = false;
        monteCarloShown_ = false;
    }
    QWidget::changeEvent(event);
}

void WorstCasePanel::SetBad(const QColor& bad) {
    // none_ takes the colour as its text colour. The corner rows read bad_ in showCorners.
    if (bad_ == bad) return;
    bad_ = bad;
    QPalette colours = none_->palette();
    colours.setColor(QPalette::WindowText, bad_);
    none_->setPalette(colours);
    shownOnce_ = false;  // the failing rows take the new red at the next Show
}

void WorstCasePanel::Show(const WorstCaseSection& section) {
    // `all` is true on the first Show after construction, after a language change, or after
    // SetBad.
    const bool all = !shownOnce_;
    shownOnce_ = true;
    if (all || section.none != shown_.none) {
        none_->setVisible(!section.Has());
        body_->setVisible(section.Has());
        SetText(none_, section.none);
    }
    // Without the section, only the "none" paragraph matters, so nothing else is touched.
    if (!section.Has()) {
        shown_ = section;
        return;
    }
    if (all || section.asBuilt != shown_.asBuilt) {
        const bool reshaped = all || asBuilt_->rowCount() != int(section.asBuilt.size());
        asBuilt_->SetRowCount(int(section.asBuilt.size()));
        for (int row = 0; row < int(section.asBuilt.size()); ++row) {
            const AsBuiltLine& line = section.asBuilt[std::size_t(row)];
            asBuilt_->SetCell(row, 0, line.quantity);
            asBuilt_->SetCell(row, 1, line.design);
            asBuilt_->SetCell(row, 2, line.built);
        }
        asBuilt_->Settle(reshaped);
    }
    if (all || section.parts != shown_.parts) ShowPairs(parts_, section.parts, kPartsPerRow);
    if (all || section.corners != shown_.corners) showCorners(section, all);
    // lossesAt is compared too, since its lines sit in front of the losses in the same table.
    if (all || section.losses != shown_.losses || section.lossesAt != shown_.lossesAt) {
        // The operating point first, in the same cells at every keystroke.
        std::vector<SectionLine> lines = section.lossesAt;
        lines.insert(lines.end(), section.losses.begin(), section.losses.end());
        ShowPairs(losses_, lines, kLossesPerRow);
    }
    if (all || section.stresses != shown_.stresses) ShowPairs(stresses_, section.stresses, 1);
    // The charts are handed over on every call; whether anything is redrawn is left to ChartView.
    efficiency_->SetChart(section.efficiencyCurves);
    lossCurves_->SetChart(section.lossCurves);
    // Keeps the figures ShowMonteCarlo last showed, so that copying the section does not replace
    // them and ShowMonteCarlo keeps comparing against what is on screen.
    const std::optional<MonteCarloFigures> monteCarlo = shown_.monteCarlo;
    shown_ = section;
    shown_.monteCarlo = monteCarlo;
}

void WorstCasePanel::showCorners(const WorstCaseSection& section, bool all) {
    const int rows = int(section.corners.size());
    bool reshaped = all || corners_->rowCount() != rows;
    // The reasons table can also change shape on its own, when a reason's line count changes.
    bool reasonsReshaped = reshaped;
    corners_->SetRowCount(rows);
    reasons_->SetRowCount(rows);
    // A cell's foreground is set only when it differs from the colour the cell already has.
    const QBrush good = palette().brush(QPalette::Text);
    for (int row = 0; row < rows; ++row) {
        const CornerLine& line = section.corners[std::size_t(row)];
        const QBrush& brush = line.held ? good : QBrush(bad_);
        const QString texts[] = {line.quantity, line.min,   line.typical,
                                 line.max,      line.limit, line.verdict};
        for (int column = kQuantity; column <= kVerdict; ++column) {
            QTableWidgetItem* cell = corners_->SetCell(row, column, texts[column]);
            if (cell->foreground() != brush) cell->setForeground(brush);
        }
        const QString reason = Broken(line.reason, kReasonCharacters);
        // A reason of another count of lines needs its row sized anew.
        const QTableWidgetItem* old = reasons_->item(row, 1);
        // For example, a reason that grows from one line to two (0 to 1 line breaks) marks the
        // reasons table as reshaped.
        if (old == nullptr || old->text().count(u'\n') != reason.count(u'\n'))
            reasonsReshaped = true;
        for (const auto& [column, text] : {std::pair{0, line.quantity}, std::pair{1, reason}}) {
            QTableWidgetItem* cell = reasons_->SetCell(row, column, text);
            if (cell->foreground() != brush) cell->setForeground(brush);
        }
    }
    corners_->Settle(reshaped);
    reasons_->Settle(reasonsReshaped);
}

void WorstCasePanel::ShowMonteCarlo(const std::optional<MonteCarloFigures>& figures) {
    // The call returns early only when the figures equal those shown and they have been shown
    // since construction or the last language change.
    if (figures == shown_.monteCarlo && monteCarloShown_) return;
    monteCarloShown_ = true;
    shown_.monteCarlo = figures;
    ShowPairs(monteCarlo_, MonteCarloLines(figures), 1);
    for (std::size_t i = 0; i < histograms_.size(); ++i) {
        // Views beyond the run's histogram count, or all of them when there is no run, get an
        // empty HistogramChart.
        histograms_[i]->SetChart(figures && i < figures->histograms.size()
                                     ? Chart(figures->histograms[i])
                                     : Chart(HistogramChart{}));
    }
}

}  // namespace ferolan
