#pragma once

// The converter schematic shown beside the inputs.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QWidget>

class QPainter;

namespace ferolan {

// Shows one of the compiled-in schematics. The drawings are vector artwork; for the device pixel
// ratios 1 and 2 they are rasterised when the program is built, so showing one at start-up only
// unpacks an image, and any other ratio draws the SVG, so the picture stays sharp at every ratio.
// Like a transparent picture the view paints no background of its own, so the window's face
// colour shows through wherever the drawing has no ink. The ink is black as designed, or the
// palette's window text where black would not read on the face. The picture keeps its own size
// at the top-left corner and is never stretched.
class SchematicView : public QWidget {
    Q_OBJECT
  public:
    explicit SchematicView(QWidget* parent = nullptr);

    // Shows "STEPDOWN", "STEPUP", "INVERTER" or "BUCKBOOST"; any other name shows nothing.
    void LoadPicture(const QString& name);
    // The name of the picture shown; empty while none is.
    QString PictureName() const { return pictureName_; }
    QSize sizeHint() const override;

    // The drawing itself, rendered from the SVG on a transparent ground, 370 x 290 logical
    // pixels at the ratio; an unknown name gives that image with nothing drawn on it.
    static QImage Render(const QString& name, qreal devicePixelRatio = 1.0);
    // The picture as the view shows it at the ratio, as a mask of ink coverage (an alpha image):
    // the prepared raster where there is one, otherwise Render()'s; a null image for an unknown
    // name.
    static QImage Picture(const QString& name, qreal devicePixelRatio);
    // Draws a picture in the ink colour with its top-left corner at the painter's origin, in
    // bands of rows.
    static void DrawPicture(QPainter& painter, const QImage& picture, const QColor& ink);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString pictureName_;
    QImage shown_;  // the picture at the ratio last painted; null until then
};

}  // namespace ferolan
