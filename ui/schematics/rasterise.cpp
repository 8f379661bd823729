// Build step: rasterises each schematic drawing for the two device pixel ratios a screen has
// most often, so that the window only unpacks an image when it starts instead of laying out the
// drawing's text labels one by one. Any other ratio is drawn from the SVG at run time.
//
//   ferolan-rasterise-schematics <output folder> <NAME.svg>...
//
// writes NAME.coverage (1x) and NAME@2x.coverage (2x) for every drawing. The drawings are black
// ink, so a pixel is fully described by its ink coverage: the files hold one byte of coverage
// per pixel, row after row, and nothing else. That is a quarter of the bytes of colour, and the
// window reads it without any image decoder.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

#include "ui/schematicdrawing.h"

namespace {

bool WriteCoverage(const QImage& alpha, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    for (int y = 0; y < alpha.height(); ++y) {
        const auto* row = reinterpret_cast<const char*>(alpha.constScanLine(y));
        if (file.write(row, alpha.width()) != alpha.width()) return false;
    }
    return true;
}

}  // namespace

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
            const QImage image = ferolan::RasteriseSchematic(drawing, ratio);
            const QString target = output.filePath(name + QLatin1String(suffix) + ".coverage");
            const bool written =
                !image.isNull() &&
                WriteCoverage(image.convertToFormat(QImage::Format_Alpha8), target);
            if (!written) {
                std::fprintf(stderr, "cannot rasterise %s into %s\n", argv[i], qPrintable(target));
                return 1;
            }
        }
    }
    return 0;
}
