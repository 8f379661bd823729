/*
 * Builds the report's worst-case section in three forms, HTML, CSV rows and plain text, and draws
 * its charts as SVG. Charts() gives the one ordered list of named charts. The HTML refers to each
 * picture by its position in that list, and ChartOfPicture looks a name up in the same list, so a
 * picture object named in the HTML always leads back to its chart. Pictures are either embedded as
 * base64 SVG or written as "ferolan-picture:chart-" names for the caller to draw. Every format
 * reads section.monteCarlo and leaves its part out when it is empty, so AddMonteCarlo has to run
 * first for files that should carry those figures.
 */
#include "ui/report/worstcaseformats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPainter>
#include <QSvgGenerator>

#include "series/engformat.h"

namespace ferolan {

namespace {

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    // The struct holds no data and is used only for its static Texts::tr, so free functions can
    // translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

// Together with a key from Charts() this forms a picture name, for example
// "ferolan-picture:chart-losses". PicturesHtml writes these names, and IsChartPicture and
// ChartOfPicture read them.
const QLatin1StringView kChartPrefix("ferolan-picture:chart-");

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The caller escapes `html` before passing it. `bad` adds the class "bad" so the stylesheet can
// mark a failing cell.
QString Cell(const QString& html, bool bad = false) {
    return bad ? QStringLiteral("<td class=\"bad\">%1</td>").arg(html)
               : QStringLiteral("<td>%1</td>").arg(html);
}

// Each cell's text is escaped here, and `bad` is passed to every cell of the row alike.
QString Row(const QStringList& cells, bool bad = false) {
    QString html = QStringLiteral("<tr>");
    for (const QString& cell : cells) html += Cell(Escaped(cell), bad);
    return html + QStringLiteral("</tr>\n");
}

// widths.value(i) yields 0 when there are fewer widths than headings, so such a heading gets
// width="0%".
QString HeaderRow(const QStringList& headings, const QList<int>& widths) {
    QString html = QStringLiteral("<thead><tr>");
    for (qsizetype i = 0; i < headings.size(); ++i)
        html += QStringLiteral("<th width=\"%1%\">%2</th>")
                    .arg(widths.value(i))
                    .arg(Escaped(headings[i]));
    return html + QStringLiteral("</tr></thead>\n");
}

// Writes a two-column label/value table with no header row.
QString LinesTable(const std::vector<SectionLine>& lines) {
    QString html = QStringLiteral("<table class=\"lines\" cellspacing=\"0\" cellpadding=\"3\">\n");
    for (const SectionLine& line : lines) html += Row({line.label, line.value});
    return html + QStringLiteral("</table>\n");
}

QString Subheading(const QString& text) {
    return QStringLiteral("<h3>%1</h3>\n").arg(Escaped(text));
}

// The section's pictures with their names, in their order: two curves, three histograms.
std::vector<std::pair<QString, Chart>> Charts(const WorstCaseSection& section) {
    // The position of each entry is what WorstCaseHtml's ranges select: 0–2 for the curves, then
    // 2–4 and 4–5. Histogram keys are numbered from 0, as in "histogram-0".
    std::vector<std::pair<QString, Chart>> charts{
        {QStringLiteral("efficiency"), section.efficiencyCurves},
        {QStringLiteral("losses"), section.lossCurves},
    };
    if (section.monteCarlo) {
        for (std::size_t i = 0; i < section.monteCarlo->histograms.size(); ++i)
            charts.emplace_back(QStringLiteral("histogram-%1").arg(i),
                                section.monteCarlo->histograms[i]);
    }
    return charts;
}

QString ChartTitle(const Chart& chart) {
    // Any chart that is not a LineChart is read as a HistogramChart. std::get throws
    // std::bad_variant_access if the variant holds something else.
    if (const auto* lines = std::get_if<LineChart>(&chart)) return lines->title;
    return std::get<HistogramChart>(chart).title;
}

QString PicturesHtml(const std::vector<std::pair<QString, Chart>>& charts, std::size_t from,
                     std::size_t to, HtmlPictures pictures) {
    QString html = QStringLiteral("<p>");
    // The range runs from `from` up to but not including `to`, and is cut off at charts.size(). So
    // with fewer than three histograms, the range 4 to 5 writes an empty paragraph.
    for (std::size_t i = from; i < to && i < charts.size(); ++i) {
        // The embedded form makes the HTML stand on its own. The named form leaves the drawing to
        // whoever resolves the name through ChartOfPicture.
        const QString source = pictures == HtmlPictures::embedded
                                   ? QStringLiteral("data:image/svg+xml;base64,") +
                                         QString::fromLatin1(ChartSvg(charts[i].second).toBase64())
                                   : kChartPrefix + charts[i].first;
        html += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\">")
                    .arg(source)
                    .arg(kChartSize.width())
                    .arg(kChartSize.height())
                    .arg(Escaped(ChartTitle(charts[i].second)));
        if (i + 1 < to) html += u' ';
    }
    return html + QStringLiteral("</p>\n");
}

// A number in SI units with the decimal separator of the report's other figures.
QString Number(double x) {
    // Writes six significant digits in 'g' form, for example 0.0012345 stays "0.0012345" and
    // 1234567 becomes "1.23457e+06". With a separator of "," the first one reads "0,0012345".
    QString text = QString::number(x, 'g', 6);
    if (DecimalSeparator() != ".") text.replace(u'.', QString::fromStdString(DecimalSeparator()));
    return text;
}

QString UnitName(std::string_view unit) {
    // A string_view need not end in a null character, so its length is passed explicitly.
    return QString::fromUtf8(unit.data(), qsizetype(unit.size()));
}

}  // namespace

