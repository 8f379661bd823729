#pragma once

// The waveform picture of a design: the inductor current and the voltage across the MC34063's
// switch over two periods, in the shape the design equations assume (the current rises from 0
// to Ipeak during ton and falls back to 0 during toff), with ton, toff and Ipeak marked. One
// painter routine draws it on any device: the report window, an image, an SVG, a PDF page.

#include <QColor>
#include <QSizeF>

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
};

// The picture's own size in logical pixels; DrawWaveform scales it to its target.
inline constexpr QSizeF kWaveformSize(480, 264);

// Black and two dark traces on white, for paper and files.
WaveformColours PrintColours();

// Draws the picture into `target`, scaled from kWaveformSize without distortion of its text.
void DrawWaveform(QPainter& painter, const QRectF& target, const WaveformShape& shape,
                  const WaveformColours& colours);

}  // namespace ferolan
