#include "ui/schematicview.h"

#include <QFile>
#include <QPainter>
#include <QResource>
#include <algorithm>
#include <memory>

#include "ui/readablecolours.h"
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

// QPainter draws an alpha mask in black. For any other ink the same bytes are read as an indexed
// image whose 256 colours are the ink at every coverage: QPainter blends it span by span just as
// it blends the mask, without copying or converting the picture.
QImage InkedMask(const QImage& mask, const QColor& ink) {
    QImage inked(mask.constBits(), mask.width(), mask.height(), mask.bytesPerLine(),
                 QImage::Format_Indexed8);
    QList<QRgb> colours(256);
    for (int coverage = 0; coverage < 256; ++coverage)
        colours[coverage] = qRgba(ink.red(), ink.green(), ink.blue(), coverage * ink.alpha() / 255);
    inked.setColorTable(colours);
    inked.setDevicePixelRatio(mask.devicePixelRatio());
    return inked;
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
    const auto rendered = [&] {
        return Render(name, devicePixelRatio).convertToFormat(QImage::Format_Alpha8);
    };
    if (rasterPath.isEmpty()) return rendered();
    auto coverage = std::make_unique<QByteArray>(QResource(rasterPath).uncompressedData());
    const QSize size = (kSchematicSize * devicePixelRatio).toSize();
    if (coverage->size() != qsizetype(size.width()) * size.height()) return rendered();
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

void SchematicView::DrawPicture(QPainter& painter, const QImage& picture, const QColor& ink) {
    // The mask itself where the ink is black: it blends several times faster than the indexed
    // image.
    const QImage inked = ink == QColor(Qt::black) ? picture : InkedMask(picture, ink);
    // QPainter blends an image of more than about a hundred rows on worker threads, and
    // starting them costs more than blending the picture does; an alpha mask is also blended
    // without first being converted into a whole new image.
    constexpr int kBandRows = 64;
    const qreal ratio = inked.devicePixelRatio();
    for (int top = 0; top < inked.height(); top += kBandRows) {
        const QRectF band(0, top, inked.width(), std::min(kBandRows, inked.height() - top));
        painter.drawImage(QPointF(0, top / ratio), inked, band);
    }
}

void SchematicView::paintEvent(QPaintEvent* /*event*/) {
    if (pictureName_.isEmpty()) return;
    const qreal ratio = devicePixelRatioF();
    if (shown_.isNull() || shown_.devicePixelRatio() != ratio)
        shown_ = Picture(pictureName_, ratio);
    QPainter painter(this);
    DrawPicture(painter, shown_,
                Readable(QColor(Qt::black), palette().color(QPalette::Window),
                         palette().color(QPalette::WindowText)));
}

}  // namespace ferolan
