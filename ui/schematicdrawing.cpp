#include "ui/schematicdrawing.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace ferolan {

QImage RasteriseSchematic(const QString& svgPath, qreal devicePixelRatio) {
    // Checked first because QSvgRenderer warns on the console about a missing file.
    if (!QFile::exists(svgPath)) return {};
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid()) return {};

    QImage image((kSchematicSize * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), kSchematicSize));
    return image;
}

}  // namespace ferolan
