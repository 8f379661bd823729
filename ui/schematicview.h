#pragma once

// The converter schematic shown beside the inputs.

#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>
#include <memory>

class QSvgRenderer;

namespace ferolan {

// Shows one of the compiled-in schematics. Unlike a QLabel with a pixmap it draws vector artwork,
// so the picture stays sharp at any device pixel ratio; like a transparent picture it paints no
// background of its own, so the window's face colour shows through wherever the drawing has no
// ink. The picture keeps its own size at the top-left corner and is never stretched.
class SchematicView : public QWidget {
    Q_OBJECT
public:
    explicit SchematicView(QWidget* parent = nullptr);
    ~SchematicView() override;

    // Shows "STEPDOWN", "STEPUP", "INVERTER" or "BUCKBOOST"; any other name shows nothing.
    void LoadPicture(const QString& name);
    // The name of the picture shown; empty while none is.
    QString PictureName() const { return pictureName_; }
    QSize sizeHint() const override;

    // The picture rendered on a transparent background, 370 x 290 logical pixels at the ratio;
    // an unknown name gives that image with nothing drawn on it.
    static QImage Render(const QString& name, qreal devicePixelRatio = 1.0);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString pictureName_;
    std::unique_ptr<QSvgRenderer> renderer_;  // null while no picture is shown
};

}  // namespace ferolan
