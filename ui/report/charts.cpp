#include "ui/report/charts.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "engine/units.h"
#include "engine/worstcase.h"
#include "series/engformat.h"
#include "ui/readablecolours.h"
#include "ui/utf8text.h"

namespace ferolan {

namespace {

// The layout in logical pixels of kChartSize: the title on top, the plot, the figures of its
// axes left of and below it, the legend under the axis's name, in two columns.
constexpr qreal kTitleY = 14;
constexpr qreal kNoteY = 28;
constexpr qreal kPlotLeft = 58;
constexpr qreal kPlotRight = kChartSize.width() - 14;
constexpr qreal kLinePlotTop = 26;
constexpr qreal kHistogramPlotTop = 40;
constexpr qreal kAxisFigures = 14;  // below the plot, to the figures' baseline
constexpr qreal kAxisName = 28;     // below the plot, to the axis name's baseline
constexpr qreal kLegendRow = 13;
constexpr qreal kLegendColumns = 2;
constexpr int kFontPixels = 11;
constexpr int kSmallPixels = 10;

QFont ChartFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString AxisFigure(double x, std::string_view unit, AxisFormat format) {
    if (format == AxisFormat::Percent)
        return FromUtf8(FormatFixed(x * kPercent, 3, 0)) + QStringLiteral(" %");
    if (unit == kCelsius) return FromUtf8(Shown(x, unit));
    return FromUtf8(Figure(x, unit));
}

// Sets the painter to draw in the picture's own pixels inside its target and sets it back when
// it goes.
class PicturePixels {
  public:
    PicturePixels(QPainter& painter, const QRectF& target) : painter_(painter) {
        painter.save();
        painter.translate(target.topLeft());
        const qreal scale =
            std::min(target.width() / kChartSize.width(), target.height() / kChartSize.height());
        painter.scale(scale, scale);
    }
    ~PicturePixels() { painter_.restore(); }
    PicturePixels(const PicturePixels&) = delete;
    PicturePixels& operator=(const PicturePixels&) = delete;

  private:
    QPainter& painter_;
};

// Maps a range of values onto a range of pixels, linear or logarithmic.
struct Scale {
    double low, high;
    qreal from, to;
    bool logarithmic = false;

