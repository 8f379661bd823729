#include "ui/schematicview.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <memory>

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
    auto coverage = std::make_unique<QByteArray>(QResource(rasterPath).uncompressedData());
    const QSize size = (kSchematicSize * devicePixelRatio).toSize();
    if (coverage->size() != qsizetype(size.width()) * size.height())
        return Render(name, devicePixelRatio);
    // Black ink at a coverage is exactly what QPainter draws for an alpha mask. The image reads
    // the unpacked coverage in place and lets it go with its last copy.
    const auto* ink = reinterpret_cast<const uchar*>(coverage->constData());
    QImage mask(
        ink, size.width(), size.height(), size.width(), QImage::Format_Alpha8,
        [](void* buffer) { delete static_cast<QByteArray*>(buffer); }, coverage.get());
    coverage.release();
    mask.setDevicePixelRatio(devicePixelRatio);
    return mask;
}

void SchematicView::DrawPicture(QPainter& painter, const QImage& picture) {
    // QPainter blends an image of more than about a hundred rows on worker threads, and
    // starting them costs more than blending the picture does; an alpha mask is also blended
    // without first being converted into a whole new image.
    constexpr int kBandRows = 64;
    const qreal ratio = picture.devicePixelRatio();
    for (int top = 0; top < picture.height(); top += kBandRows) {
        const QRectF band(0, top, picture.width(), std::min(kBandRows, picture.height() - top));
        painter.drawImage(QPointF(0, top / ratio), picture, band);
    }
}

void SchematicView::paintEvent(QPaintEvent* /*event*/) {
    if (pictureName_.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio)
        shown_ = Picture(pictureName_, ratio);
    QPainter painter(this);
    DrawPicture(painter, shown_);
}

}  // namespace ferolan
