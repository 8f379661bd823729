// Build step: rasterises each schematic drawing for the two device pixel ratios a screen has
// most often, so that the window only unpacks an image when it starts instead of laying out the
// drawing's text labels one by one. Any other ratio is drawn from the SVG at run time.
//
//   ferolan-rasterise-schematics <output folder> <NAME.svg>...
//
// writes NAME.pgm (1x) and NAME@2x.pgm (2x) for every drawing. The drawings are black ink, so
// a pixel is fully described by its ink coverage, which the PGM holds as its grey level: a
// quarter of the bytes of colour, and read without any decoding.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "ui/schematicdrawing.h"

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");  // a build step never needs a display
    QGuiApplication application(argc, argv);  // the drawings' text needs the font database
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <output folder> <NAME.svg>...\n", argv[0]);
        return 2;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    if (!output.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const QString drawing = QString::fromLocal8Bit(argv[i]);
        const QString name = QFileInfo(drawing).completeBaseName();
        for (const auto& [ratio, suffix] : {std::pair{1.0, ""}, std::pair{2.0, "@2x"}}) {
            QImage coverage = ferolan::RasteriseSchematic(drawing, ratio);
            if (!coverage.isNull()) {
                coverage = coverage.convertToFormat(QImage::Format_Alpha8);
                coverage.reinterpretAsFormat(QImage::Format_Grayscale8);
            }
            const QString target = output.filePath(name + QLatin1String(suffix) + ".pgm");
            if (coverage.isNull() || !coverage.save(target, "PGM")) {
                std::fprintf(stderr, "cannot rasterise %s into %s\n", argv[i], qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
