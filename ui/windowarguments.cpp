#include "ui/windowarguments.h"

#include <QCoreApplication>

namespace ferolan {
namespace {

class WindowArgumentTexts {
    Q_DECLARE_TR_FUNCTIONS(WindowArgumentTexts)
  public:
    static QString Usage() { return tr("Aufruf: ferolan [--language de|en] [ENTWURF.ferolan]"); }
    static QString UnknownLanguage(const QString& language) {
        return tr("ferolan: %1 ist keine Sprache von ferolan: möglich sind de und en.")
                   .arg(language) +
               u'\n' + Usage();
    }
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
    const QString languageOption = QStringLiteral("--language");
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (!optionsEnded && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (!optionsEnded &&
                   (argument == languageOption || argument.startsWith(languageOption + u'='))) {
            QString code = argument == languageOption
                               ? (i + 1 < arguments.size() ? arguments[++i] : QString())
                               : argument.mid(languageOption.size() + 1);
            parsed.language = LanguageOfCode(code.toStdString());
            if (!parsed.language) return {{}, {}, WindowArgumentTexts::UnknownLanguage(code)};
        } else if (!optionsEnded && argument.startsWith(u'-')) {
            return {{}, {}, WindowArgumentTexts::UnknownOption(argument)};
        } else if (!parsed.designFile.isEmpty()) {
            return {{}, {}, WindowArgumentTexts::SecondFile(argument)};
        } else {
            parsed.designFile = argument;
        }
    }
    return parsed;
}

}  // namespace ferolan
