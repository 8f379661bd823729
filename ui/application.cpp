#include "ui/application.h"

#include <QIcon>

#include "ui/screenfit.h"

namespace ferolan {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    SetNames();
    // Lets the desktop match the window to its installed entry and icon.
    setDesktopFileName(QStringLiteral("io.github.ferolan.Ferolan"));
    setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.ferolan.Ferolan")));
    KeepWindowsWithinScreen(*this);
}

// The settings live in ~/.config/ferolan/ferolan.conf. The application name stays the
// program's file name, which X11 also gives the window as its class, the one the desktop
// entry's StartupWMClass names.
void Application::SetNames() {
    setOrganizationName(QStringLiteral("ferolan"));
    setApplicationName(QStringLiteral("ferolan"));
}

}  // namespace ferolan