    qreal operator()(double x) const {
        const double span = logarithmic ? std::log(high / low) : high - low;
        if (!(span > 0)) return (from + to) / 2;
        const double share = logarithmic ? std::log(x / low) / span : (x - low) / span;
        return from + (to - from) * share;
    }
};

// The ticks of a logarithmic axis: 1, 2 and 5 of each decade within the range, or only the
// decades where those are too many to name.
std::vector<double> LogarithmicTicks(double low, double high) {
    std::vector<double> ticks;
    if (!(low > 0) || !(high > low)) return ticks;
    for (double decade = std::pow(10.0, std::floor(std::log10(low))); decade <= high;
         decade *= 10) {
        for (const double step : {1.0, 2.0, 5.0}) {
            const double x = decade * step;
            if (x >= low * (1 - 1e-9) && x <= high * (1 + 1e-9)) ticks.push_back(x);
        }
    }
    if (ticks.size() > 7) {
        std::erase_if(ticks, [](double x) {
            const double mantissa = x / std::pow(10.0, std::floor(std::log10(x) + 1e-9));
            return std::abs(mantissa - 1) > 1e-6;
        });
    }
    return ticks;
}

// The ticks from 0 up to the first at or above `high`, so that the highest value is inside.
std::vector<double> TicksCovering(double high, int count) {
    std::vector<double> ticks = Ticks(0, high, count);
    if (ticks.size() >= 2 && ticks.back() < high * (1 - 1e-9))
        ticks.push_back(ticks.back() + (ticks[1] - ticks[0]));
    return ticks;
}

void DrawTitle(QPainter& painter, const QString& title, const ChartColours& colours) {
    painter.setPen(colours.ink);
    painter.setFont(ChartFont(kFontPixels, true));
    painter.drawText(QRectF(0, 0, kChartSize.width(), kTitleY + 4),
                     Qt::AlignHCenter | Qt::AlignBottom, title);
}

// The plot's frame, its grid at the ticks and their figures.
void DrawAxes(QPainter& painter, const QRectF& plot, const Scale& x, const std::vector<double>& xs,
              std::string_view xUnit, AxisFormat xFormat, const Scale& y,
              const std::vector<double>& ys, std::string_view yUnit, AxisFormat yFormat,
              const ChartColours& colours) {
    painter.setFont(ChartFont(kSmallPixels));
    const QFontMetricsF metrics(painter.font());
    for (const double tick : xs) {
        const qreal at = x(tick);
        painter.setPen(QPen(colours.grid, 0.6));
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.setPen(colours.ink);
        const QString text = AxisFigure(tick, xUnit, xFormat);
        const qreal width = metrics.horizontalAdvance(text);
        const qreal left = std::clamp(at - width / 2, qreal(0), kChartSize.width() - width);
        painter.drawText(QPointF(left, plot.bottom() + kAxisFigures), text);
    }
    for (const double tick : ys) {
        const qreal at = y(tick);
        painter.setPen(QPen(colours.grid, 0.6));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(colours.ink);
        painter.drawText(QRectF(0, at - 7, plot.left() - 5, 14), Qt::AlignRight | Qt::AlignVCenter,
                         AxisFigure(tick, yUnit, yFormat));
    }
    painter.setPen(QPen(colours.ink, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot);
}

QColor SeriesColour(const ChartColours& colours, std::size_t index) {
    if (colours.series.isEmpty()) return colours.ink;
    return colours.series[qsizetype(index % std::size_t(colours.series.size()))];
}

void DrawLineChart(QPainter& painter, const LineChart& chart, const ChartColours& colours) {
    DrawTitle(painter, chart.title, colours);
    const int legendRows = int((chart.lines.size() + 1) / 2);
    const qreal plotBottom = kChartSize.height() - kAxisName - 6 - legendRows * kLegendRow;
    const QRectF plot(QPointF(kPlotLeft, kLinePlotTop), QPointF(kPlotRight, plotBottom));

    double xLow = INFINITY, xHigh = -INFINITY, yHigh = 0;
    for (const ChartLine& line : chart.lines) {
        for (const double x : line.x) {
            xLow = std::min(xLow, x);
            xHigh = std::max(xHigh, x);
        }
        for (const double y : line.y) yHigh = std::max(yHigh, y);
    }
    if (!(xLow <= xHigh)) return;
    // A single input voltage has one point per line: a span around it, and the points marked.
    const bool single = !(xHigh > xLow);
    if (single) {
        const double half = xLow > 0 ? xLow * 0.1 : 1;
        xLow -= half;
        xHigh += half;
    }
    if (chart.yFormat == AxisFormat::Percent) yHigh = 1;
    if (!(yHigh > 0)) yHigh = 1;
    const std::vector<double> yTicks = TicksCovering(yHigh, 5);
    yHigh = std::max(yHigh, yTicks.empty() ? yHigh : yTicks.back());
    const Scale x{xLow, xHigh, plot.left(), plot.right(), chart.logarithmicX};
    const Scale y{0, yHigh, plot.bottom(), plot.top()};
    DrawAxes(painter, plot, x,
             chart.logarithmicX ? LogarithmicTicks(xLow, xHigh) : Ticks(xLow, xHigh, 6),
             chart.xUnit, AxisFormat::Figure, y, yTicks, chart.yUnit, chart.yFormat, colours);
    painter.setFont(ChartFont(kSmallPixels));
    painter.drawText(QRectF(plot.left(), plot.bottom() + kAxisFigures + 2, plot.width(), 14),
                     Qt::AlignHCenter | Qt::AlignBottom, chart.xName);
    painter.save();
    painter.translate(10, (plot.top() + plot.bottom()) / 2);
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -10, plot.height(), 14), Qt::AlignCenter,
                     chart.yName);
    painter.restore();

