#pragma once

// The worst case's pictures: line charts (efficiency against output current, losses against
// input voltage) and histograms (of the Monte Carlo's converters). One painter routine draws
// each on any device, so the window, the SVG in the HTML and the PDF page show the same vector
// picture; only the colours differ between the screen's palette and paper.

#include <QColor>
#include <QList>
#include <QPalette>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <string_view>
#include <variant>
#include <vector>

class QPainter;
class QRectF;

namespace ferolan {

struct ChartLine {
    QString label;
    std::vector<double> x;
    std::vector<double> y;  // beside each x
    bool total = false;     // drawn thicker, in the ink's colour

    friend bool operator==(const ChartLine&, const ChartLine&) = default;
};

// An axis's figures: in `unit` with engineering prefixes, or as a percentage of a share.
enum class AxisFormat { Figure, Percent };

struct LineChart {
    QString title;
    QString xName;
    std::string_view xUnit;
    bool logarithmicX = false;
    QString yName;
    std::string_view yUnit;
    AxisFormat yFormat = AxisFormat::Figure;
    std::vector<ChartLine> lines;

    friend bool operator==(const LineChart&, const LineChart&) = default;
};

// Counts of equal bins from `low` to `high`, with the typical converter's value marked.
struct HistogramChart {
    QString title;
    std::string_view unit;
    double low = 0;
    double high = 0;
    std::vector<long long> counts;
    double typical = 0;
    QString note;  // the statistics, under the title

    friend bool operator==(const HistogramChart&, const HistogramChart&) = default;
};

using Chart = std::variant<LineChart, HistogramChart>;

struct ChartColours {
    QColor ink;     // axes, labels, the total
    QColor grid;    // the lines behind the data
    QColor ground;  // the picture's face; none drawn where it is transparent
    QList<QColor> series;

    friend bool operator==(const ChartColours&, const ChartColours&) = default;
};

// The picture's own size in logical pixels; the routines scale it to their target.
inline constexpr QSizeF kChartSize(336, 240);

// Dark traces on white, for paper and files.
ChartColours PrintChartColours();
// Traces kept readable on the palette's window face, its text for the ink.
ChartColours ScreenChartColours(const QPalette& palette);

// Draws the chart into `target`, scaled from kChartSize without distortion.
void DrawChart(QPainter& painter, const QRectF& target, const Chart& chart,
               const ChartColours& colours);

// The steps of an axis from `low` to `high`: 1, 2 or 5 times a power of ten, about `count` of
// them, each tick within the range.
std::vector<double> Ticks(double low, double high, int count);

// Shows one chart in the palette's colours; repaints only when the chart changes. Empty, it
// says nothing and keeps its size.
class ChartView : public QWidget {
    Q_OBJECT
  public:
    explicit ChartView(QWidget* parent = nullptr);

    void SetChart(const Chart& chart);
    const Chart& Shown() const { return chart_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Chart chart_;
};

}  // namespace ferolan