bool IsChartPicture(const QString& name) {
    // This checks only the prefix. A name with the prefix but an unknown key passes here, and
    // ChartOfPicture then returns none for it.
    return name.startsWith(kChartPrefix);
}

std::optional<Chart> ChartOfPicture(const WorstCaseSection& section, const QString& name) {
    if (!IsChartPicture(name)) return std::nullopt;
    // The chart list is rebuilt on every call and compared against the full name. The match is
    // returned by value.
    for (const auto& [key, chart] : Charts(section)) {
        if (kChartPrefix + key == name) return chart;
    }
    return std::nullopt;
}

QByteArray ChartSvg(const Chart& chart) {
    // The SVG is written into an in-memory buffer. Because the view box equals the size, one
    // logical pixel maps to one SVG unit.
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kChartSize.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), kChartSize));
    generator.setTitle(ChartTitle(chart));
    QPainter painter(&generator);
    DrawChart(painter, QRectF(QPointF(0, 0), kChartSize), chart, PrintChartColours());
    // Ending the painter finishes the SVG document, so this has to happen before the buffer is
    // read.
    painter.end();
    return buffer.data();
}

QString WorstCaseHtml(const WorstCaseSection& section, HtmlPictures pictures) {
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(Escaped(Texts::tr("Ungünstigste Fälle")));
    // Without the section, only the heading and the section's `none` text (marked bad) are
    // written.
    if (!section.Has())
        return html + QStringLiteral("<p class=\"bad\">%1</p>\n").arg(Escaped(section.none));
    html += Subheading(Texts::tr("Der Entwurf, wie er gebaut wird"));
    html += QStringLiteral(
        "<table class=\"bom\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\">\n");
    html +=
        HeaderRow({Texts::tr("Größe"), Texts::tr("Berechnet"), Texts::tr("Gebaut")}, {60, 20, 20});
    for (const AsBuiltLine& line : section.asBuilt)
        html += Row({line.quantity, line.design, line.built});
    html += QStringLiteral("</table>\n");
    QStringList parts;
    // Each part is written as "label value", and all of them are joined with "; " into one
    // paragraph under the as-built table.
    for (const SectionLine& part : section.parts) parts << part.label + u' ' + part.value;
    html += QStringLiteral("<p>%1</p>\n")
                .arg(Escaped(Texts::tr("Gebaut mit: %1").arg(parts.join(QStringLiteral("; ")))));

    html += Subheading(Texts::tr("Ecken über Toleranzen, Streuung und Temperatur"));
    html += QStringLiteral(
        "<table class=\"bom\" width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n");
    html += HeaderRow({Texts::tr("Größe"), Texts::tr("Minimum"), Texts::tr("Typisch"),
                       Texts::tr("Maximum"), Texts::tr("Grenze"), Texts::tr("Bewertung")},
                      {40, 12, 12, 12, 12, 12});
    // Each corner takes two rows: its figures, then its reason across all six columns. A corner
    // that did not hold marks every cell and its reason with the class "bad".
    for (const CornerLine& line : section.corners) {
        const bool bad = !line.held;
        html += QStringLiteral("<tr>") + Cell(Escaped(line.quantity), bad) +
                Cell(Escaped(line.min), bad) + Cell(Escaped(line.typical), bad) +
                Cell(Escaped(line.max), bad) + Cell(Escaped(line.limit), bad) +
                Cell(Escaped(line.verdict), bad) + QStringLiteral("</tr>\n");
        html += QStringLiteral("<tr><td colspan=\"6\" class=\"%1\">%2</td></tr>\n")
                    .arg(bad ? QStringLiteral("reason bad") : QStringLiteral("reason"),
                         Escaped(line.reason));
    }
    html += QStringLiteral("</table>\n");
    // An empty junctionMax leaves this paragraph out.
    if (!section.junctionMax.isEmpty()) {
        html += QStringLiteral("<p>%1</p>\n")
                    .arg(Escaped(Texts::tr("Höchste Sperrschichttemperatur des MC34063: %1")
                                     .arg(section.junctionMax)));
    }

    html += Subheading(Texts::tr("Verluste bei Volllast, %1").arg(section.lossesCondition));
    html += LinesTable(section.losses);
    html += Subheading(Texts::tr("Weitere Belastungen bei Volllast"));
    html += LinesTable(section.stresses);

    const std::vector<std::pair<QString, Chart>> charts = Charts(section);
    html += Subheading(Texts::tr("Kurven"));
    // The first two charts are the curves. The histograms follow as pairs: 2–4 places two of them
    // side by side, and 4–5 places the third on its own.
    html += PicturesHtml(charts, 0, 2, pictures);
    html += Subheading(Texts::tr("Monte Carlo"));
    // Without a run, the "Monte Carlo" heading still stands, with nothing under it.
    if (!section.monteCarlo) return html;
    html += QStringLiteral("<p>%1</p>\n").arg(Escaped(MonteCarloLine(*section.monteCarlo)));
    html += PicturesHtml(charts, 2, 4, pictures);
    html += PicturesHtml(charts, 4, 5, pictures);
    return html;
}

