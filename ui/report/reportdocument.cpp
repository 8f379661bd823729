#include "ui/report/reportdocument.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <algorithm>
#include <cmath>

#include "ui/report/pagebreaks.h"
#include "ui/report/report.h"
#include "ui/report/reportformats.h"
#include "ui/report/simulationpictures.h"
#include "ui/report/worstcaseformats.h"

namespace ferolan {

namespace {

// The document is laid out in CSS pixels, 96 to the inch, whatever the screen's resolution.
constexpr qreal kLayoutDpi = 96;
constexpr int kFooterPixels = 10;
constexpr qreal kFooterGap = 18;  // layout pixels between the text and the page number
constexpr int kPictureObject = QTextFormat::UserObject + 1;

// Draws the HTML's two pictures, named by their image source, as vector graphics.
class PictureObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
  public:
    PictureObjects(const Report& report, QObject* parent)
        : QObject(parent),
          schematic_(SchematicSvg(report.picture)),
          waveform_(report.waveform.value_or(WaveformShape{})),
          simulation_(report.simulation.value_or(SimulationReport{})),
          worstCase_(report.worstCase) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const QTextImageFormat image = format.toImageFormat();
        return {image.width(), image.height()};
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const QString name = format.toImageFormat().name();
        if (name == kSchematicObject) {
            schematic_.render(painter, rect);
        } else if (name == kWaveformObject) {
            DrawWaveform(*painter, rect, waveform_, PrintColours());
        } else if (const RunTraces* traces = tracesOf(name, kPowerOnObject)) {
            DrawPowerOn(*painter, rect, *traces, targetOf(name, kPowerOnObject), PrintColours());
        } else if (const RunTraces* traces = tracesOf(name, kLastWindowObject)) {
            DrawLastWindow(*painter, rect, *traces, PrintColours());
        } else if (const std::optional<Chart> chart = ChartOfPicture(worstCase_, name)) {
            DrawChart(*painter, rect, *chart, PrintChartColours());
        }
    }

  private:
    // The run a simulation picture's name ends in.
    static std::optional<std::size_t> RunOf(const QString& name, QLatin1StringView prefix) {
        if (!name.startsWith(prefix)) return std::nullopt;
        bool number = false;
        const uint run = name.mid(prefix.size()).toUInt(&number);
        return number ? std::optional<std::size_t>(run) : std::nullopt;
    }
    const RunTraces* tracesOf(const QString& name, QLatin1StringView prefix) const {
        const std::optional<std::size_t> run = RunOf(name, prefix);
        return run ? simulation_.Traces(*run) : nullptr;
    }
    double targetOf(const QString& name, QLatin1StringView prefix) const {
        const std::optional<std::size_t> run = RunOf(name, prefix);
        return run && *run < simulation_.runs.size() ? simulation_.runs[*run].targetVoltage : 0;
    }

    QSvgRenderer schematic_;
    WaveformShape waveform_;
    SimulationReport simulation_;
    WorstCaseSection worstCase_;
};

// Turns the HTML's images with a picture name into objects that PictureObjects draws.
void MakePictureObjects(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            if (!name.startsWith(QLatin1StringView("ferolan-picture:"))) continue;
            QTextCharFormat object = format;
            object.setObjectType(kPictureObject);
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.fragment().position());
            cursor.setPosition(fragment.fragment().position() + fragment.fragment().length(),
                               QTextCursor::KeepAnchor);
            cursor.setCharFormat(object);
        }
    }
}

QFont DocumentFont() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    return font;
}

}  // namespace

bool PaintReport(const Report& report, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const qreal scale = device.logicalDpiX() / kLayoutDpi;
    const QSizeF page(device.width() / scale, device.height() / scale);

    QTextDocument document;
    document.setUseDesignMetrics(true);  // glyph advances that scale with the page, not hinted
    document.setDefaultFont(DocumentFont());
    document.setDocumentMargin(0);
    // A word too long for its table column makes the column wider rather than being broken.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.documentLayout()->registerHandler(kPictureObject,
                                               new PictureObjects(report, &document));
    document.setHtml(ReportHtml(report, HtmlPictures::objects));
    MakePictureObjects(document);
    // One long page, which BreakIntoPages cuts where the report may break.
    document.setTextWidth(page.width());
    const qreal footer = kFooterGap + kFooterPixels;
    const std::vector<PageSpan> spans = SpansOf(document);
    const std::vector<PageSlice> pages = BreakIntoPages(spans, page.height() - footer);
    const qreal width = std::max(page.width(), document.size().width());
    const auto paintPart = [&](qreal top, qreal bottom, qreal at) {
        painter.save();
        painter.translate(0, at - top);
        document.drawContents(&painter, QRectF(0, top, width, bottom - top));
        painter.restore();
    };

    QFont footerFont = DocumentFont();
    footerFont.setPixelSize(kFooterPixels);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (index > 0 && !device.newPage()) return false;
        const PageSlice& slice = pages[index];
        painter.save();
        painter.scale(scale, scale);
        qreal at = 0;
        if (slice.header >= 0) {
            const PageSpan& header = spans[std::size_t(slice.header)];
            paintPart(header.top, header.bottom, at);
            at += header.bottom - header.top;
        }
        paintPart(slice.top, slice.bottom, at);
        painter.setFont(footerFont);
        painter.drawText(
            QRectF(0, page.height() - kFooterPixels * 1.5, page.width(), kFooterPixels * 1.5),
            Qt::AlignRight | Qt::AlignBottom,
            QCoreApplication::translate("ferolan::Report", "Seite %1 von %2")
                .arg(index + 1)
                .arg(pages.size()));
        painter.restore();
    }
    return painter.end();
}

bool WriteReportPdf(const Report& report, QIODevice& out) {
    QPdfWriter writer(&out);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setTitle(QCoreApplication::translate("ferolan::Report", "Ferolan – Entwurfsbericht: %1")
                        .arg(report.title));
    writer.setCreator(QStringLiteral("Ferolan"));
    return PaintReport(report, writer);
}

}  // namespace ferolan

#include "reportdocument.moc"
