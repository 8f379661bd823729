#pragma once

// The two pictures of a simulated run, drawn by one painter routine each on any device (the
// report window, an SVG, a PDF page), so that they stay vector graphics in the files: the
// power-on, the output voltage over the whole run with the divider's value dashed; and the
// run's last 200 µs, the output voltage, the inductor's current and the switch's voltage one
// above the other on one time axis.

#include <QByteArray>
#include <QSizeF>

#include "simulation/traces.h"
#include "ui/report/waveform.h"

class QPainter;
class QRectF;

namespace ferolan {

// The pictures' own sizes in logical pixels; the routines scale them to their target.
inline constexpr QSizeF kPowerOnSize(480, 210);
inline constexpr QSizeF kLastWindowSize(480, 330);

void DrawPowerOn(QPainter& painter, const QRectF& target, const RunTraces& traces,
                 double targetVoltage, const WaveformColours& colours);
void DrawLastWindow(QPainter& painter, const QRectF& target, const RunTraces& traces,
                    const WaveformColours& colours);

// The same as SVG documents, in the colours for paper.
QByteArray PowerOnSvg(const RunTraces& traces, double targetVoltage);
QByteArray LastWindowSvg(const RunTraces& traces);

}  // namespace ferolan
