// Renders Ferolan's start window into a PNG, for machines without a display.
//   ferolan-snapshot [file.png [mode button, e.g. RadioButton4]]
#include "ui/application.h"
#include "ui/snapshotstart.h"

int main(int argc, char* argv[]) {
    ferolan::UseDesktopScreenWhenOffscreen();
    ferolan::Application application(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ferolan-start.png");
    const std::unique_ptr<ferolan::TForm1> form =
        ferolan::ShowStartWindow(argc > 2 ? argv[2] : nullptr);
    return ferolan::SaveSnapshot(*form, path);
}
