#include "ui/snapshotstart.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>
#include <QRadioButton>
#include <cstdio>

#include "ui/language.h"

namespace ferolan {

void UseDesktopScreenWhenOffscreen() {
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", FEROLAN_OFFSCREEN_PLATFORM);
}

std::unique_ptr<TForm1> ShowStartWindow(const char* modeButton) {
    ApplyLanguage(StartLanguage());  // as the program starts
    auto form = std::make_unique<TForm1>();
    form->show();
    if (modeButton != nullptr) {
        if (auto* mode = form->findChild<QRadioButton*>(QString::fromLocal8Bit(modeButton)))
            mode->click();
    }
    return form;
}

int SaveSnapshot(QWidget& widget, const QString& path) {
    QApplication::processEvents();
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
    return 0;
}

}  // namespace ferolan