    // The lines, clipped to the plot, then the legend.
    painter.save();
    painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
    painter.setRenderHint(QPainter::Antialiasing);
    std::size_t colour = 0;
    std::vector<QPen> pens;
    for (const ChartLine& line : chart.lines) {
        QPen pen = line.total ? QPen(colours.ink, 2.2) : QPen(SeriesColour(colours, colour++), 1.6);
        if (!line.total && colour > std::size_t(colours.series.size())) pen.setStyle(Qt::DashLine);
        pens.push_back(pen);
        QPainterPath path;
        for (std::size_t i = 0; i < line.x.size() && i < line.y.size(); ++i) {
            const QPointF point(x(line.x[i]), y(line.y[i]));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        painter.setPen(pen);
        painter.drawPath(path);
        if (single && !line.x.empty() && !line.y.empty()) {
            painter.setBrush(pen.color());
            painter.drawEllipse(QPointF(x(line.x[0]), y(line.y[0])), 3, 3);
            painter.setBrush(Qt::NoBrush);
        }
    }
    painter.restore();

    const qreal columnWidth = (kChartSize.width() - kPlotLeft + 40) / kLegendColumns;
    const qreal legendTop = plot.bottom() + kAxisName + 4;
    const QFontMetricsF metrics(painter.font());
    for (std::size_t i = 0; i < chart.lines.size(); ++i) {
        const qreal left = kPlotLeft - 40 + columnWidth * qreal(i % 2);
        const qreal top = legendTop + kLegendRow * qreal(i / 2);
        painter.setPen(pens[i]);
        painter.drawLine(QPointF(left, top + 6), QPointF(left + 18, top + 6));
        painter.setPen(colours.ink);
        painter.drawText(
            QPointF(left + 23, top + 10),
            metrics.elidedText(chart.lines[i].label, Qt::ElideRight, columnWidth - 28));
    }
}

void DrawHistogram(QPainter& painter, const HistogramChart& chart, const ChartColours& colours) {
    DrawTitle(painter, chart.title, colours);
    painter.setFont(ChartFont(kSmallPixels));
    painter.drawText(QRectF(0, kTitleY + 2, kChartSize.width(), kNoteY - kTitleY),
                     Qt::AlignHCenter | Qt::AlignBottom, chart.note);
    const qreal plotBottom = kChartSize.height() - kAxisName;
    const QRectF plot(QPointF(kPlotLeft, kHistogramPlotTop), QPointF(kPlotRight, plotBottom));
    if (chart.counts.empty() || !(chart.high > chart.low)) return;
    long long most = 0;
    long long all = 0;
    for (const long long count : chart.counts) {
        most = std::max(most, count);
        all += count;
    }
    if (all == 0) return;
    // The height as the share of all converters, which reads the same for any count of them.
    const double highest = double(most) / double(all);
    const std::vector<double> yTicks = TicksCovering(highest, 4);
    const double top = std::max(highest, yTicks.empty() ? highest : yTicks.back());
    const Scale x{chart.low, chart.high, plot.left(), plot.right()};
    const Scale y{0, top, plot.bottom(), plot.top()};
    DrawAxes(painter, plot, x, Ticks(chart.low, chart.high, 4), chart.unit, AxisFormat::Figure, y,
             yTicks, "", AxisFormat::Percent, colours);
    const qreal width = plot.width() / qreal(chart.counts.size());
    painter.setPen(QPen(colours.ink, 0.5));
    painter.setBrush(SeriesColour(colours, 0));
    for (std::size_t bin = 0; bin < chart.counts.size(); ++bin) {
        if (chart.counts[bin] == 0) continue;
        const qreal height = y(0) - y(double(chart.counts[bin]) / double(all));
        painter.drawRect(
            QRectF(plot.left() + width * qreal(bin), plot.bottom() - height, width, height));
    }
    if (chart.typical >= chart.low && chart.typical <= chart.high) {
        painter.setPen(QPen(SeriesColour(colours, 1), 1.6, Qt::DashLine));
        painter.drawLine(QPointF(x(chart.typical), plot.top()),
                         QPointF(x(chart.typical), plot.bottom()));
    }
}

}  // namespace

std::vector<double> Ticks(double low, double high, int count) {
    std::vector<double> ticks;
    if (!(high > low) || count < 1 || !std::isfinite(high - low)) return ticks;
    const double rough = (high - low) / count;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        step = factor * power;
        if (step >= rough) break;
    }
    const double slack = step * 1e-9;
    for (double n = std::ceil((low - slack) / step); n * step <= high + slack; ++n) {
        const double tick = n * step;
        ticks.push_back(std::abs(tick) < slack ? 0.0 : tick);
    }
    return ticks;
}

ChartColours PrintChartColours() {
    return {Qt::black,
            QColor(200, 200, 200),
            Qt::transparent,
            {QColor(0, 90, 180), QColor(200, 60, 20), QColor(30, 140, 60), QColor(150, 60, 170),
             QColor(190, 140, 0), QColor(0, 150, 160), QColor(120, 80, 40), QColor(220, 50, 130)}};
}

ChartColours ScreenChartColours(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    ChartColours colours = PrintChartColours();
    colours.ink = text;
    colours.ground = ground;
    QColor grid = text;
    grid.setAlphaF(0.22f);
    colours.grid = grid;
    for (QColor& colour : colours.series) colour = ReadableTint(colour, ground, text);
    return colours;
}

void DrawChart(QPainter& painter, const QRectF& target, const Chart& chart,
               const ChartColours& colours) {
    const PicturePixels pixels(painter, target);
    if (colours.ground.alpha() > 0)
        painter.fillRect(QRectF(QPointF(0, 0), kChartSize), colours.ground);
    if (const auto* lines = std::get_if<LineChart>(&chart))
        DrawLineChart(painter, *lines, colours);
    else
        DrawHistogram(painter, std::get<HistogramChart>(chart), colours);
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {}

void ChartView::SetChart(const Chart& chart) {
    if (chart == chart_) return;
    chart_ = chart;
    update();
}

QSize ChartView::sizeHint() const {
    return kChartSize.toSize();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawChart(painter, QRectF(rect()), chart_, ScreenChartColours(palette()));
}

}  // namespace ferolan