QList<QStringList> WorstCaseCsvRows(const WorstCaseSection& section) {
    // `{{}}` builds a list holding one empty row, not an empty list.
    QList<QStringList> rows{{}};
    rows << QStringList{Texts::tr("Ungünstigste Fälle")};
    if (!section.Has()) return rows << QStringList{section.none};
    rows << QStringList{Texts::tr("Größe"), Texts::tr("Berechnet"), Texts::tr("Gebaut")};
    for (const AsBuiltLine& line : section.asBuilt)
        rows << QStringList{line.quantity, line.design, line.built};
    // A part's value goes in the third field, with the middle field left empty, so it lines up
    // under "Gebaut".
    for (const SectionLine& part : section.parts)
        rows << QStringList{part.label, QString(), part.value};
    rows << QStringList{};
    rows << QStringList{Texts::tr("Größe"),     Texts::tr("Minimum"), Texts::tr("Typisch"),
                        Texts::tr("Maximum"),   Texts::tr("Grenze"),  Texts::tr("Bewertung"),
                        Texts::tr("Begründung")};
    for (const CornerLine& line : section.corners) {
        rows << QStringList{line.quantity, line.min,     line.typical, line.max,
                            line.limit,    line.verdict, line.reason};
    }
    rows << QStringList{};
    rows << QStringList{Texts::tr("Verluste bei Volllast, %1").arg(section.lossesCondition)};
    for (const SectionLine& line : section.losses) rows << QStringList{line.label, line.value};
    rows << QStringList{Texts::tr("Weitere Belastungen bei Volllast")};
    for (const SectionLine& line : section.stresses) rows << QStringList{line.label, line.value};

    // The curves: one row per point, the x value first, one column per line.
    for (const LineChart* chart : {&section.efficiencyCurves, &section.lossCurves}) {
        rows << QStringList{};
        rows << QStringList{chart->title};
        // A chart without lines keeps only its title row, with no header and no points.
        if (chart->lines.empty()) continue;
        QStringList header{QStringLiteral("%1 (%2)").arg(chart->xName, UnitName(chart->xUnit))};
        // A percent axis gets the unit "1", because Number writes its values as plain numbers
        // without a percent sign.
        const QString yUnit =
            chart->yFormat == AxisFormat::Percent ? QStringLiteral("1") : UnitName(chart->yUnit);
        for (const ChartLine& line : chart->lines)
            header << QStringLiteral("%1: %2 (%3)").arg(chart->yName, line.label, yUnit);
        // Efficiency curves each have their own currents: x and y per line.
        const bool sharedX = chart == &section.lossCurves;
        // Each line gets two columns. Lines A and B give "x (u), A", "y (u), A", "x (u), B", "y
        // (u), B".
        if (!sharedX) {
            header.clear();
            for (const ChartLine& line : chart->lines) {
                header << QStringLiteral("%1 (%2), %3")
                              .arg(chart->xName, UnitName(chart->xUnit), line.label)
                       << QStringLiteral("%1 (%2), %3").arg(chart->yName, yUnit, line.label);
            }
        }
        rows << header;
        std::size_t points = 0;
        // The number of rows is the largest count of x values among the lines. Where a line is
        // shorter, its fields in the remaining rows are left empty.
        for (const ChartLine& line : chart->lines) points = std::max(points, line.x.size());
        for (std::size_t i = 0; i < points; ++i) {
            QStringList row;
            // The loss curves all use the x values of their first line.
            if (sharedX) row << Number(chart->lines.front().x.at(i));
            for (const ChartLine& line : chart->lines) {
                if (!sharedX) row << (i < line.x.size() ? Number(line.x[i]) : QString());
                row << (i < line.y.size() ? Number(line.y[i]) : QString());
            }
            rows << row;
        }
    }

    if (!section.monteCarlo) return rows;
    const MonteCarloFigures& mc = *section.monteCarlo;
    rows << QStringList{};
    rows << QStringList{Texts::tr("Monte Carlo"), MonteCarloLine(mc)};
    rows << QStringList{Texts::tr("Startwert"), QString::number(mc.seed)};
    rows << QStringList{Texts::tr("Wandler"), QString::number(mc.designs)};
    rows << QStringList{Texts::tr("Davon erfüllen die Prüfungen"), QString::number(mc.meeting)};
    for (const HistogramChart& histogram : mc.histograms) {
        rows << QStringList{};
        rows << QStringList{histogram.title, histogram.note};
        const QString unit = UnitName(histogram.unit);
        rows << QStringList{Texts::tr("Von (%1)").arg(unit), Texts::tr("Bis (%1)").arg(unit),
                            Texts::tr("Anzahl")};
        // Each bin covers an equal share of the range. With low 0.8, high 1.2 and 4 counts, the
        // width is 0.1 and the rows read 0.8–0.9, 0.9–1.0, 1.0–1.1 and 1.1–1.2. With no counts,
        // the width is 0 and no bin rows are written.
        const double width = histogram.counts.empty() ? 0
                                                      : (histogram.high - histogram.low) /
                                                            double(histogram.counts.size());
        for (std::size_t bin = 0; bin < histogram.counts.size(); ++bin) {
            rows << QStringList{Number(histogram.low + width * double(bin)),
                                Number(histogram.low + width * double(bin + 1)),
                                QString::number(histogram.counts[bin])};
        }
    }
    return rows;
}

