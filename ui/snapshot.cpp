// Renders Ferolan's start window into a PNG, for machines without a display.
#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <cstdio>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ferolan-start.png");
    ferolan::TForm1 form;
    form.show();
    QApplication::processEvents();
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
    return 0;
}
