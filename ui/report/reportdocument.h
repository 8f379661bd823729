#pragma once

// The report on paper: the report's HTML laid out by QTextDocument in A4 pages, with the
// schematic and the waveform drawn as vector graphics rather than as images, so that they stay
// sharp in a PDF and on any printer. QPdfWriter and QPrinter are both paged devices, so the PDF
// export and printing share this.

class QPagedPaintDevice;
class QIODevice;

namespace ferolan {

struct Report;

// Lays the report out for the device's page and paints every page, numbered; the device's page
// size and margins stay as they are. False when nothing could be painted on it.
bool PaintReport(const Report& report, QPagedPaintDevice& device);

// The report as a PDF on A4 with 15 mm margins, written into `out`. False when the writer could
// not paint (the device not writable).
bool WriteReportPdf(const Report& report, QIODevice& out);

}  // namespace ferolan
