#pragma once

// How a schematic drawing becomes pixels. Shared by the window and by the build step that
// rasterises the drawings ahead of time, so both give the same pixels.

#include <QImage>
#include <QSizeF>
#include <QString>

namespace ferolan {

// Every schematic is drawn for this size, in logical pixels.
inline constexpr QSizeF kSchematicSize(370, 290);

// The drawing in the SVG file at svgPath on a transparent ground, kSchematicSize logical pixels
// at the device pixel ratio; a null image when the file is missing or no valid drawing.
QImage RasteriseSchematic(const QString& svgPath, qreal devicePixelRatio);

}  // namespace ferolan
