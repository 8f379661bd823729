#pragma once

// The seams for the two dialogs the report opens: the file dialog of an export, and printing
// with its print dialog. Tests replace them, so that no modal dialog ever blocks them; an empty
// handler restores the real dialog.

#include <QString>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QWidget;

namespace ferolan {

// Asks where to save; an empty path when the user cancels. `suggested` is a file name with its
// extension, `filter` the dialog's name filter.
using SaveFileChooser =
    std::function<QString(QWidget* parent, const QString& suggested, const QString& filter)>;
QString ChooseSaveFile(QWidget* parent, const QString& suggested, const QString& filter);
void SetSaveFileChooser(SaveFileChooser chooser);

// Paints every page on the device; false when it could not.
using PagePainter = std::function<bool(QPagedPaintDevice& device)>;

// Asks for a printer and prints the pages on it. Empty when printed or cancelled in the
// dialog; otherwise why nothing was printed. The real printing runs in the print module
// (printmodule.h), loaded from beside the module or program this code lives in.
using Printing = std::function<std::optional<QString>(QWidget* parent, const QString& title,
                                                      const PagePainter& paint)>;
std::optional<QString> PrintPages(QWidget* parent, const QString& title, const PagePainter& paint);
void SetPrinting(Printing printing);

}  // namespace ferolan
