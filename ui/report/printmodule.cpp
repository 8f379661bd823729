// The print module: the system's print dialog and the printer, for the report (printmodule.h).

#include "ui/report/printmodule.h"

#include <QPrintDialog>
#include <QPrinter>

// Exported with C linkage and default visibility, so the window module can look it up by
// kPrintPagesSymbol once the module is loaded.
extern "C" __attribute__((visibility("default"))) int ferolan_print_pages(QWidget* parent,
                                                                          const char* titleUtf8,
                                                                          FerolanPaintPages paint,
                                                                          void* context) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromUtf8(titleUtf8));
    QPrintDialog dialog(&printer, parent);
    // paint is called only after the dialog was accepted, on the printer that the dialog set up.
    if (dialog.exec() != QDialog::Accepted) return ferolan::kPrintCancelled;
    return paint(printer, context) ? ferolan::kPrinted : ferolan::kPrintFailed;
}
