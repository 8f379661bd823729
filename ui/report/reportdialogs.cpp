#include "ui/report/reportdialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace ferolan {

namespace {

SaveFileChooser& Chooser() {
    static SaveFileChooser chooser;
    return chooser;
}

PrintSetup& Setup() {
    static PrintSetup setup;
    return setup;
}

}  // namespace

QString ChooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter) {
    if (Chooser()) return Chooser()(parent, suggested, filter);
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ferolan::Report", "Bericht speichern"), suggested,
        filter);
}

void SetSaveFileChooser(SaveFileChooser chooser) {
    Chooser() = std::move(chooser);
}

bool SetUpPrinter(QWidget* parent, QPrinter& printer) {
    if (Setup()) return Setup()(parent, printer);
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

void SetPrintSetup(PrintSetup setup) {
    Setup() = std::move(setup);
}

}  // namespace ferolan
