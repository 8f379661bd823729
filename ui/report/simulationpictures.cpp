/*
 * Draws the two pictures of a simulated run with a QPainter on any device, so screen, SVG and PDF
 * share one routine each. DrawPowerOn and DrawLastWindow first map the picture's own logical size
 * onto the target through InPicture. They then lay out one or three plot rectangles and pass each
 * to DrawPanel. DrawPanel takes a time axis that runs from the trace's first sample to its last,
 * and a value axis that AxisOf snaps to ticks. The SVG functions run the same routines into a
 * QSvgGenerator that writes to a memory buffer, in the paper colours.
 */
#include "ui/report/simulationpictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "series/engformat.h"
#include "ui/report/simulationreport.h"

namespace ferolan {

namespace {

// All geometry is in the picture's own pixels, before InPicture scales it; of the 480 width, 10
// are left free on the right.
constexpr qreal kLeft = 58;  // room for the value labels
constexpr qreal kRight = 470;
constexpr qreal kTop = 20;         // room for the first panel's name
constexpr qreal kBottomRoom = 34;  // the time labels and the time axis's name
constexpr qreal kPanelGap = 22;    // room for the next panel's name
constexpr int kFontPixels = 11;
constexpr int kTicks = 4;

// Gives tr() the context "ferolan::Report", so these strings are translated together with the
// report's own texts.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

// The size is set in pixels rather than points, so the labels scale with the picture's other
// geometry under InPicture's transform.
QFont LabelFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kFontPixels);
    return font;
}

// An axis: its range, its tick step, and the power of 1000 its labels are written in.
struct Axis {
    double low = 0;
    double high = 1;
    double step = 0.25;
    int thousands = 0;  // labels in units of 1000^thousands
    QString unit;       // with its prefix: "ms", "V", "mA"

    // For example, thousands = -1 gives 0.001, so a value of 0.005 V is labelled 5 in mV.
    double Scale() const { return std::pow(1000.0, thousands); }
};

// A step of 1, 2 or 5 times a power of ten that cuts the range into about kTicks parts.
double NiceStep(double span) {
    // Example: a span of 3.3 gives raw 0.825 and power 0.1. Neither 0.1, 0.2 nor 0.5 reaches it,
    // so the step is 1. The factor 1.0001 lets a raw value of exactly 2 × power choose 2 despite
    // rounding.
    const double raw = span / kTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double m : {1.0, 2.0, 5.0}) {
        if (raw <= m * power * 1.0001) return m * power;
    }
    return 10 * power;
}

Axis AxisOf(double low, double high, std::string_view unit, bool snap) {
    // A flat trace would give NiceStep a zero span and a log of zero, so the range is widened by a
    // tenth of its value, at least 1e-3. A flat 5 V becomes 4.5 to 5.5; a flat 0 becomes -0.001 to
    // 0.001.
    if (!(high > low)) {
        const double room = std::max(std::fabs(high) * 0.1, 1e-3);
        low -= room;
        high += room;
    }
    Axis axis;
    axis.step = NiceStep(high - low);
    // A value axis starts and ends on a tick; time runs from its first sample to its last.
    axis.low = snap ? std::floor(low / axis.step + 1e-9) * axis.step : low;
    axis.high = snap ? std::ceil(high / axis.step - 1e-9) * axis.step : high;
    const double largest = std::max(std::fabs(axis.low), std::fabs(axis.high));
    // The prefix comes from the larger end. A largest value of 6 gives floor(0.26) = 0, with no
    // prefix. A largest value of 2e-4 s gives floor(-1.23) = -2, which is µs. The clamp to -4..2
    // keeps the index thousands + 4 inside the seven prefixes.
    axis.thousands = std::clamp(int(std::floor(std::log10(largest) / 3)), -4, 2);
    static constexpr std::array<const char*, 7> kPrefixes = {"p", "n", "\u00b5", "m", "", "k", "M"};
    axis.unit = QString::fromUtf8(kPrefixes[std::size_t(axis.thousands + 4)]) +
                QString::fromUtf8(unit.data(), qsizetype(unit.size()));
    return axis;
}

// Ticks are reached by adding the step repeatedly, so a tick meant to be zero can come out as a
// tiny residue. Anything under a billionth of a step is printed as 0, not as a number like -1e-17.
// The text keeps four significant digits and uses DecimalSeparator()'s text in place of the point.
QString TickText(double value, const Axis& axis) {
    double shown = value / axis.Scale();
    if (std::fabs(shown) < 1e-9 * axis.step / axis.Scale()) shown = 0;
    QString text = QString::number(shown, 'g', 4);
    return text.replace(u'.', QString::fromStdString(DecimalSeparator()));
}