QString WorstCaseText(const WorstCaseSection& section) {
    QString text = QStringLiteral("\n%1\n").arg(Texts::tr("Ungünstigste Fälle"));
    // Entries are indented two spaces, and reasons and losses four spaces under their line.
    if (!section.Has()) return text + QStringLiteral("  %1\n").arg(section.none);
    for (const AsBuiltLine& line : section.asBuilt) {
        text += QStringLiteral("  %1: %2 (%3 %4)\n")
                    .arg(line.quantity, line.built, Texts::tr("berechnet"), line.design);
    }
    for (const CornerLine& line : section.corners) {
        text += QStringLiteral("  %1: %2 … %3 … %4")
                    .arg(line.quantity, line.min, line.typical, line.max);
        // A corner without a limit gets neither a limit nor a verdict, only its span of values.
        if (!line.limit.isEmpty())
            text += QStringLiteral(" (%1) – %2").arg(line.limit, line.verdict);
        text += QStringLiteral("\n    %1\n").arg(line.reason);
    }
    text += QStringLiteral("  %1\n").arg(
        Texts::tr("Verluste bei Volllast, %1").arg(section.lossesCondition));
    for (const SectionLine& line : section.losses)
        text += QStringLiteral("    %1: %2\n").arg(line.label, line.value);
    for (const SectionLine& line : section.stresses)
        text += QStringLiteral("  %1: %2\n").arg(line.label, line.value);
    if (section.monteCarlo)
        text += QStringLiteral("  %1\n").arg(MonteCarloLine(*section.monteCarlo));
    return text;
}

void AddMonteCarlo(Report& report, const DesignState& state) {
    // A section that is absent, or that already has figures (the window's own), is left as it is.
    // A run that returns nothing leaves the section without Monte Carlo figures.
    if (!report.worstCase.Has() || report.worstCase.monteCarlo) return;
    if (const std::optional<MonteCarloRun> run =
            RunMonteCarloOf(state, kDefaultDesigns, kDefaultSeed))
        report.worstCase.monteCarlo = FiguresOf(*run);
}

}  // namespace ferolan
