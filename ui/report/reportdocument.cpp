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
#include <cmath>

#include "ui/report/report.h"
#include "ui/report/reportformats.h"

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
          waveform_(report.waveform.value_or(WaveformShape{})) {}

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
        }
    }

  private:
    QSvgRenderer schematic_;
    WaveformShape waveform_;
};

// Turns the HTML's images with a picture name into objects that PictureObjects draws.
void MakePictureObjects(QTextDocument& document) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat()) continue;
            const QString name = format.toImageFormat().name();
            if (name != kSchematicObject && name != kWaveformObject) continue;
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
    document.documentLayout()->registerHandler(kPictureObject,
                                               new PictureObjects(report, &document));
    document.setHtml(ReportHtml(report, HtmlPictures::objects));
    MakePictureObjects(document);
    const qreal footer = kFooterGap + kFooterPixels;
    document.setPageSize(QSizeF(page.width(), page.height() - footer));

    const int pages = document.pageCount();
    const qreal textHeight = page.height() - footer;
    QFont footerFont = DocumentFont();
    footerFont.setPixelSize(kFooterPixels);
    for (int index = 0; index < pages; ++index) {
        if (index > 0 && !device.newPage()) return false;
        painter.save();
        painter.scale(scale, scale);
        painter.save();
        painter.translate(0, -index * textHeight);
        document.drawContents(&painter, QRectF(0, index * textHeight, page.width(), textHeight));
        painter.restore();
        painter.setFont(footerFont);
        painter.drawText(
            QRectF(0, page.height() - kFooterPixels * 1.5, page.width(), kFooterPixels * 1.5),
            Qt::AlignRight | Qt::AlignBottom,
            QCoreApplication::translate("ferolan::Report", "Seite %1 von %2")
                .arg(index + 1)
                .arg(pages));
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