// The trace is only pointed to, so it must outlive the drawing call.
struct Line {
    const Trace* trace;
    QColor colour;
};

// One panel: its frame and grid, the value labels on the left, its name above it, its traces
// clipped to it; the time labels under it where `timeLabels`.
void DrawPanel(QPainter& painter, const QRectF& plot, const Axis& time, const Axis& value,
               const QString& name, const std::vector<Line>& lines, const WaveformColours& colours,
               bool timeLabels, std::optional<double> dashed = std::nullopt) {
    // Maps time.low to the plot's left edge and time.high to its right edge.
    const auto x = [&](double t) {
        return plot.left() + (t - time.low) / (time.high - time.low) * plot.width();
    };
    // The mapping is inverted because device y grows downward, so value.low sits on the bottom
    // edge.
    const auto y = [&](double v) {
        return plot.bottom() - (v - value.low) / (value.high - value.low) * plot.height();
    };
    const QFontMetricsF metrics(LabelFont());
    painter.setFont(LabelFont());
    painter.setPen(QPen(colours.guide, 0.5, Qt::DotLine));
    // Only inner grid lines are drawn, since the frame draws the low and high edges. The tolerance
    // stops rounding from adding a dotted line over the top edge.
    for (double v = value.low + value.step; v < value.high - value.step * 1e-6; v += value.step)
        painter.drawLine(QPointF(plot.left(), y(v)), QPointF(plot.right(), y(v)));
    painter.setPen(QPen(colours.ink, 1));
    painter.drawRect(plot);
    // Labels go on every tick including both ends. The tolerance still reaches value.high when the
    // summed steps land a hair above it.
    for (double v = value.low; v <= value.high + value.step * 1e-6; v += value.step) {
        const QString text = TickText(v, value);
        painter.drawText(QPointF(plot.left() - 4 - metrics.horizontalAdvance(text),
                                 y(v) + metrics.capHeight() / 2),
                         text);
    }
    // Example: "Spulenstrom / mA", written just above the frame's top-left corner.
    painter.drawText(QPointF(plot.left(), plot.top() - 5),
                     QStringLiteral("%1 / %2").arg(name, value.unit));
    if (timeLabels) {
        // A run starts a hair after 0: its first tick is 0 all the same.
        const double first = std::ceil(time.low / time.step - 1e-3) * time.step;
        for (double t = first; t <= time.high + time.step * 1e-6; t += time.step) {
            const QString text = TickText(t, time);
            // Each label is centred under its tick but clamped into the plot's width, so the
            // labels at the ends do not stick out past the frame.
            const qreal at = std::clamp(x(t) - metrics.horizontalAdvance(text) / 2, plot.left(),
                                        plot.right() - metrics.horizontalAdvance(text));
            painter.drawLine(QPointF(x(t), plot.bottom()), QPointF(x(t), plot.bottom() + 3));
            painter.drawText(QPointF(at, plot.bottom() + 4 + metrics.ascent()), text);
        }
        // The axis name sits right-aligned one text line below the tick labels, inside
        // kBottomRoom.
        const QString axisName = Texts::tr("t / %1").arg(time.unit);
        painter.drawText(QPointF(plot.right() - metrics.horizontalAdvance(axisName),
                                 plot.bottom() + 6 + metrics.ascent() + metrics.height()),
                         axisName);
    }
    // save/restore keeps the clip and antialiasing from leaking into the next panel or the caller.
    // The clip is one pixel wider on each side so traces along the frame are not cut in half.
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    // A reference level, such as the divider's target voltage, drawn across the whole plot.
    if (dashed) {
        painter.setPen(QPen(colours.guide, 1, Qt::DashLine));
        painter.drawLine(QPointF(plot.left(), y(*dashed)), QPointF(plot.right(), y(*dashed)));
    }
    for (const Line& line : lines) {
        QPolygonF points;
        // Pairs time[k] with value[k], so value needs at least as many entries as time.
        points.reserve(qsizetype(line.trace->time.size()));
        for (std::size_t k = 0; k < line.trace->time.size(); ++k)
            points << QPointF(x(line.trace->time[k]), y(line.trace->value[k]));
        painter.setPen(QPen(line.colour, 1.2));
        painter.drawPolyline(points);
    }
    painter.restore();
}

