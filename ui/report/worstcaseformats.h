#pragma once

// The section "Worst case" in the report's files: HTML (its pictures as SVG or as objects the
// PDF draws), CSV rows with the corner table and the numbers behind the pictures, and plain
// text for the clipboard.

#include <QString>
#include <QStringList>
#include <optional>

#include "ui/report/charts.h"
#include "ui/report/report.h"
#include "ui/report/reportformats.h"

namespace ferolan {

// The section as HTML, its heading included; nothing for a report without it.
QString WorstCaseHtml(const WorstCaseSection& section, HtmlPictures pictures);

// The rows the CSV gains after the bill of materials, each a list of fields: a blank row, then
// the as-built table, the corners, the losses, the stresses, the curves' and the histograms'
// numbers, each led by a row naming it.
QList<QStringList> WorstCaseCsvRows(const WorstCaseSection& section);

// The section as plain text, its heading included.
QString WorstCaseText(const WorstCaseSection& section);

// The chart an HTML picture object names ("ferolan-picture:chart-efficiency"); none for a name
// that is not one of the section's charts.
std::optional<Chart> ChartOfPicture(const WorstCaseSection& section, const QString& name);
bool IsChartPicture(const QString& name);

// The chart as an SVG document, in the colours for paper.
QByteArray ChartSvg(const Chart& chart);

// The report with its Monte Carlo run, for a file: the window's result where it has one for the
// design, else a run here (milliseconds).
void AddMonteCarlo(Report& report, const DesignState& state);

}  // namespace ferolan
