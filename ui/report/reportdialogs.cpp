#include "ui/report/reportdialogs.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

#include "ui/report/printmodule.h"

namespace ferolan {

namespace {

// The report's texts for Qt's translation, all in the context "ferolan::Report".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ferolan::Report)
};

SaveFileChooser& Chooser() {
    static SaveFileChooser chooser;
    return chooser;
}

Printing& PrintingHandler() {
    static Printing printing;
    return printing;
}

// The print module beside the file this function was loaded from: the window module, or the
// program that links the window's code. Null, with the reason, when it cannot be loaded.
FerolanPrintPages LoadPrintModule(QString& error) {
    Dl_info here{};
    if (dladdr(reinterpret_cast<void*>(&LoadPrintModule), &here) == 0 ||
        here.dli_fname == nullptr) {
        error = Texts::tr("der eigene Ort des Programms ist unbekannt");
        return nullptr;
    }
    const QString path = QFileInfo(QFile::decodeName(here.dli_fname)).absolutePath() + u'/' +
                         QLatin1String(kPrintModuleName);
    // The module stays loaded; RTLD_LOCAL keeps its symbols to itself.
    void* module = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* why = dlerror();
        error = why != nullptr ? QString::fromLocal8Bit(why) : path;
        return nullptr;
    }
    if (void* entry = dlsym(module, kPrintPagesSymbol))
        return reinterpret_cast<FerolanPrintPages>(entry);
    error = path;
    return nullptr;
}

bool PaintThrough(QPagedPaintDevice& device, void* context) {
    return (*static_cast<const PagePainter*>(context))(device);
}

}  // namespace

QString ChooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter) {
    if (Chooser()) return Chooser()(parent, suggested, filter);
    return QFileDialog::getSaveFileName(parent, Texts::tr("Bericht speichern"), suggested, filter);
}

void SetSaveFileChooser(SaveFileChooser chooser) {
    Chooser() = std::move(chooser);
}

std::optional<QString> PrintPages(QWidget* parent, const QString& title, const PagePainter& paint) {
    if (PrintingHandler()) return PrintingHandler()(parent, title, paint);
    QString error;
    const FerolanPrintPages printPages = LoadPrintModule(error);
    if (printPages == nullptr)
        return Texts::tr("Drucken ist nicht möglich, das Druckmodul fehlt: %1").arg(error);
    const QByteArray titleUtf8 = title.toUtf8();
    const int outcome =
        printPages(parent, titleUtf8.constData(), &PaintThrough, const_cast<PagePainter*>(&paint));
    if (outcome == kPrintFailed) return Texts::tr("Der Bericht konnte nicht gedruckt werden.");
    return std::nullopt;
}

void SetPrinting(Printing printing) {
    PrintingHandler() = std::move(printing);
}

}  // namespace ferolan
