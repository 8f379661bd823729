// Renders Ferolan's start window into a PNG, for machines without a display.
//   ferolan-snapshot [file.png [mode button, e.g. RadioButton4]]
#include <QFileInfo>
#include <QPixmap>
#include <QRadioButton>
#include <cstdio>

#include "ui/application.h"
#include "ui/form1.h"
#include "ui/language.h"

int main(int argc, char* argv[]) {
    ferolan::Application application(argc, argv);
    const QString path =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("ferolan-start.png");
    ferolan::ApplyLanguage(ferolan::StartLanguage());  // as the program starts
    ferolan::TForm1 form;
    form.show();
    if (argc > 2) {
        if (auto* mode = form.findChild<QRadioButton*>(QString::fromLocal8Bit(argv[2])))
            mode->click();
    }
    QApplication::processEvents();
    if (!form.grab().save(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    std::printf("%s\n", qPrintable(QFileInfo(path).absoluteFilePath()));
    return 0;
}
