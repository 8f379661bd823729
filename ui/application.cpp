#include "ui/application.h"

#include <QIcon>

namespace ferolan {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // Lets the desktop match the window to its installed entry and icon.
    setDesktopFileName(QStringLiteral("io.github.ferolan.Ferolan"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.ferolan.Ferolan")));
}

}  // namespace ferolan