// Extends the trace's range by the finite values in `also`, so levels such as 0 or the target stay
// inside the plot. With no samples and no finite extras the range falls back to 0 to 1.
std::pair<double, double> RangeOf(const Trace& trace, std::initializer_list<double> also) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const double v : trace.value) {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    for (const double v : also) {
        if (!std::isfinite(v)) continue;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    if (!std::isfinite(low)) return {0, 1};
    return {low, high};
}

// Not snapped, so the trace spans the full width; an empty trace gets 0 to 1 s.
Axis TimeAxis(const Trace& trace) {
    if (trace.time.empty()) return AxisOf(0, 1, "s", false);
    return AxisOf(trace.time.front(), trace.time.back(), "s", false);
}

Axis ValueAxis(const Trace& trace, std::string_view unit, std::initializer_list<double> also) {
    const auto [low, high] = RangeOf(trace, also);
    return AxisOf(low, high, unit, true);
}

// Draws in the picture's own pixels of `size` inside `target`.
void InPicture(QPainter& painter, const QRectF& target, QSizeF size,
               const std::function<void()>& draw) {
    // Translate and then scale, so the picture's point (0, 0) lands on the target's top-left
    // corner.
    painter.save();
    painter.translate(target.topLeft());
    // One uniform scale keeps the aspect ratio. Example: a 960×420 target for 480×210 gives 2. A
    // target wider than that ratio leaves empty room on the right.
    const qreal scale = std::min(target.width() / size.width(), target.height() / size.height());
    painter.scale(scale, scale);
    draw();
    painter.restore();
}

// The size and viewBox are equal, so one SVG unit is one logical pixel of the picture.
QByteArray Svg(QSizeF size, const QString& title, const std::function<void(QPainter&)>& draw) {
    QBuffer buffer;
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(title);
    QPainter painter(&generator);
    draw(painter);
    // The painter is ended before the buffer is read, so the generator has finished writing the
    // document.
    painter.end();
    return buffer.data();
}

}  // namespace

void DrawPowerOn(QPainter& painter, const QRectF& target, const RunTraces& traces,
                 double targetVoltage, const WaveformColours& colours) {
    // With 480×210 the plot spans (58, 20) to (470, 176).
    InPicture(painter, target, kPowerOnSize, [&] {
        const QRectF plot(QPointF(kLeft, kTop),
                          QPointF(kRight, kPowerOnSize.height() - kBottomRoom));
        // The value axis includes 0 and the target, so both ground and the dashed target line fall
        // inside the plot.
        DrawPanel(painter, plot, TimeAxis(traces.powerOn),
                  ValueAxis(traces.powerOn, "V", {0.0, targetVoltage}),
                  Texts::tr("Ausgangsspannung"), {{&traces.powerOn, colours.voltage}}, colours,
                  true, targetVoltage);
    });
}

void DrawLastWindow(QPainter& painter, const QRectF& target, const RunTraces& traces,
                    const WaveformColours& colours) {
    InPicture(painter, target, kLastWindowSize, [&] {
        const Axis time = TimeAxis(traces.output);
        const qreal bottom = kLastWindowSize.height() - kBottomRoom;
        // Three equal panels with two gaps between them. Example: the bottom is 330 - 34 = 296, so
        // each height is (296 - 20 - 44) / 3 ≈ 77.3.
        const qreal height = (bottom - kTop - 2 * kPanelGap) / 3;
        const auto plot = [&](int index) {
            const qreal top = kTop + index * (height + kPanelGap);
            return QRectF(QPointF(kLeft, top), QPointF(kRight, top + height));
        };
        // The output panel gets no extra levels, so its ripple fills the panel. The current and
        // switch panels include 0. All three share the output trace's time axis, and only the
        // bottom panel labels it.
        DrawPanel(painter, plot(0), time, ValueAxis(traces.output, "V", {}),
                  Texts::tr("Ausgangsspannung"), {{&traces.output, colours.ink}}, colours, false);
        DrawPanel(painter, plot(1), time, ValueAxis(traces.inductor, "A", {0.0}),
                  Texts::tr("Spulenstrom"), {{&traces.inductor, colours.current}}, colours, false);
        DrawPanel(painter, plot(2), time, ValueAxis(traces.switchNode, "V", {0.0}),
                  Texts::tr("Schalterspannung"), {{&traces.switchNode, colours.voltage}}, colours,
                  true);
    });
}

// Uses the paper colours; DrawLastWindow does the same for LastWindowSvg.
QByteArray PowerOnSvg(const RunTraces& traces, double targetVoltage) {
    return Svg(kPowerOnSize, PowerOnTitle(), [&](QPainter& painter) {
        DrawPowerOn(painter, QRectF(QPointF(0, 0), kPowerOnSize), traces, targetVoltage,
                    PrintColours());
    });
}

QByteArray LastWindowSvg(const RunTraces& traces) {
    return Svg(kLastWindowSize, LastWindowTitle(), [&](QPainter& painter) {
        DrawLastWindow(painter, QRectF(QPointF(0, 0), kLastWindowSize), traces, PrintColours());
    });
}

}  // namespace ferolan
