#include "ui/windowarguments.h"

#include <QCoreApplication>

namespace ferolan {
namespace {

class WindowArgumentTexts {
    Q_DECLARE_TR_FUNCTIONS(WindowArgumentTexts)
  public:
    static QString Usage() { return tr("Aufruf: ferolan [ENTWURF.ferolan]"); }
    static QString UnknownOption(const QString& option) {
        return tr("ferolan: Die Option %1 ist unbekannt.").arg(option) + u'\n' + Usage();
    }
    static QString SecondFile(const QString& file) {
        return tr("ferolan: Es lässt sich nur ein Entwurf öffnen; %1 ist einer zu viel.")
                   .arg(file) +
               u'\n' + Usage();
    }
};

}  // namespace

WindowArguments ParseWindowArguments(const QStringList& arguments) {
    WindowArguments parsed;
    bool optionsEnded = false;
    for (const QString& argument : arguments) {
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded && argument.startsWith(u'-')) {
            return {{}, WindowArgumentTexts::UnknownOption(argument)};
        } else if (!parsed.designFile.isEmpty()) {
            return {{}, WindowArgumentTexts::SecondFile(argument)};
        } else {
            parsed.designFile = argument;
        }
    }
    return parsed;
}

}  // namespace ferolan
