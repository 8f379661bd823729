#include "ui/schematicview.h"

#include <QFile>
#include <QPainter>
#include <QResource>

#include "ui/schematicdrawing.h"

namespace ferolan {
namespace {

// The drawings are compiled in as resources named after the picture, the prepared rasters
// beside them with "@2x" for the ratio 2: one byte of ink coverage per pixel, row after row.
QString DrawingPath(const QString& name) {
    return QStringLiteral(":/schematics/%1.svg").arg(name);
}

QString RasterPath(const QString& name, qreal devicePixelRatio) {
    if (devicePixelRatio == 1.0) return QStringLiteral(":/schematics/%1.coverage").arg(name);
    if (devicePixelRatio == 2.0) return QStringLiteral(":/schematics/%1@2x.coverage").arg(name);
    return {};
}

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {}

void SchematicView::LoadPicture(const QString& name) {
    pictureName_ = !name.isEmpty() && QFile::exists(DrawingPath(name)) ? name : QString();
    shown_ = QImage();
    update();
}

QSize SchematicView::sizeHint() const {
    return kSchematicSize.toSize();
}

QImage SchematicView::Render(const QString& name, qreal devicePixelRatio) {
    QImage image =
        name.isEmpty() ? QImage() : RasteriseSchematic(DrawingPath(name), devicePixelRatio);
    if (image.isNull()) {
        image = QImage((kSchematicSize * devicePixelRatio).toSize(),
                       QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(devicePixelRatio);
        image.fill(Qt::transparent);
    }
    return image;
}

QImage SchematicView::Picture(const QString& name, qreal devicePixelRatio) {
    if (name.isEmpty() || !QFile::exists(DrawingPath(name))) return {};
    const QString rasterPath = RasterPath(name, devicePixelRatio);
    if (rasterPath.isEmpty()) return Render(name, devicePixelRatio);
    const QByteArray coverage = QResource(rasterPath).uncompressedData();
    const QSize size = (kSchematicSize * devicePixelRatio).toSize();
    if (coverage.size() != qsizetype(size.width()) * size.height())
        return Render(name, devicePixelRatio);
    // Black ink at a coverage, premultiplied: only the alpha byte is not zero. Built here in the
    // window's own pixel format, because QPainter would convert an alpha mask on every paint,
    // and for an image this size it starts worker threads to do so.
    QImage raster(size, QImage::Format_ARGB32_Premultiplied);
    raster.setDevicePixelRatio(devicePixelRatio);
    const auto* ink = reinterpret_cast<const uchar*>(coverage.constData());
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(raster.scanLine(y));
        for (int x = 0; x < size.width(); ++x) line[x] = QRgb(*ink++) << 24;
    }
    return raster;
}

void SchematicView::paintEvent(QPaintEvent* /*event*/) {
    if (pictureName_.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio)
        shown_ = Picture(pictureName_, ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), shown_);
}

}  // namespace ferolan
