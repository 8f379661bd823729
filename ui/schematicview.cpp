#include "ui/schematicview.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace ferolan {
namespace {

// Every schematic is drawn for this size, in logical pixels.
constexpr QSizeF kPictureSize(370, 290);

// The pictures are compiled in as resources named after the picture.
std::unique_ptr<QSvgRenderer> OpenPicture(const QString& name) {
    const QString path = QStringLiteral(":/schematics/%1.svg").arg(name);
    // Checked first because QSvgRenderer warns on the console about a missing file.
    if (name.isEmpty() || !QFile::exists(path)) return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid()) return nullptr;
    return renderer;
}

void Draw(QSvgRenderer& renderer, QPainter& painter) {
    renderer.render(&painter, QRectF(QPointF(0, 0), kPictureSize));
}

}  // namespace

SchematicView::SchematicView(QWidget* parent) : QWidget(parent) {}

SchematicView::~SchematicView() = default;

void SchematicView::LoadPicture(const QString& name) {
    renderer_ = OpenPicture(name);
    pictureName_ = renderer_ ? name : QString();
    update();
}

QSize SchematicView::sizeHint() const {
    return kPictureSize.toSize();
}

QImage SchematicView::Render(const QString& name, qreal devicePixelRatio) {
    QImage image((kPictureSize * devicePixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    if (const auto renderer = OpenPicture(name)) {
        QPainter painter(&image);
        Draw(*renderer, painter);
    }
    return image;
}

void SchematicView::paintEvent(QPaintEvent* /*event*/) {
    if (!renderer_) return;
    QPainter painter(this);
    Draw(*renderer_, painter);
}

}  // namespace ferolan
