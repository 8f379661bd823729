#pragma once

// The waveform picture of a design: the inductor current and the voltage across the MC34063's
// switch over two periods, in the shape the design equations assume (the current rises from 0
// to Ipeak during ton and falls back to 0 during toff), with ton, toff and Ipeak marked. One
// painter routine draws it on any device: the report window, an image, an SVG, a PDF page.

#include <QColor>
#include <QSizeF>
#include <optional>

class QPainter;
class QRectF;

namespace ferolan {

struct WaveformShape {
    double ton = 0;         // s
    double toff = 0;        // s
    double ipeak = 0;       // A
    double onVoltage = 0;   // V across the switch while it conducts: Usat
    double offVoltage = 0;  // V across the switch while it is off, at the maximum input voltage

    friend bool operator==(const WaveformShape&, const WaveformShape&) = default;
};

struct WaveformColours {
    QColor ink;      // axes, marks and labels
    QColor current;  // the inductor current
    QColor voltage;  // the switch voltage
    QColor guide;    // the dashed lines at the switching instants

    friend bool operator==(const WaveformColours&, const WaveformColours&) = default;
};

// What the picture's lines depend on: where in the period the switch opens, and how high Usat
// sits on the voltage's scale. Designs that differ only in their currents, or in voltages
// that keep these, draw the same lines with other figures beside them.
struct WaveformProportions {
    double onShare = 0;  // ton / T
    double onLevel = 0;  // the height of Usat, in the picture's own pixels

    friend bool operator==(const WaveformProportions&, const WaveformProportions&) = default;
};

// None for a shape without a period or a peak current, which has no picture.
std::optional<WaveformProportions> ProportionsOf(const WaveformShape& shape);

// The picture's own size in logical pixels; DrawWaveform scales it to its target.
inline constexpr QSizeF kWaveformSize(480, 264);

// Black and two dark traces on white, for paper and files.
WaveformColours PrintColours();

// Draws the picture into `target`, scaled from kWaveformSize without distortion of its text:
// its lines, then its figures over them; nothing for a shape without proportions.
void DrawWaveform(QPainter& painter, const QRectF& target, const WaveformShape& shape,
                  const WaveformColours& colours);

// The two layers of DrawWaveform, for a view that keeps the lines while only the figures
// change: the guides, the axes with their names and the two traces; then the values of the
// levels, the spans of ton and toff with theirs, the period and the closing sentence.
void DrawWaveformLines(QPainter& painter, const QRectF& target,
                       const WaveformProportions& proportions, const WaveformColours& colours);
void DrawWaveformFigures(QPainter& painter, const QRectF& target, const WaveformShape& shape,
                         const WaveformColours& colours);

}  // namespace ferolan
