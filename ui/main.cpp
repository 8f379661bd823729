#include <QApplication>
#include <QIcon>

#include "ui/form1.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Lets the desktop match the window to its installed entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ferolan.Ferolan"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.ferolan.Ferolan")));
    ferolan::TForm1 Form1;
    Form1.show();
    return application.exec();
}
