#include "ui/report/reportformats.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

#include "series/engformat.h"
#include "series/valuetext.h"
#include "ui/report/simulationpictures.h"
#include "ui/report/worstcaseformats.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

QString Title(const Report& report) {
    return Texts::tr("Ferolan – Entwurfsbericht: %1").arg(report.title);
}

QString Escaped(const QString& text) {
    return text.toHtmlEscaped();
}

QString Cell(const QString& html, const char* tag = "td") {
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), html);
}

QString ReferenceHtml(const PartReference& reference) {
    if (reference.subscript.isEmpty()) return Escaped(reference.name);
    return Escaped(reference.name) +
           QStringLiteral("<sub>%1</sub>").arg(Escaped(reference.subscript));
}

QString LinesTable(const std::vector<ReportLine>& lines) {
    QString html = QStringLiteral("<table class=\"lines\" cellspacing=\"0\" cellpadding=\"3\">\n");
    for (const ReportLine& line : lines)
        html += QStringLiteral("<tr>") + Cell(Escaped(line.label)) + Cell(Escaped(line.value)) +
                QStringLiteral("</tr>\n");
    return html + QStringLiteral("</table>\n");
}

QString BomTable(const Report& report) {
    // Widths in percent, so that a part's name keeps to its words and the ratings get the room;
    // each wide enough for its heading in either language ("Reference" in bold).
    const struct {
        const char* heading;
        int width;
    } columns[] = {{QT_TRANSLATE_NOOP("ferolan::Report", "Referenz"), 11},
                   {QT_TRANSLATE_NOOP("ferolan::Report", "Bauteil"), 22},
                   {QT_TRANSLATE_NOOP("ferolan::Report", "Berechnet"), 11},
                   {QT_TRANSLATE_NOOP("ferolan::Report", "Gewählt"), 11},
                   {QT_TRANSLATE_NOOP("ferolan::Report", "Reihe"), 7},
                   {QT_TRANSLATE_NOOP("ferolan::Report", "Belastung"), 38}};
    QString html = QStringLiteral(
        "<table class=\"bom\" width=\"100%\" border=\"1\" cellspacing=\"0\" "
        "cellpadding=\"3\">\n<thead><tr>");
    for (const auto& column : columns) {
        html += QStringLiteral("<th width=\"%1%\">%2</th>")
                    .arg(column.width)
                    .arg(Escaped(Texts::tr(column.heading)));
    }
    // The header row is repeated on every page the table goes on to.
    html += QStringLiteral("</tr></thead>\n");
    for (const BomRow& row : report.bom) {
        QStringList ratings;
        for (const QString& line : row.ratings) ratings << Escaped(line);
        html += QStringLiteral("<tr>") + Cell(ReferenceHtml(row.reference)) +
                Cell(Escaped(row.part)) + Cell(Escaped(row.computed)) + Cell(Escaped(row.chosen)) +
                Cell(Escaped(row.series)) + Cell(ratings.join(QStringLiteral("<br>"))) +
                QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

QString ChecksHtml(const Report& report) {
    QString html;
    if (!report.checks.empty()) {
        html += QStringLiteral("<table class=\"lines\" cellspacing=\"0\" cellpadding=\"3\">\n");
        for (const CheckLine& check : report.checks) {
            const QString verdict = check.passed ? Escaped(CheckVerdict(check))
                                                 : QStringLiteral("<span class=\"bad\">%1</span>")
                                                       .arg(Escaped(CheckVerdict(check)));
            html += QStringLiteral("<tr>") + Cell(Escaped(check.label)) +
                    Cell(Escaped(check.value)) + Cell(Escaped(check.limit)) + Cell(verdict) +
                    QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    if (!report.fault.isEmpty())
        html += QStringLiteral("<p class=\"bad\">%1</p>\n").arg(Escaped(report.fault));
    if (report.messages.isEmpty()) {
        if (report.HasRatings())
            html += QStringLiteral("<p>%1</p>\n").arg(Escaped(Texts::tr("Keine Meldungen.")));
    } else {
        html += QStringLiteral("<ul>\n");
        for (const QString& message : report.messages)
            html += QStringLiteral("<li>%1</li>\n").arg(Escaped(message));
        html += QStringLiteral("</ul>\n");
    }
    return html;
}

QString SummaryHtml(const ReportSummary& summary) {
    return LinesTable(SummaryLines(summary)) +
           QStringLiteral("<p class=\"note\">%1</p>\n").arg(Escaped(EfficiencyNote()));
}

QString DataUrl(const QByteArray& svg) {
    return QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64());
}

QString Picture(const QString& source, QSizeF size, const QString& alternative) {
    return QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></p>\n")
        .arg(source)
        .arg(size.width())
        .arg(size.height())
        .arg(Escaped(alternative));
}

QString Heading(const char* text) {
    return QStringLiteral("<h2>%1</h2>\n").arg(Escaped(Texts::tr(text)));
}

constexpr QSizeF kSchematicPictureSize(370, 290);

QString SimulationHtml(const SimulationReport& simulation, bool embedded) {
    QString html = QStringLiteral("<h2>%1</h2>\n").arg(Escaped(SimulationTitle()));
    html += QStringLiteral("<p>%1</p>\n").arg(Escaped(simulation.circuit));
    if (!simulation.reason.isEmpty()) {
        const bool failed = simulation.state == SimulationReport::State::Done;
        html += QStringLiteral("<p%1>%2</p>\n")
                    .arg(failed ? QStringLiteral(" class=\"bad\"") : QString(),
                         Escaped(simulation.reason));
    }
    for (std::size_t i = 0; i < simulation.runs.size(); ++i) {
        const SimulationRunReport& run = simulation.runs[i];
        html += QStringLiteral("<h3>%1</h3>\n").arg(Escaped(run.heading));
        if (!run.reason.isEmpty()) {
            html += QStringLiteral("<p class=\"bad\">%1</p>\n").arg(Escaped(run.reason));
            continue;
        }
        html += QStringLiteral("<table class=\"lines\" cellspacing=\"0\" cellpadding=\"3\">\n");
        for (const SimulationFigure& figure : run.figures) {
            html += QStringLiteral("<tr>") + Cell(Escaped(figure.label)) +
                    Cell(Escaped(figure.simulated)) + Cell(Escaped(figure.design)) +
                    QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n<ul>\n");
        for (const SimulationVerdict& verdict : run.verdicts) {
            html += QStringLiteral("<li%1>%2</li>\n")
                        .arg(verdict.held ? QString() : QStringLiteral(" class=\"bad\""),
                             Escaped(verdict.sentence));
        }
        html += QStringLiteral("</ul>\n");
        const RunTraces* traces = simulation.Traces(i);
        if (traces == nullptr) continue;
        const QString index = QString::number(i);
        html += Picture(
            embedded ? DataUrl(PowerOnSvg(*traces, run.targetVoltage)) : kPowerOnObject + index,
            kPowerOnSize, PowerOnTitle());
        html += Picture(embedded ? DataUrl(LastWindowSvg(*traces)) : kLastWindowObject + index,
                        kLastWindowSize, LastWindowTitle());
    }
    return html;
}

// The same look in a browser and in QTextDocument, which knows a subset of CSS: sizes in
// pixels, so that the PDF's layout does not depend on the screen's resolution.
constexpr const char* kStyle =
    "body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 12px; }\n"
    "h1 { font-size: 19px; margin-bottom: 6px; }\n"
    "h2 { font-size: 15px; margin-top: 14px; margin-bottom: 4px; page-break-after: avoid; }\n"
    "h3 { font-size: 13px; margin-top: 10px; margin-bottom: 4px; page-break-after: avoid; }\n"
    "table { border-collapse: collapse; }\n"
    "table.bom { border-color: #888888; }\n"
    "th { text-align: left; background-color: #eeeeee; }\n"
    "td, th { vertical-align: top; padding: 3px; }\n"
    "tr { page-break-inside: avoid; }\n"
    "table.lines td { padding-right: 14px; }\n"
    ".bad { color: #b00000; }\n"
    ".note { font-style: italic; }\n"
    "h3 { font-size: 13px; margin-top: 10px; margin-bottom: 4px; page-break-after: avoid; }\n"
    "td.reason { font-size: 11px; padding-left: 14px; }\n";

}  // namespace

QByteArray SchematicSvg(const QString& picture) {
    QFile file(QStringLiteral(":/schematics/%1.svg").arg(picture));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WaveformSvg(const WaveformShape& shape) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(kWaveformSize.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), kWaveformSize));
    generator.setTitle(Texts::tr("Signalverlauf"));
    QPainter painter(&generator);
    DrawWaveform(painter, QRectF(QPointF(0, 0), kWaveformSize), shape, PrintColours());
    painter.end();
    return buffer.data();
}

namespace {

QString ResultHtml(const Report& report, bool embedded) {
    QString html = Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Ergebnis"));
    html += SummaryHtml(*report.summary);
    if (!report.warnings.isEmpty()) {
        html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Warnungen"));
        html += QStringLiteral("<ul class=\"bad\">\n");
        for (const QString& warning : report.warnings)
            html += QStringLiteral("<li>%1</li>\n").arg(Escaped(warning));
        html += QStringLiteral("</ul>\n");
    }
    html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Bauteilbelastungen"));
    html += LinesTable(report.ratings);
    html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Signalverlauf"));
    html +=
        Picture(embedded ? DataUrl(WaveformSvg(*report.waveform)) : QString(kWaveformObject),
                kWaveformSize, Texts::tr("Spulenstrom und Schalterspannung über zwei Perioden"));
    return html;
}

}  // namespace

QString ReportHtml(const Report& report, HtmlPictures pictures) {
    const bool embedded = pictures == HtmlPictures::embedded;
    QString html = QStringLiteral(
                       "<!DOCTYPE html>\n<html lang=\"de\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<title>%1</title>\n<style>\n%2</style>\n</head>\n<body>\n<h1>%1</h1>\n")
                       .arg(Escaped(Title(report)), QLatin1String(kStyle));
    // A design without ratings cannot be built as it stands: the report says so first.
    if (!report.HasRatings())
        html += QStringLiteral("<p class=\"bad\">%1</p>\n").arg(Escaped(report.noRatings));
    html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Betriebsbedingungen"));
    html += LinesTable(report.conditions);
    html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Schaltung"));
    html += Picture(embedded ? DataUrl(SchematicSvg(report.picture)) : QString(kSchematicObject),
                    kSchematicPictureSize, Texts::tr("Schaltplan %1").arg(report.title));
    html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Stückliste"));
    html += BomTable(report);
    html += Heading(QT_TRANSLATE_NOOP("ferolan::Report", "Prüfungen und Meldungen"));
    html += ChecksHtml(report);
    if (report.HasRatings())
        html += ResultHtml(report, embedded) + WorstCaseHtml(report.worstCase, pictures);
    if (report.simulation) html += SimulationHtml(*report.simulation, embedded);
    return html + QStringLiteral("</body>\n</html>\n");
}

QChar CsvSeparator() {
    return DecimalSeparator() == "," ? u';' : u',';
}

QString ReportCsv(const Report& report) {
    const QChar separator = CsvSeparator();
    const auto field = [separator](const QString& text) {
        if (!text.contains(separator) && !text.contains(u'"') && !text.contains(u'\n') &&
            !text.contains(u'\r'))
            return text;
        QString quoted = text;
        quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return u'"' + quoted + u'"';
    };
    const auto row = [&](const QStringList& fields) {
        QStringList written;
        for (const QString& text : fields) written << field(text);
        return written.join(separator) + QStringLiteral("\r\n");
    };
    QString csv = row({Texts::tr("Referenz"), Texts::tr("Bauteil"), Texts::tr("Berechnet"),
                       Texts::tr("Gewählt"), Texts::tr("Reihe"), Texts::tr("Belastung")});
    for (const BomRow& part : report.bom) {
        csv += row({part.reference.Plain(), part.part, part.computed, part.chosen, part.series,
                    part.ratings.join(QStringLiteral("; "))});
    }
    if (report.HasRatings()) {
        for (const QStringList& fields : WorstCaseCsvRows(report.worstCase)) csv += row(fields);
    }
    if (!report.simulation) return csv;
    bool header = false;
    for (const SimulationRunReport& run : report.simulation->runs) {
        if (run.figures.empty()) continue;
        if (!header) {
            csv += QStringLiteral("\r\n") +
                   row({Texts::tr("Simulation: Eingangsspannung (V)"), Texts::tr("Größe"),
                        Texts::tr("Wert"), Texts::tr("Einheit"), Texts::tr("Simulation"),
                        Texts::tr("Entwurf")});
            header = true;
        }
        for (const SimulationFigure& figure : run.figures) {
            const bool has = std::isfinite(figure.value);
            csv += row({FromUtf8(ValueText(run.inputVoltage, false)), figure.label,
                        has ? FromUtf8(ValueText(figure.value, false)) : QString(), figure.unit,
                        figure.simulated, figure.design});
        }
    }
    return csv;
}

namespace {

QString SimulationText(const SimulationReport& simulation) {
    QString text = QStringLiteral("\n%1\n  %2\n").arg(SimulationTitle(), simulation.circuit);
    if (!simulation.reason.isEmpty()) text += QStringLiteral("  %1\n").arg(simulation.reason);
    for (const SimulationRunReport& run : simulation.runs) {
        text += QStringLiteral("  %1\n").arg(run.heading);
        if (!run.reason.isEmpty()) text += QStringLiteral("    %1\n").arg(run.reason);
        for (const SimulationFigure& figure : run.figures) {
            text += figure.design.isEmpty()
                        ? QStringLiteral("    %1: %2\n").arg(figure.label, figure.simulated)
                        : QStringLiteral("    %1: %2 (%3)\n")
                              .arg(figure.label, figure.simulated, figure.design);
        }
        for (const SimulationVerdict& verdict : run.verdicts)
            text += QStringLiteral("    %1\n").arg(verdict.sentence);
    }
    return text;
}

}  // namespace

QString ReportText(const Report& report) {
    QString text = Title(report) + QStringLiteral("\n");
    if (!report.HasRatings()) text += QStringLiteral("\n%1\n").arg(report.noRatings);
    const auto heading = [&text](const char* title) {
        text += QStringLiteral("\n") + Texts::tr(title) + QStringLiteral("\n");
    };
    const auto lines = [&text](const std::vector<ReportLine>& rows) {
        for (const ReportLine& line : rows)
            text += QStringLiteral("  %1: %2\n").arg(line.label, line.value);
    };
    heading(QT_TRANSLATE_NOOP("ferolan::Report", "Betriebsbedingungen"));
    lines(report.conditions);
    heading(QT_TRANSLATE_NOOP("ferolan::Report", "Stückliste"));
    text += QStringList{Texts::tr("Referenz"), Texts::tr("Bauteil"), Texts::tr("Berechnet"),
                        Texts::tr("Gewählt"),  Texts::tr("Reihe"),   Texts::tr("Belastung")}
                .join(u'\t') +
            u'\n';
    for (const BomRow& part : report.bom) {
        text += QStringList{part.reference.Plain(),
                            part.part,
                            part.computed,
                            part.chosen,
                            part.series,
                            part.ratings.join(QStringLiteral("; "))}
                    .join(u'\t') +
                u'\n';
    }
    heading(QT_TRANSLATE_NOOP("ferolan::Report", "Prüfungen und Meldungen"));
    for (const CheckLine& check : report.checks) {
        text += QStringLiteral("  %1: %2 (%3) – %4\n")
                    .arg(check.label, check.value, check.limit, CheckVerdict(check));
    }
    if (!report.fault.isEmpty()) text += QStringLiteral("  %1\n").arg(report.fault);
    for (const QString& message : report.messages) text += QStringLiteral("  %1\n").arg(message);
    if (report.messages.isEmpty() && report.HasRatings())
        text += QStringLiteral("  %1\n").arg(Texts::tr("Keine Meldungen."));
    if (!report.HasRatings())
        return report.simulation ? text + SimulationText(*report.simulation) : text;
    heading(QT_TRANSLATE_NOOP("ferolan::Report", "Ergebnis"));
    lines(SummaryLines(*report.summary));
    text += QStringLiteral("  %1\n").arg(EfficiencyNote());
    if (!report.warnings.isEmpty()) {
        heading(QT_TRANSLATE_NOOP("ferolan::Report", "Warnungen"));
        for (const QString& warning : report.warnings)
            text += QStringLiteral("  %1\n").arg(warning);
    }
    heading(QT_TRANSLATE_NOOP("ferolan::Report", "Bauteilbelastungen"));
    lines(report.ratings);
    text += WorstCaseText(report.worstCase);
    if (report.simulation) text += SimulationText(*report.simulation);
    return text;
}

}  // namespace ferolan
