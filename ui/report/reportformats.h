#pragma once

// The report written as text: HTML (the whole report, for a browser and for the PDF), CSV (the
// bill of materials, for a spreadsheet or a parts order) and plain text (for the clipboard).

#include <QString>

#include "ui/report/report.h"

namespace ferolan {

// Where the HTML's two pictures come from.
enum class HtmlPictures {
    embedded,  // SVG inside the file as data: URLs, so the file stands alone
    objects,   // names the PDF's document draws itself (kSchematicObject, kWaveformObject)
};
inline constexpr QLatin1StringView kSchematicObject("ferolan-picture:schematic");
inline constexpr QLatin1StringView kWaveformObject("ferolan-picture:waveform");
// The simulation's pictures of run n: the prefix, then n.
inline constexpr QLatin1StringView kPowerOnObject("ferolan-picture:power-on-");
inline constexpr QLatin1StringView kLastWindowObject("ferolan-picture:last-window-");

// A whole HTML document, in the subset of HTML and CSS that QTextDocument also lays out.
QString ReportHtml(const Report& report, HtmlPictures pictures);

// The bill of materials as CSV (RFC 4180, lines ending in CR LF): one header row, then one row
// per part with the columns reference, part, computed value, chosen value, series and ratings
// (the rating lines joined by "; "). Where the report has a simulation with figures, an empty
// row and the simulation's table follow: a header row, then one row per figure of each run
// with the run's input voltage, the figure's name, its number (in the unit of the next column,
// plain with the decimal separator, for a spreadsheet to compute with), the unit, the figure as
// the report writes it and what the design predicts. The columns are separated by ";" where the
// decimal separator is a comma, as spreadsheets in such regions expect, and by "," otherwise.
QString ReportCsv(const Report& report);
QChar CsvSeparator();

// The report as plain text: headings, "label: value" lines, and the bill of materials as
// tab-separated columns that paste into a spreadsheet.
QString ReportText(const Report& report);

// The schematic's drawing and the waveform as SVG documents.
QByteArray SchematicSvg(const QString& picture);
QByteArray WaveformSvg(const WaveformShape& shape);

}  // namespace ferolan
